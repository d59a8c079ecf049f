# Installs the build into a fresh prefix for the tests that use it.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
file(REMOVE_RECURSE "${ROOT}")
mvn_run("install" "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${ROOT}/prefix")
