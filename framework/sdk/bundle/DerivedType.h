#pragma once

#include <functional>
#include <memory>
#include <string>

namespace framework::sdk::bundle {

// One concrete class of the bundle as the class finder knows it: its full name (the name its
// log lines and scene objects carry) and how to make one from the arguments of its base.
template <class Base, class... Args>
struct DerivedType {
    std::string fullName;
    std::function<std::unique_ptr<Base>(Args...)> create;
};

}  // namespace framework::sdk::bundle
