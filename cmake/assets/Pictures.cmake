# Every assets/pictures/<name>.svg becomes pictures/<name>.png, at the size that the SVG states.

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/pictures/*.svg)
set(pictures)
foreach(drawing ${drawings})
    string(REGEX REPLACE "svg$" "png" picture ${ASSET_OUTPUT}/${drawing})
    cmake_path(GET picture PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${picture}
        COMMAND rsvg-convert --output ${picture} ${ASSET_SOURCES}/${drawing}
        DEPENDS ${ASSET_SOURCES}/${drawing})
    list(APPEND pictures ${picture})
endforeach()
add_custom_target(pictures DEPENDS ${pictures})
add_dependencies(assets pictures)
