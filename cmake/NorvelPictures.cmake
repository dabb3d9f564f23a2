# norvel_add_pictures(TARGET RESOURCE PREFIX prefix PIXELS n FILES a.svg...): the SVG pictures
# in a Qt resource of TARGET, each under its name without ".svg" (":/prefix/a"), which QIcon
# and QImage take whatever the picture's format. Qt SVG draws the SVG files themselves; the
# Windows build has no Qt SVG, so there they are PNG files of PIXELS pixels that the
# build machine's norvel-svg-render draws.
function(norvel_add_pictures target resource)
    cmake_parse_arguments(ARG "" "PREFIX;PIXELS" "FILES" ${ARGN})
    set(pictures)
    foreach(svg IN LISTS ARG_FILES)
        get_filename_component(name ${svg} NAME_WE)
        set(picture ${CMAKE_CURRENT_SOURCE_DIR}/${svg})
        if(WIN32)
            set(picture ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}.png)
            norvel_render_svg(png ${CMAKE_CURRENT_SOURCE_DIR}/${svg} ${picture} ${ARG_PIXELS})
        endif()
        set_source_files_properties(${picture} PROPERTIES QT_RESOURCE_ALIAS ${name})
        list(APPEND pictures ${picture})
    endforeach()
    qt_add_resources(${target} ${resource} PREFIX ${ARG_PREFIX} FILES ${pictures})
endfunction()
