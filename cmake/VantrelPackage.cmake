# The installed package: find_package(Vantrel COMPONENTS Core Widgets) and
# pkg-config files. Core is every layer but the Qt backend (vantrel::vantrel
# and one vantrel::<layer> target per layer); Widgets is vantrel::qt.

include(CMakePackageConfigHelpers)

set(VANTREL_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantrel)

install(EXPORT VantrelCoreTargets NAMESPACE vantrel:: DESTINATION ${VANTREL_CONFIG_DIR} COMPONENT Development)
if(TARGET vantrel_qt)
  install(EXPORT VantrelWidgetsTargets NAMESPACE vantrel:: DESTINATION ${VANTREL_CONFIG_DIR} COMPONENT Development)
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VantrelConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/package/VantrelConfig.cmake
                              INSTALL_DESTINATION ${VANTREL_CONFIG_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/VantrelConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/VantrelConfig.cmake
              ${PROJECT_BINARY_DIR}/package/VantrelConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/VantrelThirdParty.cmake
        DESTINATION ${VANTREL_CONFIG_DIR} COMPONENT Development)

# pkg-config: the layers are static libraries, so they are listed users
# first, and the third-party libraries come with `pkg-config --static`.
get_property(VANTREL_PC_LAYERS GLOBAL PROPERTY VANTREL_LAYERS)
list(REMOVE_ITEM VANTREL_PC_LAYERS qt)
list(REVERSE VANTREL_PC_LAYERS)
set(VANTREL_PC_LIBS)
foreach(layer IN LISTS VANTREL_PC_LAYERS)
  get_target_property(type vantrel_${layer} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    string(APPEND VANTREL_PC_LIBS " -lvantrel_${layer}")
  endif()
endforeach()
list(JOIN VANTREL_SANITIZER_LINK_FLAGS " " VANTREL_PC_SANITIZER_FLAGS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vantrel.pc.in ${PROJECT_BINARY_DIR}/package/vantrel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/vantrel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT Development)
if(TARGET vantrel_qt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vantrel-qt.pc.in ${PROJECT_BINARY_DIR}/package/vantrel-qt.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/vantrel-qt.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
          COMPONENT Development)
endif()
