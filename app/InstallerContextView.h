#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ioc/ContextView.h"
#include "ioc/Installer.h"

namespace app {

// The root view of a context built from installers; its list of installers is authored in
// the scene, first entry highest priority.
class InstallerContextView : public ioc::ContextView {
public:
    // Kept for the framework's constructor variant that takes a flag; unused by our roots.
    bool AutoMapping = true;
    std::vector<engine::core::Ref<ioc::Installer>> Installers;

    template <class V>
    void VisitFields(V& v) {
        v("AutoMapping", AutoMapping);
        v("Installers", Installers);
    }
};

}  // namespace app
