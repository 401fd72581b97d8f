/*
 * Checks the two places where the camera code asks the UI a question: finding the screen point of
 * a UI path, and deciding whether a pointer is over something that takes its events. The fixture
 * builds a small canvas by hand and runs one frame before the tests query it. Screen points count
 * y from the top, while the panel is laid out from the bottom left, so expected values have to be
 * converted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTargetResolver.h"
#include "framework/camera/CameraTargetResolver.h"
#include "framework/camera/UiEventSystemAdapter.h"

namespace framework::camera {
namespace {

using engine::math::Vector2;

// Takes presses itself, as a worker the player picks up does.
class Pickable : public engine::core::Behaviour, public engine::ui::IPointerDownHandler {
public:
    // Nothing to do here: having the handler on an enabled component is what counts for the test.
    void OnPointerDown(const engine::ui::PointerEventData&) override {}
};

// An 800 by 600 screen with a canvas whose panel covers the lower-left 200 by 100 pixels.
struct UiCameraBridgeTest : ::testing::Test {
    // Declared first because the three references below are created from it, and members are
    // initialised in the order of declaration.
    engine::core::Runtime runtime;
    engine::input::InputSystem& input =
        runtime.AddSystem(std::make_unique<engine::input::InputSystem>(runtime.GetTime(), nullptr));
    engine::ui::UiSystem& ui = engine::ui::UiSystem::Install(runtime);
    engine::core::GameObject& canvas = runtime.CreateGameObject("Canvas");

    UiCameraBridgeTest() {
        // Input and UI each keep a screen size of their own, so both must be given the same one
        // for points to agree.
        input.GetInput().SetScreenSize(800, 600);
        ui.SetScreenSize({800.0f, 600.0f});
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        engine::core::GameObject& panel = runtime.CreateGameObject("Panel");
        panel.GetTransform().SetParent(&canvas.GetTransform(), false);
        auto& rect = panel.AddComponent<engine::ui::RectTransform>();
        // With both anchors and the pivot at zero the panel hangs on the canvas's lower-left
        // corner. As the anchors coincide, the size delta below is the panel's full size.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 100});
        panel.AddComponent<engine::ui::Image>();
        runtime.Frame();
    }
};

TEST_F(UiCameraBridgeTest, TheCameraResolverAnswersUiPathsThroughTheUiResolver) {
    // The camera resolver receives a pointer to this object, so it is declared first and outlives
    // it.
    engine::ui::UiTargetResolver uiTargets(ui);
    CameraTargetResolver resolver(runtime, &uiTargets);
    const auto point = resolver.ScreenPointOfUiPath("Canvas/Panel");
    ASSERT_TRUE(point.has_value());
    EXPECT_FLOAT_EQ(point->x, 100.0f);
    // The answer is the panel's centre: 50 pixels above the bottom of a 600-pixel screen is 550
    // from the top.
    EXPECT_FLOAT_EQ(point->y, 550.0f);
    EXPECT_FALSE(resolver.ScreenPointOfUiPath("Canvas/Missing").has_value());
    // Without a main camera no object is on screen.
    EXPECT_FALSE(resolver.ScreenPointOfObject("Canvas").has_value());
}

TEST_F(UiCameraBridgeTest, TheAdapterSaysWhetherAPointIsOverTheUi) {
    auto& adapter = canvas.AddComponent<UiEventSystemAdapter>();
    const IPointerOverUi& answer = adapter;
    EXPECT_TRUE(answer.IsPointerOverUi(Vector2(50, 580)));
    // Only 20 pixels from the top, so this point would be on the panel if y were counted from the
    // bottom; the first point, 20 above the bottom, really is on it.
    EXPECT_FALSE(answer.IsPointerOverUi(Vector2(50, 20)));
    EXPECT_FALSE(answer.IsPointerOverUi(Vector2(400, 580)));
}

// A gesture that starts on a scene object taking pointer events is not the camera's either.
TEST_F(UiCameraBridgeTest, TheAdapterCountsSceneObjectsThatTakePointerEvents) {
    runtime.AddSystem(std::make_unique<engine::physics::PhysicsWorld>());
    engine::core::GameObject& eye = runtime.CreateGameObject("Camera");
    eye.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    // The camera looks straight down, so the usual up direction would be parallel to the view and
    // leave its turn undefined; +Z serves as up instead.
    eye.GetTransform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    eye.AddComponent<engine::render::Camera>().SetPixelSize(800, 600);
    eye.AddComponent<engine::ui::PhysicsRaycaster>();
    engine::core::GameObject& worker = runtime.CreateGameObject("Worker");
    worker.AddComponent<engine::physics::BoxCollider>().SetSize({1.0f, 1.0f, 1.0f});
    auto& pickable = worker.AddComponent<Pickable>();
    auto& adapter = canvas.AddComponent<UiEventSystemAdapter>();
    // The worker stands at the origin the camera looks at, so it appears at the centre of the 800
    // by 600 screen. Neither this point nor the next lies on the panel, so the answer comes from
    // the scene object alone.
    EXPECT_TRUE(adapter.IsPointerOverUi(Vector2(400, 300)));
    EXPECT_FALSE(adapter.IsPointerOverUi(Vector2(600, 100)));
    // The collider is still there and would still be hit by a ray; without an enabled handler the
    // object no longer claims the pointer.
    pickable.SetEnabled(false);
    EXPECT_FALSE(adapter.IsPointerOverUi(Vector2(400, 300)));
}

}  // namespace
}  // namespace framework::camera
