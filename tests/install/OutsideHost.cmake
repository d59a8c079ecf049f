# The example host built again as a project of its own: its two files copied
# out of the tree, configured against the install prefix alone, built and run.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
set(prefix "${ROOT}/prefix")
set(source "${ROOT}/host-source")
set(build "${ROOT}/host-build")
set(work "${ROOT}/host-work")
file(REMOVE_RECURSE "${source}" "${build}" "${work}")
file(COPY "${HOST}/CMakeLists.txt" "${HOST}/main.cpp" DESTINATION "${source}")
file(MAKE_DIRECTORY "${work}")

mvn_run("configuring the host" "${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${GENERATOR}"
  "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}"
  "-DCMAKE_PREFIX_PATH=${prefix}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
mvn_run("building the host" "${CMAKE_COMMAND}" --build "${build}")
mvn_expect_no_tree_path("${build}")

set(mvn_run_in "${work}")
mvn_run("the host" "${build}/marvane_host" "${prefix}/bin")
