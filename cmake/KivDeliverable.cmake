set(KIV_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
find_program(KIV_CXXFILT c++filt REQUIRED)

# kiv_deliverable(NAME
#   [NO_STATICHILO]              Gridlink and Masterbase carry no support library
#   SOURCES file...              defaults to every .cpp of the folder
#   LINKS target...              the other deliverables and the platform libraries
#                                (kiv_rtl, kiv_db, ...) whose headers it includes
#   TABLE file.tsv               its module-table rows, to data/modules/ of the program folder
#   MESSAGES SET.msg...          its message sets, to data/messages/
#   COMMON file.msg              its texts of the common store, to data/messages/common/NAME.msg
# )
# A deliverable is a shared library. Only what is marked KIV_EXPORT (entries,
# exported classes) is visible; the module support library is linked in
# statically and stays hidden, so every deliverable has its own message handle
# and statics. Its data files live beside its sources and are copied into the
# program folder when the build is configured (and again when one changes).
#
# The sources are compiled once, into the object library NAME_objects; a test
# that needs the module's internals links NAME_objects instead of the shared
# library. A deliverable of src/ keeps in NAME.exports in its folder what the
# library exports, one demangled symbol per line; the test Exports.NAME
# compares the built library with it (KIV_UPDATE_EXPORTS=1 ctest -R
# Exports.NAME writes the list anew).
function(kiv_deliverable name)
  cmake_parse_arguments(KD "NO_STATICHILO" "TABLE;COMMON" "SOURCES;LINKS;MESSAGES" ${ARGN})
  if(KD_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kiv_deliverable(${name}): unknown arguments ${KD_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT KD_SOURCES)
    file(GLOB KD_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name}_objects OBJECT ${KD_SOURCES})
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_objects PUBLIC ${KD_LINKS})
  if(NOT KD_NO_STATICHILO)
    target_link_libraries(${name}_objects PUBLIC StaticHiLo)
  endif()
  add_library(${name} SHARED)
  target_link_libraries(${name} PRIVATE ${name}_objects)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${KD_LINKS})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  if(KD_TABLE)
    kiv_copy_data(${KD_TABLE} ${KIV_PROGRAM_DIR}/data/modules)
  endif()
  foreach(set IN LISTS KD_MESSAGES)
    kiv_copy_data(${set} ${KIV_PROGRAM_DIR}/data/messages)
  endforeach()
  if(KD_COMMON)
    kiv_copy_data(${KD_COMMON} ${KIV_PROGRAM_DIR}/data/messages/common ${name}.msg)
  endif()
  # Only the program's deliverables have a list; test modules and probes do not ship.
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/src/" in_src)
  if(BUILD_TESTING AND in_src EQUAL 0)
    kiv_exports_test(Exports.${name} ${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.exports)
  endif()
endfunction()

# kiv_exports_test(TEST TARGET LIST) - the test that the shared library
# TARGET exports what the file LIST names and nothing else.
function(kiv_exports_test test target list)
  add_test(NAME ${test}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${target}> -DLIST=${list}
            -DNM=${CMAKE_NM} -DFILT=${KIV_CXXFILT} -P ${KIV_CMAKE_DIR}/KivExports.cmake)
endfunction()

# kiv_copy_data(FILE FOLDER [AS]) - a data file of the current folder into a
# folder of the build, under its own name or AS.
function(kiv_copy_data file folder)
  get_filename_component(source ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 2)
    set(target_name ${ARGV2})
  else()
    get_filename_component(target_name ${file} NAME)
  endif()
  configure_file(${source} ${folder}/${target_name} COPYONLY)
endfunction()

# Deliverables that only tests load live apart from the program folder, each
# beside its module-table file; a test hands this folder to kivhost in
# KIV_EXTRA_MODULES.
set(KIV_TEST_MODULES_DIR ${CMAKE_BINARY_DIR}/tests/modules)

# kiv_test_module(NAME TABLE file.tsv [NO_STATICHILO] [SOURCES file...] [LINKS target...])
function(kiv_test_module name)
  cmake_parse_arguments(TM "" "TABLE" "" ${ARGN})
  kiv_deliverable(${name} ${TM_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${KIV_TEST_MODULES_DIR})
  kiv_copy_data(${TM_TABLE} ${KIV_TEST_MODULES_DIR})
endfunction()

# kiv_platform_library(NAME [LINKS target...]) - one stand-in library of
# platform/, built from every .cpp of its folder; all its symbols are visible.
function(kiv_platform_library name)
  cmake_parse_arguments(KP "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${KP_LINKS})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

# kiv_test(NAME [SOURCES file...] [LINKS target...] [MODULES target...]) -
# one GoogleTest executable per area, registered with CTest, linked with the
# shared test support (tests/support, namespace kivtest) and gmock. SOURCES
# defaults to every .cpp of the folder; MODULES names the deliverables the
# test runs through kivhost, so that they are built before it runs. Tests
# find the program folder (host, libraries, data) through KIV_PROGRAM_DIR,
# their own source folder (golden files) through KIV_TEST_SOURCE_DIR.
function(kiv_test name)
  cmake_parse_arguments(KT "" "" "SOURCES;LINKS;MODULES" ${ARGN})
  if(KT_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kiv_test(${name}): unknown arguments ${KT_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT KT_SOURCES)
    file(GLOB KT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${KT_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE kivtest GTest::gmock_main ${KT_LINKS})
  if(KT_MODULES)
    add_dependencies(${name} ${KT_MODULES})
  endif()
  target_compile_definitions(${name} PRIVATE
    KIV_PROGRAM_DIR="${KIV_PROGRAM_DIR}"
    KIV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KIV_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    KIV_TEST_MODULES_DIR="${KIV_TEST_MODULES_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KIV_PROGRAM_DIR=${KIV_PROGRAM_DIR}")
endfunction()
