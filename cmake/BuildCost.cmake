# What keeps a cold build cheap on a small machine; none of it changes the code that is built.
#
# Unity builds: each library and test executable compiles its sources in batches, so the
# precompiled header is loaded and the common Qt and std headers are parsed once per batch
# rather than once per file. Files that share a batch must not clash in their anonymous
# namespaces: give file-local helpers names of their own.
option(JX_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${JX_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
# (jx_library and jx_test_executable batch by sub-folder themselves: cmake/JxTargets.cmake.)

# mold links the large test and benchmark executables in a fraction of the default linker's time.
find_program(JX_MOLD mold)
if(JX_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# moc needs no other library built first: without this, every target's sources wait for
# the libraries it links, which leaves cores idle on a small machine.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
