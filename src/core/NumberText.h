// Numbers as the game stores and shows them: the same text in every language and on every device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellmire {

/// Up to seven significant digits with no trailing zeros, such as "45.68", "150" or "1E-05".
std::string NumberText(float number);
/// None unless the whole text is a number.
std::optional<float> ParseNumber(std::string_view text);

}  // namespace Pellmire
