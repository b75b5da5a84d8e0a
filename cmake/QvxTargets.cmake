# Helpers that keep each folder's CMakeLists short: a library is the .cpp files of its src/
# folder, its tests the .cpp files of its tests/ folder, one GoogleTest program per folder.

# qvx_library(NAME DIR <dir> [OBJECT] [PUBLIC_INCLUDE <dir>...] [DEPS <target>...])
# OBJECT makes a library of object files that a larger library takes in whole.
function(qvx_library name)
  cmake_parse_arguments(ARG "OBJECT" "DIR" "PUBLIC_INCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.c)
  if(NOT sources)
    # A layer that has no code yet still passes on its includes and dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_PUBLIC_INCLUDE})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  if(ARG_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDE})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# qvx_tests(NAME DIR <dir> [DEPS <target>...])
# Each <dir>/programs/<stem>.cpp becomes a program of its own, <NAME>_<stem>, that the tests
# start as a second process; QVX_TEST_PROGRAMS names the folder they are built in.
function(qvx_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QVX_TEST_PROGRAMS="${CMAKE_CURRENT_BINARY_DIR}")
  file(GLOB programs CONFIGURE_DEPENDS ${ARG_DIR}/programs/*.cpp)
  foreach(program ${programs})
    get_filename_component(stem ${program} NAME_WE)
    add_executable(${name}_${stem} ${program})
    target_link_libraries(${name}_${stem} PRIVATE ${ARG_DEPS})
    add_dependencies(${name} ${name}_${stem})
  endforeach()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120)
endfunction()
