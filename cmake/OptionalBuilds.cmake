# The tests and the benchmarks need packages beyond the base ones. Each one's
# option is AUTO (build it where its packages are found, else leave it out
# with one status line naming the Debian packages that bring what is
# missing), ON (a missing package stops the configuration) or OFF.
#
# mvn_optional_build(<result> <option> <what> <Package> <debian package> [...]):
# finds each <Package>; sets <result> ON when <what> is built.
function(mvn_optional_build result option what)
  set(${result} OFF PARENT_SCOPE)
  set(mode "${${option}}")
  if(mode STREQUAL "AUTO")
    set(how QUIET)
  elseif(mode)
    set(how REQUIRED)
  else()
    return()
  endif()
  set(missing "")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs package debian)
    find_package(${package} ${how})
    if(NOT ${package}_FOUND)
      list(APPEND missing ${debian})
    endif()
  endwhile()
  if(missing)
    list(JOIN missing ", " missing)
    if(how STREQUAL "REQUIRED")
      message(FATAL_ERROR "${what} need the Debian package ${missing} (${option} is ON)")
    endif()
    message(STATUS "${what} are left out: install the Debian package ${missing} to build them")
    return()
  endif()
  set(${result} ON PARENT_SCOPE)
endfunction()
