# What keeps a build short (README, "How long a build takes").

# ccache in front of the compiler when it is installed: a build folder made
# afresh, or a branch switched back, compiles only what it has not seen. It
# is no requirement. The precompiled headers' compiles are cached only with
# this sloppiness (ccache's manual, "Precompiled headers").
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(PEL_CCACHE ccache)
  if(PEL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${PEL_CCACHE})
  endif()
endif()

# An executable that links a shared library of ours is not linked again when
# only that library's code changed: a change in a model relinks one library,
# not fifty tests.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# A test's or tool's moc waits only for its own sources, not for every library
# the target links to be built first (CMake's default): no header of ours is
# generated, so the tests compile while the libraries are still being built.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
# Nor does moc need the compiler's predefined macros: asking the compiler for
# them is a compiler run per target, some 2 s of each test's moc step, and
# moc writes the same files without them.
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)

# A precompiled header the compiler cannot take (its flags or macros differ
# from the target's) would silently cost the whole parse again; as a warning,
# a warning-free build shows it.
add_compile_options(-Winvalid-pch)

# Precompiled Qt headers, where they pay. Most of a small file's compile is
# Qt's headers (a test of the dice: 3.4 s of 5.6 s only to parse them); with
# Qt Core and QtTest precompiled it took 0.64 of the time. With QtGui and
# QtWidgets too the header is a quarter of a gigabyte, and mapping it costs
# what the parse saved (a widget test: 0.96 of the time, the saving gone to
# page faults), so the windows and their tests are compiled without one.
# Each set is compiled once, by one target, and taken by every target whose
# flags and macros match (REUSE_FROM). CORE keeps to Qt Core: the rules'
# library must fail to compile a QtGui include.
set(PEL_PCH_CORE
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject> <QPointer> <QSet>
  <QString> <QStringList> <QtGlobal> <QVector>
  <algorithm> <array> <cmath> <functional> <memory> <optional> <utility> <vector>)
set(PEL_PCH_CORE_TEST ${PEL_PCH_CORE} <QTest> <QTemporaryDir> <QSignalSpy>)

# pel_precompile(<target> CORE|CORE_TEST): <target> compiles that set;
# pel_precompile(<target> REUSE <host>): <target> takes the set its host
# compiled.
function(pel_precompile target kind)
  if(kind STREQUAL "REUSE")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  elseif(DEFINED PEL_PCH_${kind})
    target_precompile_headers(${target} PRIVATE ${PEL_PCH_${kind}})
  else()
    message(FATAL_ERROR "pel_precompile: no header set ${kind}")
  endif()
endfunction()

# The moc's file of a target whose classes are all in .cpp files is empty;
# with the precompiled header forced into it, it would take seconds instead
# of a tenth. Called once the target's folder has defined its targets.
function(pel_skip_pch_in_moc_files)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(pch ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(pch OR reused)
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# Tests and developer tools are built to be compiled quickly, not to run
# quickly: the game's code they exercise comes from the libraries, which keep
# the build type's optimisation and debug information. Unoptimised, with
# line tables only (enough for a backtrace with file and line), a window's
# test compiled in 0.43 of the time (5.5 s against 12.9 s). Added last, these flags win over the
# build type's; a folder calls pel_developer_build() before its targets.
set(PEL_DEVELOPER_FLAGS -O0 -g1 CACHE STRING "Compiler flags of the tests and developer tools")
macro(pel_developer_build)
  add_compile_options(${PEL_DEVELOPER_FLAGS})
endmacro()

# The game's libraries are compiled a few files at a time, as one source
# (a unity build): Qt's templates they share are instantiated and optimised
# once per batch instead of once per file. Batches of PEL_UNITY_BATCH files
# keep every core busy on a first build and keep what a one-line change
# recompiles small.
set(PEL_UNITY_BATCH 6 CACHE STRING "Files per batch of the game's libraries' unity build (0: no unity build)")
# pel_unity_build(<target> [SKIP <source>...]): a file whose file-local names
# clash with another's is named after SKIP and compiled on its own.
function(pel_unity_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SKIP")
  if(PEL_UNITY_BATCH GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PEL_UNITY_BATCH})
    if(arg_SKIP)
      set_source_files_properties(${arg_SKIP} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
endfunction()
