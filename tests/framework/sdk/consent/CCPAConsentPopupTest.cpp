/*
 * Drives the CCPA popup by itself: a callback given to Init records what is reported, one choice
 * is applied to the whole consent map, and validating must hand that map back exactly once and
 * remove the popup's object.
 */
#include "framework/sdk/consent/CCPAConsentPopup.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/framework/sdk/SdkFixture.h"

namespace framework::sdk::test {
namespace {

class CCPAConsentPopupTest : public SdkFixture {};

TEST_F(CCPAConsentPopupTest, OneChoiceForEveryModuleIsReportedAsOptInAndThePopupGoes) {
    Build();
    engine::core::GameObject& object = runtime->CreateGameObject("CCPAPopup");
    auto& popup = object.AddComponent<consent::CCPAConsentPopup>();
    std::vector<std::pair<consent::ConsentMap, consent::ConsentData::Status>> reports;
    popup.Init([&](const consent::ConsentMap& consents,
                   consent::ConsentData::Status status) { reports.emplace_back(consents, status); },
               {{"Analytics", true}, {"Acquisition", false}});
    // Analytics starts true and Acquisition false, so the single false has to overwrite one entry
    // and leave the other as it was.
    popup.ChangeCurrentConsent(false);
    popup.ValidateClick();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first,
              (consent::ConsentMap{{"Analytics", false}, {"Acquisition", false}}));
    EXPECT_EQ(reports[0].second, consent::ConsentData::Status::OPTIN);
    Frames(1);
    EXPECT_EQ(runtime->GetActiveScene().Find("CCPAPopup"), nullptr);
}

}  // namespace
}  // namespace framework::sdk::test
