#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "ioc/Context.h"

namespace ioc {

// The root view of a context: the scene component that builds the context and owns it. The
// context goes away with the view.
class ContextView : public engine::core::Behaviour {
public:
    Context* GetContext() const { return _context.get(); }
    std::weak_ptr<Context> GetContextHandle() const { return _context; }

    // The context a view on this object belongs to: the nearest root view up its parents,
    // then a root view at the root of its scene, then the first context of the run.
    static std::shared_ptr<Context> ContextFor(const engine::core::GameObject& object);

protected:
    void SetContext(std::unique_ptr<Context> context) { _context = std::move(context); }
    void OnDestroy() override;

private:
    std::shared_ptr<Context> _context;
};

}  // namespace ioc
