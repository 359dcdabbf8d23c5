# Screenshots and other pictures that tests save for a look go under this folder of the build.
set(KES_TEST_PICTURES ${CMAKE_BINARY_DIR}/test-pictures)

# Qt's runtime folder for every test CTest runs lies in the build. Qt looks into XDG_RUNTIME_DIR as
# an application starts and, where it is unset, makes runtime-<user> in the temporary folder and
# leaves it there. CTest reads this file with the tests and hands its environment to each of them.
set(KES_TEST_RUNTIME ${CMAKE_BINARY_DIR}/test-runtime)
file(WRITE ${CMAKE_BINARY_DIR}/TestEnvironment.cmake "set(ENV{XDG_RUNTIME_DIR} [==[${KES_TEST_RUNTIME}]==])\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/TestEnvironment.cmake)

# kes_add_gtest(name SOURCES ... LIBS ...): a GoogleTest executable registered with CTest.
function(kes_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # One value per property: a list value would be split into separate arguments on the way.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "KES_PROGRAM_DIR=set:${KES_PROGRAM_DIR}")
endfunction()

# kes_add_qtest(name SOURCES ... LIBS ...): a Qt Test executable run on the offscreen platform.
function(kes_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KES_PROGRAM_DIR=${KES_PROGRAM_DIR}")
endfunction()

# Picks up every sub-folder of the current folder that has a CMakeLists.txt.
function(kes_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kes_add_benchmark(name SOURCES ... LIBS ...): a Google Benchmark executable; CTest runs it
# once, briefly, so that it keeps building and running (labelled "bench").
function(kes_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS bench
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KES_PROGRAM_DIR=${KES_PROGRAM_DIR}")
endfunction()
