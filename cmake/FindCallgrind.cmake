# valgrind's client-request header, by which the benchmarks count only the
# roads: Callgrind::Callgrind.
find_path(Callgrind_INCLUDE_DIR valgrind/callgrind.h)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Callgrind REQUIRED_VARS Callgrind_INCLUDE_DIR)
if(Callgrind_FOUND AND NOT TARGET Callgrind::Callgrind)
  add_library(Callgrind::Callgrind INTERFACE IMPORTED)
  target_include_directories(Callgrind::Callgrind INTERFACE ${Callgrind_INCLUDE_DIR})
endif()
