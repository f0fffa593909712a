# Helpers that keep the per-folder CMakeLists short.

# Every test program runs twice: as it is, and under the German locale (qv_add_decimal_comma_run).
# The tests find the program folder and the sources by themselves (tests/support/TempDir.h), so a
# test program started by hand needs no environment variable either.

# qv_add_logic_test(<name> SOURCES ... LIBS ...): a GoogleTest program without widgets.
function(qv_add_logic_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qv_testsupport GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  qv_add_decimal_comma_run(${name})
endfunction()

# qv_add_gui_test(<name> [CALCULATOR_PROGRAM] SOURCES ... LIBS ...): a GoogleTest program with
# widgets, run offscreen. CALCULATOR_PROGRAM: a test of the calculator's program, built in a
# widget-free build too when that builds the program (QV_CALCULATOR_PROGRAM).
function(qv_add_gui_test name)
  cmake_parse_arguments(ARG "CALCULATOR_PROGRAM" "" "SOURCES;LIBS" ${ARGN})
  if(QV_LOGIC_ONLY AND NOT (ARG_CALCULATOR_PROGRAM AND QV_CALCULATOR_PROGRAM))
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qv_testsupport qv_testsupport_gui GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                          WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  qv_add_decimal_comma_run(${name})
endfunction()

# qv_add_decimal_comma_run(<name>): runs the test program <name> a second time under the German
# locale, whose decimal comma every file and solver text must ignore (scripts/deps.sh test
# generates the locale). The program links qv_system_locale so that it takes the locale of its
# environment as the real programs do.
function(qv_add_decimal_comma_run name)
  if(NOT TARGET ${name})
    return()
  endif()
  target_link_libraries(${name} PRIVATE qv_system_locale)
  get_test_property(${name} ENVIRONMENT environment)
  if(NOT environment)
    set(environment "")
  endif()
  add_test(NAME ${name}_de_DE COMMAND ${name})
  set_tests_properties(${name}_de_DE PROPERTIES
    ENVIRONMENT "${environment};LANG=de_DE.UTF-8;LC_ALL=de_DE.UTF-8;QV_EXPECT_DECIMAL_COMMA=1"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

# qv_add_fuzzer(<name> SOURCE <file> LIBS ... CORPUS <dir> ...): a libFuzzer target, run briefly by
# CTest on a copy of the files of its corpus folders.
function(qv_add_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE" "LIBS;CORPUS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set(corpus_copy ${CMAKE_BINARY_DIR}/fuzz/corpus-${name})
  set(copy_corpus "rm -rf '${corpus_copy}' && mkdir -p '${corpus_copy}'")
  foreach(folder ${ARG_CORPUS})
    string(APPEND copy_corpus " && cp -r '${folder}/.' '${corpus_copy}'")
  endforeach()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            sh -c "${copy_corpus} && '$<TARGET_FILE:${name}>' -max_total_time=\${QV_FUZZ_SECONDS:-20} -rss_limit_mb=1024 '${corpus_copy}'")
endfunction()
