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

# qvx_test_code(<target>...)
# Marks targets as test code, which may build with warnings (production code fails on one).
function(qvx_test_code)
  set_target_properties(${ARGN} PROPERTIES QVX_TEST_CODE ON)
endfunction()

# qvx_mark_test_code(<dir>)
# Marks as test code every target defined in <dir> and below whose sources (those the build
# writes aside) all lie in a tests/ or testing/ folder: the modules, fixtures and mains that
# tests are built with. Called once, after every folder has been added.
function(qvx_mark_test_code dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(test_sources 0)
    set(other_sources 0)
    foreach(source ${sources})
      if(source MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      string(FIND "${path}" "${PROJECT_BINARY_DIR}/" in_build)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      if(in_build EQUAL 0 OR relative MATCHES "^\\.\\./")
        continue()  # written by the build
      elseif(relative MATCHES "(^|/)(tests|testing)/")
        math(EXPR test_sources "${test_sources} + 1")
      else()
        math(EXPR other_sources "${other_sources} + 1")
      endif()
    endforeach()
    if(test_sources GREATER 0 AND other_sources EQUAL 0)
      qvx_test_code(${target})
    endif()
  endforeach()
  get_directory_property(subdirectories DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    qvx_mark_test_code(${subdirectory})
  endforeach()
endfunction()

# qvx_tests(NAME DIR <dir> [TOOLKIT] [DEPS <target>...])
# TOOLKIT gives the program a main that starts the GUI toolkit first (it needs a display).
# Each <dir>/programs/<stem>.cpp becomes a program of its own, <NAME>_<stem>, that the tests
# start as a second process; QVX_TEST_PROGRAMS names the folder they are built in.
function(qvx_tests name)
  # The fuzzing build has targets of its own and no tests.
  if(QVX_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "TOOLKIT" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  qvx_test_code(${name})
  if(ARG_TOOLKIT)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} uninstall_toolkit_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  endif()
  # Tests find their fixtures through the folder's path, not __FILE__, which a compiler cache
  # may make relative to the build folder.
  target_compile_definitions(${name} PRIVATE QVX_TEST_PROGRAMS="${CMAKE_CURRENT_BINARY_DIR}"
                             QVX_TEST_SOURCE_DIR="${ARG_DIR}")
  # The machines of the tests carry the programs Windows carries (cmd.exe, rundll32.exe ...).
  add_dependencies(${name} win32_machine_programs)
  file(GLOB programs CONFIGURE_DEPENDS ${ARG_DIR}/programs/*.cpp)
  foreach(program ${programs})
    get_filename_component(stem ${program} NAME_WE)
    add_executable(${name}_${stem} ${program})
    qvx_test_code(${name}_${stem})
    target_link_libraries(${name}_${stem} PRIVATE ${ARG_DEPS})
    add_dependencies(${name} ${name}_${stem})
  endforeach()
  set(environment)
  if(QVX_SANITIZE)
    # Every module carries its own export table under one symbol name, which the address
    # sanitizer would take for one global defined twice: in the tests, and in the listing of a
    # program's tests, which runs it before any test's environment applies (a program that
    # links two such modules, the assistant DLL and the utilities DLL, meets it at its start).
    set(environment ENVIRONMENT ASAN_OPTIONS=detect_odr_violation=0)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
                                             "env;ASAN_OPTIONS=detect_odr_violation=0")
  endif()
  # Each test carries its program's name as a label, so that a build (the thread sanitizer's)
  # can run some programs only: ctest -L.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120 LABELS ${name} ${environment})
  # ctest runs each test in a process of its own; run.sh also runs each program whole, from
  # the list qvx_write_test_programs writes.
  set_property(GLOBAL APPEND PROPERTY QVX_TEST_PROGRAM_LINES
               "${name} $<TARGET_FILE:${name}> ${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# Writes <build>/test_programs.txt: one line a test program, its name, its file and the folder
# its tests run in. Called once, after every folder has added its tests.
function(qvx_write_test_programs)
  get_property(lines GLOBAL PROPERTY QVX_TEST_PROGRAM_LINES)
  list(JOIN lines "\n" text)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test_programs.txt CONTENT "${text}\n")
endfunction()

# The leaks that the GUI toolkit's libraries (glib, GTK, dbus) leave at the end of a program
# that only starts and ends the toolkit; the toolkit tests' main names the file to LSan.
set(QVX_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)

# qvx_resources(TARGET SCRIPT [INCLUDE <dir>...] [DEFINE <NAME=value>...])
# Compiles the resource script SCRIPT (.rc) with qvxrc at build time and adds the source it
# writes to TARGET, whose module then carries the resources (one script per module). Headers
# are found beside the script, in the INCLUDE folders and in the platform's include folder.
get_filename_component(QVX_RC_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/../platform/win32/include
                       ABSOLUTE)
function(qvx_resources target script)
  cmake_parse_arguments(ARG "" "" "INCLUDE;DEFINE" ${ARGN})
  get_filename_component(script_path ${script} ABSOLUTE)
  get_filename_component(stem ${script} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}_rc.cpp)
  set(args)
  foreach(dir ${ARG_INCLUDE})
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND args -I ${dir})
  endforeach()
  foreach(definition ${ARG_DEFINE})
    list(APPEND args -D ${definition})
  endforeach()
  add_custom_command(OUTPUT ${out}
                     COMMAND qvxrc ${args} -I ${QVX_RC_INCLUDE_DIR} --depfile ${out}.d -o ${out}
                             ${script_path}
                     DEPENDS qvxrc ${script_path}
                     DEPFILE ${out}.d
                     COMMENT "Compiling resources ${script}"
                     VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# qvx_outside_module(NAME SOURCES <file>... [RC <script>] [RC_DEFINE <NAME=value>...]
#                    [RC_INCLUDE <dir>...] [DEPS <target>...])
# A stand-in for a DLL that the system loads but does not contain: a shared object NAME.so in
# QVX_OUTSIDE_DIR, which tests copy into a machine under its Windows name. RC_DEFINE passes
# defines to the resource script, so that one script can make several variant modules.
# RC_INCLUDE names folders where the script's files are found, QVX_PICTURES_DIR among them
# for the pictures that tools/pictures writes (the module is then built after them).
set(QVX_OUTSIDE_DIR ${CMAKE_BINARY_DIR}/outside)
set(QVX_PICTURES_DIR ${CMAKE_BINARY_DIR}/pictures)
function(qvx_outside_module name)
  cmake_parse_arguments(ARG "" "RC" "SOURCES;DEPS;RC_DEFINE;RC_INCLUDE" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE win32 ${ARG_DEPS})
  if(ARG_RC)
    qvx_resources(${name} ${ARG_RC} INCLUDE ${ARG_RC_INCLUDE} DEFINE ${ARG_RC_DEFINE})
  endif()
  if(ARG_RC_INCLUDE)
    add_dependencies(${name} qvx_pictures)
  endif()
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${QVX_OUTSIDE_DIR})
  add_dependencies(qvx_outside_modules ${name})
endfunction()
