#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace ioc {

// Type names for log lines. A type registered with its full name (such as
// "Core.WindowsManager.Installer.WindowsInitializeCommand") prints that name; any other type
// prints its C++ name with "::" written as ".", e.g. "game.facilities.FacilityModel".

// Records the full name of a type; a later registration replaces an earlier one.
void RegisterTypeName(std::type_index type, std::string fullName);

template <class T>
void RegisterTypeName(std::string fullName) {
    RegisterTypeName(std::type_index(typeid(T)), std::move(fullName));
}

// The registered full name, or the dotted C++ name.
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

// The last segment of a full name, outside template brackets: "A.B.Foo<C.D>" gives "Foo<C.D>".
std::string ShortTypeName(std::string_view fullName);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(TypeName<T>());
}

}  // namespace ioc
