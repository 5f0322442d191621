// A scene that tests build from YAML written in place.
#pragma once

#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"

namespace Pellmire {

class ContentFixture : public testing::Test {
protected:
    Object& Build(const std::string& yaml, const std::optional<Pose>& placement = {}) {
        // Children are counted, so the first object is test0 and the next test1. The name serves
        // both file and object, and it moves on even when a build throws, since the child is
        // already there.
        const std::string name = "test" + std::to_string(scene.Root().Children().size());
        assets.Put(name + ".yaml", yaml);
        Object& object = scene.Root().AddChild(name);
        resources.Build(name, object, placement);
        return object;
    }

    // Order matters: resources is built from assets and registry, and scene from resources.
    Assets assets{"assets"};
    Registry registry;
    Resources resources{assets, registry};
    Scene scene{resources, {}, 1};
};

inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace Pellmire
