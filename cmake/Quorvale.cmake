# Helpers shared by every folder's CMakeLists.txt.

# qv_sources(VAR DIR): the .cpp files of one folder (not its tests/), kept in step with the tree.
function(qv_sources var dir)
  file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# qv_add_tests(NAME DIR LIBS...): one GoogleTest executable from DIR/*.cpp, registered with CTest, with
# testsupport/ (scratch and program folders, the visit writer, dialog-script helpers) linked, and for the
# tests of the Qt front testsupport/qt/ (the PDF tests' fixture).
# Tests run in their own build folder so that fixture files never land in the source tree.
# A suite whose name ends in "Child" is the part of a test that the test runs in a process of its own
# (the program's run whole, a window on an X server): it is no test of its own and is not registered.
function(qv_add_tests name dir)
  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name} ${test_sources})
  target_link_libraries(${name} PRIVATE ${ARGN} $<TARGET_NAME_IF_EXISTS:testsupport> $<TARGET_NAME_IF_EXISTS:runtime_testing> GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  # Tests of the Qt front are labelled qt, every other test headless: CI's sanitizer pass builds the
  # headless ones alone (the `headless_tests` target) and runs them by their label.
  if("runtime_qt" IN_LIST ARGN)
    set(label qt)
    target_link_libraries(${name} PRIVATE testsupport_qt)
  else()
    set(label headless)
    set_property(GLOBAL APPEND PROPERTY QV_HEADLESS_TESTS ${name})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${label}
    TEST_FILTER "-*Child.*"
    DISCOVERY_TIMEOUT 60)
endfunction()

# qv_add_bench(NAME SOURCES... LIBS ...): a Google Benchmark program, built but never run by the tests.
function(qv_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()

# qv_add_program(NAME): a program folder's module as NAME_core (every .cpp but main.cpp), the executable
# NAME (main.cpp joins the module to the Qt front) and the tests of NAME/tests, which may build their
# fixture folders with the demonstration builder.
function(qv_add_program name)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  qv_sources(srcs ${dir})
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_core STATIC ${srcs})
  target_link_libraries(${name}_core PUBLIC programbase runtime common)
  add_executable(${name} ${dir}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core runtime_qt)
  qv_add_tests(${name}_tests ${dir}/tests ${name}_core $<TARGET_NAME_IF_EXISTS:demo_data>)
endfunction()
