# A database the benchmark may not write (a demo whose database is set
# read-only by the engine's own tool; the journal of 2021 numbers its
# entries in it) ends the run with the program's own Portuguese message,
# never the engine's English.
include(${CMAKE_CURRENT_LIST_DIR}/DemoDatabase.cmake)
make_demo_database(2021)
execute_process(COMMAND "${GFIX}" -user SYSDBA -mode read_only ${database} RESULT_VARIABLE fixed
                ERROR_VARIABLE fix_errors)
if(NOT fixed STREQUAL "0")
  message(FATAL_ERROR "the database was not set read-only: ${fix_errors}")
endif()
execute_process(
  COMMAND "${BENCH}" --home "${OUT}" --period 03 --only GerarDiarioFinanceiro --out "${OUT}/saida"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${OUT}")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "status ${status} (1 expected)\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "somente leitura")
  message(FATAL_ERROR "the database's message is missing\n${output}\n${errors}")
endif()
if(errors MATCHES "attempt|read-only|no permission")
  message(FATAL_ERROR "the engine's own text is shown\n${errors}")
endif()
