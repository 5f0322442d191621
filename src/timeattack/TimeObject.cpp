/*
 * Hands a tap to the run, which is looked up at each tap, and hides the object after its find
 * effect starts.
 */
#include "timeattack/TimeObject.h"

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "timeattack/TimeFindMode.h"

namespace Pellmire {

void TimeObject::HiddenObjectTouch() {
    GetScene().Find("UI Root/GamePanel/Time").Get<TimeFindMode>()._TimeFindCheck(Owner());
}

void TimeObject::ComplateFind() {
    GameManager::instance->PlayTouchEffect(Owner().Position() + Vector3(0, 0, 0.1f));
    Owner().SetActive(false);
}

}  // namespace Pellmire
