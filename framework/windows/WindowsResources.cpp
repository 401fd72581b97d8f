/*
 * Builds a template's entry from its object name and, through typeid on the reference, its
 * concrete class rather than BaseWindow.
 */
#include "framework/windows/WindowsResources.h"

#include "engine/core/GameObject.h"
#include "framework/windows/BaseWindow.h"

namespace framework::windows {

WindowsResources WindowsResources::SetData(const BaseWindow& windowTemplate, bool loadOnStart) {
    return {windowTemplate.GetGameObject().GetName(), std::type_index(typeid(windowTemplate)),
            loadOnStart};
}

}  // namespace framework::windows
