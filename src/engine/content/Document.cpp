/*
 * Parses YAML text into a tree of Nodes in a single pass. The Document constructor feeds
 * yaml-cpp's events to a TreeBuilder, which keeps a stack of the lists and maps still open and
 * adds each value to the innermost. Nodes refer to the file name and keys held by the Document, so
 * they must not outlive it. Parser errors and the builder's own both leave as a ContentError with
 * file and line.
 */
#include "engine/content/Document.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <optional>
#include <sstream>

#include "engine/content/Assets.h"

namespace Pellmire {
namespace {

constexpr std::size_t MaxNesting = 64;

/// Builds the tree straight from the parser's events, which is far quicker than going through its own nodes.
class TreeBuilder : public YAML::EventHandler {
public:
    // Keeps references to all three arguments. A std::set does not move its elements, so views of
    // the keys stay valid as more are inserted.
    TreeBuilder(const std::string& file, std::set<std::string, std::less<>>& keys, Node& root)
        : file_(file), keys_(keys), root_(root) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(mark, Node::Kind::Null); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { Fail(mark, "use a prop, not an alias"); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
        // The parser reports keys and values alike as scalars; whether a map is waiting for a key
        // tells them apart. A key is held in key_ until its value arrives.
        if (!ExpectsKey()) {
            Add(mark, Node::Kind::Scalar).Text = text;
            return;
        }
        if (open_.back()->Find(text)) Fail(mark, text + ": the key is given twice");
        key_ = text;
        // Marks count lines from 0, messages from 1.
        keyLine_ = mark.line + 1;
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        open_.push_back(&Add(mark, Node::Kind::List));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        open_.push_back(&Add(mark, Node::Kind::Map));
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    [[noreturn]] void Fail(const YAML::Mark& mark, const std::string& message) const {
        throw ContentError(file_ + ":" + std::to_string(mark.line + 1) + ": " + message);
    }

private:
    /// Nothing points into the items of a closed list or map, so they can be moved to an allocation of their size.
    void Close() {
        open_.back()->Items.shrink_to_fit();
        open_.pop_back();
    }

    bool ExpectsKey() const { return !open_.empty() && open_.back()->Type == Node::Kind::Map && !key_; }

    Node& Add(const YAML::Mark& mark, Node::Kind type) {
        // Scalar keys are taken in OnScalar and do not get here, so this catches a null, list or
        // map used as a key.
        if (ExpectsKey()) Fail(mark, "a key must be a word");
        // Inside 64 open lists and maps another value still fits; inside a 65th, even a scalar
        // fails. This bounds the depth of any recursion over the tree.
        if (open_.size() > MaxNesting) Fail(mark, "nested too deeply");
        // Growing Items may move its earlier elements, but those are closed. The pointers in open_
        // lead to the chain of open nodes, and the innermost one's items are not among them.
        Node& node = open_.empty() ? root_ : open_.back()->Items.emplace_back();
        node.Type = type;
        node.File = &file_;
        node.Line = key_ ? keyLine_ : mark.line + 1;
        if (!open_.empty()) node.Key = key_ ? *keys_.insert(*key_).first : open_.back()->Key;
        key_.reset();
        return node;
    }

    const std::string& file_;
    std::set<std::string, std::less<>>& keys_;
    Node& root_;
    std::vector<Node*> open_;
    std::optional<std::string> key_;
    int keyLine_ = 0;
};

}  // namespace

// Searches in file order. A key written without a value is still found, as a Null node; anything
// but a map gives null.
const Node* Node::Find(std::string_view key) const {
    if (Type != Kind::Map) return nullptr;
    for (const Node& item : Items) {
        if (item.Key == key) return &item;
    }
    return nullptr;
}

Document::Document(std::string file, const std::string& text) : file_(std::move(file)) {
    // Text without a document raises no events, so the root stays Null and needs its file name set
    // here for messages.
    root_.File = &file_;
    TreeBuilder builder(file_, keys_, root_);
    std::istringstream stream(text);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.Fail(error.mark, error.msg);
    }
}

}  // namespace Pellmire
