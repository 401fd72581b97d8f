#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/cheats/CheatCallback.h"
#include "framework/cheats/CheatMethodReference.h"
#include "framework/cheats/CheatValue.h"
#include "framework/cheats/views/CheatViewBase.h"

namespace engine::core {
class GameObject;
}

namespace framework::cheats::views {

// The row one cheat method gets in its group: it shows the method's name, invokes the method
// and keeps itself up to date through the method's dependencies (its Listener dependencies are
// handed the row's refresh callback while the row exists).
class CheatEntryView : public CheatViewBase {
public:
    using CheatViewBase::Initialize;

    virtual void Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                            CheatViewBuilder& viewBuilder);
    virtual void Refresh() = 0;

    const std::shared_ptr<CheatMethodReference>& CheatReference() const { return _cheatReference; }
    // What a person taps to run this entry: its button, or the row itself.
    virtual engine::core::GameObject& TapTarget();

    template <class V>
    void VisitFields(V& v) {
        CheatViewBase::VisitFields(v);
        v("_cheatNameText", _cheatNameText);
    }

protected:
    void OnDestroy() override;
    // Runs the cheat because the player asked for it: traced as "cheat-run", then executed.
    CheatValue Run(const std::vector<CheatValue>& values = {});
    void SetName(const std::string& name);

    engine::core::Ref<engine::ui::Text> _cheatNameText;
    std::shared_ptr<CheatMethodReference> _cheatReference;
    CheatCallback _refreshCallback;

private:
    // Hands the refresh callback to every Listener dependency, subscribing or not.
    void Listen(bool subscribe);
};

}  // namespace framework::cheats::views
