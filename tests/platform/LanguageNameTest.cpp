/*
 * Checks that locale names in the spellings of different systems lead to one language name,
 * whatever their case, separator or encoding suffix.
 */
#include "platform/LanguageName.h"

#include <gtest/gtest.h>

namespace Pellmire {
namespace {

TEST(LanguageName, ReadsTheLocalesOfSystemsAndBrowsers) {
    // kok begins like ko but is another language, so the whole first part has to match. For
    // Chinese the region or the script decides, and in zh-Hans-HK the script wins over the region;
    // en-HK stays English.
    const std::pair<const char*, const char*> cases[] = {{"en-GB", "English"},
                                                         {"pt_BR.UTF-8", "Portuguese"},
                                                         {"es-419", "Spanish"},
                                                         {"KO", "Korean"},
                                                         {"kok-IN", "Unknown"},
                                                         {"zh_CN", "ChineseSimplified"},
                                                         {"zh-TW", "ChineseTraditional"},
                                                         {"zh-Hans-HK", "ChineseSimplified"},
                                                         {"zh", "Chinese"},
                                                         {"en-HK", "English"},
                                                         {"C", "Unknown"},
                                                         {"", "Unknown"}};
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageName(locale), name) << locale;
}

}  // namespace
}  // namespace Pellmire
