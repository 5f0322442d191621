/*
 * Reads typed values from a document's nodes, resolving parameters in the scope that goes with
 * each value. A Field pairs a node with its Scope; Number and Text pass both to the expression
 * reader, which asks the Scope for parameters, themselves Fields with scopes of their own. A
 * missing key gives a Field without a node that still knows where it was asked for, so the error
 * can wait until a value is required. Nodes and scopes are held by pointer and must outlive the
 * Fields.
 */
#include "engine/content/Field.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Expression.h"
#include "engine/content/Palette.h"

namespace Pellmire {
namespace {

std::string Joined(std::initializer_list<std::string_view> words) {
    std::string text;
    for (const std::string_view word : words) text.append(text.empty() ? "" : ", ").append(word);
    return text.empty() ? "nothing" : text;
}

}  // namespace

// Searches from the innermost scope outwards, so an inner parameter hides an outer one of the same
// name. The result points into Parameters and is valid until that vector changes.
const Field* Scope::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(Parameters, name, &Field::Key);
    if (found != Parameters.end()) return &*found;
    return Outer ? Outer->FindParameter(name) : nullptr;
}

std::optional<int> Scope::FindCopy(std::string_view name) const {
    if (name != "i" && name != "j") return std::nullopt;
    if (Copy && name == "i") return Copy;
    // Scopes without a copy number pass the name on unchanged. The first one with a number uses up
    // the "j" and asks for "i" further out: with copies 2 inside 5, "$i" is 2 and "$j" is 5.
    return Outer ? Outer->FindCopy(Copy ? "i" : name) : std::nullopt;
}

Field::Field(const Node& node, const Scope& scope) : node_(&node), scope_(&scope), place_(&node), key_(node.Key) {
    // A value that is just a parameter becomes that parameter, which may be a list or a map.
    if (!IsScalar() || !node.Text.starts_with('$')) return;
    // The whole rest of the text is taken as a name, so "$width / 2" finds no parameter and
    // remains an expression. The scope must change along with the node, because the parameter's
    // own "$" names belong where it was written. One step is enough, as the parameter was resolved
    // when its own Field was made.
    if (const Field* parameter = scope.FindParameter(std::string_view(node.Text).substr(1))) {
        node_ = parameter->node_;
        scope_ = parameter->scope_;
    }
}

Field Field::operator[](std::string_view key) const {
    if (const Node* value = node_ ? node_->Find(key) : nullptr) return {*value, *scope_};
    // Copying this field keeps its place_ and scope, so a later failure can name a line as well as
    // the missing key.
    Field missing = *this;
    missing.node_ = nullptr;
    missing.key_ = key;
    return missing;
}

Field Field::At(std::size_t index) const {
    if (!IsList() || index >= Size()) Fail("expected a list of at least " + std::to_string(index + 1));
    return {node_->Items[index], *scope_};
}

std::vector<Field> Field::Items() const {
    // Lists and maps both pass, and a missing value has size 0 and gives no items.
    if (IsScalar()) Fail("expected a list");
    std::vector<Field> items;
    items.reserve(Size());
    for (std::size_t i = 0; i < Size(); ++i) items.emplace_back(node_->Items[i], *scope_);
    return items;
}

void Field::Allow(std::initializer_list<std::string_view> keys) const {
    if (!*this) return;
    if (!IsMap()) Fail("expected a map with " + Joined(keys));
    for (const Node& item : node_->Items) {
        if (std::ranges::find(keys, item.Key) != keys.end()) continue;
        // Making a Field of the stray item puts that item's key into the message.
        Field(item, *scope_).Fail("unknown key; expected " + Joined(keys));
    }
}

const std::string& Field::Scalar(const char* expected) const {
    if (!IsScalar()) Fail(std::string("expected ") + expected);
    return node_->Text;
}

float Field::Number() const {
    const std::string& text = Scalar("a number");
    return Evaluate(text, *scope_, *this);
}

int Field::Integer() const {
    const float number = Number();
    // A number that passes here is within the expression reader's limit, so the cast cannot
    // overflow.
    if (number != std::round(number)) Fail("expected a whole number");
    return static_cast<int>(number);
}

bool Field::Flag() const {
    const std::string& text = Scalar("true or false");
    // Tested before Number, because the expression reader would take a bare "true" for a function
    // name. Other texts count as true when they are not 0, so "$count > 2" works as a flag.
    if (text == "true" || text == "false") return text == "true";
    return Number() != 0;
}

std::string Field::Text() const {
    const std::string& text = Scalar("a text");
    return Interpolate(text, *scope_, *this);
}

Vector2 Field::Vec2() const {
    if (IsScalar()) return Vector2(Number());
    if (!IsList() || Size() != 2) Fail("expected [x, y]");
    return {At(0).Number(), At(1).Number()};
}

Vector3 Field::Vec3() const {
    if (IsScalar()) return Vector3(Number());
    if (!IsList() || Size() < 2 || Size() > 3) Fail("expected [x, y, z]");
    return {At(0).Number(), At(1).Number(), Size() == 3 ? At(2).Number() : 0};
}

Color Field::AsColor() const {
    if (IsList() && Size() > 0) {
        // A list of colours is dealt out to the copies of a repeat in turn: with three colours,
        // copy 4 takes the one at index 1. Outside a repeat the first is used. An empty list falls
        // through to Text, which reports it.
        return At(static_cast<std::size_t>(scope_->FindCopy("i").value_or(0)) % Size()).AsColor();
    }
    const std::string name = Text();
    // Colors is read from this scope alone and not from Outer, so a nested Scope has to carry the
    // pointer itself.
    const std::optional<Color> color = scope_->Colors ? scope_->Colors->Find(name) : std::nullopt;
    if (!color) Fail("unknown colour \"" + name + "\"");
    return *color;
}

int Field::Choice(std::initializer_list<std::string_view> choices) const {
    const std::string text = Text();
    const auto found = std::ranges::find(choices, text);
    if (found == choices.end()) Fail("\"" + text + "\" is not one of " + Joined(choices));
    // The result is the position in `choices`, so a caller that turns it into an enum must list
    // the names in the enum's order.
    return static_cast<int>(found - choices.begin());
}

void Field::Fail(const std::string& message) const {
    // A value that came from a parameter is reported at the parameter's line but under the key
    // that asked for it. A default-made Field has neither node nor place, and its message carries
    // no location.
    const Node* at = node_ ? node_ : place_;
    const std::string where = at ? *at->File + ":" + std::to_string(at->Line) + ": " : "";
    throw ContentError(where + std::string(key_) + (key_.empty() ? "" : ": ") + message);
}

}  // namespace Pellmire
