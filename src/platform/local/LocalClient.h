// The base of the local clients. They could answer at once, but a client must not answer within a request, so the
// answer waits here for the next update.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Pellmire {

template <class Interface>
class LocalClient : public Interface {
public:
    void Update() override {
        // A handler may make new requests; those are answered a step later.
        for (const auto& answer : std::exchange(answers_, {})) answer();
    }

    void FinishPending() override {
        while (!answers_.empty()) Update();
    }

protected:
    void Later(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

private:
    std::vector<std::function<void()>> answers_;
};

}  // namespace Pellmire
