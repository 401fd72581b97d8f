/*
 * Sends scripted pointer input through the event system and checks which object answers. Scripts
 * pass through the input system while frames run, and recorders, buttons and sliders note what
 * reaches them; other tests ask the raycasts directly or read laid-out alpha and vertices.
 * Raycasts work on the last layout, so tests that query them directly lay the UI out first.
 * Scripts count y from the top of the 600-pixel-high screen, while rects and raycasts count from
 * the bottom, which is why 600 - y keeps turning up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTargetResolver.h"

namespace engine::ui {
namespace {

using math::Vector2;

// Records the pointer events it gets, by name.
class Recorder : public core::Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Kept in order of arrival, so a test can compare the whole sequence and not just which events
    // came.
    std::vector<std::string> events;

    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

struct EventFixture : UiFixture {
    UiTargetResolver resolver{ui};
    // Looked up while the fixture is being built; the base fixture is constructed first and must
    // have added the event system by then.
    EventSystem& events = *runtime.GetSystem<EventSystem>();

    Image& MakeImage(const std::string& name, RectTransform& parent, Vector2 low, Vector2 size) {
        // Zero anchors and a zero pivot make low the bottom-left corner of the image, measured
        // from the bottom-left corner of its parent.
        RectTransform& rect = MakeRect(name, parent, {0, 0}, {0, 0}, size, low, {0, 0});
        return rect.GetGameObject().AddComponent<Image>();
    }

    void Play(const std::string& lines) {
        inputSystem.SetScript(input::ScriptedInput::Parse(lines, "test.jsonl"));
        // SetScript comes first because the resolver is attached to the script it installs. Lines
        // of type tap-ui name a path, and the resolver finds the screen point for it.
        inputSystem.GetScript()->SetResolver(&resolver);
    }

    // Runs frames until the script is done and one more, so the last release arrives.
    void RunScript() {
        // The limit of 600 frames ends the loop even if a script never finishes, so a mistake
        // fails the test and does not hang it.
        for (int i = 0; i < 600 && !inputSystem.GetScript()->Finished(); ++i) {
            runtime.Frame();
        }
        runtime.Frame();
        runtime.Frame();
    }

    // The object hit at a screen point (pixels from the top left), or "none".
    std::string HitAt(Vector2 topLeftPoint) {
        // Brings the rects up to date with whatever the test changed since the last layout.
        ui.Layout();
        Graphic* hit = events.Raycast({topLeftPoint.x, 600 - topLeftPoint.y});
        return hit != nullptr ? hit->GetGameObject().GetName() : "none";
    }
};

TEST_F(EventFixture, RaycastsHitTheTopmostTargetByCanvasOrderThenHierarchy) {
    RectTransform& low = MakeCanvas("Low", 0);
    RectTransform& high = MakeCanvas("High", 5);
    // Made after the high canvas, but its sort order still puts it under.
    MakeImage("LowBack", low, {0, 0}, {400, 600});
    MakeImage("HighPanel", high, {100, 0}, {200, 600});
    // Child 0 is HighPanel, the first object made under the canvas. The child therefore covers x
    // 100 to 150 and the bottom 50 pixels.
    MakeImage("HighChild",
              *high.GetTransform().GetChild(0)->GetGameObject().GetComponent<RectTransform>(),
              {0, 0}, {50, 50});
    // Shares the panel's left edge but comes later in the hierarchy, so it lies on top for x 100
    // to 120.
    MakeImage("HighSibling", high, {100, 0}, {20, 600});
    MakeImage("NotTarget", high, {0, 0}, {800, 100}).SetRaycastTarget(false);
    Image& disabled = MakeImage("Disabled", high, {0, 200}, {800, 50});
    disabled.SetEnabled(false);
    RectTransform& passThrough =
        MakeRect("PassThrough", high, {0, 0}, {0, 0}, {800, 50}, {0, 300}, {0, 0});
    passThrough.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    // Has no group of its own: it is transparent to rays because blocking is switched off on its
    // parent.
    MakeImage("UnderPassThrough", passThrough, {0, 0}, {800, 50});

    struct Case {
        Vector2 point;  // from the top left
        const char* expected;
    };
    // Point (150, 550) is y = 50 from the bottom, exactly the top right corner of HighChild, so
    // edges count as inside. Point (50, 550) lies on NotTarget and (50, 380) on Disabled, and both
    // fall through to LowBack.
    const Case cases[] = {
        {{50, 300}, "LowBack"},      {{200, 300}, "HighPanel"}, {{130, 575}, "HighChild"},
        {{110, 300}, "HighSibling"}, {{150, 550}, "HighChild"}, {{50, 550}, "LowBack"},
        {{50, 380}, "LowBack"},      {{200, 380}, "HighPanel"}, {{500, 275}, "none"},
        {{500, 380}, "none"},        {{500, 100}, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitAt(c.point), c.expected) << c.point.x << "," << c.point.y;
    }
    high.GetGameObject().SetActive(false);
    // With the upper canvas off, the same point that hit HighPanel before reaches the canvas
    // below.
    EXPECT_EQ(HitAt({200, 300}), "LowBack");
}

// Between layouts, a graphic switched off (as destruction does first) is out of the hit tests at
// once: a behaviour that tests the screen in its update runs before the frame's layout.
TEST_F(EventFixture, AGraphicGoneSinceTheLastLayoutIsNeverHit) {
    RectTransform& canvas = MakeCanvas("Canvas", 0);
    MakeImage("Back", canvas, {0, 0}, {800, 600});
    Image& hidden = MakeImage("Hidden", canvas, {0, 0}, {100, 100});
    Image& disabled = MakeImage("Disabled", canvas, {200, 0}, {100, 100});
    // The last layout in this test. Both images are switched off after it, so the raycast has to
    // check their state itself.
    ui.Layout();
    hidden.GetGameObject().SetActive(false);
    disabled.SetEnabled(false);
    // Calls Raycast directly because HitAt would lay the UI out again and hide the very case under
    // test.
    const auto hit = [this](Vector2 point) {
        Graphic* graphic = events.Raycast({point.x, 600 - point.y});
        return graphic != nullptr ? graphic->GetGameObject().GetName() : "none";
    };
    EXPECT_EQ(hit({50, 550}), "Back");
    EXPECT_EQ(hit({250, 550}), "Back");
}

TEST_F(EventFixture, CanvasGroupAlphaMultipliesDownTheTreeIntoTheVertices) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& outer = MakeRect("Outer", canvas);
    auto& outerGroup = outer.GetGameObject().AddComponent<CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    RectTransform& inner = MakeRect("Inner", outer);
    // Set through the opacity interface that tweens use; it must feed the same alpha as SetAlpha.
    inner.GetGameObject().AddComponent<CanvasGroup>().SetOpacity(0.4f);
    Image& image = MakeImage("Image", inner, {0, 0}, {10, 10});
    image.SetColor({1, 0, 0, 0.5f});
    Image& beside = MakeImage("Beside", outer, {0, 0}, {10, 10});

    ui.Layout();
    // Both groups apply: 0.5 * 0.4 = 0.2. The image beside has just the outer group above it.
    EXPECT_FLOAT_EQ(image.InheritedAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(beside.InheritedAlpha(), 0.5f);
    ui.Batch();
    const auto& vertices = ui.GetBatcher().Vertices();
    // Four vertices per image in hierarchy order, so index 0 belongs to Image and index 4 to
    // Beside.
    ASSERT_EQ(vertices.size(), 8u);
    // The colour's own alpha is multiplied in too: 0.5 * 0.2 = 0.1.
    EXPECT_FLOAT_EQ(vertices[0].color.a, 0.1f);
    EXPECT_FLOAT_EQ(vertices[4].color.a, 0.5f);

    // A disabled group has no effect; a faded-out one leaves nothing to draw.
    outerGroup.SetEnabled(false);
    ui.Layout();
    EXPECT_FLOAT_EQ(image.InheritedAlpha(), 0.4f);
    outerGroup.SetEnabled(true);
    outerGroup.SetAlpha(0.0f);
    ui.Layout();
    ui.Batch();
    EXPECT_TRUE(ui.GetBatcher().Vertices().empty());
}

TEST_F(EventFixture, ScriptedTapUiClicksTheButtonAtThatPath) {
    RectTransform& canvas = MakeCanvas("Canvas");
    canvas.GetGameObject().AddComponent<CanvasScaler>().SetReferenceResolution({400, 300});
    Image& image = MakeImage("Buy", canvas, {300, 200}, {60, 20});
    auto& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    // A label over the button catches the ray; the click goes up to the button.
    RectTransform& label =
        MakeRect("Label", *image.GetComponent<RectTransform>(), {0, 0}, {1, 1}, {0, 0});
    label.GetGameObject().AddComponent<Image>();

    bool overDuringTap = false;
    struct Probe : core::Behaviour {
        EventSystem* events = nullptr;
        bool* over = nullptr;
        // Keeps a true once seen: the taps are over by the time the test looks, so the latest
        // answer alone would say nothing.
        void Update() override { *over = *over || events->IsPointerOverUI(); }
    };
    auto& probe = runtime.CreateGameObject("Probe").AddComponent<Probe>();
    probe.events = &events;
    probe.over = &overDuringTap;

    const std::optional<Vector2> point = resolver.ScreenPointOfUiPath("Canvas/Buy/Label");
    ASSERT_TRUE(point.has_value());
    // The 400x300 canvas is doubled on the 800x600 screen.
    EXPECT_NEAR(point->x, 660.0f, 1e-3f);
    EXPECT_NEAR(point->y, 600.0f - 420.0f, 1e-3f);
    EXPECT_FALSE(resolver.ScreenPointOfUiPath("Canvas/Missing").has_value());

    Play(R"({"t": 0.1, "type": "tap-ui", "path": "Canvas/Buy"})"
         "\n"
         R"({"t": 0.2, "type": "tap-ui", "path": "Canvas/Buy/Label"})"
         "\n");
    RunScript();
    // One click for each path. Both taps land on the label, since it covers the button's centre as
    // well.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(overDuringTap);
    EXPECT_FALSE(button.IsPressed());

    // Held down, the button's graphic takes the pressed tint; released, the normal one.
    Play(R"({"t": 0.0, "type": "down", "x": 660, "y": 180})");
    RunScript();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(image.GetTint().x, 0.78f);
    Play(R"({"t": 0.0, "type": "up", "x": 660, "y": 180})");
    RunScript();
    EXPECT_EQ(image.GetTint(), math::Vector4(1.0f));
    // The up from the second script completes the press begun in the first, which makes the third
    // click.
    EXPECT_EQ(clicks, 3);

    // Not interactable, directly or through a group: no clicks, and the disabled tint.
    button.SetInteractable(false);
    Play(R"({"t": 0.0, "type": "tap-ui", "path": "Canvas/Buy"})");
    RunScript();
    // Switched back on so that the group added next is all that can block the second tap.
    button.SetInteractable(true);
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Play(R"({"t": 0.0, "type": "tap-ui", "path": "Canvas/Buy"})");
    RunScript();
    EXPECT_EQ(clicks, 3);
    EXPECT_FLOAT_EQ(image.GetTint().w, 0.5f);
}

TEST_F(EventFixture, PointerEventsReachTheHandlerPressedAndClickNeedsUpOnTheSameOne) {
    RectTransform& canvas = MakeCanvas("Canvas");
    Image& left = MakeImage("Left", canvas, {0, 0}, {400, 600});
    Image& right = MakeImage("Right", canvas, {400, 0}, {400, 600});
    auto& leftEvents = left.GetGameObject().AddComponent<Recorder>();
    auto& rightEvents = right.GetGameObject().AddComponent<Recorder>();

    // Pressed on the left, dragged onto the right and released there: the left handler gets
    // down, the drag and up; nobody gets a click.
    Play(R"({"t": 0.0, "type": "down", "x": 100, "y": 300})"
         "\n"
         R"({"t": 0.1, "type": "move", "x": 104, "y": 300})"
         "\n"
         R"({"t": 0.2, "type": "move", "x": 500, "y": 300})"
         "\n"
         R"({"t": 0.3, "type": "up", "x": 500, "y": 300})"
         "\n");
    RunScript();
    // The move of 4 pixels starts no drag; the jump to x = 500 gives begin and drag together. On
    // release, up comes before end.
    EXPECT_EQ(leftEvents.events, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_TRUE(rightEvents.events.empty());

    // A short wobble under the drag threshold is still a click.
    leftEvents.events.clear();
    // Ends 4 across and 3 down from the press, a distance of 5 pixels.
    Play(R"({"t": 0.0, "type": "down", "x": 100, "y": 300})"
         "\n"
         R"({"t": 0.1, "type": "move", "x": 104, "y": 303})"
         "\n"
         R"({"t": 0.2, "type": "up", "x": 104, "y": 303})"
         "\n");
    RunScript();
    EXPECT_EQ(leftEvents.events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventFixture, SliderFollowsThePointerAndStretchesItsFill) {
    RectTransform& canvas = MakeCanvas("Canvas");
    Image& track = MakeImage("Track", canvas, {100, 100}, {200, 20});
    auto& slider = track.GetGameObject().AddComponent<Slider>();
    slider.SetMinValue(10);
    slider.SetMaxValue(20);
    // Anchored to the left edge at full height with no width of its own; the slider widens it by
    // moving the anchors.
    RectTransform& fill = MakeRect("Fill", *track.GetComponent<RectTransform>(), {0, 0}, {0, 1},
                                   {0, 0}, {0, 0}, {0, 0});
    slider.SetFillRect(&fill);
    std::vector<float> heard;
    // Added after the range is set, so nothing that the setup changes ends up in the list.
    slider.OnValueChanged().Add([&](float value) { heard.push_back(value); });

    // The track covers x 100 to 300 and y 100 to 120 from the bottom, so y = 490 is inside it. At
    // x = 900 the pointer has left the track, but the held slider still follows it.
    Play(R"({"t": 0.0, "type": "down", "x": 150, "y": 490})"
         "\n"
         R"({"t": 0.1, "type": "move", "x": 250, "y": 490})"
         "\n"
         R"({"t": 0.2, "type": "move", "x": 900, "y": 490})"
         "\n"
         R"({"t": 0.3, "type": "up", "x": 900, "y": 490})"
         "\n");
    RunScript();
    // x = 150 is a quarter along the track: 10 + 0.25 * 10 = 12.5. x = 250 gives 17.5 and x = 900
    // is clamped to 20; the release repeats nothing.
    EXPECT_EQ(heard, (std::vector<float>{12.5f, 17.5f, 20.0f}));
    ui.Layout();
    // Corner 2 is on the right side of the fill, which at full value reaches the track's end, 100
    // + 200.
    EXPECT_NEAR(fill.ScreenCorners()[2].x, 300.0f, 1e-3f);

    // Set from code: clamped, heard unless asked not to be.
    slider.SetValue(25.0f);
    slider.SetValueWithoutNotify(12.5f);
    EXPECT_EQ(heard.size(), 3u);
    // Equal to the value just set in silence, so there is again no change to report.
    slider.SetValue(12.5f);
    EXPECT_EQ(heard.size(), 3u);
    slider.SetValue(5.0f);
    // 5 is below the range and is clamped to 10; listeners hear the clamped value, not the one
    // passed in.
    EXPECT_EQ(heard.back(), 10.0f);
    slider.SetValueWithoutNotify(12.5f);
    runtime.Frame();
    ui.Layout();
    // Setting the value in silence must still move the fill: 100 + 0.25 * 200 = 150.
    EXPECT_NEAR(fill.ScreenCorners()[2].x, 150.0f, 1e-3f);
}

// Presses on no graphic go through the camera's physics raycaster to the nearest collider
// whose object handles pointer events; colliders without handlers let the ray pass, and the
// UI stays on top.
TEST_F(EventFixture, PressesOnNoGraphicReachSceneObjectsThroughThePhysicsRaycaster) {
    runtime.AddSystem(std::make_unique<physics::PhysicsWorld>());
    core::GameObject& eye = runtime.CreateGameObject("Camera");
    eye.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    // The camera looks straight down, so the usual up vector would be parallel to the view; z is
    // given as up instead.
    eye.GetTransform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    auto& camera = eye.AddComponent<render::Camera>();
    camera.SetPixelSize(800, 600);
    auto& raycaster = eye.AddComponent<PhysicsRaycaster>();
    core::GameObject& tapBox = runtime.CreateGameObject("TapBox");
    // Lies between the camera and the pick and has no handler. If it stopped the ray, the pick
    // could never be hit.
    tapBox.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    tapBox.AddComponent<physics::BoxCollider>().SetSize({4.0f, 1.0f, 4.0f});
    core::GameObject& worker = runtime.CreateGameObject("Worker");
    core::GameObject& pick = runtime.CreateGameObject("Pick");
    pick.GetTransform().SetParent(&worker.GetTransform(), false);
    pick.AddComponent<physics::BoxCollider>().SetSize({1.0f, 1.0f, 1.0f});
    // The recorder sits on the parent of the collider's object, so events have to climb from the
    // pick to the worker.
    auto& recorder = worker.AddComponent<Recorder>();

    // The centre of the screen looks straight down at both.
    EXPECT_EQ(events.RaycastTarget({400, 300}), &pick);
    EXPECT_EQ(events.RaycastTarget({40, 40}), nullptr);
    Play(R"({"t": 0, "type": "tap", "x": 400, "y": 300}
{"t": 0.1, "type": "down", "x": 400, "y": 300}
{"t": 0.2, "type": "move", "x": 430, "y": 300}
{"t": 0.3, "type": "up", "x": 430, "y": 300}
)");
    RunScript();
    // The tap gives down, up and click. The second press moves 30 pixels, enough for a drag, so
    // its release brings end and no click.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "up", "click", "down", "begin",
                                                         "drag", "up", "end"}));

    RectTransform& canvas = MakeCanvas("Canvas");
    MakeImage("Panel", canvas, {350, 250}, {100, 100});
    ui.Layout();
    // The panel covers x 350 to 450 and y 250 to 350, so it is in front of the pick at the centre.
    EXPECT_EQ(events.RaycastTarget({400, 300})->GetName(), "Panel");
    // Takes the panel out of the way, so the null results below can come from the raycaster alone.
    canvas.GetGameObject().SetActive(false);
    ui.Layout();
    raycaster.SetEnabled(false);
    EXPECT_EQ(events.RaycastTarget({400, 300}), nullptr);
    raycaster.SetEnabled(true);
    // The mask now has just bit 5 set, and the pick is not on that layer.
    raycaster.SetEventMask(1u << 5);
    EXPECT_EQ(events.RaycastTarget({400, 300}), nullptr);
}

}  // namespace
}  // namespace engine::ui
