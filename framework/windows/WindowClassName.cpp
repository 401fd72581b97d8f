/*
 * Both overloads end in a lookup by type index, so a window is named by its actual class, not by
 * IBaseWindow.
 */
#include "framework/windows/WindowClassName.h"

#include "ioc/TypeName.h"

namespace framework::windows {

std::string WindowClassName(const IBaseWindow& window) {
    return WindowClassName(std::type_index(typeid(window)));
}

std::string WindowClassName(std::type_index type) {
    return ioc::ShortTypeName(ioc::TypeName(type));
}

}  // namespace framework::windows
