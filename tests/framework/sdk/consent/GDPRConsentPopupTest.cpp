/*
 * Opens the GDPR popup through a real start of the SDK and then works its handlers directly,
 * without simulated touches. Show builds the runtime, sets the screen size, boots with the law
 * forced and finds the popup in the persistent scene. The tests reach its widgets by their paths
 * below the popup, so renaming a child of the popup breaks them. They cover the two switches that
 * unlock validation, the fit to narrow screens and the privacy link.
 */
#include "framework/sdk/consent/GDPRConsentPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/framework/sdk/SdkFixture.h"

namespace framework::sdk::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

class GDPRConsentPopupTest : public SdkFixture {
protected:
    // The shipped popup, shown by a forced GDPR on a screen of the given size.
    consent::GDPRConsentPopup& Show(engine::math::Vector2 screen) {
        Build();
        // The input system and the UI each hold a screen size, and both are set before Boot so
        // that the popup opens on the final size.
        runtime->GetSystem<engine::input::InputSystem>()->GetInput().SetScreenSize(
            static_cast<int>(screen.x), static_cast<int>(screen.y));
        ui->SetScreenSize(screen);
        Boot(R"("forceGrantConsent": false, "forcedLaw": "GDPR")");
        Frames(2);
        auto* popup = engine::core::FindComponentInScene<consent::GDPRConsentPopup>(
            runtime->GetPersistentScene());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // The path is relative to the popup's transform, with a slash between the names of nested
    // children.
    engine::core::GameObject& Child(consent::GDPRConsentPopup& popup, const std::string& path) {
        engine::core::Transform* found = popup.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    // Gives only the texture's address, for comparing identity. This relies on a repeated Load of
    // one path returning the same texture object.
    const void* Sprite(const std::string& path) {
        return runtime->GetSystem<engine::core::Resources>()
            ->Load<engine::render::Texture2D>(path)
            .get();
    }
};

TEST_F(GDPRConsentPopupTest, ValidatingIsPossibleOnlyWithBothSwitchesOn) {
    consent::GDPRConsentPopup& popup = Show({1280, 720});
    auto& confirm = *Child(popup, "Panel/ConfirmRow/Switch").GetComponent<engine::ui::Slider>();
    auto& agree = *Child(popup, "Panel/ConsentRow/Switch").GetComponent<engine::ui::Slider>();
    auto& validate =
        *Child(popup, "Panel/ValidateButton").GetComponent<engine::ui::Button>();
    auto& image = *Child(popup, "Panel/ValidateButton").GetComponent<engine::ui::Image>();
    auto& warning = *Child(popup, "Panel/Warning").GetComponent<engine::ui::Text>();
    auto& confirmFill = *Child(popup, "Panel/ConfirmRow/Agreed").GetComponent<engine::ui::Image>();
    EXPECT_FALSE(validate.IsInteractable());

    // SliderClick toggles the slider it is given: this call takes confirm from 0 to 1, and the
    // later one takes it back to 0.
    popup.SliderClick(confirm);
    EXPECT_EQ(confirm.GetValue(), 1.0f);
    EXPECT_EQ(confirmFill.GetFillAmount(), 1.0f);
    EXPECT_FALSE(validate.IsInteractable());
    // The warning is shown and hidden through the alpha of its colour, w: 1 while a switch is
    // still off, 0 once both are on.
    EXPECT_EQ(warning.GetColor().w, 1.0f);
    EXPECT_EQ(image.GetSprite().get(), Sprite("UserConsent/GDPR/btn_gdpr_ok_grey"));

    popup.SliderClick(agree);
    EXPECT_TRUE(validate.IsInteractable());
    EXPECT_EQ(warning.GetColor().w, 0.0f);
    EXPECT_EQ(image.GetSprite().get(), Sprite("UserConsent/GDPR/btn_gdpr_ok"));

    // Turning one switch off again must lock the button, so the state has to be worked out on
    // every click and not just unlocked once.
    popup.SliderClick(confirm);
    EXPECT_EQ(confirm.GetValue(), 0.0f);
    EXPECT_EQ(confirmFill.GetFillAmount(), 0.0f);
    EXPECT_FALSE(validate.IsInteractable());
    EXPECT_EQ(warning.GetColor().w, 1.0f);
}

TEST_F(GDPRConsentPopupTest, APopupNarrowerThanItsDesignGrowsItsReferenceToFit) {
    // 500 x 1000 pixels at 0.5 pixel a unit: the canvas is 1000 units wide.
    consent::GDPRConsentPopup& popup = Show({500, 1000});
    const auto* scaler = popup.GetComponent<engine::ui::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // The width grows from 1000 to the design's 1125 units when the height grows by the same
    // factor, 1.125: 2000 becomes 2250. At 1000 / 2250 pixel a unit, 500 pixels are then exactly
    // 1125 units.
    EXPECT_EQ(scaler->GetReferenceResolution(), engine::math::Vector2(1125.0f, 2250.0f));
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());

    // The boundary case: 1280 / 2000 gives 0.64 pixel a unit and 720 / 0.64 is exactly 1125 units,
    // so the reference stays unchanged. Show builds a new runtime, so the first popup is not used
    // after this.
    consent::GDPRConsentPopup& wide = Show({720, 1280});
    EXPECT_EQ(wide.GetComponent<engine::ui::CanvasScaler>()->GetReferenceResolution(),
              engine::math::Vector2(1125.0f, 2000.0f));
}

TEST_F(GDPRConsentPopupTest, ThePrivacyLinkOpensTheAuthoredPageOnlyWhereThereIsAWindow) {
    consent::GDPRConsentPopup& popup = Show({1280, 720});
    LogCapture log;
    popup.OpenPrivacyLink();
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "Not opening https://www.zorvsdk.example/privacy-policy: no window in "
                        "this run"));
    auto* application = runtime->GetSystem<engine::core::Application>();
    // This run has no window either, yet the expected message names the scheme, so a refused
    // scheme is reported as such even where nothing could be opened.
    EXPECT_FALSE(application->OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Not opening \"file:///etc/passwd\": only http and https pages are "
                        "opened"));
}

}  // namespace
}  // namespace framework::sdk::test
