# One static library per layer of the library. A layer sees the headers of its
# own folders and of the layers it uses, nothing else: every layer has an
# include root of symbolic links to its own headers only, and using (linking) a
# layer is what puts that root on the include path. A header of a layer that a
# target may not use is therefore not found, and including it fails to compile.

set(VANTREL_LAYER_ROOTS ${PROJECT_BINARY_DIR}/layer_roots)

# True when path lies inside the folder.
function(vantrel_path_inside path folder result)
  string(FIND "${path}" "${folder}/" at)
  if(at EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Fills an include root with links to the given headers, at their place below
# the source tree, after removing what an earlier configure left there.
function(vantrel_make_include_root root)
  file(REMOVE_RECURSE ${root})
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    get_filename_component(folder ${root}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${header} ${root}/${relative} SYMBOLIC)
  endforeach()
endfunction()

# Installs the headers at their place below the source tree, except the
# detail/ folders: those are what the tests reach of the internals, and no
# installed header includes them.
function(vantrel_install_headers)
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    if(relative MATCHES "/detail/")
      continue()
    endif()
    get_filename_component(folder ${relative} DIRECTORY)
    install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
    # Kept for the check that the documentation names only what a host can include.
    set_property(GLOBAL APPEND PROPERTY VANTREL_INSTALLED_HEADERS ${header})
  endforeach()
endfunction()

# vantrel_layer(<name> FOLDERS <folder>... [EXCLUDE <folder>...] [USES <layer>...]
#               [LINK_ONLY <layer>...] [PUBLIC_LIBRARIES <lib>...] [PRIVATE_LIBRARIES <lib>...])
#
# Makes the target vantrel_<name> (alias vantrel::<name>) from the sources and
# headers below vantrel/<folder>, leaving out the EXCLUDE folders (layers of
# their own nested inside). USES names the layers whose headers it may
# include; LINK_ONLY the layers it needs at link time only, whose headers it
# may not include. A layer none of whose folders exist yet is skipped, and so
# are the layers it would use that were skipped.
function(vantrel_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE;USES;LINK_ONLY;PUBLIC_LIBRARIES;PRIVATE_LIBRARIES")
  set(files)
  foreach(folder IN LISTS arg_FOLDERS)
    set(path ${PROJECT_SOURCE_DIR}/vantrel/${folder})
    if(IS_DIRECTORY ${path})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h)
      list(APPEND files ${found})
    endif()
  endforeach()
  set(sources)
  set(headers)
  foreach(file IN LISTS files)
    set(excluded FALSE)
    foreach(folder IN LISTS arg_EXCLUDE)
      vantrel_path_inside(${file} ${PROJECT_SOURCE_DIR}/vantrel/${folder} inside)
      if(inside)
        set(excluded TRUE)
      endif()
    endforeach()
    if(excluded)
      continue()
    endif()
    if(file MATCHES "\\.h$")
      list(APPEND headers ${file})
    else()
      list(APPEND sources ${file})
    endif()
  endforeach()
  if(NOT sources AND NOT headers)
    return()
  endif()

  set(target vantrel_${name})
  set(root ${VANTREL_LAYER_ROOTS}/${name})
  vantrel_make_include_root(${root} ${headers})
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE ${headers})
    set(scope INTERFACE)
  endif()
  add_library(vantrel::${name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  # Installed, every layer's headers share one plain include/vantrel/ tree.
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  vantrel_install_headers(${headers})
  foreach(layer IN LISTS arg_USES)
    if(TARGET vantrel_${layer})
      target_link_libraries(${target} ${scope} vantrel_${layer})
    endif()
  endforeach()
  foreach(layer IN LISTS arg_LINK_ONLY)
    if(TARGET vantrel_${layer})
      target_link_libraries(${target} INTERFACE $<LINK_ONLY:vantrel_${layer}>)
    endif()
  endforeach()
  if(arg_PUBLIC_LIBRARIES)
    target_link_libraries(${target} ${scope} ${arg_PUBLIC_LIBRARIES})
  endif()
  if(arg_PRIVATE_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${arg_PRIVATE_LIBRARIES})
  endif()
  # The Qt backend is an export set of its own, so that a host without Qt can
  # use the rest of the package.
  if(name STREQUAL "qt")
    set(export_set VantrelWidgetsTargets)
  else()
    set(export_set VantrelCoreTargets)
  endif()
  install(TARGETS ${target} EXPORT ${export_set} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
  set_property(GLOBAL APPEND PROPERTY VANTREL_LAYERS ${name})
endfunction()
