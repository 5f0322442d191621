/*
 * Serves objects, meshes and parsed files by name. Instantiate splits a path into prefix and name
 * and hands a new child to the source registered for that prefix. The building itself is done by a
 * fresh Builder for each call, which gets its fields from Read. Documents and the font are loaded
 * on first use and then kept, so the fields handed out stay valid.
 */
#include "engine/content/Resources.h"

#include "engine/content/Builder.h"
#include "engine/content/Outlines.h"
#include "engine/content/RemadeLooks.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

/// A portrait is seen a little from the side and from above, unless its file turns it otherwise.
constexpr Vector3 UsualPortraitTurn(0, -25, 0);
constexpr Vector3 PortraitTilt(-16, 0, 0);

// Tests the entry before its parts and goes depth first, so the first match as written wins. An
// empty field means that nothing was found.
Field SearchParts(const Field& entry, const std::string& name) {
    if (const Node* written = entry["name"].Source(); written && written->Text == name) return entry;
    if (!entry["parts"].IsList()) return {};
    for (const Field& part : entry["parts"].Items()) {
        if (const Field found = SearchParts(part, name)) return found;
    }
    return {};
}

}  // namespace

// The scope points at palette_, which must therefore be declared before it. Assets and registry
// are held by reference and must outlive this object.
Resources::Resources(const Assets& assets, const Registry& registry)
    : assets_(assets), registry_(registry), palette_(assets), scope_{&palette_} {}

Resources::~Resources() = default;

void Resources::AddSource(const std::string& prefix, Source source) {
    sources_[prefix] = std::move(source);
}

Object& Resources::Instantiate(const std::string& path, Object& parent, const std::optional<Pose>& placement) {
    // Just the first slash counts: "Object/3" is the name "3" from the source "Object".
    const std::size_t slash = path.find('/');
    const auto source = sources_.find(path.substr(0, slash));
    if (slash == std::string::npos || source == sources_.end()) {
        throw ContentError(path + ": there is no such resource");
    }
    const std::string name = path.substr(slash + 1);
    Object& instance = parent.AddChild(name + std::string(CopySuffix));
    source->second(name, instance, placement);
    parent.GetScene().Wake();
    return instance;
}

void Resources::Build(const std::string& file, Object& into, const std::optional<Pose>& placement) {
    Builder(*this).BuildInto(Read(file), into, placement);
    into.GetScene().Wake();
}

void Resources::BuildRoom(const std::string& file, Object& into, const Pose& placement) {
    // The first of the room's behaviours, so that its meshes are back before any other is told that it is shown.
    auto& looks = into.Add<RemadeLooks>(
        [this, file, placement](const Object& room) { return Builder(*this).BuildLooks(Read(file), room, placement); });
    // The recipe above runs again when the room is shown after being hidden, so this object must
    // outlive the room. BuildLooks must yield as many meshes as are kept here, in the same order,
    // because they are put back by position.
    Builder builder(*this);
    builder.BuildInto(Read(file), into, placement);
    looks.Keep(builder.Meshes());
    into.GetScene().Wake();
}

std::shared_ptr<Mesh> Resources::BuildMesh(const Field& entry, float detail) {
    return Builder(*this).BuildMesh(entry, detail);
}

std::shared_ptr<Mesh> Resources::BuildPortrait(const Field& entry, float detail) {
    Field portrait = entry["portrait"];
    // An entry without a portrait of its own that places a prop takes the one from the prop's
    // file.
    if (!portrait && entry["prop"]) portrait = Read("props/" + entry["prop"].Text())["portrait"];
    const bool ownLooks = portrait["prop"] || portrait["parts"];
    if (!ownLooks) portrait.Allow({"turn"});

    std::shared_ptr<Mesh> mesh = BuildMesh(ownLooks ? portrait : entry, detail);
    if (mesh->Box().IsEmpty()) entry.Fail("there are no shapes to show");
    const Field turn = portrait["turn"];
    // A single number turns about y alone. The entry's turn is applied first and the tilt after
    // it, so the tilt stays the viewer's.
    const Vector3 angles = turn.IsScalar() ? Vector3(0, turn.Number(), 0) : turn.Vec3(UsualPortraitTurn);
    mesh->Transform(Pose{{}, Quaternion::Euler(PortraitTilt) * Quaternion::Euler(angles)}.ToMatrix());
    mesh->Index();
    // The offset is scaled too, because it is added after scaling: a box from x = 4 to 8 gets the
    // scale 0.25 and the offset -1.5, and ends up from -0.5 to 0.5.
    const float scale = 1 / mesh->Box().LongestSide();
    mesh->Transform(Pose{-mesh->Box().Centre() * scale, {}, Vector3(scale)}.ToMatrix());
    mesh->Index();
    return mesh;
}

bool Resources::Has(const std::string& file) const {
    return documents_.contains(file) || assets_.Exists(file + ".yaml");
}

Field Resources::Read(const std::string& file) {
    auto found = documents_.find(file);
    if (found == documents_.end()) {
        const std::string path = file + ".yaml";
        // The map holds pointers, so a document stays where it is while others are added, and
        // fields may go on referring to it.
        found = documents_.emplace(file, std::make_unique<Document>(path, assets_.Read(path))).first;
    }
    return {found->second->Root(), scope_};
}

Outlines& Resources::GetOutlines() {
    if (!outlines_) outlines_ = std::make_unique<Outlines>(assets_);
    return *outlines_;
}

Field FindEntry(const Field& file, const std::string& name) {
    const Field found = SearchParts(file, name);
    if (!found) file.Fail("the file itself names no entry \"" + name + "\"");
    return found;
}

}  // namespace Pellmire
