# One static library per folder, built from every .cpp in it,
# so adding a file needs no edit here. A folder without sources yet is an interface
# library that still carries its link line. RECURSE takes the sub-folders too, for a
# library kept in sub-folders by concern; EXCLUDE leaves out the sources whose path matches
# a regular expression (a sub-folder that is a library of its own).
set(JX_PCH_HEADERS
    <QString> <QStringList> <QList> <QHash> <QByteArray> <QVariant> <QDate> <QDateTime>
    <vector> <memory> <functional> <string> <cstdint> <algorithm>)

# One precompiled header is built for all libraries (jx_pch_library) and one for all test and
# benchmark executables (jx_pch_tests, with GoogleTest); every target reuses one of them rather
# than compiling its own. They share the compile flags of the targets that reuse them.
function(jx_pch_target name)
  set(_source ${CMAKE_BINARY_DIR}/jx_pch/${name}.cpp)
  if(NOT EXISTS ${_source})
    file(WRITE ${_source} "// Holds a precompiled header that other targets reuse.\n")
  endif()
  add_library(${name} OBJECT ${_source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${JX_PCH_HEADERS})
  jx_warnings(${name})
endfunction()

# Unity batches: a target's sources are compiled in batches of about JX_UNITY_BATCH files,
# never mixing sub-folders, so a sub-folder's own namespace (livescore, say) and its file-scope
# using-directives stay out of its neighbours' batches. A folder's files are shared evenly over
# its batches, and a remainder of at most a quarter batch rides with the others instead of
# making a batch of its own: each batch parses the precompiled headers again.
set(JX_UNITY_BATCH 32 CACHE STRING "Most source files in one unity batch")
function(jx_unity_groups name)
  if(NOT JX_UNITY_BUILD)
    return()
  endif()
  cmake_parse_arguments(ARG "MIXED" "BATCH" "SOURCES" ${ARGN})
  if(NOT ARG_BATCH)
    set(ARG_BATCH ${JX_UNITY_BATCH})
  endif()
  set(_cpp ${ARG_SOURCES})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  list(SORT _cpp)
  # Files per folder first, so each folder's batch count and size are known before assigning.
  set(_dirs "")
  set(_keys "")
  foreach(_s IN LISTS _cpp)
    set(_d "all")
    if(NOT ARG_MIXED)
      get_filename_component(_d ${_s} DIRECTORY)
    endif()
    string(MD5 _key "${_d}")
    list(APPEND _keys ${_key})
    if(NOT DEFINED _n_${_key})
      set(_n_${_key} 0)
      list(APPEND _dirs ${_key})
    endif()
    math(EXPR _n_${_key} "${_n_${_key}} + 1")
  endforeach()
  math(EXPR _slack "${ARG_BATCH} / 4")
  foreach(_key IN LISTS _dirs)
    math(EXPR _batches "(${_n_${_key}} + ${ARG_BATCH} - 1) / ${ARG_BATCH}")
    math(EXPR _rest "${_n_${_key}} % ${ARG_BATCH}")
    if(_batches GREATER 1 AND _rest GREATER 0 AND NOT _rest GREATER _slack)
      math(EXPR _batches "${_batches} - 1")
    endif()
    math(EXPR _size_${_key} "(${_n_${_key}} + ${_batches} - 1) / ${_batches}")
  endforeach()
  set(_dir "")
  set(_count 0)
  set(_batch 0)
  foreach(_s _key IN ZIP_LISTS _cpp _keys)
    if(NOT _key STREQUAL _dir OR _count EQUAL _size_${_key})
      math(EXPR _batch "${_batch} + 1")
      set(_count 0)
      set(_dir ${_key})
    endif()
    math(EXPR _count "${_count} + 1")
    set_source_files_properties(${_s} TARGET_DIRECTORY ${name} PROPERTIES UNITY_GROUP "b${_batch}")
  endforeach()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# The sources are globbed, so a file added to a folder changes no CMakeLists.txt and moc would
# not look at the target again: when the target's list of sources changes, its moc step's
# stamp goes, so the next build runs moc.
function(jx_moc_follows_sources name)
  string(REPLACE ";" "\n" _list "${ARGN}")
  set(_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  set(_old "")
  if(EXISTS ${_file})
    file(READ ${_file} _old)
  endif()
  if(NOT _old STREQUAL _list)
    file(WRITE ${_file} "${_list}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
endfunction()

function(jx_library name)
  cmake_parse_arguments(ARG "RECURSE" "EXCLUDE" "LINKS" ${ARGN})
  if(ARG_RECURSE)
    set(_glob GLOB_RECURSE)
  else()
    set(_glob GLOB)
  endif()
  file(${_glob} _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_EXCLUDE)
    list(FILTER _sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  set(_has_cpp FALSE)
  foreach(_s IN LISTS _sources)
    if(_s MATCHES "\\.cpp$")
      set(_has_cpp TRUE)
    endif()
  endforeach()
  if(_has_cpp)
    add_library(${name} STATIC ${_sources})
    jx_unity_groups(${name} SOURCES ${_sources})
    jx_moc_follows_sources(${name} ${_sources})
    target_include_directories(${name} PUBLIC ${JX_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM jx_pch_library)
    jx_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${JX_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

function(jx_warnings name)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # In a unity batch every .cpp but the first counts as a header, so GCC would flag each test
  # whose fixture sits in an anonymous namespace; that is only true of real headers.
  if(JX_UNITY_BUILD)
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# One GoogleTest executable per folder under tests/. MIXED lets its unity batches span its
# sub-folders, for a folder whose sub-folders only sort its tests for a reader and share no
# namespace of their own.
function(jx_test_executable name)
  cmake_parse_arguments(ARG "MIXED" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  if(ARG_MIXED)
    jx_unity_groups(${name} MIXED SOURCES ${_sources})
  else()
    jx_unity_groups(${name} SOURCES ${_sources})
  endif()
  jx_moc_follows_sources(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} jx_testsupport GTest::gmock GTest::gtest)
  target_precompile_headers(${name} REUSE_FROM jx_pch_tests)
  target_compile_definitions(${name} PRIVATE JX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  jx_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
