# Builds a database of types from the button file's type alone, as the
# desktop builds its own (update-mime-database, which refuses a malformed
# file), and finds the type there for *.vok, with its icon.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/packages)
file(COPY ${TYPES} DESTINATION ${WORK}/packages)
execute_process(COMMAND ${UPDATE} ${WORK} RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR said MATCHES "rror|arning")
  message(FATAL_ERROR "update-mime-database refused the type: ${said}")
endif()
file(READ ${WORK}/globs2 globs)
if(NOT globs MATCHES "application/x-quorvane-button:\\*\\.vok")
  message(FATAL_ERROR "no type for *.vok: ${globs}")
endif()
file(READ ${WORK}/icons icons)
if(NOT icons MATCHES "application/x-quorvane-button:org\\.quorvane\\.Quorvane")
  message(FATAL_ERROR "the type has not the program's icon: ${icons}")
endif()
