# SPDX-License-Identifier: GPL-3.0-or-later
# CPack runs this on the staged files, before it builds the package: Debian
# wants manual pages and the changelog compressed with gzip -9n (best
# compression, no name or time stamp, so that builds are reproducible).
# Manual pages installed by any part of the project are caught here, so their
# own install rules stay ordinary.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}" OR file MATCHES "\\.gz$")
    continue()
  endif()
  if(file MATCHES "/share/man/" OR file MATCHES "/share/doc/quorvel/changelog$")
    execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip failed on ${file}")
    endif()
  endif()
endforeach()
