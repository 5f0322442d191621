# The build for WebAssembly: its options, and the same Lib::<name> targets as Libraries.cmake gives a desktop, here
# from the libraries that scripts/web-toolchain has built.

set(PELLMIRE_WEB_LIBRARIES "" CACHE PATH "The folder that holds the WebAssembly libraries' include/ and lib/")

# Not -fwasm-exceptions, with which an optimised coroutine that throws crashes.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH -sSTACK_SIZE=1MB)

set(WEB_PAGE_LINK_OPTIONS --no-entry -lembind -sEXPORT_ES6 -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sFORCE_FILESYSTEM -sEXPORTED_RUNTIME_METHODS=FS -sEXPORTED_FUNCTIONS=_malloc,_free)

include_directories(SYSTEM ${PELLMIRE_WEB_LIBRARIES}/include)

function(pellmire_web_library target archive include_folder)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${PELLMIRE_WEB_LIBRARIES}/lib/lib${archive}.a)
    target_include_directories(${target} INTERFACE ${PELLMIRE_WEB_LIBRARIES}/include/${include_folder})
endfunction()

pellmire_web_library(Lib::SDL SDL2 SDL2)
pellmire_web_library(Lib::Yaml yaml-cpp "")
pellmire_web_library(Lib::FreeType freetype freetype2)
pellmire_web_library(Lib::Stb stb stb)
pellmire_web_library(Lib::Unibreak unibreak "")
pellmire_web_library(Lib::Crypto mbedcrypto "")

# Emscripten brings GL itself.
add_library(Lib::GLES INTERFACE IMPORTED GLOBAL)

find_package(GTest REQUIRED CONFIG PATHS ${PELLMIRE_WEB_LIBRARIES} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
