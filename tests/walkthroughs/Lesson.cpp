/*
 * Reads and drives the lesson's panel through its interface objects. Tests press Next, then wait
 * for a label to become legible before making the move it asks for.
 */
#include "walkthroughs/Lesson.h"

#include "core/InputManager.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Pellmire {

void PressNext(Player& player, int times) {
    for (int i = 0; i < times; ++i) player.Press("TutorialPanel/Next");
}

int LitLabel(Player& player) {
    constexpr float Legible = 0.9f;
    const Object& box = player.Ui("TutorialPanel/Introduce");
    if (!box.IsShown() || box.Get<Sprite>().Tint.a < Legible) return -1;
    // The children must be labels, and the lit one's name has to start with its number, as stoi
    // throws otherwise. While both box and label are fading, the answer is -1.
    for (const auto& label : box.Children()) {
        if (label->Get<Label>().Tint.a >= Legible) return std::stoi(label->Name());
    }
    return -1;
}

void WaitForLabel(Player& player, int label) {
    player.WaitUntil([&] { return LitLabel(player) == label; }, "the lesson's label " + std::to_string(label));
}

Vector2 PointOf(Player& player, int slot) {
    const Camera& camera = *InputManager::instance->MainCamera;
    return Vector2(camera.WorldToScreenPoint(player.Item(slot).Position() + Vector3(0, 1.5f, 0)));
}

}  // namespace Pellmire
