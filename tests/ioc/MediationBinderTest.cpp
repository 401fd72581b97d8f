/*
 * Checks that mediators are created, registered and removed along with the views they serve.
 * RegisterView looks up the mediators bound to the view's type, has them injected from the
 * InjectionBinder, and calls PostConstruct and then OnRegister; RemoveView calls OnRemove. The
 * mediators write into their view's public fields, and the tests read those fields to learn what
 * ran and in which order. A shared FocusSignal shows through its listener and reference counts
 * whether a mediator has let go.
 */
#include "ioc/MediationBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ioc/Signal.h"

namespace ioc {
namespace {

// A class of its own gives the signal its own binding key, apart from other signals that carry an
// int.
class FocusSignal : public Signal<int> {};

struct FacilityView : IView {
    std::vector<std::string> calls;
    // Stays -1 until a dispatch reaches a mediator of this view; the tests dispatch 3 and 1, so
    // the two cannot be confused.
    int focused = -1;
    const void* mediator = nullptr;
};
struct OtherView : IView {};

// Listens while registered, as every mediator of the game does.
struct FacilityMediator : ViewMediator<FacilityView> {
    std::shared_ptr<FocusSignal> focus;
    std::string name = "first";

    void Inject(Injector& in) { in(focus); }
    // Uses View, so the view must be attached before PostConstruct and not just before OnRegister.
    void PostConstruct() { View->calls.push_back(name + ":post-construct"); }
    void OnRegister() override {
        View->calls.push_back(name + ":register");
        focus->AddListener(this, &FacilityMediator::OnFocus);
    }
    void OnRemove() override {
        View->calls.push_back(name + ":remove");
        focus->RemoveListener(this, &FacilityMediator::OnFocus);
    }
    void OnFocus(int facility) { View->focused = facility; }
};

struct SecondMediator : FacilityMediator {
    // Set in the constructor, which runs before PostConstruct, so the first recorded call already
    // carries the right name.
    SecondMediator() { name = "second"; }
};

// Counts the mediators made, and tells its view who registered and how often.
struct CountingMediator : ViewMediator<FacilityView> {
    // Shared by all instances in the process, so a test must reset it before counting.
    static inline int made = 0;
    std::shared_ptr<FocusSignal> focus;
    int registrations = 0;

    CountingMediator() { ++made; }
    void Inject(Injector& in) { in(focus); }
    void OnRegister() override {
        View->calls.push_back("register " + std::to_string(++registrations));
        View->mediator = this;
    }
};

class MediationBinderTest : public ::testing::Test {
protected:
    // A singleton, so that the test and the injected mediators use the same signal; otherwise the
    // listener counts would belong to different objects.
    MediationBinderTest() { injection.Bind<FocusSignal>().ToSingleton(); }

    std::shared_ptr<FocusSignal> Focus() { return injection.GetInstance<FocusSignal>(); }

    InjectionBinder injection;
};

TEST_F(MediationBinderTest, MediatorsFollowTheirViewsLifetime) {
    MediationBinder mediation(injection);
    // The second To adds a mediator to the first instead of replacing it, and both registration
    // and removal follow this order.
    mediation.Bind<FacilityView>().To<FacilityMediator>().To<SecondMediator>();
    FacilityView view;

    mediation.RegisterView(view);
    mediation.RegisterView(view);  // a second registration adds nothing
    EXPECT_TRUE(mediation.IsRegistered(view));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"first:post-construct", "first:register",
                                                    "second:post-construct", "second:register"}));
    EXPECT_EQ(Focus()->ListenerCount(), 2u);
    Focus()->Dispatch(3);
    EXPECT_EQ(view.focused, 3);

    view.calls.clear();
    mediation.RemoveView(view);
    mediation.RemoveView(view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"first:remove", "second:remove"}));
    EXPECT_FALSE(mediation.IsRegistered(view));
    EXPECT_EQ(Focus()->ListenerCount(), 0u);
}

// A removed mediator goes back to a new one's state, letting go of what it was injected, and
// serves the next view of its type; Reserve makes a view's set before the view registers.
TEST_F(MediationBinderTest, RemovedMediatorsServeTheNextViewAsNewOnes) {
    MediationBinder mediation(injection);
    mediation.Bind<FacilityView>().To<CountingMediator>();
    CountingMediator::made = 0;
    // The pointer returned by Focus is itself counted in each of these readings, so only their
    // differences matter: +1 while a mediator holds the signal, +0 once it is removed.
    const long unused = Focus().use_count();
    // The view is a temporary that is gone after this statement; it serves to tell which type to
    // prepare for.
    mediation.Reserve(FacilityView{});
    EXPECT_EQ(CountingMediator::made, 1);

    FacilityView first;
    mediation.RegisterView(first);
    EXPECT_EQ(CountingMediator::made, 1);  // the one reserved
    EXPECT_EQ(Focus().use_count(), unused + 1);
    mediation.RemoveView(first);
    EXPECT_EQ(Focus().use_count(), unused);

    FacilityView second;
    mediation.RegisterView(second);
    // Same address, so the object was reused, while "register 1" for both views shows that its
    // registration count started again from 0.
    EXPECT_EQ(second.mediator, first.mediator);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"register 1"}));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"register 1"}));
    EXPECT_TRUE(mediation.IsRegistered(second));
    EXPECT_FALSE(mediation.IsRegistered(first));
}

TEST_F(MediationBinderTest, UnboundViewTypesGetNoMediator) {
    MediationBinder mediation(injection);
    mediation.Bind<FacilityView>().To<FacilityMediator>();
    OtherView other;
    mediation.RegisterView(other);
    EXPECT_FALSE(mediation.IsRegistered(other));

    mediation.Unbind<FacilityView>();
    FacilityView view;
    mediation.RegisterView(view);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(MediationBinderTest, BinderGoingAwayRemovesMediatorsFromLongerLivedSignals) {
    // The view and the signal both outlive the binder, so what its destruction did can still be
    // read from them.
    FacilityView view;
    {
        MediationBinder mediation(injection);
        mediation.Bind<FacilityView>().To<FacilityMediator>();
        mediation.RegisterView(view);
    }
    EXPECT_EQ(view.calls.back(), "first:remove");
    EXPECT_EQ(Focus()->ListenerCount(), 0u);
    Focus()->Dispatch(1);  // would call a destroyed mediator otherwise
    EXPECT_EQ(view.focused, -1);
}

}  // namespace
}  // namespace ioc
