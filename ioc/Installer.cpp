/*
 * Hands an installer its binders, runs its mapping steps and builds its printed name.
 */
#include "ioc/Installer.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "ioc/TypeName.h"

namespace ioc {

void Installer::MapDependencies(InjectionBinder& injection, MediationBinder& mediation,
                                CommandBinder& command) {
    // Stored before the mapping steps, which take no arguments and can reach the binders through
    // these fields.
    injectionBinder = &injection;
    mediationBinder = &mediation;
    commandBinder = &command;
    MapInjections();
    MapMediators();
    MapCommands();
}

std::string Installer::ToString() const {
    return GetGameObject().GetName() + " (" + TypeName(std::type_index(typeid(*this))) + ")";
}

}  // namespace ioc
