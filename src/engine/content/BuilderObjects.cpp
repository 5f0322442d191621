/*
 * Makes the objects for named entries and settles how their frames differ from the modelling
 * frame. BeginObject runs before an entry's contents, so shapes and children find the new owner in
 * their Place. BuildCollider gathers contact shapes into a separate mesh, and FinishObjects hands
 * out all the meshes after the walk.
 */
#include "engine/content/Builder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"

namespace Pellmire {
namespace {

/// A roomy collider reaches this far beyond the looks on every side, in world units.
constexpr float RoomyMargin = 0.35f;

/// Four numbers are a quaternion, three are Euler angles.
Quaternion ReadRotation(const Field& field) {
    if (field.Size() != 4) return Quaternion::Euler(field.Vec3());
    return Quaternion{field.At(0).Number(), field.At(1).Number(), field.At(2).Number(), field.At(3).Number()};
}

/// The one of these keys that the frame gives, if it gives any: two positions or two rotations would contradict.
Field OnlyOne(const Field& frame, std::initializer_list<std::string_view> keys) {
    Field found;
    for (const std::string_view key : keys) {
        const Field value = frame[key];
        if (!value) continue;
        if (found) value.Fail("cannot go with \"" + std::string(found.Key()) + "\"");
        found = value;
    }
    return found;
}

/// A component written as "~" keeps its value.
Vector3 ReadOver(const Field& field, Vector3 current) {
    // Writing [~, 2, ~] over (1, 5, 3) gives (1, 2, 3).
    return {field.At(0).Number(current.x), field.At(1).Number(current.y), field.At(2).Number(current.z)};
}

}  // namespace

void Builder::BeginObject(const Entry& entry, Place& place, Role role) {
    if (role != Role::Root) {
        const std::string name = entry["name"].Text();
        Object& parent = *place.Target->Owner;
        if (name.empty() || name.find('/') != std::string::npos) entry["name"].Fail("not a usable name");
        if (parent.TryChild(name)) entry["name"].Fail("\"" + name + "\" is there already");
        place.Target = &bodies_.emplace_back(Body{&parent.AddChild(name)});
    }

    Object& object = *place.Target->Owner;
    // A placed root takes its pose from the caller; the \"frame\" in its file is not applied.
    if (role == Role::Root && placement_) {
        object.SetLocalPose(*placement_);
    } else {
        object.SetPosition(place.Frame[3]);
        object.SetRotation(place.Turn * place.Axes);
        // In a room the scale goes into the looks, because controllers take a local scale of 1 for the natural size.
        if (!placement_) object.SetLocalScale(place.Scale);
        // Runs after the defaults are set, since it replaces only what the file gives and reads
        // the present position for the rest.
        ApplyFrame(entry, object, place);
    }
    // The owner's scale is now accounted for, so nested objects count theirs afresh from here.
    place.Scale = Vector3(1);
    // Remembers the object's tilt against the modelling frame. If the object is tilted 90 degrees
    // about x while the frame is upright, a child without a turn is tilted likewise.
    if (placement_ || entry["frame"]) place.Axes = place.Turn.Inverse() * object.Rotation();
}

Matrix Builder::Body::ToWorld() const {
    if (!Owner) return Matrix(1);
    // The true matrix is used whenever it can be inverted; the substitute below is only for a
    // scale that flattens the object.
    if (IsInvertible(Owner->WorldMatrix())) return Owner->WorldMatrix();
    Matrix world(1);
    for (const Object* object = Owner; object; object = object->Parent()) {
        Pose pose = object->LocalPose();
        for (int axis = 0; axis < 3; ++axis) {
            // A scale of (1, 0, 1) counts as (1, 1, 1), so the shapes can still be carried into
            // the object's frame.
            if (pose.Scale[axis] == 0) pose.Scale[axis] = 1;
        }
        world = pose.ToMatrix() * world;
    }
    return world;
}

void Builder::ApplyFrame(const Entry& entry, Object& object, Place& place) {
    const Field frame = entry["frame"];
    frame.Allow(
        {"position", "rotation", "local-position", "local-rotation", "local-scale", "room-position", "room-rotation"});
    const Field rotation = OnlyOne(frame, {"rotation", "local-rotation", "room-rotation"});
    const Field position = OnlyOne(frame, {"position", "local-position", "room-position"});
    // The room's root cannot be placed relative to itself.
    if ((rotation.Key().starts_with("room") || position.Key().starts_with("room")) && &object == room_) {
        frame.Fail("the top of the file is the room's own frame");
    }
    // The room's root as it is placed; its rotation, like any world rotation, ignores its scale.
    const Matrix room = room_->WorldMatrix();

    if (rotation.Key() == "rotation") object.SetRotation(ReadRotation(rotation));
    if (rotation.Key() == "local-rotation") object.SetLocalRotation(ReadRotation(rotation));
    if (rotation.Key() == "room-rotation") object.SetRotation(room_->Rotation() * ReadRotation(rotation));
    if (const Field scale = frame["local-scale"]) object.SetLocalScale(scale.Vec3());
    if (position.Key() == "position") object.SetPosition(ReadOver(position, object.Position()));
    if (position.Key() == "local-position") object.SetLocalPosition(ReadOver(position, object.LocalPosition()));
    if (position.Key() == "room-position") {
        // The object's present position is taken into the room's frame, so a component left as
        // \"~\" keeps its value there and not its world value.
        const Vector3 inRoom = ReadOver(position, TransformPoint(Inverse(room), object.Position()));
        object.SetPosition(TransformPoint(room, inRoom));
    }

    if (!position) return;
    if (entry["on"] || entry["drop"]) frame.Fail("a given position cannot go with \"on\" or \"drop\"");
    // Without \"at\", the shapes move along to the given position. With it, they stay where \"at\"
    // put them and only the object's origin moves.
    if (!entry["at"]) place.Frame[3] = Vector4(object.Position(), 1);
}

void Builder::BuildCollider(const Field& collider, const Place& place) {
    // A body with the same owner, so collider shapes are carried into the same frame as the looks
    // but do not become visible. It lives only for this call.
    Body contact{place.Target->Owner};
    Place within = place;
    within.Target = &contact;
    within.Surface = Finish::Matte;
    within.Detail = 0.3f;

    if (collider.IsMap()) {
        BuildEntry(collider, within, Role::Part);
    } else if (collider.IsList()) {
        // \"none\" falls through all the branches and leaves an empty contact mesh. That is not
        // the same as a null one, for which FinishObjects would use the looks.
        for (const Field& part : collider.Items()) BuildEntry(part, within, Role::Part);
    } else if (collider.Choice({"none", "roomy"}) == 1) {
        // Vertices are kept in the object's own frame, which may be tilted; the box is measured
        // along the modelling axes instead.
        const Matrix toFrame = Inverse(place.Frame) * contact.ToWorld();
        Bounds box;
        for (const Vertex& vertex : place.Target->Looks->Vertices) box.Add(TransformPoint(toFrame, vertex.Position));
        if (box.IsEmpty()) collider.Fail("the object has no shapes to go round");
        // The margin is in world units but the box is in modelling units: at a frame scale of 2 it
        // becomes 0.175. The lower bound prevents division by zero.
        const float margin = RoomyMargin / glm::max(glm::length(place.Frame[0]), 1e-6f);
        within.Frame = place.Frame * Pose{box.Centre()}.ToMatrix();
        Append({RoundedBox(box.Size() + 2 * margin, margin, {margin})}, within, {});
    }
    contact.Looks->Index();
    place.Target->Contact = contact.Looks;
}

void Builder::FinishObjects() {
    for (Body& body : bodies_) {
        // The contact mesh goes before the looks, and both come before the looksOnly_ check, so
        // BuildLooks lists its meshes in the same order as BuildInto.
        if (body.Contact && !body.Contact->Vertices.empty()) meshes_.push_back(body.Contact);
        if (!body.Looks->Vertices.empty()) {
            body.Looks->Vertices.shrink_to_fit();
            for (Batch& batch : body.Looks->Batches) batch.Indices.shrink_to_fit();
            body.Looks->Index();
            meshes_.push_back(body.Looks);
        }
        if (looksOnly_) continue;

        const std::shared_ptr<Mesh>& contact = body.Contact ? body.Contact : body.Looks;
        // An empty mesh makes no collider, so an object without shapes cannot be hit.
        if (!contact->Vertices.empty()) body.Owner->Add<Collider>(contact);
        if (body.Looks->Vertices.empty()) continue;
        Model& model = body.Owner->Add<Model>(body.Looks);
        model.CastsShadow = body.CastsShadow;
        // Only the top object of a placed file is scenery; the named objects inside it are not.
        model.Scenery = placement_ && &body == &bodies_.front();
    }
}

}  // namespace Pellmire
