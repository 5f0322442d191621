# Every assets/sounds/<name>.abc and <name>.sox becomes sounds/<name>.ogg; see docs/sounds.md.

find_file(SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
set(render_sound ${CMAKE_SOURCE_DIR}/scripts/render-sound)

file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}
    ${ASSET_SOURCES}/sounds/*.abc ${ASSET_SOURCES}/sounds/*.sox)
set(sounds)
foreach(score ${scores})
    string(REGEX REPLACE "(abc|sox)$" "ogg" sound ${ASSET_OUTPUT}/${score})
    cmake_path(GET sound PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${sound}
        COMMAND ${render_sound} ${ASSET_SOURCES}/${score} ${sound} ${SOUND_FONT}
        DEPENDS ${ASSET_SOURCES}/${score} ${render_sound})
    list(APPEND sounds ${sound})
endforeach()
add_custom_target(sounds DEPENDS ${sounds})
add_dependencies(assets sounds)
