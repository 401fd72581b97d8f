#pragma once

#include <vector>

#include "framework/utilities/DirectiveData.h"

namespace framework::utilities {

// The project's build switches, a data asset the editor tooling keeps (DirectivesSettingsData
// says where).
struct DirectivesList {
    std::vector<DirectiveData> DataList;

    template <class V>
    void VisitFields(V& v) {
        v("DataList", DataList);
    }
};

}  // namespace framework::utilities
