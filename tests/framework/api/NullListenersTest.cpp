// Do-nothing classes keep the listeners they are given, silently, until they are removed, and
// never call them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/api/addressables/NullAddressablesService.h"
#include "framework/api/advertising/NullAdvertisingAdapter.h"
#include "framework/api/advertising/NullAdvertisingService.h"
#include "framework/api/cheats/NullCheatService.h"
#include "framework/api/consent/NullUserConsent.h"
#include "framework/api/firebase/NullUtilitiesCallback.h"
#include "framework/api/localization/NullLanguageService.h"
#include "framework/api/notifications/NullNotificationManager.h"
#include "framework/api/offline/NullOfflineRewardService.h"
#include "framework/api/providers/NullEventsProvider.h"
#include "framework/api/tutorial/NullTutorialService.h"

namespace framework::api {
namespace {

// Adds a listener made from any callable, answers its id; removes by id.
struct Event {
    // Shown in a failure's trace, as one loop checks the events of every service.
    std::string name;
    // Hides the listener's real argument types, so that events with different signatures fit in
    // one list and one loop can test them.
    std::function<ListenerId(std::function<void()>)> add;
    std::function<void(ListenerId)> remove;
};

// An event of a service whose listeners take Args: the test's callable ignores them.
template <class... Args, class Service, class AddFn, class RemoveFn>
Event Of(std::string name, Service& service, AddFn add, RemoveFn remove) {
    // The service is captured by reference and must outlive the Event; the member function
    // pointers are copied.
    return {std::move(name),
            [&service, add](std::function<void()> listener) {
                // The wrapper has the signature the service expects and drops the arguments. It
                // holds its own copy of the callable, so whatever that callable captured lives as
                // long as the service keeps the wrapper.
                return (service.*add)([listener](Args...) { listener(); });
            },
            [&service, remove](ListenerId id) { (service.*remove)(id); }};
}

// The advertising service and its adapter have the same eight events under the same method names,
// so one template serves both; name tells them apart in a trace.
template <class Ads>
void AddAdvertisingEvents(std::vector<Event>& events, Ads& ads, const std::string& name) {
    using advertising::AdTypeEnum;
    using Parameters = typename Ads::Parameters;
    // The argument types are written out because they cannot be deduced from the member pointers;
    // Of<> stands for an event without arguments.
    events.push_back(Of<const Parameters&>(name + ".OnRewardParameters", ads,
                                           &Ads::AddOnRewardParametersListener,
                                           &Ads::RemoveOnRewardParametersListener));
    events.push_back(Of<AdTypeEnum>(name + ".OnAdDisplayed", ads, &Ads::AddOnAdDisplayedListener,
                                    &Ads::RemoveOnAdDisplayedListener));
    events.push_back(Of<>(name + ".OnBannerDisplayed", ads, &Ads::AddOnBannerDisplayedListener,
                          &Ads::RemoveOnBannerDisplayedListener));
    events.push_back(Of<AdTypeEnum, bool>(name + ".OnFullscreenAdClosed", ads,
                                          &Ads::AddOnFullscreenAdClosedListener,
                                          &Ads::RemoveOnFullscreenAdClosedListener));
    events.push_back(Of<>(name + ".OnBannerRemoved", ads, &Ads::AddOnBannerRemovedListener,
                          &Ads::RemoveOnBannerRemovedListener));
    events.push_back(Of<>(name + ".OnBannerFailedToDisplay", ads,
                          &Ads::AddOnBannerFailedToDisplayListener,
                          &Ads::RemoveOnBannerFailedToDisplayListener));
    events.push_back(Of<bool>(name + ".OnInterstitialStatusChanged", ads,
                              &Ads::AddOnInterstitialStatusChangedListener,
                              &Ads::RemoveOnInterstitialStatusChangedListener));
    events.push_back(Of<bool>(name + ".OnRewardedVideoStatusChanged", ads,
                              &Ads::AddOnRewardedVideoStatusChangedListener,
                              &Ads::RemoveOnRewardedVideoStatusChangedListener));
}

TEST(NullListenersTest, ListenersAreKeptUntilRemovedAndNeverCalled) {
    using notifications::INotificationManager;
    // The services come before the list of events, whose functions refer to them, so they are
    // destroyed after it.
    advertising::NullAdvertisingService adsService;
    advertising::NullAdvertisingAdapter adsAdapter;
    firebase::NullUtilitiesCallback firebase;
    consent::NullUserConsent consent;
    localization::NullLanguageService language;
    offline::NullOfflineRewardService offline;
    notifications::NullNotificationManager notifications;
    tutorial::NullTutorialService tutorials;
    providers::NullEventsProvider appEvents;
    cheats::NullCheatService cheats;
    addressables::NullAddressablesService addressables;

    std::vector<Event> events;
    AddAdvertisingEvents(events, adsService, "NullAdvertisingService");
    AddAdvertisingEvents(events, adsAdapter, "NullAdvertisingAdapter");
    using F = firebase::NullUtilitiesCallback;
    events.push_back(Of<>("OnFirebaseInitialized", firebase, &F::AddOnFirebaseInitializedListener,
                          &F::RemoveOnFirebaseInitializedListener));
    using C = consent::NullUserConsent;
    events.push_back(Of<>("OnConsentLawAccepted", consent, &C::AddOnConsentLawAcceptedListener,
                          &C::RemoveOnConsentLawAcceptedListener));
    using L = localization::NullLanguageService;
    // The type has to match the listener's signature, here a string passed by const reference.
    events.push_back(Of<const std::string&>("OnLanguageChanged", language,
                                            &L::AddOnLanguageChangedListener,
                                            &L::RemoveOnLanguageChangedListener));
    using O = offline::NullOfflineRewardService;
    events.push_back(Of<>("OnBackFromOfflineEvent", offline, &O::AddOnBackFromOfflineEventListener,
                          &O::RemoveOnBackFromOfflineEventListener));
    events.push_back(Of<>("OnRewardCollectedEvent", offline, &O::AddOnRewardCollectedEventListener,
                          &O::RemoveOnRewardCollectedEventListener));
    using N = notifications::NullNotificationManager;
    using Notification = INotificationManager::NotificationPtr;
    events.push_back(Of<Notification>("NotificationDelivered", notifications,
                                      &N::AddNotificationDeliveredListener,
                                      &N::RemoveNotificationDeliveredListener));
    events.push_back(Of<Notification>("NotificationExpired", notifications,
                                      &N::AddNotificationExpiredListener,
                                      &N::RemoveNotificationExpiredListener));
    // Unlike the two notification events above, this one hands its listeners nothing.
    events.push_back(Of<>("OnApplicationLostFocus", notifications,
                          &N::AddOnApplicationLostFocusListener,
                          &N::RemoveOnApplicationLostFocusListener));
    using T = tutorial::NullTutorialService;
    events.push_back(Of<const std::string&>("OnTutorialBeginEvent", tutorials,
                                            &T::AddOnTutorialBeginEventListener,
                                            &T::RemoveOnTutorialBeginEventListener));
    events.push_back(Of<const std::string&>("OnTutorialCompleteEvent", tutorials,
                                            &T::AddOnTutorialCompleteEventListener,
                                            &T::RemoveOnTutorialCompleteEventListener));
    events.push_back(Of<const std::string&>("OnTutorialAbortEvent", tutorials,
                                            &T::AddOnTutorialAbortEventListener,
                                            &T::RemoveOnTutorialAbortEventListener));
    using P = providers::NullEventsProvider;
    // Focus and pause each pass a bool to the listener, while quit below passes nothing.
    events.push_back(Of<bool>("ApplicationFocusEvent", appEvents,
                              &P::AddApplicationFocusEventListener,
                              &P::RemoveApplicationFocusEventListener));
    events.push_back(Of<bool>("ApplicationPauseEvent", appEvents,
                              &P::AddApplicationPauseEventListener,
                              &P::RemoveApplicationPauseEventListener));
    events.push_back(Of<>("ApplicationQuitEvent", appEvents, &P::AddApplicationQuitEventListener,
                          &P::RemoveApplicationQuitEventListener));
    using S = cheats::NullCheatService;
    events.push_back(Of<>("OnShowOnStartChanged", cheats, &S::AddOnShowOnStartChangedListener,
                          &S::RemoveOnShowOnStartChangedListener));
    using A = addressables::NullAddressablesService;
    events.push_back(Of<const A::AssetPtr&>("OnAssetUnloaded", addressables,
                                            &A::AddOnAssetUnloadedListener,
                                            &A::RemoveOnAssetUnloadedListener));
    // Eight events for each of the two advertising classes and 16 from the others. The count
    // catches an entry lost from the list, and has to grow with each event added.
    ASSERT_EQ(events.size(), 32u);

    // Every event goes through the same steps: add two listeners, remove the first, remove it
    // again, then remove the second.
    for (const Event& event : events) {
        SCOPED_TRACE(event.name);
        // A new capture for each event, so a line in the log is blamed on the event that wrote it.
        engine::core::LogCapture capture;
        // The token's use count shows whether the service still holds each listener.
        auto first = std::make_shared<int>(0);
        // A token for each listener shows which of the two was released, not just that one was.
        auto second = std::make_shared<int>(0);
        int calls = 0;
        // The temporary callables are gone when the statement ends, so the count of 2 below is
        // this test's pointer plus the one copy the service stores.
        const ListenerId a = event.add([first, &calls] { ++calls; });
        const ListenerId b = event.add([second, &calls] { ++calls; });
        // Ids must differ within an event, or removing one listener could take the other with it.
        EXPECT_NE(a, b);
        EXPECT_EQ(first.use_count(), 2);
        EXPECT_EQ(second.use_count(), 2);

        event.remove(a);
        // Back to the test's own pointer: the service released the stored callable and did not
        // merely mark it as removed.
        EXPECT_EQ(first.use_count(), 1);
        // The other listener is untouched.
        EXPECT_EQ(second.use_count(), 2);
        event.remove(a);  // an id already removed does nothing
        // A repeated removal must not fall on the listener that is still there.
        EXPECT_EQ(second.use_count(), 2);
        event.remove(b);
        EXPECT_EQ(second.use_count(), 1);

        // The callables count through a reference, so a call made while adding or removing would
        // show here.
        EXPECT_EQ(calls, 0);
        // Checked last, so that adding, removing and the repeated removal are all covered by the
        // silence.
        EXPECT_TRUE(capture.Lines().empty());
    }
}

}  // namespace
}  // namespace framework::api
