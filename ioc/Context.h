#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ioc/Binding.h"
#include "ioc/CommandBinder.h"
#include "ioc/IContextRoot.h"
#include "ioc/IView.h"
#include "ioc/InjectionBinder.h"
#include "ioc/MediationBinder.h"

namespace ioc {

// The name under which a context binds its root: `GetInstance<IContextRoot>(ContextViewKey)`.
inline constexpr std::string_view ContextViewKey = "ContextView";

// Whether construction ends with Launch or leaves it to the owner of the root.
enum class ContextStartup { AutoLaunch, ManualLaunch };

// A scope of bindings built on a root object. The first context constructed while no earlier
// first context with a live root exists is the first context of the run; it owns the
// cross-context table, and every later context is its child and shares that table.
//
//   auto context = ioc::Context::Create<AppContext>(ioc::ContextStartup::ManualLaunch,
//                                                   std::move(root));
//   ...
//   context->Launch();   // before the root's first frame
class Context {
public:
    // Constructs a TContext from the arguments, then maps its bindings (mapBindings, then
    // postBindings) and, for AutoLaunch, launches it. Contexts are made only this way, because
    // a constructor cannot call the subclass's mapping.
    template <class TContext, class... Args>
    static std::unique_ptr<TContext> Create(ContextStartup startup, Args&&... args) {
        static_assert(std::is_base_of_v<Context, TContext>);
        auto context = std::make_unique<TContext>(std::forward<Args>(args)...);
        static_cast<Context&>(*context).Start(startup);
        return context;
    }

    explicit Context(std::unique_ptr<IContextRoot> root);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The first context of the run while it exists, null once it is gone.
    static Context* FirstContext();
    bool IsFirstContext() const { return FirstContext() == this; }
    Context* Parent() const { return _parent; }
    const std::vector<Context*>& Children() const { return _children; }

    IContextRoot* Root() const { return _root.get(); }
    InjectionBinder& GetInjectionBinder() { return _injectionBinder; }
    MediationBinder& GetMediationBinder() { return _mediationBinder; }
    CommandBinder& GetCommandBinder() { return _commandBinder; }

    // Views of this context's scene register here.
    void AddView(IView& view) { _mediationBinder.RegisterView(view); }
    void RemoveView(IView& view) { _mediationBinder.RemoveView(view); }
    void ReserveMediators(const IView& view) { _mediationBinder.Reserve(view); }

    // Starts the context; subclasses that override it call this first.
    virtual void Launch() { _launched = true; }
    bool IsLaunched() const { return _launched; }

protected:
    // The subclass's bindings.
    virtual void mapBindings() {}
    // Runs once every binding is mapped.
    virtual void postBindings() {}

private:
    void Start(ContextStartup startup);

    std::unique_ptr<IContextRoot> _root;
    Context* _parent;
    std::vector<Context*> _children;
    // Declared in this order so that mediators leave first and injection goes last.
    InjectionBinder _injectionBinder;
    CommandBinder _commandBinder;
    MediationBinder _mediationBinder;
    bool _launched = false;
};

}  // namespace ioc
