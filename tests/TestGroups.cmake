# Run by ctest before it runs anything (a test include file written by
# zobe_test_program in tests/CMakeLists.txt): lists the cases of one test
# program and registers them as ctest entries, one per test suite, whose
# cases run in one process. Set by the include file:
#
#   ZOBE_GROUP_PROGRAM     the test program
#   ZOBE_GROUP_DIR         its working folder
#   ZOBE_GROUP_FILE        the file the entries are written to (remade when
#                          older than the program, this script or the
#                          include file ZOBE_GROUP_INCLUDE)
#   ZOBE_GROUP_SPLIT       "Suite=N" items: the suites whose cases run N at a
#                          time, each run a process of its own
#   ZOBE_GROUP_SKIP        suites ctest runs otherwise (setup tests)
#   ZOBE_GROUP_PROPERTIES  the entries' ctest properties
#
# A process per case started the engine, made or copied the program's
# fixtures and loaded Qt 1,250 times a run, which cost more processor time
# than the cases themselves (mostly the system's: mapping and unmapping
# memory, loading libraries). The cases of a suite share those: a suite's
# first case prepares what the program keeps for later ones. A suite whose
# cases together would pass a minute on two quiet cores is split (see the
# table in tests/CMakeLists.txt).
#
# An entry's name is its suite's ("BankBalances"), a part of a split suite
# is "Suite[k/n]", and a suite split one case at a time keeps the case's
# name ("MoneyShapes/ShapeCases.Hold/4"). gtest's output names every case
# that failed. An entry whose cases were all skipped exits with 77 (the
# test programs' main), which ctest reports as skipped; a case skipped
# beside others that ran is listed in the output.

cmake_policy(VERSION 3.20)

if(EXISTS "${ZOBE_GROUP_FILE}"
   AND "${ZOBE_GROUP_FILE}" IS_NEWER_THAN "${ZOBE_GROUP_PROGRAM}"
   AND "${ZOBE_GROUP_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
   AND "${ZOBE_GROUP_FILE}" IS_NEWER_THAN "${ZOBE_GROUP_INCLUDE}")
  include("${ZOBE_GROUP_FILE}")
  return()
endif()

execute_process(
  COMMAND "${ZOBE_GROUP_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${ZOBE_GROUP_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE zg_listing
  ERROR_VARIABLE zg_errors
  RESULT_VARIABLE zg_result)
if(NOT zg_result EQUAL 0)
  message(FATAL_ERROR "${ZOBE_GROUP_PROGRAM} --gtest_list_tests failed (${zg_result}):\n${zg_listing}${zg_errors}")
endif()

# The listing: "Suite." lines, then "  Case" lines; a parameter's value
# follows "  # ". Names hold no ';', '[' or ']' (gtest's rule for names).
string(REPLACE ";" "" zg_listing "${zg_listing}")
string(REPLACE "\n" ";" zg_lines "${zg_listing}")
set(zg_suites "")
set(zg_suite "")
foreach(zg_line IN LISTS zg_lines)
  string(REGEX REPLACE "[ \t]*#.*$" "" zg_line "${zg_line}")
  if(zg_line MATCHES "^([^ ].*)\\.$")
    set(zg_suite "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${zg_suite}" zg_id)
    if(NOT zg_suite IN_LIST ZOBE_GROUP_SKIP)
      list(APPEND zg_suites "${zg_suite}")
    endif()
    set(zg_cases_${zg_id} "")
  elseif(zg_line MATCHES "^  +([^ ]+)$" AND NOT zg_suite STREQUAL "")
    list(APPEND zg_cases_${zg_id} "${CMAKE_MATCH_1}")
  endif()
endforeach()

function(zg_quote out text)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

set(zg_script "")
set(zg_names "")
macro(zg_entry name filter)
  zg_quote(zg_qname "${name}")
  zg_quote(zg_qprogram "${ZOBE_GROUP_PROGRAM}")
  zg_quote(zg_qfilter "--gtest_filter=${filter}")
  zg_quote(zg_qdir "${ZOBE_GROUP_DIR}")
  string(APPEND zg_script "add_test(${zg_qname} ${zg_qprogram} ${zg_qfilter} --gtest_also_run_disabled_tests)\n")
  string(APPEND zg_script "set_tests_properties(${zg_qname} PROPERTIES WORKING_DIRECTORY ${zg_qdir} SKIP_RETURN_CODE 77")
  set(zg_key TRUE)
  foreach(zg_p IN LISTS ZOBE_GROUP_PROPERTIES)
    if(zg_key)
      string(APPEND zg_script " ${zg_p}")
      set(zg_key FALSE)
    else()
      zg_quote(zg_qp "${zg_p}")
      string(APPEND zg_script " ${zg_qp}")
      set(zg_key TRUE)
    endif()
  endforeach()
  string(APPEND zg_script ")\n")
  list(APPEND zg_names "${name}")
endmacro()

foreach(zg_suite IN LISTS zg_suites)
  string(MAKE_C_IDENTIFIER "${zg_suite}" zg_id)
  set(zg_cases ${zg_cases_${zg_id}})
  list(LENGTH zg_cases zg_count)
  if(zg_count EQUAL 0)
    continue()
  endif()
  set(zg_size 0)
  foreach(zg_item IN LISTS ZOBE_GROUP_SPLIT)
    if(zg_item MATCHES "^(.*)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL zg_suite)
      set(zg_size ${CMAKE_MATCH_2})
    endif()
  endforeach()
  if(zg_size EQUAL 0 OR zg_size GREATER_EQUAL zg_count)
    zg_entry("${zg_suite}" "${zg_suite}.*")
  elseif(zg_size EQUAL 1)
    foreach(zg_case IN LISTS zg_cases)
      zg_entry("${zg_suite}.${zg_case}" "${zg_suite}.${zg_case}")
    endforeach()
  else()
    # Parts of nearly equal size, in the order of the listing.
    math(EXPR zg_parts "(${zg_count} + ${zg_size} - 1) / ${zg_size}")
    set(zg_first 0)
    foreach(zg_part RANGE 1 ${zg_parts})
      math(EXPR zg_next "${zg_count} * ${zg_part} / ${zg_parts}")
      set(zg_filter "")
      math(EXPR zg_last "${zg_next} - 1")
      foreach(zg_i RANGE ${zg_first} ${zg_last})
        list(GET zg_cases ${zg_i} zg_case)
        list(APPEND zg_filter "${zg_suite}.${zg_case}")
      endforeach()
      string(REPLACE ";" ":" zg_filter "${zg_filter}")
      zg_entry("${zg_suite}[${zg_part}/${zg_parts}]" "${zg_filter}")
      set(zg_first ${zg_next})
    endforeach()
  endif()
endforeach()

# A split item naming no suite of the program is a typing error that would
# leave a suite whole: it stops the run.
foreach(zg_item IN LISTS ZOBE_GROUP_SPLIT)
  if(zg_item MATCHES "^(.*)=([0-9]+)$")
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" zg_id)
    if(NOT DEFINED zg_cases_${zg_id})
      message(FATAL_ERROR "tests/CMakeLists.txt splits ${CMAKE_MATCH_1}, which ${ZOBE_GROUP_PROGRAM} does not have")
    endif()
  endif()
endforeach()

file(WRITE "${ZOBE_GROUP_FILE}" "${zg_script}")
include("${ZOBE_GROUP_FILE}")
