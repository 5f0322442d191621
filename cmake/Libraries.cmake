# The libraries that the game stands on, each as a target named Lib::<name>.

find_package(PkgConfig REQUIRED)

function(pellmire_find_library name module)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    add_library(Lib::${name} ALIAS PkgConfig::${name})
endfunction()

pellmire_find_library(SDL sdl2)
pellmire_find_library(GLES glesv2)
pellmire_find_library(Yaml yaml-cpp)
pellmire_find_library(FreeType freetype2)
pellmire_find_library(Stb stb)
pellmire_find_library(Unibreak libunibreak)

add_library(Lib::Crypto INTERFACE IMPORTED GLOBAL)
target_link_libraries(Lib::Crypto INTERFACE mbedcrypto)

find_package(GTest REQUIRED)
