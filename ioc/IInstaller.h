#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ioc/CommandRun.h"

namespace ioc {

class InjectionBinder;
class MediationBinder;
class CommandBinder;

// One package's contribution to a context: its bindings and the commands that must run once
// while the context boots.
class IInstaller {
public:
    virtual ~IInstaller() = default;

    // The editor set-up tool of the installer; it has no effect at run time.
    virtual std::string_view Wizard() const = 0;
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    virtual bool OverridePriority() const = 0;
    virtual void SetOverridePriority(bool overridePriority) = 0;
    // Boot commands in the order they run; may be empty.
    virtual const std::vector<CommandEntry>& BootSequenceCommands() const = 0;
    virtual void MapDependencies(InjectionBinder& injectionBinder, MediationBinder& mediationBinder,
                                 CommandBinder& commandBinder) = 0;
    // How log lines name it.
    virtual std::string ToString() const = 0;
};

}  // namespace ioc
