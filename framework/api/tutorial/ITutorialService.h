/*
 * Callers start tutorials here, ask about their progress and follow their begin, complete and
 * abort events. Each Add method returns a ListenerId that the Remove method of the same event
 * takes back, so a subscriber has to keep the id for as long as it listens.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/api/Listener.h"

namespace framework::api::tutorial {

// Runs named tutorials one at a time, with a queue of those waiting.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    // Listeners receive the tutorial id.
    virtual ListenerId AddOnTutorialBeginEventListener(Listener<const std::string&> listener) = 0;
    virtual void RemoveOnTutorialBeginEventListener(ListenerId id) = 0;
    virtual ListenerId AddOnTutorialCompleteEventListener(
        Listener<const std::string&> listener) = 0;
    virtual void RemoveOnTutorialCompleteEventListener(ListenerId id) = 0;
    virtual ListenerId AddOnTutorialAbortEventListener(Listener<const std::string&> listener) = 0;
    virtual void RemoveOnTutorialAbortEventListener(ListenerId id) = 0;
    virtual void InitializeTutorials() = 0;
    virtual std::string CurrentTutorialId() const = 0;
    virtual bool IsRunning() const = 0;
    virtual int TutorialQueueLength() const = 0;
    // Returns no result, so a caller that needs to know whether the tutorial began can ask
    // CurrentTutorialId or listen for the begin event.
    virtual void TryStartTutorial(const std::string& tutorialId, bool addToQueue) = 0;
    virtual bool IsRunningAny(const std::vector<std::string>& tutorialIds) = 0;
    virtual bool IsTutorialDone(const std::string& tutorialId) = 0;
};

}  // namespace framework::api::tutorial
