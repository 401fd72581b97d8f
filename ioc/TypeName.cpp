/*
 * Turns type_index values into readable names: a registered name wins, otherwise the mangled name
 * is demangled and dotted on each call, and ShortTypeName cuts a full name down to its last
 * segment.
 */
#include "ioc/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace ioc {

namespace {

// The one registry of names; registration happens at start-up, lookups from log lines.
std::unordered_map<std::type_index, std::string>& Registry() {
    // Built on first use, so a registration from another file's static initializer finds it ready.
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

std::string DottedName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free; if it fails, the mangled name is
    // used as it is.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace

void RegisterTypeName(std::type_index type, std::string fullName) {
    Registry()[type] = std::move(fullName);
}

std::string TypeName(std::type_index type) {
    auto& names = Registry();
    auto found = names.find(type);
    if (found != names.end()) {
        return found->second;
    }
    return DottedName(type.name());
}

std::string ShortTypeName(std::string_view fullName) {
    // Dots count only at depth 0: in "Core.Installers.InjectCommand<Core.Camera.ICameraManager>"
    // start ends at 16, giving "InjectCommand<Core.Camera.ICameraManager>". A name without dots
    // comes back whole.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (c == '.' && depth == 0) {
            start = i + 1;
        }
    }
    return std::string(fullName.substr(start));
}

}  // namespace ioc
