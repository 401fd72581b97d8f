// Canvases that sort on their own or are switched off, vertical groups that fit their children,
// rich text sizes, selection and input fields, and an overlay that takes the pointer.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {
namespace {

using math::Vector2;

struct SupportFixture : UiFixture {
    // Base members are constructed before this initializer runs, so the runtime it reads from
    // already exists.
    EventSystem& events = *runtime.GetSystem<EventSystem>();

    Image& MakeImage(const std::string& name, RectTransform& parent) {
        RectTransform& rect = MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0});
        return rect.GetGameObject().AddComponent<Image>();
    }
    // Lays out first, so the raycast sees changes made since the last call. A miss becomes "none",
    // which lets a test compare names without handling null.
    std::string TopAt(Vector2 point) {
        ui.Layout();
        Graphic* hit = events.Raycast(point);
        return hit != nullptr ? hit->GetGameObject().GetName() : "none";
    }
    // Finger coordinates are fractions of the window measured from its top-left, while layout has
    // y up. Press({100, 580}) therefore lands at y = 20 in layout terms. Down and up each get a
    // frame of their own, so the UI sees a press and then a release.
    void Press(Vector2 topLeft) {
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event event{};
            event.type = type;
            event.tfinger.touchId = 1;
            event.tfinger.x = topLeft.x / 800.0f;
            event.tfinger.y = topLeft.y / 600.0f;
            inputSystem.GetInput().PushEvent(event);
            runtime.Frame();
        }
    }
    void Type(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The copy is bounded by the event's fixed text buffer, so longer text would be cut short
        // but still terminated.
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        inputSystem.GetInput().PushEvent(event);
        runtime.Frame();
    }
    // Only the key code is filled in; as with a press, down and up arrive in separate frames.
    void Key(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = key;
            inputSystem.GetInput().PushEvent(event);
            runtime.Frame();
        }
    }
};

TEST_F(SupportFixture, ANestedCanvasThatSortsOnItsOwnGoesOnTopAndADisabledOneDrawsNothing) {
    RectTransform& low = MakeCanvas("Low", 0);
    RectTransform& high = MakeCanvas("High", 10);
    MakeImage("HighImage", high);
    RectTransform& nested = MakeRect("Nested", low, {0, 0}, {0, 0}, {100, 100});
    auto& nestedCanvas = nested.GetGameObject().AddComponent<Canvas>();
    MakeImage("NestedImage", nested);
    // Without its own sorting the nested canvas is drawn with Low at order 0, beneath High at 10.
    EXPECT_EQ(TopAt({400, 300}), "HighImage");
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortOrder(20);
    // Laid out over the whole screen, above the higher canvas.
    EXPECT_EQ(TopAt({400, 300}), "NestedImage");
    nestedCanvas.SetEnabled(false);
    EXPECT_EQ(TopAt({400, 300}), "HighImage");
    // The nested canvas falls back to Low's order but remains disabled. High still wins at 10
    // until its object is made inactive, which leaves LowImage as the only candidate.
    nestedCanvas.SetOverrideSorting(false);
    MakeImage("LowImage", low);
    EXPECT_EQ(TopAt({10, 10}), "HighImage");
    high.GetGameObject().SetActive(false);
    EXPECT_EQ(TopAt({10, 10}), "LowImage");  // and not the disabled nested one's image
}

TEST_F(SupportFixture, AGroupThatFitsItsHeightGetsTheHeightOfItsActiveChildren) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& list = MakeRect("List", canvas, {0, 0}, {1, 1}, {0, 0});
    auto& outer = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    outer.SetSpacing(10);
    RectTransform& group = MakeRect("Group", list, {0, 0}, {0, 0}, {100, 5});
    auto& fit = group.GetGameObject().AddComponent<VerticalLayoutGroup>();
    fit.SetFitHeight(true);
    fit.SetSpacing(4);
    fit.SetPadding({0, 0, 2, 2});
    MakeRect("A", group, {0, 0}, {0, 0}, {100, 30});
    RectTransform& b = MakeRect("B", group, {0, 0}, {0, 0}, {100, 20});
    RectTransform& after = MakeRect("After", list, {0, 0}, {0, 0}, {100, 40});
    ui.Layout();
    // Padding, both children and the one gap between them make 58, replacing the height of 5 the
    // group was created with.
    EXPECT_FLOAT_EQ(group.GetRect().size.y, 2 + 30 + 4 + 20 + 2);
    // The outer group has to stack with the fitted height: 600 - 58 - 10 = 532. Using the original
    // 5 would put this top edge at 585.
    EXPECT_NEAR(Bounds(after).second.y, 600 - 58 - 10, 1e-3);
    b.GetGameObject().SetActive(false);
    ui.Layout();
    // Hiding B removes its height and the gap before it, leaving 2 + 30 + 2.
    EXPECT_FLOAT_EQ(group.GetRect().size.y, 34);
}

TEST(RichTextLayoutTest, SizeSpansSetTheirGlyphsSmallerAndLeaveTheMarkupOut) {
    std::string error;
    auto font = Font::Load(std::string(UiSystem::DefaultFontFolder) + "/DejaVuSans.ttf", error);
    ASSERT_TRUE(font) << error;
    TextSettings settings;
    settings.pixelSize = 20;
    settings.box = Rect{{0, 0}, {600, 200}};
    settings.richText = true;
    TextLayout layout;
    layout.Build(*font, "HH\n<size=10>HH</size>", settings);
    // Neither the line break nor the tags produce glyphs, so only the four letters count, and
    // index 2 below is the first small H.
    ASSERT_EQ(layout.Glyphs().size(), 4u);
    ASSERT_EQ(layout.Lines().size(), 2u);
    const float big = layout.Glyphs()[0].rect.size.y;
    const float small = layout.Glyphs()[2].rect.size.y;
    EXPECT_NEAR(small, big / 2.0f, 1.5f);
    // Without rich text the markup is text.
    settings.richText = false;
    layout.Build(*font, "<size=10>HH</size>", settings);
    EXPECT_GT(layout.Glyphs().size(), 4u);
    // A tag that is not one stays text.
    settings.richText = true;
    layout.Build(*font, "<size=x>", settings);
    // All eight characters of the malformed tag appear. The count also shows that Build replaces
    // the previous result instead of adding to it.
    EXPECT_EQ(layout.Glyphs().size(), 8u);
}

TEST_F(SupportFixture, AnInputFieldTakesWhatItsContentTypeAllowsWhileSelected) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& box = MakeRect("Field", canvas, {0, 0}, {0, 0}, {200, 40}, {0, 0}, {0, 0});
    // Raycasts return a Graphic, and this image gives the press one to hit over the field's rect.
    box.GetGameObject().AddComponent<Image>();
    auto& field = box.GetGameObject().AddComponent<InputField>();
    field.SetContentType(ContentType::DecimalNumber);
    std::vector<std::string> ended;
    field.OnEndEdit().Add([&ended](const std::string& text) { ended.push_back(text); });

    Type("1");
    EXPECT_EQ(field.GetText(), "");  // not selected yet
    Press({100, 580});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(events.GetSelectedGameObject(), &box.GetGameObject());
    Type("-1.5.2x");
    // Characters are filtered one at a time and the rest of the input is kept: the second point
    // and the x are dropped, but the 2 between them stays.
    EXPECT_EQ(field.GetText(), "-1.52");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field.GetText(), "-1.5");
    Key(SDLK_RETURN);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-1.5"}));

    // A press elsewhere takes the selection away and ends the edit.
    Press({100, 580});
    // This is (600, 500) with y up, well outside the 200x40 field. The edit ends a second time
    // even though its text did not change.
    Press({600, 100});
    EXPECT_EQ(events.GetSelectedGameObject(), nullptr);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(SupportFixture, AnOverlayThatHasThePointerKeepsPressesFromTheUi) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Button", canvas, {0, 0}, {1, 1}, {0, 0});
    rect.GetGameObject().AddComponent<Image>();
    int clicks = 0;
    rect.GetGameObject().AddComponent<Button>().OnClick().Add([&clicks] { ++clicks; });
    events.SetPointerCaptured(true);
    Press({400, 300});
    EXPECT_EQ(clicks, 0);
    // A captured pointer still counts as being over the UI, although the button gets no click.
    EXPECT_TRUE(events.IsPointerOverUI());
    events.SetPointerCaptured(false);
    Press({400, 300});
    // Exactly one click: the press made during the capture is not delivered late once it is
    // released.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
