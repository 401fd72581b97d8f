#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/BootSequenceManifest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "ioc/Context.h"
#include "ioc/IInstaller.h"
#include "ioc/SceneContextRoot.h"
#include "ioc/TypeName.h"

namespace app {

// A context built from installers: it gathers the installers of its root view and those its
// subclass adds, installs them by priority, and chains their boot commands into one sequence
// with a logging command before each, which Launch starts.
class InstallerContext : public ioc::Context {
public:
    // A value pair used while gathering.
    struct InstallMapper {
        int Priority;
        ioc::IInstaller* Installer;
    };

    explicit InstallerContext(std::unique_ptr<ioc::IContextRoot> root);

    // Records an installer; with OverridePriority its own priority replaces the given one.
    void Add(ioc::IInstaller* installer, int priority);
    // Creates an installer of type T and records it: a scene component gets an object of its
    // own (named after its full type name) under the root object; anything else is made
    // with its default constructor and owned by the context.
    template <class T>
    void Add(int priority);

    // The command that runs after every installer's boot commands, if any.
    virtual std::optional<ioc::CommandEntry> PostInstallCommand() const { return std::nullopt; }

    void Launch() override;

    const BootSequenceManifest& Manifest() const { return *_manifest; }
    engine::core::GameObject* RootObject() const;

protected:
    // Hook for subclasses to Add installers defined in code.
    virtual void mapInstallers() {}
    void mapBindings() override;

private:
    std::shared_ptr<BootSequenceManifest> _manifest = std::make_shared<BootSequenceManifest>();
    std::vector<InstallMapper> _register;
    std::vector<std::unique_ptr<ioc::IInstaller>> _ownedInstallers;
};

template <class T>
void InstallerContext::Add(int priority) {
    static_assert(std::is_base_of_v<ioc::IInstaller, T>, "installers implement IInstaller");
    const std::string name = ioc::TypeName<T>();
    try {
        if constexpr (std::is_base_of_v<engine::core::Component, T>) {
            engine::core::GameObject* root = RootObject();
            if (root == nullptr) {
                throw std::runtime_error("the context has no root object");
            }
            engine::core::GameObject& object =
                root->GetScene().CreateGameObject(name, &root->GetTransform());
            Add(&object.AddComponent<T>(), priority);
        } else {
            _ownedInstallers.push_back(std::make_unique<T>());
            Add(_ownedInstallers.back().get(), priority);
        }
    } catch (const std::exception& error) {
        engine::core::Log::Error("Installer " + name + " wasn't added. " + error.what());
    }
}

}  // namespace app
