# Installs the build into a fresh prefix and runs the factory probe from there,
# so that the factory must be found beside the installed record library.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "install failed")
endif()
file(COPY "${PROBE}" DESTINATION "${PREFIX}/lib")
get_filename_component(probe_name "${PROBE}" NAME)
execute_process(COMMAND "${PREFIX}/lib/${probe_name}" RESULT_VARIABLE probed)
file(REMOVE_RECURSE "${PREFIX}")
if(NOT probed EQUAL 0)
  message(FATAL_ERROR "the installed library did not find its factory")
endif()
