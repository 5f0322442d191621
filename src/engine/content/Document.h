// A parsed YAML file as a plain tree that remembers where each value stood. Read it through Field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellmire {

struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind Type = Kind::Null;
    int Line = 0;
    const std::string* File = nullptr;
    /// The key that the value stands under; a list's items have their list's.
    std::string Key;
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
    Node root_;
};

}  // namespace Pellmire
