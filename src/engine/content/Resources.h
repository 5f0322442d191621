// Makes objects from scene files, by path. Files are parsed once and kept.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/Field.h"
#include "engine/content/Palette.h"
#include "engine/math/Quaternion.h"

namespace Pellmire {

class Object;
class Outlines;
class Registry;
struct Mesh;

class Resources {
public:
    /// Ends the name of every instance.
    static constexpr std::string_view CopySuffix = "(Clone)";

    /// Makes the resource `name` out of a new, empty object. A placement, if there is one, is its local pose.
    using Source = std::function<void(const std::string& name, Object& into, const std::optional<Pose>& placement)>;

    Resources(const Assets& assets, const Registry& registry);
    ~Resources();

    /// Serves the paths "<prefix>/<name>" from a source.
    void AddSource(const std::string& prefix, Source source);

    /// Makes the resource at a path such as "Object/3", awake and named "3(Clone)". A room is given its placement,
    /// because its file describes it as it stands in the world.
    Object& Instantiate(const std::string& path, Object& parent, const std::optional<Pose>& placement = {});

    /// Builds the contents of "<file>.yaml" into an object, and wakes them.
    void Build(const std::string& file, Object& into, const std::optional<Pose>& placement = {});
    /// The same for a room, whose meshes are let go while it is hidden; see RemadeLooks.
    void BuildRoom(const std::string& file, Object& into, const Pose& placement);

    /// All the shapes of one entry of a file as a single mesh, in the entry's own upright frame.
    std::shared_ptr<Mesh> BuildMesh(const Field& entry, float detail = 1);
    /// The same as it is shown off (see `portrait` in the scene format), centred and fitted into a box of side 1.
    std::shared_ptr<Mesh> BuildPortrait(const Field& entry, float detail = 1);

    bool Has(const std::string& file) const;
    /// The top of "<file>.yaml"; it stays valid as long as this object.
    Field Read(const std::string& file);

    const Assets& GetAssets() const { return assets_; }
    const Registry& GetRegistry() const { return registry_; }
    Outlines& GetOutlines();

private:
    const Assets& assets_;
    const Registry& registry_;
    Palette palette_;
    Scope scope_;
    std::map<std::string, Source> sources_;
    std::map<std::string, std::unique_ptr<Document>> documents_;
    std::unique_ptr<Outlines> outlines_;
};

/// The entry called `name` somewhere in the parts of `file`; fails if there is none.
Field FindEntry(const Field& file, const std::string& name);

}  // namespace Pellmire
