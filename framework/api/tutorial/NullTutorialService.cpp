/*
 * Calls fall into two groups here. Listener calls go straight to one of three signals and log
 * nothing, while calls that would run or look up a tutorial log a warning and return a fixed
 * answer. Nothing in this code raises the signals.
 */
#include "framework/api/tutorial/NullTutorialService.h"

#include <utility>

#include "framework/api/NullDebug.h"

namespace framework::api::tutorial {

namespace {

// Fixes the class that the warning is logged for, so the methods below all report under the same
// type.
void Warn() {
    api::NullDebug::LogWarning<NullTutorialService>();
}

}  // namespace

ListenerId NullTutorialService::AddOnTutorialBeginEventListener(
    Listener<const std::string&> listener) {
    // The signal issues the id, so it must come back through the Remove method of this same event.
    return _onTutorialBeginEvent.AddListener(std::move(listener));
}

void NullTutorialService::RemoveOnTutorialBeginEventListener(ListenerId id) {
    _onTutorialBeginEvent.RemoveListener(id);
}

ListenerId NullTutorialService::AddOnTutorialCompleteEventListener(
    Listener<const std::string&> listener) {
    return _onTutorialCompleteEvent.AddListener(std::move(listener));
}

void NullTutorialService::RemoveOnTutorialCompleteEventListener(ListenerId id) {
    _onTutorialCompleteEvent.RemoveListener(id);
}

ListenerId NullTutorialService::AddOnTutorialAbortEventListener(
    Listener<const std::string&> listener) {
    return _onTutorialAbortEvent.AddListener(std::move(listener));
}

void NullTutorialService::RemoveOnTutorialAbortEventListener(ListenerId id) {
    _onTutorialAbortEvent.RemoveListener(id);
}

void NullTutorialService::InitializeTutorials() {
    Warn();
}

void NullTutorialService::TryStartTutorial(const std::string& /*tutorialId*/, bool /*addToQueue*/) {
    Warn();
}

bool NullTutorialService::IsRunningAny(const std::vector<std::string>& /*tutorialIds*/) {
    Warn();
    // False whatever the list holds, in line with IsRunning.
    return false;
}

bool NullTutorialService::IsTutorialDone(const std::string& /*tutorialId*/) {
    Warn();
    // A caller that waits for a tutorial to be done keeps waiting, since false is the answer for
    // any id.
    return false;
}

}  // namespace framework::api::tutorial
