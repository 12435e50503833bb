# A file the benchmark cannot write (here a folder stands where the file
# goes, as good as a removed folder or a full disk) ends the run with the
# file's message and status 1, never with an abort.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/201001032026Empenhos.txt/ocupado")
execute_process(
  COMMAND "${BENCH}" --year 2026 --period 03 --size small --only GerarEmpenhos --out "${OUT}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${OUT}")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "status ${status} (1 expected)\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "Não foi possível substituir o arquivo [^\n]*201001032026Empenhos.txt")
  message(FATAL_ERROR "the file's message is missing\n${output}\n${errors}")
endif()
