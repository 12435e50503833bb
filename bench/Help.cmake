# --help prints the usage, every option bench/generation_bench.md documents among it, and
# ends well.
execute_process(COMMAND "${BENCH}" --help RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "status ${status} (0 expected)\n${output}\n${errors}")
endif()
foreach(option --year --period --size --home --unidade --out --only --exceto --limite --indices-codif --manter
               --consultas --memoria --vazios-esperados --consolidado --rodadas)
  if(NOT output MATCHES "${option} ")
    message(FATAL_ERROR "${option} is missing from the usage\n${output}")
  endif()
endforeach()
