/*
 * Loads the palette files into one map, and works out shades and opacities from it on demand. Find
 * looks for the whole name first; failing that, it splits off the last step or opacity and asks
 * itself for the rest. A name that cannot be resolved gives nullopt, and the caller decides what
 * that means.
 */
#include "engine/content/Palette.h"

#include <charconv>
#include <glm/exponential.hpp>

#include "engine/content/Field.h"

namespace Pellmire {
namespace {

std::optional<int> WholeNumber(std::string_view text, int base) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // The whole text must be the number, so "2x", an empty text, a negative and an overflow all
    // give nothing.
    if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

Color ReadHex(const Field& field) {
    const std::string text = field.Text();
    const std::optional<int> rgb = text.size() == 6 ? WholeNumber(text, 16) : std::nullopt;
    if (!rgb) field.Fail("expected six hexadecimal digits");
    return Color(*rgb >> 16, (*rgb >> 8) & 255, *rgb & 255, 255) / 255.0f;
}

// Two steps raise to the power 1.24 and multiply by 0.85; from 14 steps on the result is black.
Vector3 Darker(Vector3 color, int steps) {
    // The power deepens the hue as well; a plain factor would make it muddy.
    return glm::pow(color, Vector3(1 + 0.12f * steps)) * glm::max(0.0f, 1 - 0.075f * steps);
}

Vector3 Lighter(Vector3 color, int steps) {
    return Lerp(color, {1, 0.99f, 0.96f}, 0.14f * steps);
}

}  // namespace

Palette::Palette(const Assets& assets) {
    const Scope scope;
    for (const std::string& name : assets.List("palettes")) {
        const std::string file = "palettes/" + name + ".yaml";
        const Document document(file, assets.Read(file));
        for (const Field& entry : Field(document.Root(), scope).Items()) {
            colors_[(name == "common" ? "" : name + ".") + std::string(entry.Key())] = ReadHex(entry);
        }
    }
}

std::optional<Color> Palette::Find(std::string_view name) const {
    if (const auto found = colors_.find(name); found != colors_.end()) return found->second;

    constexpr std::size_t LongestName = 64;
    // The last sign is split off first: "oak-2/40" is 40% of "oak-2", which in turn is "oak" two
    // steps darker. An opacity replaces the base's alpha, while a shade keeps it.
    const std::size_t sign = name.find_last_of("+-/");
    if (sign == std::string_view::npos || name.size() > LongestName) return std::nullopt;
    const std::optional<int> amount = WholeNumber(name.substr(sign + 1), 10);
    const std::optional<Color> base = amount && *amount <= 100 ? Find(name.substr(0, sign)) : std::nullopt;
    if (!base) return std::nullopt;
    if (name[sign] == '/') return Color(Vector3(*base), *amount / 100.0f);
    return Color(name[sign] == '-' ? Darker(*base, *amount) : Lighter(*base, *amount), base->a);
}

}  // namespace Pellmire
