# Run by CTest before the tests (see korvena_test in Korvena.cmake): one test entry for each
# GoogleTest suite of a test program, so that CTest spreads the suites over the cores. The
# program lists its suites once after each build; the list is kept beside it.
if(NOT EXISTS "${KORVENA_SUITES_EXE}")
  add_test("${KORVENA_SUITES_NAME}_NOT_BUILT" "${KORVENA_SUITES_NAME}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${KORVENA_SUITES_FILE}" OR
   NOT "${KORVENA_SUITES_FILE}" IS_NEWER_THAN "${KORVENA_SUITES_EXE}" OR
   NOT "${KORVENA_SUITES_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${KORVENA_SUITES_EXE}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE rc ERROR_QUIET TIMEOUT 120)
  set(properties "ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 900")
  if(KORVENA_SUITES_LABELS)
    string(APPEND properties " LABELS [==[${KORVENA_SUITES_LABELS}]==]")
  endif()
  set(content "")
  if(NOT rc EQUAL 0)
    # A program that cannot list its tests runs whole, so that its failure shows.
    string(APPEND content "add_test([==[${KORVENA_SUITES_NAME}]==] [==[${KORVENA_SUITES_EXE}]==] --gtest_brief=1)\n")
    string(APPEND content "set_tests_properties([==[${KORVENA_SUITES_NAME}]==] PROPERTIES ${properties})\n")
  else()
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      if(line MATCHES "^([^ #][^ ]*)\\.")
        set(suite "${CMAKE_MATCH_1}")
        set(test "${KORVENA_SUITES_NAME}.${suite}")
        string(APPEND content "add_test([==[${test}]==] [==[${KORVENA_SUITES_EXE}]==] --gtest_brief=1 [==[--gtest_filter=${suite}.*]==])\n")
        string(APPEND content "set_tests_properties([==[${test}]==] PROPERTIES ${properties})\n")
      endif()
    endforeach()
  endif()
  file(WRITE "${KORVENA_SUITES_FILE}" "${content}")
endif()
include("${KORVENA_SUITES_FILE}")
