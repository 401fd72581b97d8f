/*
 * Satisfies the tutorial contract without running anything, so code that depends on it needs no
 * null checks. Subscriptions are real and live in three signals, while the state queries are
 * constants that no call can change.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/api/tutorial/ITutorialService.h"
#include "ioc/Signal.h"

namespace framework::api::tutorial {

// No tutorials: starting and asking warn, the state reads idle without a warning, and
// listeners are kept but never called.
class NullTutorialService final : public ITutorialService {
public:
    ListenerId AddOnTutorialBeginEventListener(Listener<const std::string&> listener) override;
    void RemoveOnTutorialBeginEventListener(ListenerId id) override;
    ListenerId AddOnTutorialCompleteEventListener(Listener<const std::string&> listener) override;
    void RemoveOnTutorialCompleteEventListener(ListenerId id) override;
    ListenerId AddOnTutorialAbortEventListener(Listener<const std::string&> listener) override;
    void RemoveOnTutorialAbortEventListener(ListenerId id) override;
    void InitializeTutorials() override;
    // The three const state queries are answered inline and unlogged, so they can be polled every
    // frame without flooding the log.
    std::string CurrentTutorialId() const override { return ""; }
    bool IsRunning() const override { return false; }
    int TutorialQueueLength() const override { return 0; }
    void TryStartTutorial(const std::string& tutorialId, bool addToQueue) override;
    bool IsRunningAny(const std::vector<std::string>& tutorialIds) override;
    bool IsTutorialDone(const std::string& tutorialId) override;

private:
    // One signal per event keeps the subscriptions apart: removing a begin listener leaves the
    // complete and abort listeners as they were.
    ioc::Signal<const std::string&> _onTutorialBeginEvent;
    ioc::Signal<const std::string&> _onTutorialCompleteEvent;
    ioc::Signal<const std::string&> _onTutorialAbortEvent;
};

}  // namespace framework::api::tutorial
