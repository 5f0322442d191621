// What the clients of all outside services share: they answer on the frame loop, never within a request. A client
// keeps the handlers that it is given, so it serves one game only.
#pragma once

namespace Pellmire {

class ServiceClient {
public:
    ServiceClient() = default;
    ServiceClient(const ServiceClient&) = delete;
    ServiceClient& operator=(const ServiceClient&) = delete;
    virtual ~ServiceClient() = default;

    /// Delivers the results that are due. Called once a step.
    virtual void Update() = 0;
    /// Delivers all that is outstanding, and all that follows from it. Called before the program ends.
    virtual void FinishPending() = 0;
};

}  // namespace Pellmire
