// Walks the entries of a scene file and makes its objects, meshes and components.
//
// An author models upright, in world units; a controller wants each object's own frame to be something else, often
// tilted and scaled. The builder keeps the two apart: it follows the modelling frame down the file, and carries each
// shape from there into the frame of the object that owns it.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/content/Entry.h"
#include "engine/content/Repeats.h"
#include "engine/content/Shapes.h"
#include "engine/mesh/Mesh.h"
#include "engine/scene/Object.h"

namespace Pellmire {

class Builder {
public:
    explicit Builder(Resources& resources) : resources_(resources) {}

    /// See Resources::Build and Resources::BuildMesh. A builder serves for one call.
    void BuildInto(const Field& file, Object& into, const std::optional<Pose>& placement);
    std::shared_ptr<Mesh> BuildMesh(const Field& entry, float detail);
    /// Walks a file as BuildInto does, into objects of its own under `like`'s parent, and gives only the meshes.
    std::vector<std::shared_ptr<Mesh>> BuildLooks(const Field& file, const Object& like, const Pose& placement);

    /// The meshes of the objects that BuildInto made, in an order that BuildLooks keeps.
    const std::vector<std::shared_ptr<Mesh>>& Meshes() const { return meshes_; }

private:
    /// The looks of one object while they are being collected.
    struct Body {
        Object* Owner = nullptr;
        std::shared_ptr<Mesh> Looks = std::make_shared<Mesh>();
        /// Null: it is hit where it is seen.
        std::shared_ptr<Mesh> Contact;
        bool CastsShadow = true;

        /// Where its looks are modelled. A part that starts shrunk to nothing along an axis, such as a flame or a
        /// mark that grows, is modelled at its natural size there.
        Matrix ToWorld() const;
    };

    /// What an entry inherits from those round it.
    struct Place {
        Body* Target = nullptr;
        /// The modelling frame in the world, and its rotation alone.
        Matrix Frame{1};
        Quaternion Turn;
        /// The modelling frame's scale since the owner's.
        Vector3 Scale{1};
        /// The owner's axes as seen from the modelling frame. A child's are the same unless its file says otherwise.
        Quaternion Axes;
        Color Paint{0.8f, 0.8f, 0.8f, 1};
        Finish Surface = Finish::Matte;
        float Detail = 1;
        int Depth = 0;
    };

    /// A file's top entry may give components and a collider to the object that it is built into.
    enum class Role { Part, FileTop, Root, Alone };

    // Builder.cpp: entries, parameters and files.
    void BuildEntry(const Field& written, const Place& place, Role role);
    void BuildCopy(const Entry& entry, const Copy& copy, const Place& parent, Role role);
    void BuildContents(const Entry& entry, Place& place, Role role, bool ownsObject);
    void BuildKey(const Field& value, const Entry& entry, const Place& place, bool ownsObject);
    Field WithParameters(const Field& file, const Field& given);
    Entry WithScope(const Field& written, const Field& overlay, std::optional<int> copy);
    const Scope& NewScope(const Scope& outer, std::optional<Field> parameter, std::optional<int> copy = {});

    // BuilderObjects.cpp: objects, their frames and their colliders.
    void BeginObject(const Entry& entry, Place& place, Role role);
    void ApplyFrame(const Entry& entry, Object& object, Place& place);
    void BuildCollider(const Field& collider, const Place& place);
    void FinishObjects();

    // BuilderShapes.cpp: geometry, and standing things on one another.
    void AddShape(std::string_view kind, const Entry& entry, const Place& place);
    static void Append(const Shape& shape, const Place& place, std::optional<Color> fade);
    float SurfaceBelow(Vector3 point, const Place& place, const Field& asker);
    void Settle(float level, float emptyLevel, const Place& parent, std::size_t firstVertex, std::size_t firstBody);

    Resources& resources_;
    std::optional<Pose> placement_;
    /// The object that the file is built into; "room-position" and "room-rotation" are in its frame.
    Object* room_ = nullptr;
    std::deque<Scope> scopes_;
    std::deque<Body> bodies_;
    struct Written {
        Component* Made;
        Field Settings;
        /// The frame in which its entry's shapes are modelled, as seen from the owner.
        Matrix FileFrame{1};
    };
    std::vector<Written> components_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    /// Makes meshes and objects to hold them, but no components.
    bool looksOnly_ = false;
    /// Entries and vertices so far; a file that multiplies them without end is refused.
    std::size_t work_ = 0;
};

}  // namespace Pellmire
