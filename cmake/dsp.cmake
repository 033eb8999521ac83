# Shared compile settings and small helpers for the areas' CMakeLists.

include(GoogleTest)

# ccache when present, unless a launcher was chosen. Depend mode takes the headers from the compiler's own list, so
# a miss costs no extra preprocessing; the sloppiness lets files that use a precompiled header be cached.
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(DSP_CCACHE ccache)
  if(DSP_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${DSP_CCACHE})
  endif()
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

add_library(dsp_options INTERFACE)
target_compile_options(dsp_options INTERFACE -Wall -Wextra)
# A warning is a fault to mend, not to pile up: CI builds every tree with this on.
if(DSP_WERROR)
  target_compile_options(dsp_options INTERFACE -Werror)
endif()
# Everything under src/, for the programs that look at the whole tree: tests, benchmarks and tools, with the
# Linux libraries the platform uses (src/CMakeLists.txt). The layers see less (dsp_layer).
add_library(dsp_whole_tree INTERFACE)
target_include_directories(dsp_whole_tree INTERFACE ${CMAKE_SOURCE_DIR}/src)
# DSP_SANITIZE and DSP_FUZZ together make one clang tree: the sources compile once with the fuzzer's coverage hooks
# (without its main) and AddressSanitizer with UndefinedBehaviorSanitizer; the test programs link their own main
# (tests/testmain.cpp), the fuzz targets link the fuzzer itself.
if(DSP_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "DSP_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
if(DSP_SANITIZE OR DSP_FUZZ)
  set(dsp_sanitizers address,undefined)
  if(DSP_FUZZ)
    set(dsp_sanitizers fuzzer-no-link,${dsp_sanitizers})
  endif()
  target_compile_options(dsp_options INTERFACE -fsanitize=${dsp_sanitizers} -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(dsp_options INTERFACE -fsanitize=address,undefined)
endif()
if(DSP_TSAN)
  target_compile_options(dsp_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(dsp_options INTERFACE -fsanitize=thread)
endif()
# A sanitized Debug tree compiles the code under test at -O1 with line tables: at -O0 its tests spent most of
# their time in calls the compiler leaves uninlined (iterators, accessors), and line tables are all a sanitizer's
# report needs. Asserts stay on.
if((DSP_SANITIZE OR DSP_FUZZ OR DSP_TSAN) AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(dsp_sanitized_debug ON)
  set(CMAKE_C_FLAGS_DEBUG "-O1 -g1")
  set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
endif()
# The optimised tree keeps line tables only: a backtrace names each frame's file and line, and at -O2 few locals
# would show anyway; full debug information cost a sixth of each compile and more of each link.
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
endif()

# dsp_layer(FOLDER LINKS...): a static library from every .cpp below src/FOLDER, named after the folder
# (platform/ui/core: platform_ui_core), which sees only its own headers and those of the layers it links, so an
# include of a layer above it or beside it fails to compile. Its include folder in the build tree holds one link,
# FOLDER -> src/FOLDER, and is its public include directory. LINKS are target_link_libraries' own, each group
# after PUBLIC or PRIVATE: a layer whose headers include those of another links it PUBLIC, as whoever includes
# them must see what they include; every other link is PRIVATE, so a view goes no further than it must.
# docs/architecture.md gives the table of the layers, which the planted includes of tests/layers check.
function(dsp_layer folder)
  if(ARGN)
    list(GET ARGN 0 first)
    if(NOT first MATCHES "^(PUBLIC|PRIVATE)$")
      message(FATAL_ERROR "dsp_layer(${folder}): each link is PUBLIC or PRIVATE")
    endif()
  endif()
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${name} STATIC ${srcs})
  set_property(GLOBAL APPEND PROPERTY dsp_layers ${folder})
  set(view ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC dsp_options ${ARGN})
  dsp_src_pch(${name})
endfunction()

# The standard headers most sources of src/ include: parsing them was most of a source's compile time under clang.
# They are precompiled once per clang tree; src_pch owns the result and every library of src/ reuses it, so each
# of them and src_pch compile with the same flags: dsp_options and dsp_src_flags, the options the platform's Linux
# libraries add (src/CMakeLists.txt), which dsp_src_pch gives each library whether it uses those libraries or not.
# It holds standard headers only, so a layer still sees no header of another. GCC loads such a header whole, which
# saved little, and lost its system-header mark, so its false warnings in them became errors.
set(dsp_src_pch_headers <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <functional> <map>
    <memory> <mutex> <optional> <span> <string> <string_view> <utility> <vector>)
function(dsp_src_pch target)
  target_link_libraries(${target} PRIVATE dsp_src_flags)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  if(NOT TARGET src_pch)
    file(WRITE ${CMAKE_BINARY_DIR}/src_pch.cpp "// Owns the precompiled header of the libraries of src/.\n")
    add_library(src_pch OBJECT ${CMAKE_BINARY_DIR}/src_pch.cpp)
    target_link_libraries(src_pch PRIVATE dsp_options dsp_src_flags)
    target_precompile_headers(src_pch PRIVATE ${dsp_src_pch_headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM src_pch)
endfunction()

# The headers every test file pulls in, precompiled once per build tree: test_pch owns them and each test program
# reuses its result, so it links what the test programs link and compiles with their flags exactly.
set(dsp_test_pch_headers <gtest/gtest.h> <algorithm> <atomic> <chrono> <cstdint> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view> <thread> <vector>)
# The test sources need no optimising: in an optimised tree they compile at -O0 with line tables only, which with
# the precompiled header halves their compile time; the code under test keeps the tree's flags.
if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$" OR dsp_sanitized_debug)
  set(dsp_test_compile_options -O0 -g1)
endif()

# dsp_test_program(TARGET LABELS LIBS...): the settings a GoogleTest program shares with the others. The suites whose
# name matches the caller's dsp_xvfb_suites (a pattern) also take the label xvfb.
function(dsp_test_program target labels)
  if(NOT TARGET test_programs)
    add_custom_target(test_programs)  # every test program, without the other programs of the tree
  endif()
  add_dependencies(test_programs ${target})
  if(NOT TARGET test_main)
    add_library(test_main STATIC ${CMAKE_SOURCE_DIR}/tests/testmain.cpp)
    target_link_libraries(test_main PRIVATE dsp_options GTest::gtest)
  endif()
  target_link_libraries(${target} PRIVATE ${ARGN} dsp_whole_tree GTest::gtest test_main Threads::Threads)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${dsp_test_compile_options})
  if(NOT TARGET test_pch)
    file(WRITE ${CMAKE_BINARY_DIR}/test_pch.cpp "// Owns the precompiled header of the test programs.\n")
    add_library(test_pch OBJECT ${CMAKE_BINARY_DIR}/test_pch.cpp)
    target_link_libraries(test_pch PRIVATE ${ARGN} dsp_whole_tree GTest::gtest Threads::Threads)
    target_include_directories(test_pch PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(test_pch PRIVATE ${dsp_test_compile_options})
    target_precompile_headers(test_pch PRIVATE ${dsp_test_pch_headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM test_pch)

  string(REGEX REPLACE "_tests$" "" prefix ${target})
  # Every test runs headless at 96 DPI unless it says otherwise.
  set(environment "DSP_CONSOLE_DPI=96;SDL_VIDEODRIVER=dummy")
  if(NOT "e2e" IN_LIST labels)
    # One ctest entry per suite, listed when ctest starts (cmake/gtest_suites.cmake): a process per test spent more
    # time starting and checking for leaks than testing.
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    string(CONCAT content "set(dsp_program [==[$<TARGET_FILE:${target}>]==])\n" "set(dsp_prefix ${prefix})\n"
           "set(dsp_labels \"${labels}\")\n" "set(dsp_environment \"${environment}\")\n"
           "set(dsp_xvfb_suites [==[${dsp_xvfb_suites}]==])\n"
           "include([==[${CMAKE_SOURCE_DIR}/cmake/gtest_suites.cmake]==])\n")
    file(GENERATE OUTPUT ${include_file} CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
    return()
  endif()
  # The end-to-end tests mostly wait on the link's real time-outs: one entry per test, and they start first, so the
  # waits overlap each other and the rest. They are listed when ctest starts (a program that fails to list them
  # stops the run). The properties are set by a file of our own: passed through gtest_discover_tests, the lists in
  # them would come apart. A program that lists no test at all adds a failing entry.
  gtest_discover_tests(${target} TEST_PREFIX "${prefix}." TEST_LIST ${target}_TESTS DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
  set(props ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  file(WRITE ${props}
       "if(${target}_TESTS)\n"
       "  set_tests_properties(\${${target}_TESTS} PROPERTIES\n"
       "    ENVIRONMENT \"${environment}\" TIMEOUT 600 LABELS \"${labels}\"\n"
       "    COST 100)\n"
       "else()\n"
       "  add_test(${prefix}.lists_no_tests [==[${CMAKE_COMMAND}]==] -E false)\n"
       "  set_tests_properties(${prefix}.lists_no_tests PROPERTIES LABELS \"${labels}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${props})
endfunction()

# dsp_test_dir(NAME LIBS...): one GoogleTest program from every .cpp below tests/NAME.
# Tests labelled by file name: *_tsan_test.cpp also runs in the ThreadSanitizer build. Those files make a program
# of their own (NAME_tsan_tests, labels NAME and tsan), so the TSan run needs nothing else of the folder.
function(dsp_test_dir name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  set(tsan_srcs ${srcs})
  list(FILTER tsan_srcs INCLUDE REGEX "_tsan_test\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "_tsan_test\\.cpp$")
  foreach(kind "" "_tsan")
    set(files ${srcs})
    set(labels ${name})
    if(kind STREQUAL "_tsan")
      set(files ${tsan_srcs})
      set(labels "${name};tsan")
    endif()
    if(NOT files)
      continue()
    endif()
    if(DSP_TSAN)  # only the programs whose labels scripts/test runs under ThreadSanitizer
      set(runs_under_tsan ${labels})
      list(FILTER runs_under_tsan INCLUDE REGEX "^(device|e2e|tsan)$")
      if(NOT runs_under_tsan)
        continue()
      endif()
    endif()
    add_executable(${name}${kind}_tests ${files})
    dsp_test_program(${name}${kind}_tests "${labels}" ${ARGN})
  endforeach()
endfunction()

# dsp_all_libs(VAR): every library target defined so far, for test and benchmark programs.
function(dsp_all_libs var)
  set(libs platform)
  foreach(lib device res files editing controls shell dialogs mainwnd app standin)
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    endif()
  endforeach()
  set(${var} ${libs} PARENT_SCOPE)
endfunction()
