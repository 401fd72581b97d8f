#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ioc/View.h"

namespace app::loading {

// The full-screen cover of the application's boot: a plain bar that jumps to each boot step,
// an animated bar that glides after it and slows as it comes close, the name of the current
// stage, and a fade once the boot is done, after which it destroys its object. Any of its
// parts may be missing; what they would show is then skipped. Its animations run on the
// unscaled clock, so a game started paused is not left behind it.
class LoadingScreenView final : public ioc::View {
public:
    // When false, the screen removes itself as soon as it registers.
    bool LoadOnStart = true;

    // Both bars from 0 to max(1, commandCount - 1), at 0; the screen fully opaque.
    void Initialize(int commandCount);
    // The plain bar and the stage texts jump to the value; the animated bar heads for it.
    void SetProgress(int value);
    // Fills both bars, shows the last stage, and fades out; then destroys the screen.
    void HideLoadingScreen();
    void DestroyLoadingScreen();
    // Writes a command's name into the current-command text, when debugging is on.
    void UpdateCurrentCommandText(const std::string& name);

    template <class V>
    void VisitFields(V& v) {
        v("LoadOnStart", LoadOnStart);
        v("_canvasGroup", _canvasGroup);
        v("_loadingProgress", _loadingProgress);
        v("_animateProgress", _animateProgress);
        v("_hideTime", _hideTime);
        v("_enableDebug", _enableDebug);
        v("_currentCommandText", _currentCommandText);
        v("_loadingStageText", _loadingStageText);
        v("_loadingStageNames", _loadingStageNames);
    }

    // The animated bar's speed, in value units per second, for a distance still to go: fast
    // when far, slower and slower as it comes close.
    static float AnimationSpeed(float distance);

protected:
    void OnDestroy() override;

private:
    engine::core::Routine AnimateProgress(float target);
    // The stage name (counting from 1) for a value of the plain bar's range.
    int StageFor(int value) const;
    void EmitTrace(const char* state, int value);

    engine::core::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::core::Ref<engine::ui::Slider> _loadingProgress;
    engine::core::Ref<engine::ui::Slider> _animateProgress;
    float _hideTime = 1.25f;
    bool _enableDebug = true;
    engine::core::Ref<engine::ui::Text> _currentCommandText;
    std::vector<engine::core::Ref<engine::ui::Text>> _loadingStageText;
    std::vector<std::string> _loadingStageNames;
    // The running bar animation; at most one at a time.
    engine::core::RoutineHandle _barAnimation;
    int _maxValue = 1;
    bool _shown = false;
    bool _hiding = false;
};

}  // namespace app::loading
