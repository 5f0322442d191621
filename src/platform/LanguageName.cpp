/*
 * Breaks a locale into lower-case words and looks the first one up in a table of languages. Only
 * for Chinese do the other words count, as they may name a script or a region.
 */
#include "platform/LanguageName.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace Pellmire {

namespace {

using Name = std::pair<std::string_view, const char*>;

constexpr Name Languages[] = {{"en", "English"}, {"ko", "Korean"},     {"ja", "Japanese"}, {"zh", "Chinese"},
                              {"es", "Spanish"}, {"pt", "Portuguese"}, {"ru", "Russian"}};

/// The scripts come first, because they hold over the region.
constexpr Name ChineseScripts[] = {{"hans", "Simplified"}, {"hant", "Traditional"}, {"cn", "Simplified"},
                                   {"sg", "Simplified"},   {"tw", "Traditional"},   {"hk", "Traditional"},
                                   {"mo", "Traditional"}};

std::vector<std::string> LowerCaseWords(std::string_view locale) {
    // Starts with one empty word, so that front() exists even for an empty locale. "pt_BR.UTF-8"
    // becomes "pt", "br", "utf" and "8".
    std::vector<std::string> words(1);
    for (const unsigned char letter : locale) {
        if (std::isalnum(letter)) {
            words.back() += static_cast<char>(std::tolower(letter));
        } else {
            words.emplace_back();
        }
    }
    return words;
}

}  // namespace

std::string LanguageName(std::string_view locale) {
    const std::vector<std::string> words = LowerCaseWords(locale);
    const Name* language = std::ranges::find(Languages, words.front(), &Name::first);
    if (language == std::end(Languages)) return "Unknown";

    if (language->first == "zh") {
        // The table's order decides, not the locale's: "zh-Hant-CN" meets "hant" before "cn" and
        // so gives "ChineseTraditional".
        for (const auto& [word, script] : ChineseScripts) {
            if (std::ranges::find(words, word) != words.end()) return std::string(language->second) + script;
        }
    }
    return language->second;
}

}  // namespace Pellmire
