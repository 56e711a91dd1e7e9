# Checks that CHM is a compiled help file holding every page of PAGES_DIR
# unchanged: its header, then each page as extract_chmLib gives it back.
# cmake -DCHM=zarn.chm -DPAGES_DIR=help -DWORK=dir -P check_chm.cmake
file(READ ${CHM} signature LIMIT 4 HEX)
if(NOT signature STREQUAL "49545346") # "ITSF"
  message(FATAL_ERROR "${CHM} does not begin with the CHM signature ITSF")
endif()

find_program(EXTRACT extract_chmLib REQUIRED)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${EXTRACT} ${CHM} ${WORK} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "extract_chmLib could not read ${CHM}")
endif()

file(GLOB pages RELATIVE ${PAGES_DIR} ${PAGES_DIR}/*.html ${PAGES_DIR}/*.css)
list(LENGTH pages count)
if(count LESS 6)
  message(FATAL_ERROR "only ${count} pages found in ${PAGES_DIR}")
endif()
foreach(page IN LISTS pages)
  if(NOT EXISTS ${WORK}/${page})
    message(FATAL_ERROR "${CHM} lacks ${page}")
  endif()
  file(READ ${PAGES_DIR}/${page} source HEX)
  file(READ ${WORK}/${page} stored HEX)
  if(NOT source STREQUAL stored)
    message(FATAL_ERROR "${page} in ${CHM} differs from its source")
  endif()
endforeach()
message(STATUS "${CHM} holds all ${count} pages")
