// An authoring aid that takes no part in play. Put on an object whose children are rooms, it logs their placement
// strings, ready for the stage catalogue.
#pragma once

#include "engine/scene/Component.h"

namespace Pellmire {

class Host;

class StageData : public Behaviour {
public:
    explicit StageData(Host& host) : host_(host) {}

    void Start() override;

private:
    Host& host_;
};

}  // namespace Pellmire
