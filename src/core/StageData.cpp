/*
 * Builds one log line when the scene starts: seven numbers for the light, then an entry ending in
 * "#" for each child room.
 */
#include "core/StageData.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "platform/Host.h"

namespace Pellmire {
namespace {

std::string TripleText(Vector3 triple) {
    // Rounds to five decimals: 1.234567 becomes 123457, then 1.23457.
    const auto rounded = [](float number) { return NumberText(std::nearbyint(number * 100000) * 0.00001f); };
    return "(" + rounded(triple.x) + "," + rounded(triple.y) + "," + rounded(triple.z) + ")";
}

/// "12 (1)" is a copy of room 12.
std::string RoomName(const std::string& name) {
    // In "12 (1)" the bracket is at 3, so two characters are kept. Without the max, a bracket at 0
    // would wrap the length round and keep the whole name.
    const std::size_t bracket = name.rfind('(');
    return bracket == std::string::npos ? name : name.substr(0, std::max<std::size_t>(bracket, 1) - 1);
}

}  // namespace

void StageData::Start() {
    const Object& light = GetScene().Find("Directional Light");
    const Color tint = light.Get<Light>().Tint;
    const Vector3 angles = light.EulerAngles();

    std::string line;
    for (const float number : {tint.r, tint.g, tint.b, tint.a, angles.x, angles.y, angles.z}) {
        line += NumberText(number) + "@";
    }
    // The loop leaves a trailing "@", which becomes the mark between light and rooms.
    line.back() = '%';
    for (const auto& room : Owner().Children()) {
        line += RoomName(room->Name()) + "@" + TripleText(room->Position()) + "@" + TripleText(room->EulerAngles()) +
                "@" + TripleText(room->LocalScale()) + "#";
    }
    host_.Log(LogLevel::Information, line);
}

}  // namespace Pellmire
