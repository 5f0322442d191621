# The game's fonts, taken from the system's packages.

file(MAKE_DIRECTORY ${ASSET_OUTPUT}/fonts)
find_file(COMFORTAA Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
file(COPY_FILE ${COMFORTAA} ${ASSET_OUTPUT}/fonts/Comfortaa.ttf ONLY_IF_DIFFERENT)
