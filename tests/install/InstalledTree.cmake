# The installed tree holds what a host needs and nothing else: the package,
# its version file, the pkg-config file, every header under include/marvane/,
# the three libraries with their SONAMEs and the configuration tool.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
set(prefix "${ROOT}/prefix")
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
set(libraries MVNServiceD ZEQ_CommonD ZEQ_DataCreatorD)

set(allowed "^bin/mvnconfig$" "^include/marvane/" "^lib/cmake/Marvane/Marvane[A-Za-z-]*\\.cmake$"
  "^lib/pkgconfig/marvane\\.pc$")
foreach(library IN LISTS libraries)
  list(APPEND allowed "^lib/lib${library}\\.so(\\.${major}(\\.[0-9]+)*)?$")
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
foreach(file IN LISTS installed)
  set(known FALSE)
  foreach(pattern IN LISTS allowed)
    if(file MATCHES "${pattern}")
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    message(FATAL_ERROR "the installed tree holds ${file}, which a host does not need")
  endif()
endforeach()

foreach(file IN ITEMS lib/cmake/Marvane/MarvaneConfig.cmake lib/cmake/Marvane/MarvaneConfigVersion.cmake
                      lib/cmake/Marvane/MarvaneTargets.cmake lib/pkgconfig/marvane.pc bin/mvnconfig)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the installed tree lacks ${file}")
  endif()
endforeach()

# Every header of the tree, the platform's beside the library's, keeps its
# path under include/marvane/.
foreach(headers IN ITEMS "${SOURCE}/include" "${SOURCE}/platform/include")
  file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${headers}" "${headers}/*")
  foreach(header IN LISTS sources)
    if(NOT EXISTS "${prefix}/include/marvane/${header}")
      message(FATAL_ERROR "include/marvane/${header} was not installed")
    endif()
  endforeach()
endforeach()

foreach(library IN LISTS libraries)
  mvn_run("readelf on lib${library}.so" readelf -d "${prefix}/lib/lib${library}.so")
  if(NOT mvn_run_output MATCHES "Library soname: \\[lib${library}\\.so\\.${major}\\]")
    message(FATAL_ERROR "lib${library}.so has no SONAME lib${library}.so.${major}:\n${mvn_run_output}")
  endif()
  foreach(tree IN ITEMS "${SOURCE}" "${BUILD}")
    string(FIND "${mvn_run_output}" "${tree}" at)
    if(at GREATER -1)
      message(FATAL_ERROR "lib${library}.so looks for libraries in ${tree}:\n${mvn_run_output}")
    endif()
  endforeach()
  if(NOT EXISTS "${prefix}/lib/lib${library}.so.${major}")
    message(FATAL_ERROR "lib${library}.so.${major}, its SONAME, is not installed")
  endif()
endforeach()

# The version file takes this version and any earlier one of the same major
# version, and no later version and no other major version.
math(EXPR next "${major} + 1")
foreach(asked IN ITEMS "${VERSION}:TRUE" "${major}.0:TRUE" "${major}.999:FALSE" "${next}.0:FALSE" "0.1:FALSE")
  string(REPLACE ":" ";" asked "${asked}")
  list(GET asked 0 PACKAGE_FIND_VERSION)
  list(GET asked 1 expected)
  string(REGEX MATCH "^[0-9]+" PACKAGE_FIND_VERSION_MAJOR "${PACKAGE_FIND_VERSION}")
  unset(PACKAGE_VERSION_COMPATIBLE)
  include("${prefix}/lib/cmake/Marvane/MarvaneConfigVersion.cmake")
  if(NOT PACKAGE_VERSION_COMPATIBLE STREQUAL expected)
    message(FATAL_ERROR "asked for ${PACKAGE_FIND_VERSION}, the version file answers "
                        "'${PACKAGE_VERSION_COMPATIBLE}' (version ${PACKAGE_VERSION})")
  endif()
endforeach()

# The libraries' debug information names their sources; what a host build reads does not.
mvn_expect_no_tree_path("${prefix}/include" "${prefix}/lib/cmake" "${prefix}/lib/pkgconfig")
