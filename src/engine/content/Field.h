// A value in a content file, with the parameters that are in force there. Every reader either returns what was asked
// for or throws a ContentError that names file, line and key. Readers with a fallback return it for a missing value.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Document.h"
#include "engine/math/Math.h"

namespace Pellmire {

class Palette;
struct Scope;

class Field {
public:
    Field() = default;
    Field(const Node& node, const Scope& scope);

    /// False for a key that is not there or has no value.
    explicit operator bool() const { return node_ && node_->Type != Node::Kind::Null; }
    bool IsScalar() const { return node_ && node_->Type == Node::Kind::Scalar; }
    bool IsList() const { return node_ && node_->Type == Node::Kind::List; }
    bool IsMap() const { return node_ && node_->Type == Node::Kind::Map; }

    /// A map's value. The key must outlive the result, as a literal does.
    Field operator[](std::string_view key) const;
    /// A list's item.
    Field At(std::size_t index) const;
    /// The number of a list's items or a map's values.
    std::size_t Size() const { return node_ ? node_->Items.size() : 0; }
    /// A list's items or a map's values; none if the value is missing.
    std::vector<Field> Items() const;
    std::string_view Key() const { return key_; }

    /// Fails unless this is missing or a map with no other keys than these.
    void Allow(std::initializer_list<std::string_view> keys) const;

    /// Numbers may be expressions, such as "$width / 2 + 0.1".
    float Number() const;
    int Integer() const;
    bool Flag() const;
    /// With each "$name" replaced by that parameter, and each "$(expression)" by its result.
    std::string Text() const;
    /// A single number stands for all components; a Vector3 given as two has a z of 0.
    Vector2 Vec2() const;
    Vector3 Vec3() const;
    /// A name from the palettes; see Palette.
    Color AsColor() const;
    /// The position of the text among `choices`.
    int Choice(std::initializer_list<std::string_view> choices) const;

    float Number(float fallback) const { return *this ? Number() : fallback; }
    int Integer(int fallback) const { return *this ? Integer() : fallback; }
    bool Flag(bool fallback) const { return *this ? Flag() : fallback; }
    std::string Text(const std::string& fallback) const { return *this ? Text() : fallback; }
    Vector2 Vec2(Vector2 fallback) const { return *this ? Vec2() : fallback; }
    Vector3 Vec3(Vector3 fallback) const { return *this ? Vec3() : fallback; }
    Color AsColor(Color fallback) const { return *this ? AsColor() : fallback; }

    [[noreturn]] void Fail(const std::string& message) const;

    /// The value as it is written, or null if the key is not there.
    const Node* Source() const { return node_; }
    const Scope& GetScope() const { return *scope_; }
    /// The same value as it is written, read with other parameters.
    Field Within(const Scope& scope) const { return {*place_, scope}; }

private:
    const std::string& Scalar(const char* expected) const;

    const Node* node_ = nullptr;
    const Scope* scope_ = nullptr;
    /// Where the value was asked for; errors point there if it is missing.
    const Node* place_ = nullptr;
    std::string_view key_;
};

/// The parameters in force at a place in a file.
struct Scope {
    const Palette* Colors = nullptr;
    const Scope* Outer = nullptr;
    /// Each is known by its key.
    std::vector<Field> Parameters;
    /// Which copy of a repeat this is: "$i". That of the repeat round it is "$j".
    std::optional<int> Copy;

    const Field* FindParameter(std::string_view name) const;
    std::optional<int> FindCopy(std::string_view name) const;
};

}  // namespace Pellmire
