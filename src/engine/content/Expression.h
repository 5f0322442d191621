// The arithmetic that content files may use wherever a number goes, and "$" in their texts.
#pragma once

#include <string>
#include <string_view>

namespace Pellmire {

class Field;
struct Scope;

/// Numbers, parameters ("$width", "$i"), + - * / %, brackets, and sin, cos (of degrees), sqrt, abs, floor and noise
/// (a fixed value from -1 to 1 for each argument). Then, binding ever more loosely, == != < <= > >=, not, and, or,
/// which give 1 or 0; a parameter that is true or false counts as 1 or 0. Errors are reported at `place`.
float Evaluate(std::string_view expression, const Scope& scope, const Field& place);

/// Replaces each "$name" by that parameter's text and each "$(expression)" by its result. Any other "$" stays.
std::string Interpolate(const std::string& text, const Scope& scope, const Field& place);

}  // namespace Pellmire
