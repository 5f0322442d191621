// The eight languages, and the interface's texts in each: assets/texts/<code>.yaml, read when first asked for.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Themes.h"

namespace Pellmire {

class Field;
class Resources;

struct Language {
    /// Names the language's file of texts, and its entry on a hint page.
    const char* Code;
    /// As Host::SystemLanguage reports it.
    const char* SystemName;
    const char* Font;
    /// Whether a lock text begins with the theme's name.
    bool ThemeFirst = false;
};

/// In the order of SaveData::Language.
inline constexpr std::array<Language, LanguageCount> Languages{{
    {"en", "English", "Comfortaa"},
    {"ko", "Korean", "NotoKorean", true},
    {"ja", "Japanese", "NotoJapanese", true},
    {"zh-Hans", "ChineseSimplified", "NotoSimplified", true},
    {"zh-Hant", "ChineseTraditional", "NotoTraditional", true},
    {"es", "Spanish", "Comfortaa"},
    {"pt", "Portuguese", "Comfortaa"},
    {"ru", "Russian", "Comfortaa"},
}};

/// The one that the progress record names; English if it names none of them.
const Language& CurrentLanguage();

/// All the tables of a language, by name.
Field TextTables(Resources& resources, const Language& language);
/// A table's text in a language. Throws a ContentError if it is missing.
std::string Translate(Resources& resources, const Language& language, std::string_view table);

}  // namespace Pellmire
