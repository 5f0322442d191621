/*
 * Fills a backdrop from two colours, told apart by position alone.
 */
#include "engine/render/Light.h"

#include "engine/content/Field.h"

namespace Pellmire {

void Backdrop::Load(const Field& settings) {
    Top = settings.At(0).AsColor();
    Bottom = settings.At(1).AsColor();
}

}  // namespace Pellmire
