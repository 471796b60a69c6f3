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
