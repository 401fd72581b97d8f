#pragma once

namespace ioc {

// Something a context can give mediators: views register with a context's mediation binder and
// remove themselves before they go away. The binder matches a view by its most derived type.
class IView {
public:
    virtual ~IView() = default;
};

}  // namespace ioc
