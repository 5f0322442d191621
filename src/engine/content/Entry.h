// One entry of a scene file, as one copy of it is built.
#pragma once

#include "engine/content/Field.h"

namespace Pellmire {

struct Entry {
    Field Own;
    /// The keys that an item of `each` lays over the entry's own.
    Field Overlay;

    Field operator[](std::string_view key) const {
        const Field laid = Overlay[key];
        return laid.Source() ? laid : Own[key];
    }
};

}  // namespace Pellmire
