# Installs the built library into a scratch prefix, then builds the example
# host against it twice: with find_package, and with the pkg-config files.
# A broken install (a header left out, a target or a link dependency not
# exported) fails here. Last, a host using add_subdirectory is configured.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DLAUNCHER=ccache] -P <this file>

foreach(var BUILD_DIR SOURCE_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
  endif()
  message(STATUS "${what}: done")
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(example ${SOURCE_DIR}/examples/qt_schedule)
file(REMOVE_RECURSE ${WORK_DIR})

run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(header vantrel/vantrel.h vantrel/qt/schedule_widgets.h vantrel/grid/grid_engine.h)
  if(NOT EXISTS ${prefix}/include/${header})
    message(FATAL_ERROR "the install has no include/${header}")
  endif()
endforeach()
if(EXISTS ${prefix}/include/vantrel/grid/detail)
  message(FATAL_ERROR "the tests' detail headers were installed")
endif()

set(generator)
find_program(NINJA ninja)
if(NINJA)
  set(generator -G Ninja)
endif()
set(launcher)
if(LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run_step("configure the example" ${CMAKE_COMMAND} -S ${example} -B ${WORK_DIR}/cmake-build ${generator} ${launcher}
         -DCMAKE_PREFIX_PATH=${prefix})
run_step("build the example" ${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-build)

# The same program through pkg-config; the layers are static libraries, so
# their third-party libraries come with --static.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run_step("pkg-config vantrel-qt" ${PKG_CONFIG} --static --cflags --libs vantrel-qt)
string(STRIP "${step_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
find_program(CXX NAMES c++ g++ REQUIRED)
run_step("build the example with pkg-config" ${LAUNCHER} ${CXX} -fPIC ${example}/main.cpp -o ${WORK_DIR}/qt_schedule_pc
         ${flags})

# A host that uses add_subdirectory instead: configuring is enough to see
# which targets it gets.
run_step("configure a host that adds Vantrel as a subdirectory"
         ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package/subdirectory_host -B ${WORK_DIR}/subdirectory-host ${generator}
         -DVANTREL_SOURCE_DIR=${SOURCE_DIR})
