# What the Windows cross build adds (cmake/mingw-w64.cmake, against Qt from
# scripts/build-qt-windows.sh): GoogleTest from its Debian sources, the pictures drawn by a
# tool of the build machine, icons and version resources, and the DLLs the programs load,
# copied beside them so that a build folder runs under wine as it is.
include(ExternalProject)

set(BUILD_GMOCK ON)
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# norvel-svg-render, built with the build machine's compiler and Qt.
set(NORVEL_SVG_RENDER ${CMAKE_BINARY_DIR}/svg-render/norvel-svg-render)
ExternalProject_Add(norvel_svg_render
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/svg_render
    BINARY_DIR ${CMAKE_BINARY_DIR}/svg-render
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${NORVEL_SVG_RENDER})

# norvel_render_svg(png|ico SVG OUTPUT [PIXELS])
function(norvel_render_svg kind svg output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${NORVEL_SVG_RENDER} ${kind} ${svg} ${ARGN} ${output}
        DEPENDS ${svg} norvel_svg_render
        VERBATIM)
endfunction()

set(NORVEL_ICON ${CMAKE_BINARY_DIR}/norvel.ico)
norvel_render_svg(ico ${PROJECT_SOURCE_DIR}/ui/norvel_logo.svg ${NORVEL_ICON})
add_custom_target(norvel_icon DEPENDS ${NORVEL_ICON})

# norvel_windows_resources(TARGET DESCRIPTION): the Norvel icon, a version resource and the
# application manifest for an executable.
function(norvel_windows_resources target description)
    set(NORVEL_FILE_NAME ${target})
    set(NORVEL_FILE_DESCRIPTION ${description})
    set(NORVEL_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/norvel.manifest)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${NORVEL_ICON};${NORVEL_MANIFEST}")
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} norvel_icon)
endfunction()

# The DLLs the programs and tests load, beside them in the build folder: Qt's, the plugins
# Qt picks at run time, and the compiler's run-time libraries. Debian's run-time libraries
# carry their debugging information (libstdc++ 24 MB instead of 2), so they go stripped.
file(GLOB NORVEL_QT_DLLS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/Qt6*.dll)
file(COPY ${NORVEL_QT_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(NORVEL_QT_PLUGIN_FOLDERS platforms styles)
set(NORVEL_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE ${path})
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
    endif()
    set(stripped ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${path}
                    COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND NORVEL_RUNTIME_DLLS ${stripped})
endforeach()
foreach(folder IN LISTS NORVEL_QT_PLUGIN_FOLDERS)
    file(COPY ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${folder}
         DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endforeach()

# Qt's own dialogs in Chinese: a translation is data, the same for every system, so the
# build machine's (Debian package qt6-translations-l10n) serves, beside the programs.
set(NORVEL_QT_ZH_TRANSLATION /usr/share/qt6/translations/qtbase_zh_CN.qm)
file(COPY ${NORVEL_QT_ZH_TRANSLATION} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)

# The offscreen platform that the tests use under wine reads its fonts from lib/fonts beside
# the programs, not from the system: the fonts the interface falls back on, from this machine.
file(GLOB NORVEL_TEST_FONTS /usr/share/fonts/truetype/liberation/LiberationS*-Regular.ttf
     /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lib/fonts)
foreach(font IN LISTS NORVEL_TEST_FONTS)
    get_filename_component(name ${font} NAME)
    file(CREATE_LINK ${font} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lib/fonts/${name} SYMBOLIC)
endforeach()
