#include "app/LoadNextSceneCommand.h"

#include "engine/core/Log.h"

namespace app {

void LoadNextSceneCommand::Execute() {
    Retain();
    const int next = SceneManager ? SceneManager->GetActiveSceneBuildIndex() + 1 : 0;
    if (!SceneManager || next <= 0 || next >= SceneManager->SceneCount()) {
        engine::core::Log::Info("[App Context] Next scene doesn't exist");
        Release();
        return;
    }
    std::shared_ptr<engine::core::SceneLoadOperation> load = SceneManager->LoadSceneAsync(next);
    if (!load) {
        Release();
        return;
    }
    // The command belongs to the boot run, which outlives the load: the run holds it until
    // it releases.
    load->OnCompleted([this] { Release(); });
}

}  // namespace app
