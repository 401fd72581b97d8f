#pragma once

namespace ioc {

// The object a context is built on (its root view). The framework only asks whether it still
// exists; the engine's adapter gives access to the scene object behind it.
class IContextRoot {
public:
    virtual ~IContextRoot() = default;

    virtual bool IsAlive() const = 0;
};

}  // namespace ioc
