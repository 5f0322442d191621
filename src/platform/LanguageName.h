// Names the language of a system's locale.
#pragma once

#include <string>
#include <string_view>

namespace Pellmire {

/// The English name for a locale such as "pt_BR.UTF-8" or "zh-Hant-HK". Chinese is "ChineseSimplified" or
/// "ChineseTraditional" where a script or a region tells which. A language that the game lacks is "Unknown".
std::string LanguageName(std::string_view locale);

}  // namespace Pellmire
