/*
 * Turns a stage's list of paths into its slots, and sees to it that each object can take a report
 * of being found.
 */
#include "core/HiddenSelelt.h"

#include "core/HiddenObject.h"
#include "engine/content/Field.h"
#include "engine/scene/Object.h"

namespace Pellmire {

void HiddenSelelt::Load(const Field& settings) {
    if (!settings.IsList() || settings.Size() != _HiddenObject.size()) settings.Fail("expected five paths");
    for (int slot = 0; slot < ItemCount; ++slot) {
        Object& object = Reference(settings.At(slot));
        // Looks back at filled slots only: slot 2 is compared with 0 and 1.
        for (int earlier = 0; earlier < slot; ++earlier) {
            // Finds are told apart by name.
            if (_HiddenObject[earlier]->Name() == object.Name()) settings.Fail("two are called " + object.Name());
        }
        if (!object.TryGet<HiddenObject>()) object.Add<HiddenObject>();
        _HiddenObject[slot] = &object;
    }
}

}  // namespace Pellmire
