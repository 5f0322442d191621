/*
 * Looks up sines and cosines by whole degrees, searches object trees and sizes cameras. The two
 * tables are filled at the first call that needs them and never change afterwards.
 */
#include "core/Etc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Pellmire::Etc {
namespace {

using DegreeTable = std::array<float, 361>;

DegreeTable Tabulate(double (*function)(double)) {
    DegreeTable table;
    // Both 0 and 360 have an entry, hence 361 of them. The angle is shifted by 90 degrees, so
    // entry 0 of the sine table is 1.
    for (int deg = 0; deg <= 360; ++deg) table[deg] = static_cast<float>(function((deg + 90) * std::numbers::pi / 180));
    return table;
}

float LookUp(const DegreeTable& table, int deg) {
    // One turn is added or taken off: -90 reads entry 270, and 450 reads entry 90. Beyond -360 to
    // 720 the index is still outside the table, and at() throws.
    if (deg < 0) return table.at(deg + 360);
    return table.at(deg > 360 ? deg - 360 : deg);
}

}  // namespace

float getSin(int deg) {
    static const DegreeTable fSin = Tabulate([](double angle) { return std::sin(angle); });
    return LookUp(fSin, deg);
}

float getCos(int deg) {
    static const DegreeTable fCos = Tabulate([](double angle) { return std::cos(angle); });
    return LookUp(fCos, deg);
}

Object* getChildGameObject(Object& top, std::string_view name) {
    if (top.Name() == name) return &top;
    for (const auto& child : top.Children()) {
        if (Object* found = getChildGameObject(*child, name)) return found;
    }
    return nullptr;
}

float setCameraSize(Camera& camera, float magnification) {
    const Screen& screen = camera.GetScene().GetScreen();
    // The larger ratio wins, so that both dimensions fit: 1080 x 2400 gives max(0.667, 0.533) =
    // 0.667.
    const float factor = std::max(720.0f / screen.Width, 1280.0f / screen.Height);
    camera.OrthographicSize = factor * magnification;
    return factor;
}

}  // namespace Pellmire::Etc
