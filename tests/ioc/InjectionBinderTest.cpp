/*
 * Checks InjectionBinder by binding small local types, asking for instances and comparing
 * pointers, so that identity tells a shared singleton from a fresh object. A type names its needs
 * in Inject, the binder fills those pointers from its bindings, and PostConstruct runs afterwards.
 * Bindings marked CrossContext live in a BindingTable that several binders can share, while the
 * others stay with the binder that made them. The lifetime tests count living objects in
 * namespace-level integers and compare them with absolute numbers, so those counters have to be
 * back at zero when a test ends.
 */
#include "ioc/InjectionBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "ioc/TypeName.h"

namespace ioc {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// Kind tells which implementation a binding resolved to, since callers hold only the interface
// pointer. Being abstract, the interface also serves as a contract that cannot be constructed by
// itself.
struct ISaveService {
    virtual ~ISaveService() = default;
    virtual std::string Kind() const = 0;
};
struct NullSaveService : ISaveService {
    std::string Kind() const override { return "null"; }
};
struct LocalSaveService : ISaveService {
    std::string Kind() const override { return "local"; }
};

// Concrete and default constructible, so it can be bound without To. The tests bind it plain and
// under names, where each name is a separate key.
struct Counter {
    int value = 0;
};

// Declares its needs in Inject; PostConstruct sees them filled.
struct GameModel {
    std::shared_ptr<ISaveService> save;
    std::shared_ptr<Counter> namedCounter;
    // Not handed to the Injector in Inject, so the binder never learns of it and it stays null.
    std::shared_ptr<Counter> missing;
    std::string seenInPostConstruct;

    void Inject(Injector& in) {
        in(save);
        in(namedCounter, "money");
    }
    // Records what the fields held at the moment of the call: "nothing" would mean that
    // PostConstruct ran before save was filled.
    void PostConstruct() { seenInPostConstruct = save ? save->Kind() : "nothing"; }
};

// Declared ahead because the two types point at each other; a shared_ptr member accepts a type
// that is still incomplete.
struct Partner;
struct Owner {
    std::shared_ptr<Partner> partner;
    void Inject(Injector& in) { in(partner); }
};
struct Partner {
    std::shared_ptr<Owner> owner;
    void Inject(Injector& in) { in(owner); }
};

TEST(InjectionBinderTest, SelfImplementationAndSingletonScopes) {
    InjectionBinder binder;
    binder.Bind<Counter>();
    binder.Bind<ISaveService>().To<LocalSaveService>().ToSingleton();

    auto first = binder.GetInstance<Counter>();
    auto second = binder.GetInstance<Counter>();
    ASSERT_TRUE(first && second);
    // Without ToSingleton each request builds a new object. Both pointers are still held here, so
    // the second object cannot have reused the first one's address.
    EXPECT_NE(first, second);

    auto save = binder.GetInstance<ISaveService>();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Kind(), "local");
    EXPECT_EQ(save, binder.GetInstance<ISaveService>());
}

TEST(InjectionBinderTest, DeclaredFieldsAreFilledBeforePostConstruct) {
    InjectionBinder binder;
    binder.Bind<ISaveService>().To<NullSaveService>().ToSingleton();
    binder.Bind<Counter>("money").ToSingleton();
    binder.Bind<GameModel>();

    auto model = binder.GetInstance<GameModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->save, binder.GetInstance<ISaveService>());
    EXPECT_EQ(model->namedCounter, binder.GetInstance<Counter>("money"));
    EXPECT_EQ(binder.GetInstance<Counter>(), nullptr);  // the name is part of the key
    EXPECT_EQ(model->missing, nullptr);
    EXPECT_EQ(model->seenInPostConstruct, "null");

    // The binder did not create this object and does not own it, yet InjectInto runs the same two
    // steps on it: Inject first, then PostConstruct, which is why the string is "null" and not
    // "nothing".
    GameModel existing;
    binder.InjectInto(existing);
    EXPECT_EQ(existing.save, model->save);
    EXPECT_EQ(existing.seenInPostConstruct, "null");
}

// A field whose type nobody bound is nearly always a missing installer line: it is named once per
// binder with the class that wanted it, unless the class says the field may stay empty.
struct Needy {
    std::shared_ptr<Counter> counter;
    std::weak_ptr<ISaveService> save;
    std::shared_ptr<Counter> extra;
    // One field for each outcome: a missing named binding is reported with its name, a missing
    // binding behind a weak pointer is reported too, and a missing Optional one is passed over in
    // silence.
    void Inject(Injector& in) {
        in(counter, "ticks");
        in(save);
        in.Optional(extra, "extra");
    }
};

TEST(InjectionBinderTest, AnUnboundFieldIsNamedOnceWithTheClassThatNeedsIt) {
    LogCapture log;
    InjectionBinder binder;
    binder.Bind<Needy>();
    auto first = binder.GetInstance<Needy>();
    // Repeats the lookups that have just failed. Two instances with two reportable fields could
    // give four warnings; the list below has two, in the order of the calls in Inject.
    auto second = binder.GetInstance<Needy>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->counter, nullptr);
    std::vector<std::string> warnings;
    for (const LogCapture::Line& line : log.Lines()) {
        if (line.level == LogLevel::Warning) {
            warnings.push_back(line.text);
        }
    }
    const std::string needy = TypeName<Needy>();
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "InjectionBinder: " + TypeName<Counter>() + " (ticks) is not bound; " + needy +
                      " gets no instance of it",
                  "InjectionBinder: " + TypeName<ISaveService>() + " is not bound; " + needy +
                      " gets no instance of it"}));

    // Optional silences the report, not the lookup: once the name is bound, a newly made Needy
    // gets the instance.
    binder.Bind<Counter>("extra").ToSingleton();
    EXPECT_NE(binder.GetInstance<Needy>()->extra, nullptr);
}

TEST(InjectionBinderTest, ValuesAreHandedOutAsTheyAre) {
    InjectionBinder binder;
    auto shared = std::make_shared<LocalSaveService>();
    binder.Bind<ISaveService>().ToValue(shared);
    // Bound by reference, so the binder hands out a pointer that does not keep the object alive.
    // The caller must keep it alive for as long as such pointers are used.
    Counter owned;
    binder.Bind<Counter>().ToValue(owned);
    GameModel notInjected;
    binder.Bind<GameModel>().ToValue(notInjected);

    EXPECT_EQ(binder.GetInstance<ISaveService>(), shared);
    EXPECT_EQ(binder.GetInstance<Counter>().get(), &owned);
    EXPECT_EQ(binder.GetInstance<Counter>().use_count(), 0);  // borrowed, not owned
    // ISaveService is bound in this binder, so a null save shows that a value is not injected when
    // it is handed out.
    EXPECT_EQ(binder.GetInstance<GameModel>()->save, nullptr);
}

TEST(InjectionBinderTest, UnbindAndRebindLeaveOldSingletonsToTheirHolders) {
    InjectionBinder binder;
    LogCapture log;
    EXPECT_EQ(binder.GetInstance<ISaveService>(), nullptr);  // unbound: null, not a throw

    binder.Bind<ISaveService>().To<NullSaveService>().ToSingleton();
    // This pointer keeps the first singleton alive after Rebind has dropped the binding that made
    // it; only later lookups get the new implementation.
    auto held = binder.GetInstance<ISaveService>();
    binder.Rebind<ISaveService>().To<LocalSaveService>().ToSingleton();
    EXPECT_EQ(held->Kind(), "null");
    EXPECT_EQ(binder.GetInstance<ISaveService>()->Kind(), "local");

    binder.Unbind<ISaveService>();
    EXPECT_FALSE(binder.HasBinding<ISaveService>());
    EXPECT_EQ(binder.GetInstance<ISaveService>(), nullptr);
    // Nothing has been logged since the start of the test, so asking directly for an unbound type
    // is silent, unlike an injected field that finds no binding. Rebind and Unbind are silent as
    // well.
    EXPECT_TRUE(log.Lines().empty());

    // Binding over a binding replaces it but says so: Rebind is the way to mean it.
    binder.Bind<ISaveService>().To<NullSaveService>();
    binder.Bind<ISaveService>().To<LocalSaveService>();
    EXPECT_EQ(binder.GetInstance<ISaveService>()->Kind(), "local");
    // Only the second Bind is reported: the first came after Unbind, when there was nothing to
    // replace.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("ISaveService was bound already"));
}

TEST(InjectionBinderTest, AbstractContractWithoutImplementationResolvesToNull) {
    InjectionBinder binder;
    // With no To, the contract is its own implementation. An abstract class cannot be constructed,
    // so the binding exists but yields null.
    binder.Bind<ISaveService>().ToSingleton();
    EXPECT_TRUE(binder.HasBinding<ISaveService>());
    EXPECT_EQ(binder.GetInstance<ISaveService>(), nullptr);
}

TEST(InjectionBinderTest, CrossContextBindingsAreSharedLocalOnesAreNot) {
    auto shared = std::make_shared<BindingTable>();
    InjectionBinder app(shared);
    InjectionBinder game(shared);
    app.Bind<ISaveService>().To<NullSaveService>().ToSingleton().CrossContext();
    // A singleton, but not CrossContext: the scope of the instance and the reach of the binding
    // are separate choices, so game finds no Counter.
    app.Bind<Counter>().ToSingleton();

    ASSERT_TRUE(game.GetInstance<ISaveService>());
    EXPECT_EQ(game.GetInstance<ISaveService>(), app.GetInstance<ISaveService>());
    EXPECT_EQ(game.GetInstance<Counter>(), nullptr);

    // A local binding shadows the shared one for its own binder only.
    game.Bind<ISaveService>().To<LocalSaveService>().ToSingleton();
    EXPECT_EQ(game.GetInstance<ISaveService>()->Kind(), "local");
    EXPECT_EQ(app.GetInstance<ISaveService>()->Kind(), "null");

    // Rebinding cross-context from another binder replaces the shared binding for everyone.
    game.Rebind<ISaveService>().To<LocalSaveService>().ToSingleton().CrossContext();
    EXPECT_EQ(app.GetInstance<ISaveService>()->Kind(), "local");
    EXPECT_EQ(app.GetInstance<ISaveService>(), game.GetInstance<ISaveService>());
    // Unbind reaches the shared table from either binder. That game then finds nothing also shows
    // that its earlier local binding went away with its own Rebind and does not come back to
    // light.
    app.Unbind<ISaveService>();
    EXPECT_EQ(game.GetInstance<ISaveService>(), nullptr);
}

TEST(InjectionBinderTest, SingletonsThatNeedEachOtherResolve) {
    InjectionBinder binder;
    binder.Bind<Owner>().ToSingleton();
    binder.Bind<Partner>().ToSingleton();
    // Making Owner asks for Partner, which asks for Owner again before the first request has
    // finished. That inner request must get the Owner already under construction, so a singleton
    // has to be known to the binder before its fields are filled; otherwise the two would create
    // each other without end.
    auto owner = binder.GetInstance<Owner>();
    ASSERT_TRUE(owner && owner->partner);
    EXPECT_EQ(owner->partner->owner, owner);
    EXPECT_EQ(binder.GetInstance<Partner>(), owner->partner);
    // The cycle keeps both alive; break it so the test leaks nothing.
    owner->partner->owner.reset();
}

// One service behind two of its interfaces, as the SDK's service is.
struct IStarter {
    virtual ~IStarter() = default;
    virtual int Starts() const = 0;
};
struct ITracker {
    virtual ~ITracker() = default;
    virtual int Tracks() const = 0;
};
// The two bases are separate subobjects, so an IStarter pointer and an ITracker pointer to one
// object hold different addresses. They have to be cast back to this type before they can be
// compared.
struct BothService : IStarter, ITracker {
    int Starts() const override { return 1; }
    int Tracks() const override { return 2; }
    int postConstructs = 0;
    void PostConstruct() { ++postConstructs; }
};

TEST(InjectionBinderTest, ContractsBoundToOneSingletonShareItsInstanceAcrossContexts) {
    InjectionBinder app;
    app.Bind<BothService>().ToSingleton().CrossContext();
    // ToBinding forwards to the binding of BothService instead of making an instance for this
    // contract.
    app.Bind<IStarter>().ToBinding<BothService>().CrossContext();
    app.Bind<ITracker>().ToBinding<BothService>().CrossContext();
    InjectionBinder game(app.CrossContextTable());
    std::shared_ptr<ITracker> tracker = game.GetInstance<ITracker>();
    std::shared_ptr<IStarter> starter = app.GetInstance<IStarter>();
    ASSERT_TRUE(tracker && starter);
    EXPECT_EQ(dynamic_cast<BothService*>(tracker.get()), dynamic_cast<BothService*>(starter.get()));
    EXPECT_EQ(tracker->Tracks(), 2);
    EXPECT_EQ(starter->Starts(), 1);
    // Three contracts and two binders have asked by now, and the count is still 1: one object was
    // made and it was set up once.
    EXPECT_EQ(app.GetInstance<BothService>()->postConstructs, 1);
}

}  // namespace
}  // namespace ioc

namespace ioc {
namespace {

// Two singletons that inject each other, as models and services of one package do.
struct Left;
struct Right;
int leftAlive = 0;
int rightAlive = 0;
struct Left {
    Left() { ++leftAlive; }
    ~Left() { --leftAlive; }
    std::shared_ptr<Right> right;
    void Inject(Injector& in) { in(right); }
};
struct Right {
    Right() { ++rightAlive; }
    ~Right() { --rightAlive; }
    std::shared_ptr<Left> left;
    void Inject(Injector& in) { in(left); }
};

TEST(InjectionBinderLifetimeTest, SingletonsThatInjectEachOtherGoWithTheirBinder) {
    // Declared outside the block so that it outlives the binder. Right is then held by its binding
    // and by the field of Left, so the binder must clear that field as well; otherwise kept would
    // hold Right alive and rightAlive would stay at 1.
    std::shared_ptr<Left> kept;
    {
        InjectionBinder binder;
        binder.Bind<Left>().ToSingleton();
        binder.Bind<Right>().ToSingleton();
        ASSERT_EQ(binder.GetInstance<Left>()->right->left, binder.GetInstance<Left>());
        kept = binder.GetInstance<Left>();
    }
    // The cycle is broken: what nobody else holds is gone; what is held stays, released.
    EXPECT_EQ(rightAlive, 0);
    EXPECT_EQ(leftAlive, 1);
    EXPECT_EQ(kept->right, nullptr);
    kept.reset();
    EXPECT_EQ(leftAlive, 0);
}

// A back reference injected weakly: a pair whose binding is replaced goes as soon as nobody
// else holds it, while its binder lives on.
int frontAlive = 0;
struct Back;
struct Front {
    Front() { ++frontAlive; }
    ~Front() { --frontAlive; }
    std::shared_ptr<Back> back;
    void Inject(Injector& in) { in(back); }
};
struct Back {
    // Weak, so strong pointers run only from Front to Back and the pair forms no cycle.
    std::weak_ptr<Front> front;
    void Inject(Injector& in) { in(front); }
};

TEST(InjectionBinderLifetimeTest, AWeakBackReferenceLetsAReplacedPairGo) {
    InjectionBinder binder;
    binder.Bind<Front>().ToSingleton();
    binder.Bind<Back>().ToSingleton();
    // Weak as well, so watching the old Back does not prolong its life; first is confined to the
    // block for the same reason.
    std::weak_ptr<Back> back;
    {
        auto first = binder.GetInstance<Front>();
        back = first->back;
        EXPECT_EQ(first->back->front.lock(), first);
    }
    // Dropping the old Front releases its pointer to Back, but the binding of Back still holds
    // that object until the next line. Rebinding creates nothing by itself, so frontAlive is 0
    // until the next GetInstance.
    binder.Rebind<Front>().ToSingleton();
    binder.Rebind<Back>().ToSingleton();
    EXPECT_TRUE(back.expired());
    EXPECT_EQ(frontAlive, 0);
    auto second = binder.GetInstance<Front>();
    EXPECT_EQ(second->back->front.lock(), second);
}

}  // namespace
}  // namespace ioc
