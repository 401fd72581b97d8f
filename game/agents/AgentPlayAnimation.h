#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ioc/View.h"

namespace game::agents {

class AgentView;

// Starts the agent beside it in one animator state, for a character that shows a fixed
// performance.
class AgentPlayAnimation final : public ioc::View {
public:
    std::string animationName;

    template <class V>
    void VisitFields(V& v) {
        v("animationName", animationName);
    }

protected:
    void Start() override;

private:
    engine::core::Ref<AgentView> _agentView;
};

}  // namespace game::agents
