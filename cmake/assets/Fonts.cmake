# The game's fonts, taken from the system's packages. The four regional faces of Noto Sans CJK are cut down to the
# characters that the texts and the interface use.

file(MAKE_DIRECTORY ${ASSET_OUTPUT}/fonts)
find_file(COMFORTAA Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
file(COPY_FILE ${COMFORTAA} ${ASSET_OUTPUT}/fonts/Comfortaa.ttf ONLY_IF_DIFFERENT)

find_file(NOTO_CJK NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
file(GLOB_RECURSE written CONFIGURE_DEPENDS ${ASSET_SOURCES}/texts/*.yaml ${ASSET_SOURCES}/interface/*.yaml)

# The list is only rewritten when it changes, so most edits cut no font again.
set(characters ${CMAKE_BINARY_DIR}/font-characters.txt)
add_custom_command(OUTPUT ${characters}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/list-characters ${characters} ${written}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/list-characters ${written})

set(fonts)
set(face 0)
foreach(name NotoJapanese NotoKorean NotoSimplified NotoTraditional) # in the order of the collection's faces
    set(font ${ASSET_OUTPUT}/fonts/${name}.otf)
    add_custom_command(OUTPUT ${font}
        COMMAND hb-subset ${NOTO_CJK} --face-index=${face} --text-file=${characters} --output-file=${font}
            --no-hinting --desubroutinize --layout-features= --drop-tables+=GSUB,GPOS,BASE,vhea,vmtx,VORG
        DEPENDS ${characters})
    list(APPEND fonts ${font})
    math(EXPR face "${face} + 1")
endforeach()
add_custom_target(fonts DEPENDS ${fonts})
add_dependencies(assets fonts)
