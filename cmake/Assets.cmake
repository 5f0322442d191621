# Fills the folder "assets" beside the programs. Text that the game reads as it is gets linked, so an edit needs no
# rebuild; pictures, fonts and sounds are made from their sources by the files in cmake/assets/.

set(PELLMIRE_BUILT_ASSETS "" CACHE PATH "Take the assets that another build has made, instead of making them")
set(ASSET_SOURCES ${CMAKE_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${CMAKE_BINARY_DIR}/assets)

add_custom_target(assets ALL)

if(PELLMIRE_BUILT_ASSETS)
    file(CREATE_LINK ${PELLMIRE_BUILT_ASSETS} ${ASSET_OUTPUT} SYMBOLIC)
    return()
endif()

file(MAKE_DIRECTORY ${ASSET_OUTPUT})
foreach(folder interface palettes props rooms scene texts)
    file(CREATE_LINK ${ASSET_SOURCES}/${folder} ${ASSET_OUTPUT}/${folder} SYMBOLIC)
endforeach()

include(cmake/assets/Fonts.cmake)
include(cmake/assets/Pictures.cmake)
include(cmake/assets/Sounds.cmake)
