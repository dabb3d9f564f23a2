# norvel_add_gtest(name SOURCES... LIBS ...): a GoogleTest executable registered with ctest.
function(norvel_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# norvel_add_qtest(name SOURCES... LIBS ...): a Qt Test executable run offscreen.
function(norvel_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# norvel_add_fuzzer(name SOURCES... LIBS ...): a libFuzzer target, built only with
# NORVEL_FUZZ, and a short ctest run of it labelled "fuzz".
set(NORVEL_FUZZ_SECONDS 5 CACHE STRING "Seconds each fuzzer runs under ctest")
add_custom_target(norvel_fuzzers)
function(norvel_add_fuzzer name)
    if(NOT NORVEL_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    add_dependencies(norvel_fuzzers ${name})
    add_test(NAME ${name} COMMAND ${name} -max_total_time=${NORVEL_FUZZ_SECONDS} -rss_limit_mb=4096)
    set_tests_properties(${name} PROPERTIES LABELS fuzz ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

include(GoogleTest)
