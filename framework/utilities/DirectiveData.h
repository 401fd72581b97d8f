#pragma once

#include <string>

namespace framework::utilities {

// One build switch: the compile switch that is defined while the project folder exists, and
// whether the editor may remove the entry.
struct DirectiveData {
    std::string Path;
    std::string DirectiveSymbol;
    bool CanDelete = true;

    template <class V>
    void VisitFields(V& v) {
        v("Path", Path);
        v("DirectiveSymbol", DirectiveSymbol);
        v("CanDelete", CanDelete);
    }
};

}  // namespace framework::utilities
