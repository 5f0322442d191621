/*
 * Walks a file's entries from the top down and collects meshes and components as it goes.
 * BuildEntry spreads an entry into its copies, BuildCopy works out where each one stands, and
 * BuildContents adds its shapes, included file, parts and collider, calling BuildEntry again for
 * those nested in it. What an entry inherits travels by value in a Place, so siblings do not
 * affect one another. Objects get their meshes, and components their settings, only after the
 * whole walk.
 */
#include "engine/content/Builder.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"

namespace Pellmire {
namespace {

constexpr int MaxDepth = 48;
constexpr std::size_t MaxWork = 1'500'000;
// Each copy costs this much even if it makes no shape, so at most 75,000 copies fit in the budget.
constexpr std::size_t WorkPerEntry = 20;

/// The keys that any entry may have, beside shapes, repeats and components.
constexpr std::string_view PlainKeys[] = {"at",   "turn",    "scale",  "color", "finish", "parts",
                                          "name", "on",      "drop",   "sink",  "prop",   "with",
                                          "let",  "include", "detail", "if",    "params", "portrait"};
/// These speak of an object, so the entry must have one.
constexpr std::string_view ObjectKeys[] = {"hidden", "frame", "collider", "shadow"};

bool IsAmong(std::string_view key, std::span<const std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

// A key in the overlay hides the entry's own key of the same name, so a key is listed once even if
// both have it.
std::vector<Field> KeysOf(const Entry& entry) {
    std::vector<Field> keys = entry.Overlay.Items();
    for (const Field& value : entry.Own.Items()) {
        if (!entry.Overlay[value.Key()].Source()) keys.push_back(value);
    }
    return keys;
}

/// The one key of a kind that the entry has, if it has any.
Field OnlyKey(const std::vector<Field>& keys, bool (*isOfKind)(std::string_view)) {
    Field found;
    for (const Field& value : keys) {
        if (!isOfKind(value.Key())) continue;
        if (found.Source()) value.Fail("cannot go with \"" + std::string(found.Key()) + "\"; nest the entries");
        found = value;
    }
    return found;
}

bool IsPositionKey(std::string_view key) {
    return key == "at" || key == "on" || key == "drop";
}

}  // namespace

void Builder::BuildInto(const Field& file, Object& into, const std::optional<Pose>& placement) {
    placement_ = placement;
    room_ = &into;
    // This must be the first body, because FinishObjects knows the file's top object by that
    // place. The deque keeps pointers to bodies good as more are added.
    Place place{&bodies_.emplace_back(Body{&into})};
    if (const Object* parent = into.Parent()) {
        place.Frame = parent->WorldMatrix();
        place.Turn = parent->Rotation();
    }
    BuildEntry(WithParameters(file, {}), place, Role::Root);
    FinishObjects();
    // Components load only now, when every object of the file exists and has its meshes.
    for (const auto& [component, settings, frame] : components_) {
        try {
            component->Load(settings);
            component->Fit(frame);
        } catch (const ContentError&) {
            throw;
        } catch (const std::runtime_error& missingPart) {
            // Other runtime errors do not say where they arose, so they are reported at the
            // component's settings.
            settings.Fail(missingPart.what());
        }
    }
}

std::vector<std::shared_ptr<Mesh>> Builder::BuildLooks(const Field& file, const Object& like, const Pose& placement) {
    looksOnly_ = true;
    // Not among the parent's children, so that nothing else meets it; but in the same frame as `like`.
    Object scratch(like.GetScene(), like.Parent(), like.Name());
    BuildInto(file, scratch, placement);
    // The meshes are shared, so they outlive the scratch object that held them.
    return std::move(meshes_);
}

// The body has no owner, so names make no objects, colliders are left out and the vertices stay in
// the modelling frame. The entry's own position and turn are ignored too, but its scale counts.
// FinishObjects does not run here.
std::shared_ptr<Mesh> Builder::BuildMesh(const Field& entry, float detail) {
    Body& body = bodies_.emplace_back();
    BuildEntry(WithParameters(entry, {}), {.Target = &body, .Detail = detail}, Role::Alone);
    body.Looks->Index();
    return body.Looks;
}

// Scopes point to their outer scope and fields point to theirs, so they live in a deque, which
// never moves them, for as long as the builder does.
const Scope& Builder::NewScope(const Scope& outer, std::optional<Field> parameter, std::optional<int> copy) {
    Scope& scope = scopes_.emplace_back(Scope{outer.Colors, &outer, {}, copy});
    if (parameter) scope.Parameters.push_back(*parameter);
    return scope;
}

Field Builder::WithParameters(const Field& file, const Field& given) {
    if (!file.IsMap()) file.Fail("expected an entry");
    for (const Field& value : given.Items()) {
        if (!file["params"][value.Key()].Source()) value.Fail("the file has no such parameter");
    }
    // A scope for each, so that a default can use the parameters before it.
    const Scope* scope = &file.GetScope();
    for (const Field& fallback : file["params"].Items()) {
        const Field value = given[fallback.Key()];
        // A given value keeps the scope of the file that wrote it; only a default is read in this
        // file's scope.
        scope = &NewScope(*scope, value.Source() ? value : fallback.Within(*scope));
    }
    return {*file.Source(), *scope};
}

// Gives the entry and its overlay the scope that holds the copy's number and the \"let\" values.
// Each \"let\" value gets a scope inside the last, so it can use those before it.
Entry Builder::WithScope(const Field& written, const Field& overlay, std::optional<int> copy) {
    const Scope* scope = copy ? &NewScope(written.GetScope(), {}, copy) : &written.GetScope();
    // An overlay that came in as a parameter belongs to another file, and keeps that file's names.
    const bool foreign = overlay && &overlay.GetScope() != &written.GetScope();
    for (const Field& value : Entry{written, overlay}["let"].Items()) {
        scope = &NewScope(*scope, foreign && overlay["let"] ? value : value.Within(*scope));
    }
    return {{*written.Source(), *scope}, overlay && !foreign ? Field(*overlay.Source(), *scope) : overlay};
}

void Builder::BuildEntry(const Field& written, const Place& place, Role role) {
    if (!written.IsMap()) written.Fail("expected an entry");
    if (place.Depth > MaxDepth) written.Fail("nested too deeply; does a file include itself?");
    // The repeat itself is read with the entry's \"let\" values but without a copy number, as
    // there are no copies yet.
    const Entry single = WithScope(written, {}, {});
    const Field repeat = OnlyKey(single.Own.Items(), IsRepeatKey);
    if (!repeat.Source()) {
        BuildCopy(single, {}, place, role);
        return;
    }
    if (role == Role::Root) repeat.Fail("the top of this file cannot be repeated");
    int index = 0;
    for (const Copy& copy : ReadRepeat(repeat)) {
        // An overlay written in this entry carries the scope made for `single`. It goes back to
        // the written scope, or WithScope would take it for foreign and not let it see this copy's
        // number.
        const bool local = copy.Overlay && &copy.Overlay.GetScope() == &single.Own.GetScope();
        const Field overlay = local ? Field(*copy.Overlay.Source(), written.GetScope()) : copy.Overlay;
        BuildCopy(WithScope(written, overlay, index++), copy, place, role);
    }
}

void Builder::BuildCopy(const Entry& entry, const Copy& copy, const Place& parent, Role role) {
    // Counted before \"if\" is read, so copies that are left out use up the budget as well.
    work_ += WorkPerEntry;
    if (work_ > MaxWork) entry.Own.Fail("the file makes too much");
    if (!entry["if"].Flag(true)) return;

    const bool alone = role == Role::Alone;
    const Field position = alone ? Field() : OnlyKey(KeysOf(entry), IsPositionKey);
    const Field turn = alone ? Field() : entry["turn"];
    // \"at\", \"on\" and \"drop\" all give the position. A lone number for the turn is about the
    // vertical axis: 90 means (0, 90, 0).
    Pose pose{position.Vec3(Vector3(0)) + copy.Offset,
              copy.Turn * Quaternion::Euler(turn.IsScalar() ? Vector3(0, turn.Number(), 0) : turn.Vec3(Vector3(0))),
              entry["scale"].Vec3(Vector3(1))};
    const bool rests = position && position.Key() != "at";
    if (rests && position.Key() == "drop") {
        // The mirror is applied outside the pose, so the point must be mirrored before the
        // parent's surfaces are searched beneath it.
        pose.Position.y = SurfaceBelow(pose.Position * copy.Mirror, parent, position);
    }

    Place place = parent;
    // Mirroring comes before the pose, so it flips the position as well: with a mirror of -1 along
    // x, a part at x = 2 lands at x = -2.
    place.Frame = parent.Frame * Pose{.Scale = copy.Mirror}.ToMatrix() * pose.ToMatrix();
    // The mirror is missing here because a quaternion cannot hold a reflection.
    place.Turn = parent.Turn * pose.Rotation;
    place.Scale = parent.Scale * pose.Scale;
    place.Paint = entry["color"].AsColor(parent.Paint);
    // Detail multiplies on the way down: 0.3 within 0.3 gives 0.09, and a third 0.3 is held at
    // 0.05.
    place.Detail = std::clamp(parent.Detail * entry["detail"].Number(1), 0.05f, 8.0f);
    ++place.Depth;
    if (const Field finish = entry["finish"]) {
        // The choice's index becomes the enum value, so these names must stay in the order of
        // Finish.
        place.Surface = static_cast<Finish>(finish.Choice({"matte", "glossy", "metal", "glass", "glowing"}));
    }

    // These marks, taken before anything is built, tell Settle which vertices and bodies this copy
    // added.
    const std::size_t firstVertex = parent.Target->Looks->Vertices.size();
    const std::size_t firstBody = bodies_.size();
    const bool named = role == Role::Root || entry["name"];
    if (named && parent.Target->Owner) BeginObject(entry, place, role);
    BuildContents(entry, place, role, named || role != Role::Part);
    // With a surface at 2 and a sink of 0.1, the copy settles at 1.9.
    if (rests) Settle(pose.Position.y - entry["sink"].Number(0), pose.Position.y, parent, firstVertex, firstBody);
}

void Builder::BuildContents(const Entry& entry, Place& place, Role role, bool ownsObject) {
    const std::vector<Field> keys = KeysOf(entry);
    const std::string_view shape = OnlyKey(keys, IsShapeKey).Key();
    const std::size_t firstComponent = components_.size();
    for (const Field& value : keys) {
        const std::string_view key = value.Key();
        if (key == "params" && role == Role::Part) value.Fail("only the top of a file has parameters");
        if (IsAmong(key, PlainKeys) || key == shape || IsRepeatKey(key) || ShapeAccepts(shape, key)) continue;
        BuildKey(value, entry, place, ownsObject);
    }
    // Parts and included files are not built yet, so every component past the mark belongs to this
    // entry.
    if (components_.size() > firstComponent) {
        const Matrix fileFrame = Inverse(place.Target->ToWorld()) * place.Frame;
        for (Written& made : std::span(components_).subspan(firstComponent)) made.FileFrame = fileFrame;
    }

    if (!shape.empty()) AddShape(shape, entry, place);
    // If both are given, \"prop\" wins. A prop called \"lamp\" is the file \"props/lamp\".
    if (const Field name = entry["prop"] ? entry["prop"] : entry["include"]) {
        const std::string file = (entry["prop"] ? "props/" : "") + name.Text();
        if (!resources_.Has(file)) name.Fail("there is no file \"" + file + ".yaml\"");
        BuildEntry(WithParameters(resources_.Read(file), entry["with"]), place, Role::FileTop);
    } else if (entry["with"]) {
        entry["with"].Fail("goes with \"prop\" or \"include\"");
    }
    for (const Field& part : entry["parts"].Items()) BuildEntry(part, place, Role::Part);
    // The collider comes last, since a roomy one measures the looks collected so far.
    if (entry["collider"] && place.Target->Owner) BuildCollider(entry["collider"], place);
}

void Builder::BuildKey(const Field& value, const Entry& entry, const Place& place, bool ownsObject) {
    const std::string_view key = value.Key();
    // A capital first letter marks a component. The cast matters because isupper is undefined for
    // negative values.
    const bool component = !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
    if (!component && !IsAmong(key, ObjectKeys)) value.Fail("unknown key");
    if (!ownsObject || (key == "frame" && !entry["name"])) value.Fail("needs an entry with a name");

    Object* owner = place.Target->Owner;
    // Keys are checked before this, so a mesh built without an object still reports wrong ones.
    if (!owner) return;
    if (component && !looksOnly_) components_.push_back({&owner->Add(resources_.GetRegistry().Make(value)), value});
    if (key == "hidden") owner->SetActive(!value.Flag());
    if (key == "shadow") place.Target->CastsShadow = value.Flag();
}

}  // namespace Pellmire
