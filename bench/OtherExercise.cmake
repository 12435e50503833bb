# A database of another exercise put where the configured exercise's
# belongs (ZOBE.INI says 2025, the file in ARQ2025 is the 2026 demo's):
# the benchmark refuses it with the generator window's message, status 1,
# and writes no file.
include(${CMAKE_CURRENT_LIST_DIR}/DemoDatabase.cmake)
make_demo_database(2026)
get_filename_component(folder "${database}" DIRECTORY)
get_filename_component(data "${folder}" DIRECTORY)
file(MAKE_DIRECTORY "${data}/ARQ2025")
file(RENAME "${database}" "${data}/ARQ2025/ZOBE2025.FDB")
file(READ "${OUT}/ZOBE.INI" ini)
string(REGEX REPLACE "ano *= *2026" "ano = 2025" ini "${ini}")
file(WRITE "${OUT}/ZOBE.INI" "${ini}")
execute_process(
  COMMAND "${BENCH}" --home "${OUT}" --period 03 --out "${OUT}/saida"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(GLOB written "${OUT}/saida/*")
file(REMOVE_RECURSE "${OUT}")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "status ${status} (1 expected)\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "A Base de Dados aberta é do exercício 2026 \\(cadastro do cliente\\), mas o exercício escolhido no arquivo de configuração ZOBE.INI é 2025")
  message(FATAL_ERROR "the refusal is missing\n${output}\n${errors}")
endif()
if(written)
  message(FATAL_ERROR "files were written: ${written}")
endif()
