# Shared build settings and the helpers every folder uses.

add_library(sweetshop_options INTERFACE)
# Float products are rounded before they are summed, as the game's values
# expect: no fused multiply-add, whatever the processor, and no fast-math.
target_compile_options(sweetshop_options INTERFACE
  -fwrapv -finput-charset=UTF-8 -fexec-charset=UTF-8 -Wall -Wextra
  -ffp-contract=off -fno-fast-math)
target_include_directories(sweetshop_options INTERFACE ${PROJECT_SOURCE_DIR})
if(SWEETSHOP_WERROR)
  target_compile_options(sweetshop_options INTERFACE -Werror)
endif()
# The libraries at -O1 as the sanitizers' own guides advise: the whole-game
# runs are many times faster than at -O0 and every check still fires. A test
# program's own code spends little of its run, so it is compiled at -O0 (about
# half the time to build) unless it drives whole games (SWEETSHOP_GAME_RUN; single
# heavy files are named in tests/CMakeLists.txt).
# Line tables are all the reports need. GCC's maybe-uninitialized analysis
# misfires on the instrumented code (inside libstdc++'s own headers); the plain
# build keeps the warning.
if(SWEETSHOP_SANITIZE)
  set(test_code $<BOOL:$<TARGET_PROPERTY:SWEETSHOP_TEST_CODE>>)
  set(game_run $<BOOL:$<TARGET_PROPERTY:SWEETSHOP_GAME_RUN>>)
  target_compile_options(sweetshop_options INTERFACE
    $<IF:$<AND:${test_code},$<NOT:${game_run}>>,-O0,-O1> -g1
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  target_link_options(sweetshop_options INTERFACE -fsanitize=address,undefined)
endif()
if(SWEETSHOP_TSAN)
  target_compile_options(sweetshop_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(sweetshop_options INTERFACE -fsanitize=thread)
endif()

# lld links the large test programs several times faster than the default
# linker; any other linker works the same.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SWEETSHOP_HAS_LLD)
if(SWEETSHOP_HAS_LLD)
  target_link_options(sweetshop_options INTERFACE -fuse-ld=lld)
endif()

# The programs' start: only the libraries a program calls are recorded as
# needed, the symbol tables are optimised for lookup, and every symbol is
# bound when the program is loaded rather than at its first call.
target_link_options(sweetshop_options INTERFACE -Wl,-O1 -Wl,--as-needed -Wl,-z,now)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# One static library per source folder: sweetshop_library(framework_core DEPS ...)
# takes every .cpp of the calling folder, so adding a file needs no edit here.
function(sweetshop_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  target_link_libraries(${name} PUBLIC sweetshop_options ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY SWEETSHOP_LIBRARIES ${name})
endfunction()

# The game is one library, `game`: its folders call each other directly, so
# no table of links stands between two of the game's own rules. Each folder
# keeps its name (`game_floor`, ...) as an interface over `game`, for its tests.
# Sources a folder generates are made by a target of that folder.
function(sweetshop_game_folder name)
  cmake_parse_arguments(ARG "" "" "EXTRA_SOURCES;INCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(game PRIVATE ${sources} ${ARG_EXTRA_SOURCES})
  if(ARG_EXTRA_SOURCES)
    add_custom_target(${name}_generated DEPENDS ${ARG_EXTRA_SOURCES})
    add_dependencies(game ${name}_generated)
  endif()
  if(ARG_INCLUDE)
    target_include_directories(game PUBLIC ${ARG_INCLUDE})
  endif()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE game)
  set_property(GLOBAL APPEND PROPERTY SWEETSHOP_LIBRARIES ${name})
endfunction()

# One GoogleTest program per test folder, every test registered with CTest.
function(sweetshop_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES SWEETSHOP_TEST_CODE ON)
  if(TARGET test_fresh_world AND "game_state" IN_LIST ARG_DEPS)
    target_link_libraries(${name} PRIVATE test_fresh_world)
  endif()
  target_link_libraries(${name} PRIVATE sweetshop_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Run from the build's root: a compiler cache may spell __FILE__ relative to
  # it, and the tests find the content beside their sources through __FILE__.
  if(SWEETSHOP_TSAN)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES TIMEOUT 300 ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  elseif(SWEETSHOP_SANITIZE)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES TIMEOUT 300 ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES TIMEOUT 300)
  endif()
endfunction()
