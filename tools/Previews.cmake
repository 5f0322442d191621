# What the tools draw for the build: the pictures on the stage buttons, and the sheets of `make previews`.

# The numbers of the rooms in a folder of assets/rooms/.
function(pellmire_rooms result folder)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}/rooms/${folder} ${ASSET_SOURCES}/rooms/${folder}/*.yaml)
    list(TRANSFORM files REPLACE "\\.yaml$" "")
    set(${result} ${files} PARENT_SCOPE)
endfunction()
pellmire_rooms(stages stages)
pellmire_rooms(time_rooms time)

# A stage's button shows its room as the game first shows it, so the tool plays the stage's start. The pictures follow
# the content, not the code, so a change of a controller's start redraws none: delete the pictures to redraw them.
# Each is cut to 256 colours, which look the same on a phone at under a quarter of the bytes.
if(NOT PELLMIRE_BUILT_ASSETS)
    file(GLOB_RECURSE shared_content CONFIGURE_DEPENDS ${ASSET_SOURCES}/props/* ${ASSET_SOURCES}/palettes/*)
    set(buttons)
    foreach(stage ${stages})
        set(button ${ASSET_OUTPUT}/pictures/rooms/${stage}.png)
        add_custom_command(OUTPUT ${button}
            COMMAND preview button ${stage} --out ${button} > /dev/null
            COMMAND pngquant --speed 1 --strip --force --output ${button} ${button}
            DEPENDS ${ASSET_SOURCES}/rooms/stages/${stage}.yaml ${shared_content})
        list(APPEND buttons ${button})
    endforeach()
    add_custom_target(stage-buttons DEPENDS ${buttons})
    add_dependencies(assets stage-buttons)
endif()

set(sheets COMMAND preview rooms COMMAND preview objects)
foreach(stage ${stages})
    list(APPEND sheets COMMAND preview stage ${stage} COMMAND film ${stage})
endforeach()
foreach(room ${time_rooms})
    list(APPEND sheets COMMAND preview time ${room})
endforeach()
add_custom_target(previews ${sheets} COMMAND preview-panels)
add_dependencies(previews assets)
