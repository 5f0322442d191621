// A parsed YAML file as a plain tree that remembers where each value stood. Read it through Field.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Pellmire {

/// A document is kept as long as the resources that read it, so its nodes are kept small.
struct Node {
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    Kind Type = Kind::Null;
    int Line = 0;
    const std::string* File = nullptr;
    /// The key that the value stands under; a list's items have their list's. The document keeps each key once.
    std::string_view Key;
    std::string Text;
    /// A list's items or a map's values, in the file's order.
    std::vector<Node> Items;

    const Node* Find(std::string_view key) const;
};

class Document {
public:
    /// Throws a ContentError if the text is not YAML, or names a key twice.
    Document(std::string file, const std::string& text);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Node& Root() const { return root_; }

private:
    std::string file_;
    std::set<std::string, std::less<>> keys_;
    Node root_;
};

}  // namespace Pellmire
