# The third-party libraries of the raster layer, found through pkg-config. The
# prefix keeps their result variables apart from a host's own lookups.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANTREL_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(VANTREL_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(VANTREL_LIBPNG REQUIRED IMPORTED_TARGET libpng)
