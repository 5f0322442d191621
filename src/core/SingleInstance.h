// Keeps a manager's static `instance` pointing at it for as long as it lives, so that a game leaves no static set.
#pragma once

namespace Pellmire {

/// A member of the manager: `SingleInstance<GameManager> single_{instance, this};`
template <class Manager>
class SingleInstance {
public:
    SingleInstance(Manager*& instance, Manager* self) : instance_(instance), self_(self) { instance_ = self_; }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance() {
        if (instance_ == self_) instance_ = nullptr;
    }

private:
    Manager*& instance_;
    Manager* self_;
};

}  // namespace Pellmire
