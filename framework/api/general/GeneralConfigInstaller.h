#pragma once

#include <memory>
#include <vector>

#include "framework/api/general/GeneralConfig.h"
#include "ioc/Installer.h"

namespace framework::api::general {

// Holds the authored per-platform configuration records and binds the Android one as the
// general configuration of every context, whatever the platform.
class GeneralConfigInstaller : public ioc::Installer {
public:
    const GeneralConfig& Default() const { return *_default; }
    const GeneralConfig& Android() const { return *_android; }
    const GeneralConfig& IOS() const { return *_ios; }

    template <class V>
    void VisitFields(V& v) {
        ioc::Installer::VisitFields(v);
        v("_default", *_default);
        v("_android", *_android);
        v("_ios", *_ios);
    }

protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}

private:
    std::shared_ptr<GeneralConfig> _default = std::make_shared<GeneralConfig>();
    std::shared_ptr<GeneralConfig> _android = std::make_shared<GeneralConfig>();
    std::shared_ptr<GeneralConfig> _ios = std::make_shared<GeneralConfig>();
};

}  // namespace framework::api::general
