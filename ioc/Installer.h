#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "ioc/IInstaller.h"

namespace ioc {

// Base of installers placed in scenes: the authored priority fields, the three binders stored
// by MapDependencies, and the three mapping steps a package fills in.
class Installer : public engine::core::Behaviour, public IInstaller {
public:
    std::string_view Wizard() const override { return {}; }
    int Priority() const override { return _priority; }
    void SetPriority(int priority) override { _priority = priority; }
    bool OverridePriority() const override { return _overridePriority; }
    void SetOverridePriority(bool overridePriority) override {
        _overridePriority = overridePriority;
    }
    // The commands this package runs while its context boots; an installer that has some fills
    // _bootSequenceCommands once in its constructor.
    const std::vector<CommandEntry>& BootSequenceCommands() const override {
        return _bootSequenceCommands;
    }
    // Stores the binders, then maps injections, mediators and commands in that order.
    void MapDependencies(InjectionBinder& injectionBinder, MediationBinder& mediationBinder,
                         CommandBinder& commandBinder) final;
    // "ObjectName (Full.Type.Name)", as components print themselves.
    std::string ToString() const override;

    template <class V>
    void VisitFields(V& v) {
        v("_priority", _priority);
        v("_overridePriority", _overridePriority);
    }

protected:
    virtual void MapInjections() = 0;
    virtual void MapMediators() = 0;
    virtual void MapCommands() = 0;

    InjectionBinder* injectionBinder = nullptr;
    MediationBinder* mediationBinder = nullptr;
    CommandBinder* commandBinder = nullptr;

    int _priority = 0;
    bool _overridePriority = false;
    std::vector<CommandEntry> _bootSequenceCommands;
};

}  // namespace ioc
