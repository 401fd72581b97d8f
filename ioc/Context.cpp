#include "ioc/Context.h"

#include <algorithm>

namespace ioc {

namespace {

// The framework's one notion of "the first context"; cleared by that context's destructor.
Context*& FirstContextSlot() {
    static Context* first = nullptr;
    return first;
}

// The first context, while its root lives; a context whose root has gone no longer counts.
Context* LiveFirstContext() {
    Context* first = FirstContextSlot();
    if (first != nullptr && first->Root() != nullptr && first->Root()->IsAlive()) {
        return first;
    }
    return nullptr;
}

}  // namespace

Context::Context(std::unique_ptr<IContextRoot> root)
    : _root(std::move(root)),
      _parent(LiveFirstContext()),
      _injectionBinder(_parent != nullptr ? _parent->_injectionBinder.CrossContextTable()
                                          : std::make_shared<BindingTable>()),
      _commandBinder(_injectionBinder),
      _mediationBinder(_injectionBinder) {
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    } else {
        FirstContextSlot() = this;
    }
    if (_root) {
        _injectionBinder.Bind<IContextRoot>(std::string(ContextViewKey)).ToValue(*_root);
    }
}

Context::~Context() {
    if (FirstContextSlot() == this) {
        FirstContextSlot() = nullptr;
    }
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
    for (Context* child : _children) {
        child->_parent = nullptr;
    }
}

Context* Context::FirstContext() {
    return FirstContextSlot();
}

void Context::Start(ContextStartup startup) {
    mapBindings();
    postBindings();
    if (startup == ContextStartup::AutoLaunch) {
        Launch();
    }
}

}  // namespace ioc
