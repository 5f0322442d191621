// Raw data, and its way to and from text. All text in the game is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pellmire {

using Bytes = std::vector<std::uint8_t>;

inline Bytes StringToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string BytesToString(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace Pellmire
