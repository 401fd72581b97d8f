#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/api/tutorial/ITutorialUtilitiesService.h"
#include "ioc/Injector.h"
#include "ioc/View.h"

namespace engine::core {
class GameObject;
}

namespace framework::api::tutorial {

// A scene object that tutorial steps address: before its first frame the view registers with
// the tutorial utilities service, which finds it by its class, and a step may then show or
// hide its object.
class BaseTutorialUtilityView : public ioc::View {
public:
    std::shared_ptr<ITutorialUtilitiesService> TutorialUtilitiesService;

    void Inject(ioc::Injector& in) { in(TutorialUtilitiesService); }

    virtual void Activate();
    virtual void Deactivate();

protected:
    void Start() override;

private:
    engine::core::Ref<engine::core::GameObject> _current;
};

}  // namespace framework::api::tutorial
