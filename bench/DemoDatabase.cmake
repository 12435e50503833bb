# Included by the benchmark's script tests: builds the demo of `year` in
# ${OUT} (emptied first) with ${MAKE_DEMO} and sets `database` to the path of
# its exercise database.
macro(make_demo_database year)
  file(REMOVE_RECURSE "${OUT}")
  execute_process(COMMAND "${MAKE_DEMO}" "${OUT}" ${year} RESULT_VARIABLE made OUTPUT_QUIET ERROR_VARIABLE made_errors)
  if(NOT made STREQUAL "0")
    message(FATAL_ERROR "the demo was not made: ${made_errors}")
  endif()
  file(GLOB_RECURSE database "${OUT}/*ZOBE${year}.FDB")
  list(LENGTH database count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the demo's database is not found under ${OUT}")
  endif()
endmacro()
