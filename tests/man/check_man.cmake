# Renders each manual page as man does, with every warning of the formatter
# on: a page that makes any warning fails.
foreach(page IN LISTS PAGES)
  execute_process(COMMAND man --warnings -E UTF-8 -l ${page}
                  OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page} (status ${status}):\n${warnings}")
  endif()
  message(STATUS "${page}: no warnings")
endforeach()
