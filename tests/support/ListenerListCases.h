#pragma once

// The cases every listener list of ours passes: the engine's events, the sinks their owners
// hand out, and the IoC signals. A test binary runs them over one list type through an
// adapter of this shape, all over lists of void(int) listeners:
//
//   struct Adapter {
//       using List = ...;
//       static engine::core::ListenerId Add(List&, std::function<void(int)>);
//       static engine::core::ListenerId AddOnce(List&, std::function<void(int)>);
//       static engine::core::ListenerId AddMethod(List&, Recorder*, void (Recorder::*)(int));
//       static void Remove(List&, engine::core::ListenerId);
//       static void RemoveMethod(List&, Recorder*, void (Recorder::*)(int));
//       static void RemoveAll(List&);
//       static size_t Count(const List&);
//       static void Raise(List&, int);
//   };
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(EventListeners, ListenerListCases, EventAdapter);

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"

namespace depot::testing {

// Listens through member functions, as mediators do, and writes what it heard to a journal.
struct Recorder {
    std::vector<std::string>* journal;
    std::string name;

    void OnValue(int value) { journal->push_back(name + std::to_string(value)); }
    void OnOther(int value) { journal->push_back(name + "-other" + std::to_string(value)); }
};

template <class Adapter>
class ListenerListCases : public ::testing::Test {
protected:
    using A = Adapter;
    using Id = engine::core::ListenerId;

    // A listener that writes its name and the value it heard.
    std::function<void(int)> Writes(std::string name) {
        return [this, name](int value) { journal.push_back(name + std::to_string(value)); };
    }
    // A listener that keeps the token alive for as long as the list stores it.
    static std::function<void(int)> Holds(const std::shared_ptr<int>& token) {
        return [token](int) {};
    }

    typename Adapter::List list;
    std::vector<std::string> journal;
};

TYPED_TEST_SUITE_P(ListenerListCases);

TYPED_TEST_P(ListenerListCases, ListenersRunInTheOrderTheyWereAdded) {
    using A = typename TestFixture::A;
    A::Add(this->list, this->Writes("a"));
    A::Add(this->list, this->Writes("b"));
    A::Add(this->list, this->Writes("c"));
    A::Raise(this->list, 7);
    A::Raise(this->list, 8);
    EXPECT_EQ(this->journal, (std::vector<std::string>{"a7", "b7", "c7", "a8", "b8", "c8"}));
    EXPECT_EQ(A::Count(this->list), 3u);
}

TYPED_TEST_P(ListenerListCases, ChangesDuringADispatchFollowTheListAsItStarted) {
    using A = typename TestFixture::A;
    using Id = typename TestFixture::Id;
    auto& list = this->list;
    auto& journal = this->journal;
    Id self = Id::None;
    Id later = Id::None;
    self = A::Add(list, [&](int value) {
        journal.push_back("self" + std::to_string(value));
        A::Remove(list, self);
    });
    A::Add(list, [&](int value) {
        journal.push_back("remover" + std::to_string(value));
        if (value == 1) {
            A::Remove(list, later);
            A::Add(list, this->Writes("added"));  // waits for the next dispatch
        }
    });
    later = A::Add(list, this->Writes("later"));

    A::Raise(list, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"self1", "remover1"}));
    EXPECT_EQ(A::Count(list), 2u);

    journal.clear();
    A::Raise(list, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"remover2", "added2"}));
}

TYPED_TEST_P(ListenerListCases, RemovingEveryListenerDuringADispatchSkipsTheRest) {
    using A = typename TestFixture::A;
    auto& list = this->list;
    A::Add(list, this->Writes("first"));
    A::Add(list, [&](int) { A::RemoveAll(list); });
    A::Add(list, this->Writes("skipped"));
    A::Raise(list, 1);
    EXPECT_EQ(A::Count(list), 0u);
    A::Add(list, this->Writes("new"));
    A::Raise(list, 2);
    EXPECT_EQ(this->journal, (std::vector<std::string>{"first1", "new2"}));
}

TYPED_TEST_P(ListenerListCases, ARecursiveDispatchSeesRemovalsOfTheInnerOne) {
    using A = typename TestFixture::A;
    using Id = typename TestFixture::Id;
    auto& list = this->list;
    auto& journal = this->journal;
    Id last = Id::None;
    A::Add(list, [&](int depth) {
        journal.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            A::Raise(list, 1);
        }
    });
    A::Add(list, [&](int depth) {
        journal.push_back("middle" + std::to_string(depth));
        if (depth == 1) {
            A::Remove(list, last);
        }
    });
    last = A::Add(list, this->Writes("last"));

    A::Raise(list, 0);
    // The inner dispatch removed "last" before the outer one reached it.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer0", "outer1", "middle1", "middle0"}));
    EXPECT_EQ(A::Count(list), 2u);
}

// A listener removed during a dispatch stays stored (it may be the one running) until the
// outermost dispatch ends; then the list lets it go, and what it holds with it.
TYPED_TEST_P(ListenerListCases, RemovedListenersAreReleasedWhenTheOutermostDispatchEnds) {
    using A = typename TestFixture::A;
    using Id = typename TestFixture::Id;
    auto& list = this->list;
    auto token = std::make_shared<int>(0);
    Id holder = A::Add(list, this->Holds(token));
    long heldAfterInner = 0;
    A::Add(list, [&](int depth) {
        if (depth == 0) {
            A::Raise(list, 1);
            heldAfterInner = token.use_count();
        } else {
            A::Remove(list, holder);
        }
    });
    A::Raise(list, 0);
    EXPECT_EQ(heldAfterInner, 2);  // the inner dispatch ended, the outer one had not
    EXPECT_EQ(token.use_count(), 1);

    // Outside a dispatch a removal takes effect at once.
    holder = A::Add(list, this->Holds(token));
    A::Remove(list, holder);
    EXPECT_EQ(token.use_count(), 1);
}

TYPED_TEST_P(ListenerListCases, AThrowingListenerLeavesTheListUsable) {
    using A = typename TestFixture::A;
    using Id = typename TestFixture::Id;
    auto& list = this->list;
    auto token = std::make_shared<int>(0);
    const Id holder = A::Add(list, this->Holds(token));
    A::Add(list, [&](int depth) {
        if (depth == 0) {
            A::Raise(list, 1);
        }
    });
    Id thrower = Id::None;
    thrower = A::Add(list, [&](int depth) {
        if (depth == 1) {  // out of the inner dispatch, then the outer one
            A::Remove(list, holder);
            A::Remove(list, thrower);
            throw std::runtime_error("broken");
        }
    });
    A::Add(list, this->Writes("after"));

    EXPECT_THROW(A::Raise(list, 0), std::runtime_error);
    // Both dispatches ended: the removals were compacted.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(A::Count(list), 2u);

    // No dispatch is left running: removals take effect at once, and dispatches go on.
    for (int i = 0; i < 3; ++i) {
        A::Remove(list, A::Add(list, this->Holds(token)));
        EXPECT_EQ(token.use_count(), 1);
    }
    A::Raise(list, 5);
    EXPECT_EQ(this->journal, (std::vector<std::string>{"after5"}));
}

TYPED_TEST_P(ListenerListCases, AOnceListenerRunsOnceEvenWhenItRaisesAgain) {
    using A = typename TestFixture::A;
    auto& list = this->list;
    auto& journal = this->journal;
    A::AddOnce(list, [&](int value) {
        journal.push_back("once" + std::to_string(value));
        A::Raise(list, value + 1);
    });
    A::Add(list, this->Writes("always"));
    A::Raise(list, 1);
    A::Raise(list, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"once1", "always2", "always1", "always5"}));
    EXPECT_EQ(A::Count(list), 1u);

    // A once listener that throws is gone as well.
    A::AddOnce(list, [](int) { throw std::runtime_error("broken"); });
    EXPECT_THROW(A::Raise(list, 6), std::runtime_error);
    EXPECT_EQ(A::Count(list), 1u);
}

TYPED_TEST_P(ListenerListCases, AnObjectAndMethodPairIsItsOwnIdentity) {
    using A = typename TestFixture::A;
    auto& list = this->list;
    Recorder a{&this->journal, "a"};
    Recorder b{&this->journal, "b"};
    const auto first = A::AddMethod(list, &a, &Recorder::OnValue);
    EXPECT_EQ(A::AddMethod(list, &a, &Recorder::OnValue), first);  // the same pair: one listener
    A::AddMethod(list, &a, &Recorder::OnOther);
    A::AddMethod(list, &b, &Recorder::OnValue);
    EXPECT_EQ(A::Count(list), 3u);

    A::RemoveMethod(list, &a, &Recorder::OnValue);  // neither a's other method nor b's
    A::Raise(list, 7);
    EXPECT_EQ(this->journal, (std::vector<std::string>{"a-other7", "b7"}));

    // Once removed, the pair may be added again, at the end of the list.
    A::AddMethod(list, &a, &Recorder::OnValue);
    this->journal.clear();
    A::Raise(list, 8);
    EXPECT_EQ(this->journal, (std::vector<std::string>{"a-other8", "b8", "a8"}));
}

TYPED_TEST_P(ListenerListCases, RemovingWhatIsNotThereDoesNothing) {
    using A = typename TestFixture::A;
    using Id = typename TestFixture::Id;
    auto& list = this->list;
    Recorder stranger{&this->journal, "stranger"};
    const Id gone = A::Add(list, this->Writes("gone"));
    A::Add(list, this->Writes("kept"));
    A::Remove(list, gone);
    A::Remove(list, gone);
    A::Remove(list, Id::None);
    A::Remove(list, static_cast<Id>(12345));
    A::RemoveMethod(list, &stranger, &Recorder::OnValue);
    A::Raise(list, 1);
    EXPECT_EQ(this->journal, (std::vector<std::string>{"kept1"}));
    EXPECT_EQ(A::Count(list), 1u);
}

REGISTER_TYPED_TEST_SUITE_P(ListenerListCases, ListenersRunInTheOrderTheyWereAdded,
                            ChangesDuringADispatchFollowTheListAsItStarted,
                            RemovingEveryListenerDuringADispatchSkipsTheRest,
                            ARecursiveDispatchSeesRemovalsOfTheInnerOne,
                            RemovedListenersAreReleasedWhenTheOutermostDispatchEnds,
                            AThrowingListenerLeavesTheListUsable,
                            AOnceListenerRunsOnceEvenWhenItRaisesAgain,
                            AnObjectAndMethodPairIsItsOwnIdentity,
                            RemovingWhatIsNotThereDoesNothing);

}  // namespace depot::testing
