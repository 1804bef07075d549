# ccache keyed to the checkout, so a fresh clone in another folder still hits the cache.
# The sloppiness is what lets precompiled headers be cached at all.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_jx_launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_NOHASHDIR=1
      ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_jx_launcher})
endif()
