# The same programs and tests, built in less time. Most of a clean build is spent parsing the
# same Qt and GoogleTest headers again in each of some three hundred files, and in linking some
# sixty executables.

# mold links several times faster than the system linker.
if(NOT CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_program(NORVEL_MOLD mold)
    if(NORVEL_MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

# A compiler cache outside the tree: a build of sources already compiled on this machine, in
# any clone, takes their objects from there. It must be lenient about the precompiled headers'
# defines and time stamps, or it would refuse every file that uses one.
option(NORVEL_COMPILER_CACHE "Keep compiled objects in a cache outside the tree" ON)
find_program(NORVEL_CCACHE ccache)
if(NORVEL_COMPILER_CACHE AND NORVEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    if(DEFINED ENV{XDG_CACHE_HOME})
        set(norvel_cache_home "$ENV{XDG_CACHE_HOME}")
    else()
        set(norvel_cache_home "$ENV{HOME}/.cache")
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DIR=${norvel_cache_home}/norvel/ccache
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=10G
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${NORVEL_CCACHE})
endif()

# The headers most files include, parsed once per library instead of once per file.
option(NORVEL_PRECOMPILE "Precompile the headers most files include" ON)
set(NORVEL_CORE_HEADERS <algorithm> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <vector>)
set(NORVEL_QT_CORE_HEADERS ${NORVEL_CORE_HEADERS} <QByteArray> <QDir> <QFile> <QFileInfo>
    <QList> <QObject> <QString> <QStringList>)
set(NORVEL_QT_WIDGETS_HEADERS ${NORVEL_QT_CORE_HEADERS} <QAction> <QApplication> <QCheckBox>
    <QComboBox> <QDialog> <QLabel> <QLineEdit> <QMenu> <QPushButton> <QWidget>)

# norvel_precompile(TARGET HEADERS...)
function(norvel_precompile target)
    if(NORVEL_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# norvel_precompile_host(NAME LIBS... HEADERS...): a library that only precompiles HEADERS as
# they are seen by a target linking LIBS, for the one-file test executables to reuse.
function(norvel_precompile_host name)
    cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompile_host.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    norvel_precompile(${name} ${ARG_HEADERS})
endfunction()

# norvel_reuse_precompiled(TARGET HOST)
function(norvel_reuse_precompiled target host)
    if(NORVEL_PRECOMPILE)
        target_precompile_headers(${target} REUSE_FROM ${host})
    endif()
endfunction()
