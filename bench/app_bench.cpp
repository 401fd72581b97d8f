// The cost of building a context from installers and of running its boot chain.

#include <benchmark/benchmark.h>

#include "app/InstallerContext.h"
#include "app/InstallerContextView.h"
#include "engine/core/Runtime.h"
#include "ioc/Installer.h"
#include "ioc/SceneContextRoot.h"

namespace {

class Work : public ioc::Command {
public:
    void Execute() override { benchmark::DoNotOptimize(this); }
};

class Service {};

// An installer binding one singleton and contributing two boot commands.
class PackageInstaller : public ioc::Installer {
public:
    const std::vector<ioc::CommandEntry>& BootSequenceCommands() const override {
        return _commands;
    }

protected:
    void MapInjections() override {
        injectionBinder->Bind<Service>(GetGameObject().GetName()).ToSingleton();
    }
    void MapMediators() override {}
    void MapCommands() override {}

private:
    std::vector<ioc::CommandEntry> _commands{ioc::CommandEntry::Of<Work>(),
                                             ioc::CommandEntry::Of<Work>()};
};

// Builds a context from 50 listed installers and runs its boot chain of 100 commands (and
// the logging step before each), with the log going nowhere.
void BM_Context50InstallersBoot100Commands(benchmark::State& state) {
    engine::core::Runtime runtime;
    auto& root = runtime.CreateGameObject("Root");
    auto& view = root.AddComponent<app::InstallerContextView>();
    for (int i = 0; i < 50; ++i) {
        auto& object = runtime.GetActiveScene().CreateGameObject("Package" + std::to_string(i),
                                                                 &root.GetTransform());
        view.Installers.emplace_back(&object.AddComponent<PackageInstaller>());
    }
    for (auto _ : state) {
        auto context = ioc::Context::Create<app::InstallerContext>(
            ioc::ContextStartup::ManualLaunch, std::make_unique<ioc::SceneContextRoot>(root));
        context->Launch();
        benchmark::DoNotOptimize(context->Manifest().Cursor());
    }
}
BENCHMARK(BM_Context50InstallersBoot100Commands)->Unit(benchmark::kMicrosecond);

}  // namespace
