# Run by CPack on the files of a package before it is made: compresses the manual pages as Debian
# keeps them, without a time stamp so that the same build gives the same package.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(page IN LISTS files)
  if(page MATCHES "/man/man[^/]*/[^/]+$" AND NOT page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9 -n -f "${page}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "cannot compress ${page}")
    endif()
  endif()
endforeach()
