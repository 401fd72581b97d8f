#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "ioc/IView.h"

namespace ioc {

class Context;

// A behaviour that gets mediators: it registers with the context of its scene when it starts
// and removes itself when it is destroyed. Subclasses that override Start or OnDestroy call
// these first.
class View : public engine::core::Behaviour, public IView {
public:
    bool IsRegistered() const { return !_context.expired(); }
    // Made for a pool: its context readies a set of mediators for each of its lives.
    void OnPooled() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::weak_ptr<Context> _context;
};

}  // namespace ioc
