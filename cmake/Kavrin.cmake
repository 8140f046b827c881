# Build helpers shared by every folder.

# windres runs the C preprocessor: have it list the headers and .rc files each resource
# object includes, so that a change to one of them rebuilds the object.
set(CMAKE_DEPFILE_FLAGS_RC "--preprocessor-arg=-MD --preprocessor-arg=-MF --preprocessor-arg=<DEP_FILE> --preprocessor-arg=-MT --preprocessor-arg=<OBJECT>")

# kavrin_library(<name> [DEPS <targets>...])
# A static library of every .cpp in the calling folder (and its listed subfolders).
function(kavrin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(sub IN LISTS ARG_SUBDIRS)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.c)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  # The include-order test compares what the folder's code includes with what it links.
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(JOIN ARG_DEPS "," deps)
  set_property(GLOBAL APPEND PROPERTY KAVRIN_LIBRARY_DEPS "${folder}=${deps}")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# kavrin_test(<folder label> [SHARDS <n>] [DEPS <targets>...] [SOURCES <extra>...])
# One GoogleTest executable per subsystem folder, run by ctest through Wine. Each run has a
# seat of its own (wine-seat.sh: its own X server and Wine prefix), since focus, activation,
# the mouse and the clipboard belong to the display and the Wine server; so the programs run
# side by side. A long program runs as SHARDS parts of its tests, each on its own seat;
# test_<label>_names (set for the caller) lists the ctest names, to add properties to them all.
# A test program with its seat keeps about one core busy (its X server and Wine server mostly
# wait on it), so each counts as one processor and ctest -j fills every core.
function(kavrin_test label)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS;SOURCES" ${ARGN})
  # Test-only resources (templates, strings) sit in a .rc beside the tests.
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.rc)
  set(target test_${label})
  add_executable(${target} ${sources} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp
                           $<TARGET_OBJECTS:kavrin_res> $<TARGET_OBJECTS:kavrin_test_update_keys>)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} kavrin_testsupport GTest::gtest)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-seat.sh)
  set(environment "KAVRIN_BUILD_DIR=${CMAKE_BINARY_DIR};KAVRIN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES LABELS ${label} TIMEOUT 1800 PROCESSORS 1 ENVIRONMENT "${environment}")
    set(${target}_names ${target} PARENT_SCOPE)
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  set(names)
  foreach(i RANGE ${last})
    math(EXPR n "${i} + 1")
    set(name ${target}_${n}of${ARG_SHARDS})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 1800 PROCESSORS 1
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}")
    list(APPEND names ${name})
  endforeach()
  set(${target}_names ${names} PARENT_SCOPE)
endfunction()

# kavrin_resource_library(<target> <file name without .dll> <.rc files>...)
# A resource-only library (a language library): resources and no code, no entry point.
# The program loads it as an image of resources and never runs it.
function(kavrin_resource_library target name)
  add_library(${target} SHARED ${ARGN})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name} LINKER_LANGUAGE C)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/res)
  target_link_options(${target} PRIVATE -nostdlib -Wl,-e,0)
endfunction()
