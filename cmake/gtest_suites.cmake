# Included by ctest as it starts, from the file dsp_test_program writes for a test program: lists the program's
# tests and adds one entry per suite, which runs the suite's tests in one process. A program that can't list its
# tests stops the run; one that lists none adds a failing entry.
# Set by the including file: dsp_program, dsp_prefix, dsp_labels, dsp_environment, and dsp_xvfb_suites: a pattern
# of the suites that also take the label xvfb.
execute_process(COMMAND "${dsp_program}" --gtest_list_tests OUTPUT_VARIABLE listing ERROR_VARIABLE errors
                RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${dsp_program} --gtest_list_tests failed (${rc}):\n${errors}")
endif()
# A suite's line is its name and a dot, unindented; typed and value-parameterised ones may add a comment.
string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\.[\n ]" suites "\n${listing}")
set(added 0)
foreach(suite IN LISTS suites)
  string(REGEX REPLACE "^\n([A-Za-z0-9_/]+)\\..*$" "\\1" suite "${suite}")
  set(labels "${dsp_labels}")
  if(NOT dsp_xvfb_suites STREQUAL "" AND suite MATCHES "${dsp_xvfb_suites}")
    list(APPEND labels xvfb)
  endif()
  add_test("${dsp_prefix}.${suite}" "${dsp_program}" "--gtest_filter=${suite}.*")
  set_tests_properties("${dsp_prefix}.${suite}" PROPERTIES ENVIRONMENT "${dsp_environment}" TIMEOUT 600
                       LABELS "${labels}" SKIP_RETURN_CODE 77)
  math(EXPR added "${added} + 1")
endforeach()
if(added EQUAL 0)
  add_test("${dsp_prefix}.lists_no_tests" "${CMAKE_COMMAND}" -E false)
  set_tests_properties("${dsp_prefix}.lists_no_tests" PROPERTIES LABELS "${dsp_labels}")
endif()
