#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <locale>
#include <sstream>

namespace Pellmire {

std::string NumberText(float number) {
    constexpr int SignificantDigits = 7;
    std::array<char, 24> digits{};
    // Adding zero turns -0 into 0.
    std::to_chars(digits.data(), &digits.back(), number + 0.0f, std::chars_format::general, SignificantDigits);
    std::ranges::replace(digits, 'e', 'E');
    return digits.data();
}

std::optional<float> ParseNumber(std::string_view text) {
    // A stream, because not every target has from_chars for floats.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    float number = 0;
    if (stream >> number && stream.eof()) return number;
    return std::nullopt;
}

}  // namespace Pellmire
