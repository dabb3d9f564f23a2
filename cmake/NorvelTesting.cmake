# norvel_add_gtest(name SOURCES... LIBS ...): a GoogleTest executable registered with ctest,
# each of its tests on its own; under wine, where starting a program takes a second, the
# executable as one test.
function(norvel_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    norvel_precompile(${name} ${NORVEL_CORE_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
endfunction()

# norvel_add_qtest(name SOURCES... LIBS ...): a Qt Test executable run offscreen.
function(norvel_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    # Qt Test defines the test's build folder, so the headers are precompiled once per folder.
    file(RELATIVE_PATH folder ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    string(MAKE_C_IDENTIFIER "norvel_qtest_headers_${folder}" host)
    if(NOT TARGET ${host})
        norvel_precompile_host(${host} LIBS Qt6::Widgets Qt6::Test
            HEADERS ${NORVEL_QT_WIDGETS_HEADERS} <QTest>)
    endif()
    norvel_reuse_precompiled(${name} ${host})
    # Wine hands no QT_ variable to Windows programs, so the platform goes on the command line.
    add_test(NAME ${name} COMMAND ${name} -platform offscreen)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# norvel_add_fuzzer(name SOURCES... LIBS ... [DICT file]): a libFuzzer target, built only
# with NORVEL_FUZZ, and a short ctest run of it labelled "fuzz". Its seeds are the files in
# tests/fuzz/corpus/<name>; what it finds goes to the build folder, never to the seeds.
# scripts/fuzz.sh runs every target listed in <build>/fuzzers.txt the same way: one line per
# target, its name and arguments separated by tabs, so that paths may hold spaces.
set(NORVEL_FUZZ_SECONDS 5 CACHE STRING "Seconds each fuzzer runs under ctest")
add_custom_target(norvel_fuzzers)
if(NORVEL_FUZZ)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.txt "")
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-crashes)
endif()
function(norvel_add_fuzzer name)
    if(NOT NORVEL_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "DICT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/asan_options.cpp)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    add_dependencies(norvel_fuzzers ${name})

    set(found ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
    file(MAKE_DIRECTORY ${found})
    set(options -rss_limit_mb=4096 -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz-crashes/${name}-)
    if(ARG_DICT)
        list(APPEND options -dict=${PROJECT_SOURCE_DIR}/tests/fuzz/${ARG_DICT})
    endif()
    set(corpora ${found} ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
    string(JOIN "\t" line ${name} ${options} ${corpora})
    file(APPEND ${CMAKE_BINARY_DIR}/fuzzers.txt "${line}\n")
    add_test(NAME ${name} COMMAND ${name} -max_total_time=${NORVEL_FUZZ_SECONDS} ${options} ${corpora})
    set_tests_properties(${name} PROPERTIES LABELS fuzz ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

include(GoogleTest)
