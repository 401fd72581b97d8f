#pragma once

namespace ioc {

// The logic half of a view: created and injected when its view registers, told through
// OnRegister, and released after OnRemove when the view is removed. A mediator that listens to
// signals in OnRegister stops listening in OnRemove.
class Mediator {
public:
    virtual ~Mediator() = default;

    virtual void OnRegister() {}
    virtual void OnRemove() {}
};

// A mediator of one view type; `View` is set before injection and stays valid until OnRemove
// has run, because views remove themselves before they go.
template <class TView>
class ViewMediator : public Mediator {
public:
    using ViewType = TView;

    TView* View = nullptr;
};

}  // namespace ioc
