/*
 * Checks how scenery is highlighted while a facility is selected: pulsing green for an unbought
 * one, a white glow for a bought one, and the original materials again afterwards. The first group
 * of tests starts a whole game over the Depot scene and drives it with signals: focus selects, an
 * upgrade switches the look, and closing the popup ends the selection. The results are read from
 * the renderers' material names and colours, the outline layer and the recorded preview signals.
 * The second group builds the view and mediator by hand, so that the copies, the pulse arithmetic
 * and the case of a lacking material can be tested at chosen times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color32.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "framework/render/ZorvOutlineFeature.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityEnvMatControlMediator.h"
#include "game/facilities/FacilityEnvMatControlView.h"
#include "game/facilities/FocusAtFacilitySignal.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "game/facilities/SetStatusUnboughtFacilitySignal.h"
#include "ioc/InjectionBinder.h"
#include "tests/game/facilities/FacilityEnvFixture.h"

namespace game::facilities {
namespace {

using engine::math::Color;
using engine::math::Color32;
using engine::render::Material;
using Names = std::vector<std::string>;

const std::string DefaultName = "Materials/FacilityDefault";
// A highlight shows up in a renderer's slot as a copy named after its source with _Copy added, so
// the tests can tell by name which look is on.
const std::string GlowCopy = "Materials/FacilityWhiteGlow_Copy";
const std::string GreenCopy = "Materials/FacilityGreenTransparent_Copy";

// The bus's body (a piece that comes with the purchase, glass besides the default material), a
// for-sale sign, a red trim that lists the bus twice, a piece marked to be ignored, an inactive
// marked piece, a passenger (skinned) whose mark's first entry is empty and names the seat, and
// the stop's shelter, which no mark lists.
const char* const Depot = R"([{"id": 10, "name": "Env",
    "components": [{"type": "FacilityEnvManagerView"},
      {"type": "FacilityEnvMatControlView", "fields": {
        "defaultMaterial": "Materials/FacilityDefault",
        "whiteGlowMaterial": "Materials/FacilityWhiteGlow",
        "greenTransparentMaterial": "Materials/FacilityGreenTransparent",
        "whiteGlowColor": [1, 0.9, 0.8, 1], "intensityChangeSpeed": 0.5,
        "intensityLimits": [0.25, 0.5], "greenTransparentColor": [50, 230, 90, 128],
        "alphaChangeSpeed": 60, "alphaLimits": [90, 80], "outlineLayer": "Selection"}}],
    "children": [
      {"id": 11, "name": "Body", "components": [
        {"type": "FacilityEnvSwitcherView", "fields":
         {"facilityScriptable": "Facilities/Bus", "appearLevel": 1, "disappearLevel": 5}},
        {"type": "MeshRenderer", "fields":
         {"materials": ["Materials/FacilityDefault", "Materials/Glass"]}},
        {"type": "FacilityEnvMatControlMark", "fields": {"facilityScriptable": ["Facilities/Bus"]}}]},
      {"id": 12, "name": "Sign", "components": [{"type": "FacilityEnvSwitcherView", "fields":
        {"facilityScriptable": "Facilities/Bus", "appearLevel": 0, "disappearLevel": 1,
         "hideOnTap": true}}]},
      {"id": 13, "name": "RedTrim", "components": [
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/FacilityDefaultRed"]}},
        {"type": "FacilityEnvMatControlMark", "fields":
         {"facilityScriptable": ["Facilities/Bus", "Facilities/Bus"]}}]},
      {"id": 14, "name": "Ignored", "components": [
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/FacilityDefault"]}},
        {"type": "FacilityEnvMatControlMark", "fields":
         {"ignore": true, "facilityScriptable": ["Facilities/Bus"]}}]},
      {"id": 15, "name": "Hidden", "active": false, "components": [
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/FacilityDefault"]}},
        {"type": "FacilityEnvMatControlMark", "fields": {"facilityScriptable": ["Facilities/Bus"]}}]},
      {"id": 16, "name": "Passenger", "components": [
        {"type": "SkinnedMeshRenderer", "fields": {"materials": ["Materials/FacilityDefault"]}},
        {"type": "FacilityEnvMatControlMark", "fields":
         {"facilityScriptable": [null, "Facilities/Seat"]}}]},
      {"id": 17, "name": "Shelter", "components": [
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/FacilityDefault"]}}]}]}])";

class FacilityEnvMatControlTest : public testing::FacilityEnvFixture {
protected:
    // The listener goes on after StartGame because the signal comes from the running game's
    // binder. Previews sent during the start would not be recorded.
    void StartDepot(const std::map<std::string, int>& levels = {}) {
        StartGame(Depot, levels);
        Get<SetStatusUnboughtFacilitySignal>()->AddListener(
            [this](const FacilityClass* facility, bool status) {
                previews.emplace_back(facility, status);
            });
    }
    // The signal carries the address of the definition's own class object, since facilities are
    // recognised by that object and not by its values.
    void Focus(const std::string& name) { Get<FocusAtFacilitySignal>()->Dispatch(Facility(name)); }
    void ClosePopup(const std::string& name) {
        Get<OnCloseFacilityUpgradePopupSignal>()->Dispatch(Facility(name));
    }
    // The returned reference owns nothing, so read it at once and fetch it again after frames or
    // signals that may swap the slot. A slot that does not exist makes at() throw.
    const Material& SlotMaterial(const std::string& path, std::size_t slot) {
        return *Object(path)->GetComponent<engine::render::Renderer>()->GetSharedMaterials().at(
            slot);
    }

    // Preview signals in the order sent: the facility, then true when its preview begins and false
    // when it ends.
    std::vector<std::pair<const FacilityClass*, bool>> previews;
};

TEST_F(FacilityEnvMatControlTest, AnUnboughtFacilityIsPreviewedInPulsingGreenUntilThePopupCloses) {
    StartDepot();
    // At level 0 the body is hidden, as its appearLevel is 1, so its being shown below can only
    // come from the preview.
    ASSERT_FALSE(Shown("Env/Body"));
    Focus("Bus");
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0], std::make_pair(Facility("Bus"), true));
    EXPECT_TRUE(Shown("Env/Body"));
    EXPECT_FALSE(Shown("Env/Sign"));
    // Only the slot holding the default material is replaced; the glass beside it keeps its place.
    EXPECT_EQ(MaterialNames("Env/Body"), (Names{GreenCopy, "Materials/Glass"}));
    EXPECT_EQ(MaterialNames("Env/RedTrim"), (Names{GreenCopy}));
    EXPECT_EQ(MaterialNames("Env/Hidden"), (Names{GreenCopy}));  // inactive marks count too
    // The next three stay as they were: one mark is set to be ignored, one lists only the seat,
    // and the shelter has no mark.
    EXPECT_EQ(MaterialNames("Env/Ignored"), (Names{DefaultName}));
    EXPECT_EQ(MaterialNames("Env/Passenger"), (Names{DefaultName}));
    EXPECT_EQ(MaterialNames("Env/Shelter"), (Names{DefaultName}));

    // The view pulses the copy every frame by the game time.
    Frames(7);
    const double time = GetRuntime().GetTime().GameTime();
    // The wave is worked out from the scene's values: speed 60, and limits holding the minimum 90
    // and the range 80, not a maximum. At 2 s, 120 folds back to 40 and the alpha is 130. The
    // product is taken in double and narrowed afterwards.
    const float wave = engine::math::PingPong(static_cast<float>(time * 60.0), 80.0f);
    const Color expected =
        Color32(50, 230, 90, static_cast<uint8_t>(std::trunc(wave) + 90.0f)).ToColor();
    EXPECT_EQ(SlotMaterial("Env/Body", 0).GetColor("_BaseColor"), expected);
    const float before = SlotMaterial("Env/Body", 0).GetColor("_BaseColor").a;
    // Five frames of a sixtieth of a second move the wave on by 5 units, enough to change the
    // whole-number alpha.
    Frames(5);
    EXPECT_NE(SlotMaterial("Env/Body", 0).GetColor("_BaseColor").a, before);

    ClosePopup("Bus");
    ASSERT_EQ(previews.size(), 2u);
    // The closing signal names the same facility with false, and the pieces go back to what level
    // 0 shows.
    EXPECT_EQ(previews[1], std::make_pair(Facility("Bus"), false));
    EXPECT_FALSE(Shown("Env/Body"));
    EXPECT_TRUE(Shown("Env/Sign"));
    EXPECT_EQ(MaterialNames("Env/Body"), (Names{DefaultName, "Materials/Glass"}));
    // A variant of the default material gets its own look back.
    EXPECT_EQ(MaterialNames("Env/RedTrim"), (Names{"Materials/FacilityDefaultRed"}));
    EXPECT_EQ(MaterialNames("Env/Hidden"), (Names{DefaultName}));
}

TEST_F(FacilityEnvMatControlTest, BuyingTheSelectedFacilityTurnsThePreviewIntoTheWhiteGlow) {
    StartDepot();
    Focus("Bus");
    // Upgrade sets the level before it dispatches, so the listeners already find the facility
    // bought.
    Upgrade("Bus", 1);
    // Bought now: the preview is not undone (the pieces follow the level) and the glow begins.
    EXPECT_EQ(previews.size(), 1u);
    EXPECT_TRUE(Shown("Env/Body"));
    EXPECT_FALSE(Shown("Env/Sign"));
    EXPECT_EQ(MaterialNames("Env/Body"), (Names{GlowCopy, "Materials/Glass"}));
    EXPECT_EQ(MaterialNames("Env/RedTrim"), (Names{GlowCopy}));

    Frames(9);
    const double time = GetRuntime().GetTime().GameTime();
    // The glow rises from 0.25 by a ping-pong over 0.5. At 0.4 s it is 0.2 + 0.25 = 0.45, and that
    // factor scales the view's glow colour of 1, 0.9 and 0.8 channel by channel.
    const float intensity = engine::math::PingPong(static_cast<float>(time * 0.5), 0.5f) + 0.25f;
    const Color glow = SlotMaterial("Env/Body", 0).GetColor("_MainColor");
    EXPECT_NEAR(glow.r, intensity, 1e-5f);
    EXPECT_NEAR(glow.g, 0.9f * intensity, 1e-5f);
    EXPECT_NEAR(glow.b, 0.8f * intensity, 1e-5f);

    ClosePopup("Bus");
    // There is still just the one opening signal: the preview ended with the purchase, so closing
    // the popup only restores the materials.
    EXPECT_EQ(previews.size(), 1u);
    EXPECT_TRUE(Shown("Env/Body"));
    EXPECT_EQ(MaterialNames("Env/Body"), (Names{DefaultName, "Materials/Glass"}));
    EXPECT_EQ(MaterialNames("Env/RedTrim"), (Names{"Materials/FacilityDefaultRed"}));
}

TEST_F(FacilityEnvMatControlTest, TheSelectedFacilityDecidesEvenWhenAMarkListsOthersFirst) {
    StartDepot({{"Bus", 1}});
    // The passenger's mark lists an empty entry, then the unbought seat: it previews the seat.
    Focus("Seat");
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0], std::make_pair(Facility("Seat"), true));
    EXPECT_EQ(MaterialNames("Env/Passenger"), (Names{GreenCopy}));  // the skinned renderer
    // The body's mark lists only the bus, so selecting the seat leaves it alone.
    EXPECT_EQ(MaterialNames("Env/Body"), (Names{DefaultName, "Materials/Glass"}));

    // Selecting another facility ends the first selection.
    Focus("Bus");
    // The second entry is the end of the seat's preview. The bus is already bought, so it glows
    // without adding a third.
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[1], std::make_pair(Facility("Seat"), false));
    EXPECT_EQ(MaterialNames("Env/Passenger"), (Names{DefaultName}));
    EXPECT_EQ(MaterialNames("Env/Body"), (Names{GlowCopy, "Materials/Glass"}));
}

TEST_F(FacilityEnvMatControlTest, TheSelectedFacilitysMarkedPiecesAreOutlinedUntilThePopupCloses) {
    engine::render::ShaderLibrary shaders(std::string(DEPOT_SOURCE_DIR) + "/assets/shaders");
    framework::render::ZorvOutlineFeature outline(shaders);
    // The outline feature is set up before the game starts, so its layers can be searched from the
    // first selection on.
    outline.Create();
    StartDepot({{"Bus", 1}});
    // Collects paths in the fixed order of the list, so the results can be compared as whole
    // vectors. The layer is looked up afresh on each call, and one that is not found gives an
    // empty list, the same as one without members.
    auto outlined = [&] {
        Names names;
        const auto* layer = framework::render::OutlineLayer::FindLayer(outline.Layers(), "Selection");
        for (const char* path : {"Env/Body", "Env/RedTrim", "Env/Ignored", "Env/Hidden",
                                 "Env/Passenger", "Env/Shelter"}) {
            if (layer != nullptr && layer->Contains(*Object(path))) {
                names.emplace_back(path);
            }
        }
        return names;
    };
    Focus("Bus");
    // The hidden piece is inactive but still counts, while the ignored one stays out, just as with
    // the materials.
    EXPECT_EQ(outlined(), (Names{"Env/Body", "Env/RedTrim", "Env/Hidden"}));
    Focus("Seat");
    // Selecting the seat replaces the outline instead of adding to it.
    EXPECT_EQ(outlined(), (Names{"Env/Passenger"}));
    ClosePopup("Seat");
    EXPECT_EQ(outlined(), Names{});
}

// The stop is at level 0, so being unbought is not enough for a preview: a mark has to list the
// facility as well.
TEST_F(FacilityEnvMatControlTest, AFacilityNoMarkListsChangesNoMaterialAndSendsNoPreview) {
    StartDepot();
    Focus("Stop");
    ClosePopup("Stop");
    EXPECT_TRUE(previews.empty());
    for (const char* path :
         {"Env/Body", "Env/RedTrim", "Env/Ignored", "Env/Hidden", "Env/Passenger", "Env/Shelter"}) {
        const Names names = MaterialNames(path);
        // MaterialNames returns an empty list when the object or its renderer is missing, so this
        // check must come before names[0].
        ASSERT_FALSE(names.empty()) << path;
        EXPECT_EQ(names[0].find("_Copy"), std::string::npos) << path;
    }
}

// The mediator alone, on a view made in code.
class FacilityEnvMatControlMediatorTest : public ::testing::Test {
protected:
    // Binds the balance model and the four signals for the injection in Register. The mediator's
    // View is set by hand, since no context does it here.
    FacilityEnvMatControlMediatorTest() {
        binder.Bind<BalanceModel>().ToSingleton();
        binder.Bind<FocusAtFacilitySignal>().ToSingleton();
        binder.Bind<OnUpgradeFacilitySignal>().ToSingleton();
        binder.Bind<OnCloseFacilityUpgradePopupSignal>().ToSingleton();
        binder.Bind<SetStatusUnboughtFacilitySignal>().ToSingleton();
        engine::core::GameObject& object = runtime.CreateGameObject("Env");
        object.SetActive(false);  // no context to register with: the test is the context
        // The object owns the component; the fixture and the mediator only point to it.
        view = &object.AddComponent<FacilityEnvMatControlView>();
        view->defaultMaterial = defaultMaterial;
        view->whiteGlowMaterial = std::make_shared<Material>(nullptr, "Materials/Glow");
        view->greenTransparentMaterial = std::make_shared<Material>(nullptr, "Materials/Green");
        mediator.View = view;
    }
    // Kept apart from the constructor so that a test can change the view and its materials first,
    // since the copies are made on registration. Injection comes before OnRegister, and each test
    // that registers ends with OnRemove.
    void Register() {
        binder.InjectInto(mediator);
        mediator.OnRegister();
    }

    // Declared first and so destroyed last: the view lives in it, and the mediator still points to
    // the view.
    engine::core::Runtime runtime;
    ioc::InjectionBinder binder;
    std::shared_ptr<Material> defaultMaterial =
        std::make_shared<Material>(nullptr, "Materials/Default");
    FacilityEnvMatControlView* view = nullptr;
    FacilityEnvMatControlMediator mediator;
};

TEST_F(FacilityEnvMatControlMediatorTest, CopiesAreNamedAfterTheirSourcesAndLeaveThemAlone) {
    // Set before Register, because the copy takes the colour its source has at that moment.
    defaultMaterial->SetColor("_BaseColor", Color(0.5f, 0.5f, 0.5f, 1));
    Register();
    ASSERT_NE(mediator.defaultMaterialCopy(), nullptr);
    EXPECT_EQ(mediator.defaultMaterialCopy()->GetName(), "Materials/Default_Copy");
    EXPECT_EQ(mediator.whiteGlowMaterialCopy()->GetName(), "Materials/Glow_Copy");
    EXPECT_EQ(mediator.greenTransparentMaterialCopy()->GetName(), "Materials/Green_Copy");
    EXPECT_EQ(mediator.defaultMaterialCopy()->GetColor("_BaseColor"), Color(0.5f, 0.5f, 0.5f, 1));
    mediator.UpdateMaterials(0.3);
    // The sources were made without these properties, so finding one here would mean that a pulse
    // had been written to a source instead of its copy.
    EXPECT_FALSE(view->greenTransparentMaterial->HasProperty("_BaseColor"));
    EXPECT_FALSE(view->whiteGlowMaterial->HasProperty("_MainColor"));
    mediator.OnRemove();
}

TEST_F(FacilityEnvMatControlMediatorTest, BothPulsesPingPongFromTheirMinimumOverTheirRange) {
    view->greenTransparentColor = Color32(50, 230, 90, 7);
    view->alphaChangeSpeed = 100.0f;
    // The pair is the minimum and the range above it, so the alpha runs from 90 to 170.
    view->alphaLimits = {90.0f, 80.0f};
    view->whiteGlowColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    view->intensityChangeSpeed = 0.5f;
    view->intensityLimits = {0.25f, 0.5f};
    Register();
    struct Case {
        double time;
        uint8_t alpha;
        float intensity;
    };
    // alpha: 90 + whole part of the ping-pong of 100 t over 0..80 (period 1.6 s);
    // intensity: 0.25 + the ping-pong of 0.5 t over 0..0.5 (period 2 s).
    const Case cases[] = {{0.0, 90, 0.25f},      {0.4, 130, 0.45f}, {0.8, 170, 0.65f},
                          {0.805, 169, 0.6525f}, {1.0, 150, 0.75f}, {1.5, 100, 0.5f},
                          {1.6, 90, 0.45f},      {2.0, 130, 0.25f}, {7200.4, 130, 0.45f}};
    // At 0.805 s the wave has turned: 80.5 folds to 79.5, is cut to 79 and gives 169. The last
    // case lies 4500 green periods after 0.4 s, so 720040 less 4500 times 160 leaves 40 and the
    // alpha is again 130, which shows that two hours of game time do not blur the pulse.
    for (const Case& c : cases) {
        mediator.UpdateMaterials(c.time);
        EXPECT_EQ(mediator.alpha(), c.alpha) << "at " << c.time;
        // The intensity is a fraction and is compared with a tolerance, whereas the alpha is a
        // whole number and must match exactly.
        EXPECT_NEAR(mediator.intensity(), c.intensity, 1e-4f) << "at " << c.time;
        EXPECT_EQ(mediator.greenTransparentMaterialCopy()->GetColor("_BaseColor"),
                  Color32(50, 230, 90, c.alpha).ToColor())
            << "at " << c.time;
        const Color glow = mediator.whiteGlowMaterialCopy()->GetColor("_MainColor");
        EXPECT_NEAR(glow.r, c.intensity, 1e-4f) << "at " << c.time;
        EXPECT_NEAR(glow.g, 0.5f * c.intensity, 1e-4f) << "at " << c.time;
        EXPECT_NEAR(glow.b, 0.0f, 1e-6f) << "at " << c.time;
    }

    // An alpha past 255 stays at 255 instead of wrapping round to a faint green.
    view->alphaLimits = {200.0f, 100.0f};
    // The limits are read on each update, so the change works without registering again. At 1 s
    // the wave is at its peak of 100, and 200 + 100 = 300 is held at 255; wrapping would give 44.
    mediator.UpdateMaterials(1.0);
    EXPECT_EQ(mediator.alpha(), 255);
    mediator.OnRemove();
}

TEST_F(FacilityEnvMatControlMediatorTest, AViewWithoutItsMaterialsHighlightsNothingAndSaysSo) {
    // The capture has to exist before Register, which is when the warning is logged.
    engine::core::LogCapture log;
    view->greenTransparentMaterial = nullptr;
    Register();
    EXPECT_TRUE(log.Has(engine::core::LogLevel::Warning,
                        "FacilityEnvMatControlView on 'Env' lacks one of its three materials; "
                        "scenery is not highlighted"));
    // The default material is present, yet it is not copied either: one lacking material turns off
    // the whole highlight.
    EXPECT_EQ(mediator.defaultMaterialCopy(), nullptr);
    // These calls have no result to check; the test passes if they return normally without any
    // copies, even when the selection is null.
    mediator.UpdateMaterials(1.0);
    mediator.Select(nullptr);
    mediator.Deselect();
    mediator.OnRemove();
}

}  // namespace
}  // namespace game::facilities
