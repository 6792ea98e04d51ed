# Helpers that give every target of the project the same warnings and sanitizer flags.

set(GF_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC spares the file a compile starts from this warning about types of internal linkage; in a batch every
# source but the batch file is an included one, so it fires at sound code.
if(GF_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND GF_WARNINGS -Wno-subobject-linkage)
endif()

set(GF_SANITIZER_FLAGS "")
if(GF_SANITIZE STREQUAL "address")
  set(GF_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
elseif(GF_SANITIZE STREQUAL "thread")
  set(GF_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT GF_SANITIZE STREQUAL "")
  message(FATAL_ERROR "GF_SANITIZE must be empty, address or thread")
endif()
# Sanitizer trees exist to run the tests: -O1 is what the sanitizers need, and line tables are enough
# for their stack traces; both keep these trees quick to build.
if(NOT GF_SANITIZE STREQUAL "")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-O1 -gline-tables-only)
  else()
    add_compile_options(-O1 -g1)
  endif()
endif()
add_compile_options(${GF_SANITIZER_FLAGS})
add_link_options(${GF_SANITIZER_FLAGS})

# gf_library(NAME SOURCES ... DEPS ...): one library per folder; headers are included as "folder/x.h"
# relative to src/ (or src/platform/ for the platform stand-ins).
function(gf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${GF_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/platform)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# gf_test(NAME SOURCES ... DEPS ...): one GoogleTest executable per test folder.
function(gf_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${GF_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    GF_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    GF_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# gf_bench(NAME SOURCES ... DEPS ...): a Google Benchmark program, never part of the test run.
function(gf_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${GF_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
