#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/api/tutorial/ITutorialService.h"
#include "framework/tutorial/TutorialAction.h"
#include "ioc/Injector.h"

namespace framework::tutorial {

// Asks the tutorial service to start the named tutorial, or to queue it behind the running one
// with addToQueue; whether it runs is the service's to say, so the action always succeeds.
class StartTutorialAction final : public TutorialAction {
public:
    StartTutorialAction(std::string tutorialId, bool addToQueue)
        : _tutorialId(std::move(tutorialId)), _addToQueue(addToQueue) {}

    std::shared_ptr<api::tutorial::ITutorialService> TutorialService;

    void Inject(ioc::Injector& in) { in(TutorialService); }

    bool Execute() override {
        TutorialService->TryStartTutorial(_tutorialId, _addToQueue);
        return true;
    }

private:
    std::string _tutorialId;
    bool _addToQueue;
};

}  // namespace framework::tutorial
