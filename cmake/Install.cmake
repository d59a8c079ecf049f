# What a host needs and nothing else: the two libraries it links, the factory
# the record library loads from its own folder, the configuration tool, the
# headers under include/marvane/, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)

set(MVN_INSTALL_INCLUDEDIR include/marvane)
set(MVN_INSTALL_CMAKEDIR lib/cmake/Marvane)

install(TARGETS MVNServiceD ZEQ_CommonD EXPORT MarvaneTargets
  LIBRARY DESTINATION lib
  INCLUDES DESTINATION ${MVN_INSTALL_INCLUDEDIR})
# Loaded by its unversioned name, so its name link is installed with it.
install(TARGETS ZEQ_DataCreatorD LIBRARY DESTINATION lib)
install(TARGETS mvnconfig RUNTIME DESTINATION bin)
set_target_properties(mvnconfig PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")

# The whole of include/: a new folder of tables installs with no new line here.
install(DIRECTORY include/ platform/include/ DESTINATION ${MVN_INSTALL_INCLUDEDIR})

install(EXPORT MarvaneTargets NAMESPACE Marvane:: DESTINATION ${MVN_INSTALL_CMAKEDIR})
configure_package_config_file(cmake/MarvaneConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/MarvaneConfig.cmake
  INSTALL_DESTINATION ${MVN_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/MarvaneConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/MarvaneConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/MarvaneConfigVersion.cmake
  DESTINATION ${MVN_INSTALL_CMAKEDIR})

configure_file(cmake/marvane.pc.in ${CMAKE_CURRENT_BINARY_DIR}/marvane.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/marvane.pc DESTINATION lib/pkgconfig)
