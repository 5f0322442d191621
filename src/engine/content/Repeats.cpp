/*
 * Turns a repeat key's value into a list of copies, each saying how it differs from the entry as
 * written. ReadRepeat picks the reader by the key. The readers for row, ring and along start from
 * Counted, which bounds the number, and then fill in offsets and turns; mirror and each build
 * their lists from their own values.
 */
#include "engine/content/Repeats.h"

#include <cmath>

#include "engine/content/Shapes.h"

namespace Pellmire {
namespace {

constexpr int MostCopies = 500;

// A count of 0 is allowed and gives no copies. Those made here still match the entry exactly.
std::vector<Copy> Counted(const Field& repeat) {
    const int count = repeat["count"].Integer();
    if (count < 0 || count > MostCopies) repeat["count"].Fail("expected 0 to " + std::to_string(MostCopies));
    return std::vector<Copy>(count);
}

std::vector<Copy> Row(const Field& row) {
    row.Allow({"count", "step", "centred"});
    std::vector<Copy> copies = Counted(row);
    const Vector3 step = row["step"].Vec3(Vector3(0));
    // Four centred copies stand at -1.5, -0.5, 0.5 and 1.5 steps.
    float place = row["centred"].Flag(false) ? (1 - static_cast<float>(copies.size())) / 2 : 0;
    for (Copy& copy : copies) copy.Offset = step * place++;
    return copies;
}

std::vector<Copy> Ring(const Field& ring) {
    ring.Allow({"count", "radius", "axis", "from", "sweep", "upright"});
    std::vector<Copy> copies = Counted(ring);
    const int axis = ring["axis"] ? ring["axis"].Choice({"x", "y", "z"}) : 1;
    constexpr Vector3 Axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    constexpr Vector3 Starts[] = {{0, 0, -1}, {0, 0, -1}, {0, 1, 0}};
    const auto count = static_cast<float>(copies.size());
    // A sweep puts copies at both its ends: 4 over 90 degrees are 30 apart. A full ring divides by
    // the count itself, 90 apart for 4, so that the last does not land on the first. The maxima
    // avoid a division by zero.
    const float step = ring["sweep"] ? ring["sweep"].Number() / glm::max(count - 1, 1.0f) : 360 / glm::max(count, 1.0f);
    const Vector3 start = Starts[axis] * ring["radius"].Number(0);
    const bool upright = ring["upright"].Flag(false);

    float angle = ring["from"].Number(0);
    for (Copy& copy : copies) {
        const Quaternion turn = Quaternion::AngleAxis(angle, Axes[axis]);
        copy.Offset = turn * start;
        if (!upright) copy.Turn = turn;
        angle += step;
    }
    return copies;
}

std::vector<Copy> Along(const Field& along) {
    along.Allow({"count", "path", "upright"});
    std::vector<Copy> copies = Counted(along);
    const Curve path = Smoothed(ReadPoints(along["path"]), false, {1e-3f});
    if (path.size() < 2) along["path"].Fail("expected points that differ");
    const auto span = [&](std::size_t from) { return Vector3(path[from + 1] - path[from]); };
    float length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) length += glm::length(span(i));
    const bool upright = along["upright"].Flag(false);

    std::size_t from = 0;
    float beyond = 0;
    // `beyond` is the distance past the start of the current span. With spans of 3 and 5, a copy
    // at 4 stands 1 into the second. The last span is never left, so rounding cannot run off the
    // path's end. A single copy stands at the start.
    for (Copy& copy : copies) {
        while (from + 2 < path.size() && beyond > glm::length(span(from))) beyond -= glm::length(span(from++));
        const Vector3 heading = Normalized(span(from));
        copy.Offset = Vector3(path[from]) + heading * beyond;
        // A heading along z needs no turn, and one along x gives a yaw of 90 degrees.
        const float pitch = upright ? 0 : std::atan2(-heading.y, std::hypot(heading.x, heading.z));
        copy.Turn = Quaternion::Euler(Vector3(pitch, std::atan2(heading.x, heading.z), 0) / RadiansPerDegree);
        beyond += length / glm::max(static_cast<float>(copies.size()) - 1, 1.0f);
    }
    return copies;
}

std::vector<Copy> Mirror(const Field& mirror) {
    mirror.Choice({"x", "y", "z", "xy", "xz", "yz", "xyz"});
    std::vector<Copy> copies(1);
    for (const char axis : mirror.Text()) {
        // Runs over a snapshot, as the list grows meanwhile. It doubles for each axis: "xz" gives
        // 4 copies, the first of them unmirrored.
        for (Copy image : std::vector(copies)) {
            image.Mirror[axis - 'x'] = -1;
            copies.push_back(image);
        }
    }
    return copies;
}

std::vector<Copy> Each(const Field& each) {
    if (!each.IsList()) each.Fail("expected a list");
    std::vector<Copy> copies;
    for (const Field& item : each.Items()) {
        copies.push_back(item.IsMap() ? Copy{.Overlay = item} : Copy{.Offset = item.Vec3()});
    }
    return copies;
}

}  // namespace

bool IsRepeatKey(std::string_view key) {
    return key == "row" || key == "ring" || key == "along" || key == "mirror" || key == "each";
}

std::vector<Copy> ReadRepeat(const Field& repeat) {
    if (repeat.Key() == "row") return Row(repeat);
    if (repeat.Key() == "ring") return Ring(repeat);
    if (repeat.Key() == "along") return Along(repeat);
    // Other keys end up in Each, so test a key with IsRepeatKey first.
    return repeat.Key() == "mirror" ? Mirror(repeat) : Each(repeat);
}

}  // namespace Pellmire
