# The third-party libraries of the raster and calendar layers, found through pkg-config. The
# prefix keeps their result variables apart from a host's own lookups.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANTREL_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(VANTREL_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(VANTREL_LIBPNG REQUIRED IMPORTED_TARGET libpng)
# The calendar layer's iCalendar parser and writer.
pkg_check_modules(VANTREL_LIBICAL REQUIRED IMPORTED_TARGET libical)
# The calendar layer's map from Windows zone names (as Outlook writes them) to Olson names.
pkg_check_modules(VANTREL_ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
