function(mvn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wconversion -Wsign-conversion -Wnull-dereference -Werror)
endfunction()

# The system's own message and log texts are GBK (code page 936) bytes; the
# sources are written in UTF-8 and converted by the compiler, which only GCC
# does for that code page.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "The library's messages are compiled to GBK with -fexec-charset, "
                      "which needs GCC; ${CMAKE_CXX_COMPILER_ID} cannot do it.")
endif()
function(mvn_message_charset target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
endfunction()
