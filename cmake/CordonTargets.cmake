# Helpers that keep each folder's CMakeLists short.

set(CORDON_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CORDON_WERROR)
  list(APPEND CORDON_WARNINGS -Werror)
endif()

if(CORDON_SANITIZE AND CORDON_TSAN)
  message(FATAL_ERROR "CORDON_SANITIZE and CORDON_TSAN cannot be combined")
endif()
if(CORDON_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(CORDON_SANITIZE)
  # g++ 12 reports false "maybe uninitialized" warnings in the standard library under the sanitizers.
  list(APPEND CORDON_WARNINGS -Wno-maybe-uninitialized)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(CORDON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CORDON_FUZZ needs clang (libFuzzer)")
  endif()
  # Every library is instrumented for the fuzzers' coverage; only the fuzzers link libFuzzer's main. clang
  # 14 cannot assemble the function check's prologue next to the coverage counters, so that check is off.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The system's fmt library is built by g++, whose names for some of its templates clang spells otherwise.
  add_compile_definitions(FMT_HEADER_ONLY)
endif()

# cordon_library(NAME DEPS...): one library from every source below the current folder.
function(cordon_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    # A folder with nothing in it yet still gives a target, so that the layers link.
    add_library(${name} INTERFACE)
  endif()
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${CORDON_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  endif()
endfunction()

# cordon_tests(LABEL DEPS...): one test program for a folder under tests/, labelled with it.
function(cordon_tests label)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${label})
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/test_environment.cpp)
  target_compile_definitions(${target} PRIVATE CORDON_TEST_ASSET_DIR="${CORDON_ASSET_DIR}"
                                               CORDON_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${target} PRIVATE ${CORDON_WARNINGS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARGN} cordon_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    PROPERTIES LABELS ${label}
    DISCOVERY_TIMEOUT 60)
endfunction()
