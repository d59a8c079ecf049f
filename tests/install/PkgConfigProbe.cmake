# A host that does not use CMake: the factory probe compiled and linked with
# the flags pkg-config reads from the installed tree alone, run outside it.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
set(prefix "${ROOT}/prefix")
set(work "${ROOT}/pkgconfig-probe")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${prefix}/lib/pkgconfig")

mvn_run("pkg-config --modversion" pkg-config --modversion marvane)
string(STRIP "${mvn_run_output}" version)
if(NOT version STREQUAL VERSION)
  message(FATAL_ERROR "marvane.pc gives version '${version}', the project is ${VERSION}")
endif()
mvn_run("pkg-config --cflags --libs" pkg-config --cflags --libs marvane)
separate_arguments(flags UNIX_COMMAND "${mvn_run_output}")
separate_arguments(extra UNIX_COMMAND "${EXTRA_FLAGS}")
mvn_run("compiling the probe" "${CXX}" -std=c++17 ${extra} "${PROBE}" ${flags} "-Wl,-rpath,${prefix}/lib"
  -o "${work}/factory_probe")
set(mvn_run_in "${work}")
mvn_run("the probe (the installed library did not find its factory)" "${work}/factory_probe")
