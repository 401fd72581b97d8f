/*
 * Turns a set of installers into one boot sequence. mapBindings gathers them from the subclass and
 * the root view, sorts them, lets each map its dependencies and chains its commands, while the
 * manifest records the same commands in the same order. Launch then announces the command count
 * and fires the signal that starts the chain. The logging command finds its place through the
 * manifest's cursor, so chain and manifest must stay in step.
 */
#include "app/InstallerContext.h"

#include <algorithm>

#include "app/BootSignals.h"
#include "app/ForceGCCollectCommand.h"
#include "app/InstallerContextView.h"
#include "app/LogBootSequenceCommand.h"
#include "ioc/CommandBinder.h"

namespace app {

InstallerContext::InstallerContext(std::unique_ptr<ioc::IContextRoot> root)
    : ioc::Context(std::move(root)) {}

// Null when the context's root is not a scene root; callers check for that.
engine::core::GameObject* InstallerContext::RootObject() const {
    auto* root = dynamic_cast<ioc::SceneContextRoot*>(Root());
    return root ? root->Object() : nullptr;
}

void InstallerContext::Add(ioc::IInstaller* installer, int priority) {
    if (installer == nullptr) {
        engine::core::Log::Error("Installer is null");
        return;
    }
    _register.push_back(
        {installer->OverridePriority() ? installer->Priority() : priority, installer});
}

void InstallerContext::mapBindings() {
    _manifest->ContextName = ioc::ShortTypeName(ioc::TypeName(std::type_index(typeid(*this))));
    mapInstallers();

    ioc::InjectionBinder& injection = GetInjectionBinder();
    injection.Bind<PostInstallersSignal>().ToSingleton();
    injection.Bind<NextInstallerCommandSignal>().ToSingleton();
    injection.Bind<PreInstallersSignal>().ToSingleton();

    auto bootChain = GetCommandBinder().Bind<StartContextSignal>();
    bootChain.InSequence();

    if (engine::core::GameObject* root = RootObject()) {
        if (auto* view = root->GetComponent<InstallerContextView>()) {
            const int n = static_cast<int>(view->Installers.size());
            for (int i = 0; i < n; ++i) {
                // Earlier entries get higher numbers: a list of three is added with 3, 2 and 1. An
                // empty reference still uses up its number and is reported by Add.
                Add(view->Installers[static_cast<size_t>(i)].Get(), n - i);
            }
        }
    }

    // Equal priorities keep the order they were added in.
    std::stable_sort(
        _register.begin(), _register.end(),
        [](const InstallMapper& a, const InstallMapper& b) { return a.Priority > b.Priority; });

    const ioc::CommandEntry log = ioc::CommandEntry::Of<LogBootSequenceCommand>();
    for (const InstallMapper& entry : _register) {
        ioc::IInstaller& installer = *entry.Installer;
        engine::core::Log::Info("[CONTEXT::Binding] " + installer.ToString());
        installer.MapDependencies(injection, GetMediationBinder(), GetCommandBinder());
        _manifest->Add(&installer);
        // Two commands A and B give the chain log, A, log, B, and the manifest A, B. The logging
        // command is left out of the manifest, so command i is the one that follows logging step
        // i.
        for (const ioc::CommandEntry& command : installer.BootSequenceCommands()) {
            bootChain.To(log).To(command);
            _manifest->Add(command);
        }
    }
    _register.clear();

    if (std::optional<ioc::CommandEntry> post = PostInstallCommand()) {
        _manifest->Add(*post);
        bootChain.To(log).To(*post);
    }
    // Neither this last logging step nor the command after it is recorded. The step therefore
    // finds no command at its cursor, which is how it knows that the boot is done.
    bootChain.To(log).To(ioc::CommandEntry::Of<ForceGCCollectCommand>());

    injection.Bind<BootSequenceManifest>().ToValue(_manifest);
}

void InstallerContext::Launch() {
    ioc::Context::Launch();
    ioc::InjectionBinder& injection = GetInjectionBinder();
    // Dispatched before the start signal so that listeners know the total before the first
    // progress step reaches them.
    if (auto pre = injection.GetInstance<PreInstallersSignal>()) {
        pre->Dispatch(_manifest->Count());
    }
    if (auto start = injection.GetInstance<StartContextSignal>()) {
        start->Dispatch();
    }
}

}  // namespace app
