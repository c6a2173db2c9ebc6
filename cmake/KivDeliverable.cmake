# kiv_deliverable(NAME
#   [NO_STATICHILO]              Gridlink and Masterbase carry no support library
#   SOURCES file...              defaults to every .cpp of the folder
#   LINKS target...              other deliverables and platform libraries
# )
# A deliverable is a shared library. Only what is marked KIV_EXPORT (entries,
# exported classes) is visible; the module support library is linked in
# statically and stays hidden, so every deliverable has its own message handle
# and statics.
function(kiv_deliverable name)
  cmake_parse_arguments(KD "NO_STATICHILO" "" "SOURCES;LINKS" ${ARGN})
  if(NOT KD_SOURCES)
    file(GLOB KD_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} SHARED ${KD_SOURCES})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_compile_definitions(${name} PRIVATE KIV_BUILDING_${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT KD_NO_STATICHILO)
    target_link_libraries(${name} PRIVATE StaticHiLo)
  endif()
  target_link_libraries(${name} PUBLIC kivplatform ${KD_LINKS})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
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
  get_filename_component(table_name ${TM_TABLE} NAME)
  configure_file(${TM_TABLE} ${KIV_TEST_MODULES_DIR}/${table_name} COPYONLY)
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
  set_property(GLOBAL APPEND PROPERTY KIV_PLATFORM_LIBRARIES ${name})
endfunction()

# kiv_test(NAME [SOURCES file...] [LINKS target...]) - one GoogleTest
# executable per area, registered with CTest. Tests find the program folder
# (host, libraries, data) through KIV_PROGRAM_DIR.
function(kiv_test name)
  cmake_parse_arguments(KT "" "" "SOURCES;LINKS" ${ARGN})
  if(NOT KT_SOURCES)
    file(GLOB KT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${KT_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${KT_LINKS})
  target_compile_definitions(${name} PRIVATE
    KIV_PROGRAM_DIR="${KIV_PROGRAM_DIR}"
    KIV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KIV_TEST_MODULES_DIR="${KIV_TEST_MODULES_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KIV_PROGRAM_DIR=${KIV_PROGRAM_DIR}")
endfunction()
