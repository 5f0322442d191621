# Everything that a publisher chooses when building the game. Each setting is a cache variable named PELLMIRE_<NAME>:
#
#     cmake --preset release -DPELLMIRE_PRIVACY_POLICY_LINK=https://example.org/privacy
#
# They become the source file named by PELLMIRE_SETTINGS_SOURCE, which defines ConfiguredSettings().

# Declares a setting, and leaves its value as a C++ literal in the variable `name`.
function(pellmire_setting name default help)
    set(PELLMIRE_${name} "${default}" CACHE STRING "${help}")
    string(REGEX REPLACE "([\\\"])" "\\\\\\1" escaped "${PELLMIRE_${name}}")
    set(${name} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

# Declares a setting for each of the names that follow, by default the name itself, and lists the literals in `list`.
function(pellmire_identifiers list)
    set(literals)
    foreach(name ${ARGN})
        string(TOUPPER ${name} setting)
        pellmire_setting(${setting} ${name} "Identifier at the game service")
        string(APPEND literals "${${setting}}, ")
    endforeach()
    set(${list} "${literals}" PARENT_SCOPE)
endfunction()

function(pellmire_require_form name characters length)
    string(LENGTH "${PELLMIRE_${name}}" actual)
    if(NOT PELLMIRE_${name} MATCHES "^[${characters}]+$" OR NOT actual EQUAL length)
        message(FATAL_ERROR "PELLMIRE_${name} must be ${length} characters out of ${characters}")
    endif()
endfunction()

block()
    # The cipher of the save. With other values, the saves that players have can no longer be read.
    pellmire_setting(SAVE_PASSWORD k7wq3zmv8tx2hrn5pa "Password of the save: 18 lowercase letters and digits")
    pellmire_setting(SAVE_SALT 5e11a93c72d408b6 "Salt of the save: 8 bytes as 16 hexadecimal digits")
    pellmire_require_form(SAVE_PASSWORD a-z0-9 18)
    pellmire_require_form(SAVE_SALT 0-9a-fA-F 16)
    string(REGEX REPLACE "(..)" "0x\\1, " SALT_BYTES ${PELLMIRE_SAVE_SALT})

    # Links. A button whose link is empty is hidden.
    pellmire_setting(PRIVACY_POLICY_LINK "" "The privacy policy")
    pellmire_setting(STORE_PAGE_LINK "" "The maker's store page")
    pellmire_setting(PROMOTION_LINK_0 "" "The first game promoted in the stage menu")
    pellmire_setting(PROMOTION_LINK_1 "" "The second game promoted in the stage menu")
    pellmire_setting(PROMOTION_LINK_2 "" "The third game promoted in the stage menu")

    # Game services, in the order of their indices. Set one as, for example, PELLMIRE_ACHIEVEMENT_TUTORIAL_COMPLETE.
    pellmire_identifiers(ACHIEVEMENT_IDS
        achievement_tutorial_complete achievement_finding_first_object_is_completed achievement_first_stage_clear
        achievement_pirates_theme_clear achievement_toys_theme_clear achievement_office_theme_clear
        achievement_caf_theme_clear achievement_retro_shop_theme_clear achievement_travel_theme_clear
        achievement_arcade_theme_clear achievement_christmas_theme_clear)
    pellmire_identifiers(LEADERBOARD_IDS
        leaderboard_house__living_room leaderboard_house__kitchen leaderboard_house__bedroom
        leaderboard_house__bathroom leaderboard_company__lobby leaderboard_company__meeting_room
        leaderboard_company__rest_area leaderboard_company___office leaderboard_village__park
        leaderboard_village__gas_station leaderboard_village__house leaderboard_village__store)

    # The primary advertising service.
    pellmire_setting(AD_APP_ID pellmire "The game's identifier at the primary advertising service")
    pellmire_setting(BANNER_UNIT banner "Unit of the banner")
    pellmire_setting(INTERSTITIAL_UNIT interstitial "Unit of the interstitials")
    pellmire_setting(REWARDED_UNIT rewarded "Unit of the rewarded advertisements")

    # The fallback advertising service. The Android values serve every platform but the iPhone.
    foreach(phone ANDROID IPHONE)
        string(TOLOWER ${phone} suffix)
        pellmire_setting(${phone}_GAME_ID pellmire-${suffix} "The game's identifier at the fallback service")
        pellmire_setting(${phone}_INTERSTITIAL_PLACEMENT interstitial-${suffix} "Placement of its interstitials")
        pellmire_setting(${phone}_REWARDED_PLACEMENT rewarded-${suffix} "Placement of its rewarded advertisements")
    endforeach()
    set(FOR_IPHONE false)
    if(IOS)
        set(FOR_IPHONE true)
    endif()

    configure_file(${CMAKE_CURRENT_LIST_DIR}/ConfiguredSettings.cpp.in ${CMAKE_BINARY_DIR}/ConfiguredSettings.cpp @ONLY)
endblock()

set(PELLMIRE_SETTINGS_SOURCE ${CMAKE_BINARY_DIR}/ConfiguredSettings.cpp)
