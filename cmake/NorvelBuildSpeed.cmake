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
