# korvena_library(<name> DIRS <dir>... [EXCLUDE <dir>...] [LINKS <target>...])
# One static library from the files of the listed folders and their subfolders (but not of
# the EXCLUDE folders), so adding a file or a subfolder needs no edit here.
#
# Headers are included as "<folder>/<file>.h". A library's include root is a folder of the
# build tree that holds one link per listed folder, named like it; a library sees its own
# root and those of the libraries it links, so including a header of a library it does not
# link fails to build.
function(korvena_library name)
  cmake_parse_arguments(K "" "ROOT" "DIRS;EXCLUDE;LINKS" ${ARGN})
  # ROOT: the folder DIRS are named from (default the calling folder), so a library defined
  # in a subfolder's own list keeps the include paths of its place under src.
  if(NOT K_ROOT)
    set(K_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  set(all)
  foreach(d ${K_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${K_ROOT}/${d}/*.cpp ${K_ROOT}/${d}/*.h
         ${K_ROOT}/${d}/*.qrc)
    list(APPEND all ${s})
    get_filename_component(parent ${root}/${d} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${K_ROOT}/${d} ${root}/${d} SYMBOLIC)
  endforeach()
  foreach(x ${K_EXCLUDE})
    list(FILTER all EXCLUDE REGEX "^${K_ROOT}/${x}/")
  endforeach()
  set(srcs ${all})
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  # A folder without sources yet still gives a target, so dependents can name it.
  if(srcs)
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${K_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${K_LINKS})
  endif()
endfunction()

set(KORVENA_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/korvena_suites.cmake)

# korvena_test(<name> DIRS <dir>... LINKS <target>...)
# One GoogleTest program per test folder; CTest runs each of its suites as a test of its own
# ("<name>.<suite>"), and each test of a suite that took long ("<name>.<suite>.<test>"), so
# that they run in parallel (cmake/korvena_suites.cmake).
function(korvena_test name)
  cmake_parse_arguments(K "" "" "DIRS;LINKS;LABELS" ${ARGN})
  set(srcs)
  foreach(d ${K_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    list(APPEND srcs ${s})
  endforeach()
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # A test folder with its own main.cpp (for example to create a QApplication) links plain gtest.
  set(gmain GTest::gtest_main)
  foreach(f ${srcs})
    get_filename_component(fn ${f} NAME)
    if(fn STREQUAL "main.cpp")
      set(gmain GTest::gtest)
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${K_LINKS} korvena_testsupport ${gmain} GTest::gmock)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(KORVENA_SUITES_EXE [==[$<TARGET_FILE:${name}>]==])
set(KORVENA_SUITES_NAME [==[${name}]==])
set(KORVENA_SUITES_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(KORVENA_SUITES_COSTS [==[${CMAKE_BINARY_DIR}/Testing/Temporary/CTestCostData.txt]==])
set(KORVENA_SUITES_LABELS [==[${K_LABELS}]==])
include([==[${KORVENA_SUITES_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# korvena_soname(<variable> <library file>)
# The name the dynamic loader knows a library by ("libpq.so.5"), read from the file the
# build found, for libraries opened with dlopen when first used.
function(korvena_soname var library)
  list(GET library 0 file)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${file}" OUTPUT_VARIABLE dump
                  RESULT_VARIABLE rc ERROR_QUIET)
  string(REGEX MATCH "SONAME +([^ \n]+)" found "${dump}")
  if(NOT rc EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "No SONAME found in ${file}")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
