# The tests that only Windows has, run under Wine (CMAKE_CROSSCOMPILING_EMULATOR):
# names it keeps for devices, files another program holds open, read-only
# files, long paths, the shell's associations, and quorvane-code.exe itself.

# Windows' own file calls, which these tests use beside the program's.
target_sources(platform_tests PRIVATE platform/windows/batchwriter_test.cpp)
target_link_libraries(platform_tests PRIVATE quorvane_batch quorvane_native quorvane_testsupport)

# Opening documents with the shell's associations.
add_executable(opendocument_tests platform/windows/opendocument_test.cpp)
target_link_libraries(opendocument_tests PRIVATE quorvane_documents quorvane_testsupport Qt6::Test GTest::gtest_main)
gtest_discover_tests(opendocument_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${discovery_timeout}
                     PROPERTIES ${english_properties})

# quorvane-code.exe as a user runs it: the same tests as everywhere, and
# Windows' own.
target_compile_definitions(quorvane_programtest PRIVATE QUORVANE_CODE="$<TARGET_FILE:quorvane-code>" FILECALLSHIM="")
add_dependencies(quorvane_programtest quorvane-code)
add_executable(quorvanecode_tests cli/quorvanecode_test.cpp cli/windows/quorvanecode_test.cpp)
target_link_libraries(quorvanecode_tests PRIVATE quorvane_programtest quorvane_examples)
gtest_discover_tests(quorvanecode_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${discovery_timeout}
                     PROPERTIES LABELS program ${english_properties})

# A console of a program's own, which Wine gives only on a display: the
# console tests, which skip elsewhere, on an X server, where they must run.
add_test(NAME console_tests_on_a_display
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cli/windows/console-test $<TARGET_FILE:quorvanecode_tests>
                 --gtest_filter=WindowsConsole.*)
set_tests_properties(console_tests_on_a_display PROPERTIES LABELS program RUN_SERIAL ON
                                                           FAIL_REGULAR_EXPRESSION "SKIPPED|Running 0 tests")

# The windows on Wine's desktop, for the test of the window program that
# drives it from Linux as it drives the Linux program (tests/ui/tst_program).
add_executable(desktopwindows support/windows/desktopwindows.cpp)

# The core's tests look at files' permissions with Windows' own calls.
target_link_libraries(core_tests PRIVATE advapi32)
