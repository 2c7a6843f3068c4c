# Installs the built library into a scratch prefix and builds, against it,
# what a Qt developer builds: every installed header on its own, and a form
# made in Designer through uic (AUTOUIC) that is then run, loading the same
# form once more through QUiLoader and the installed Designer plugin. The
# headers a host includes for the controls must not pull in the engines
# behind them.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DLAUNCHER=ccache] -P <this file>

foreach(var BUILD_DIR SOURCE_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

# A step that hangs (a modal box in the form program, say) fails instead.
set(step_timeout 1800)
function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${step_timeout})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
  endif()
  message(STATUS "${what}: done")
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(host ${SOURCE_DIR}/tests/package/installed_host)
file(REMOVE_RECURSE ${WORK_DIR})
run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The public headers a host includes reach no engine header.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run_step("pkg-config vantrel-qt" ${PKG_CONFIG} --cflags vantrel-qt)
string(STRIP "${step_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
find_program(CXX NAMES c++ g++ REQUIRED)
foreach(header vantrel/vantrel.h vantrel/qt/schedule_widgets.h vantrel/qt/week_planner_widget.h
               vantrel/qt/qt_services.h)
  run_step("the headers ${header} includes" ${CXX} -std=c++20 -fPIC -M ${flags} -x c++ ${prefix}/include/${header})
  if(step_output MATCHES "(grid/grid_engine|planner/planner_engine|grid/property_table)\\.h")
    message(FATAL_ERROR "${header} includes the engine header ${CMAKE_MATCH_0}")
  endif()
endforeach()

set(generator)
find_program(NINJA ninja)
if(NINJA)
  set(generator -G Ninja)
endif()
set(launcher)
if(LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run_step("configure the hosts" ${CMAKE_COMMAND} -S ${host} -B ${WORK_DIR}/build ${generator} ${launcher}
         -DCMAKE_PREFIX_PATH=${prefix})
run_step("compile every installed header on its own and the Designer form" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)

# The Designer plugin, where the install put it, is where QUiLoader looks.
file(GLOB_RECURSE plugin ${prefix}/*/libvantrel_designer.so)
if(NOT plugin)
  message(FATAL_ERROR "the install has no Designer plugin")
endif()
get_filename_component(designer_folder ${plugin} DIRECTORY)
get_filename_component(plugin_root ${designer_folder} DIRECTORY)
set(ENV{QT_PLUGIN_PATH} ${plugin_root})
set(ENV{QT_QPA_PLATFORM} offscreen)
set(step_timeout 120)
run_step("run the form built by uic and loaded by QUiLoader" ${WORK_DIR}/build/form_host)
