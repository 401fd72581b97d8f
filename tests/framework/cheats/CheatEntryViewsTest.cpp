// The entry views of the fixture's classes, used through the UI by touch and by mouse:
// operations and their inputs, toggles, sliders, values, messages and images.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/cheats/views/CheatBooleanInputView.h"
#include "framework/cheats/views/CheatDataGetterView.h"
#include "framework/cheats/views/CheatImageGetterView.h"
#include "framework/cheats/views/CheatInputView.h"
#include "framework/cheats/views/CheatMessageView.h"
#include "framework/cheats/views/CheatOperationView.h"
#include "framework/cheats/views/CheatSliderView.h"
#include "framework/cheats/views/CheatTextInputView.h"
#include "framework/cheats/views/CheatToggleView.h"
#include "tests/framework/cheats/CheatScreenFixture.h"

namespace framework::cheats::test {
namespace {

// The tests work on both ends of a row: they find it by its id on an opened page, act on it, and
// then read the effect from the cheat instance that the row calls, which is reached through
// InstanceNamed.
class CheatEntryViewsTest : public CheatScreenFixture {
protected:
    // The screen has to be made first, because Display calls DisplayCheats through the screen
    // pointer, which stays null until MakeScreen sets it.
    void SetUp() override {
        MakeScreen(true);
        map = Display(std::nullopt);
    }
    // Finds the class in map by its displayed name and hands that key to InstanceOf. The result is
    // the very object the rows call, so a test can change its fields or read its recorded calls. T
    // must be the type declared under that name. An unknown name throws, since a reference has no
    // null to return.
    template <class T>
    T& InstanceNamed(const std::string& name) {
        for (const auto& [cheatClass, groups] : map) {
            if (cheatClass->Name() == name) {
                return InstanceOf<T>(cheatClass);
            }
        }
        throw std::logic_error("no class " + name);
    }
    // An index past the inputs throws from at(), while an input of another kind gives null from
    // the cast. Index 1 of "count" would give null, because a flag sits there.
    static views::CheatTextInputView* TextInput(views::CheatOperationView& view, size_t index) {
        return dynamic_cast<views::CheatTextInputView*>(view.Inputs().at(index).Get());
    }

    // Holds the classes of the absent key in the order they came from the service: Sorted 0,
    // Toggles 1, Enums 2, Parameters 3. The standalone input test relies on index 3.
    api::cheats::CheatGroupsMap map;
};

TEST_F(CheatEntryViewsTest, AnOperationAppliesOnlyWithValidInputs) {
    views::CheatPageView& page = OpenPage(map, "Parameters");
    auto& count = Entry<views::CheatOperationView>(page, "count");
    ASSERT_EQ(count.Inputs().size(), 2u);
    views::CheatTextInputView* number = TextInput(count, 0);
    auto* flag = dynamic_cast<views::CheatBooleanInputView*>(count.Inputs()[1].Get());
    ASSERT_NE(number, nullptr);
    ASSERT_NE(flag, nullptr);
    // The content type follows the parameter's type: a whole number here, a decimal one for
    // "scale" and plain text for "named".
    EXPECT_EQ(number->Field()->GetContentType(), engine::ui::ContentType::IntegerNumber);
    EXPECT_TRUE(flag->IsOn());  // its default is "True"
    // The apply button follows the inputs.
    EXPECT_EQ(count.TapTarget().GetTransform().GetSiblingIndex(), 2);

    // This is a reference to the instance's own list, so it grows with each run that a tap causes
    // and needs no second lookup.
    auto& calls = InstanceNamed<ParameterCheats>("Parameters").calls;
    Tap(count.TapTarget());
    EXPECT_TRUE(calls.empty());  // the number is empty

    Tap(number->GetGameObject());
    // The field lets a lone minus sign stand because it may begin a negative number, but it does
    // not parse as a number, so the operation still refuses to run.
    Type("-");
    EXPECT_EQ(number->Field()->GetText(), "-");
    Tap(count.TapTarget());
    EXPECT_TRUE(calls.empty());  // "-" is no number yet

    // Without this the minus sign would still be in the field beside the typed digit, and the text
    // would not be "5".
    number->Field()->SetText("");
    Tap(number->GetGameObject());
    Type("5x");  // the field takes digits only
    EXPECT_EQ(number->Field()->GetText(), "5");
    Tap(count.TapTarget());
    // The list has exactly one entry, so the two earlier taps added nothing. The entry gives the
    // number first and the flag second, in parameter order.
    EXPECT_EQ(calls, (std::vector<std::string>{"5 true"}));

    // The number keeps its 5 after a run, so changing the flag alone is enough for the next call
    // to be "5 false".
    Tap(flag->GetGameObject());
    EXPECT_FALSE(flag->IsOn());
    Tap(count.TapTarget());
    EXPECT_EQ(calls.back(), "5 false");
}

TEST_F(CheatEntryViewsTest, TextParametersMayBeEmptyAndOthersNeedAnInputThatTakesThem) {
    // The capture must exist before the page opens, because the complaint about an unsupported
    // input is logged on the way to the finished row and not at the tap.
    engine::core::LogCapture log;
    views::CheatPageView& page = OpenPage(map, "Parameters");
    auto& calls = InstanceNamed<ParameterCheats>("Parameters").calls;

    auto& named = Entry<views::CheatOperationView>(page, "named");
    EXPECT_EQ(TextInput(named, 0)->Field()->GetContentType(), engine::ui::ContentType::Standard);
    Tap(named.TapTarget());
    // The recorded text ends in a space because the empty parameter follows it: empty text is a
    // valid string and the call goes through.
    EXPECT_EQ(calls, (std::vector<std::string>{"name "}));

    auto& scale = Entry<views::CheatOperationView>(page, "scale");
    views::CheatTextInputView* decimal = TextInput(scale, 0);
    EXPECT_EQ(decimal->Field()->GetContentType(), engine::ui::ContentType::DecimalNumber);
    EXPECT_EQ(decimal->Field()->GetText(), "1.5");
    // The default 1.5 would be valid, so it is cleared to show that a number, unlike text, may not
    // be empty. The count stays at the one call made by "named".
    decimal->Field()->SetText("");
    Tap(scale.TapTarget());
    EXPECT_EQ(calls.size(), 1u);

    // The row exists although its parameter has no usable input. The problem is logged, and the
    // tap then runs nothing.
    auto& listed = Entry<views::CheatOperationView>(page, "listed");
    EXPECT_TRUE(log.Contains("CheatTextInput: unsupported input type: "));
    Tap(listed.TapTarget());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CheatEntryViewsTest, ALinkedOperationShowsNoInputForTheEnumeratorsValue) {
    views::CheatPageView& page = OpenPage(map, "Enums");
    auto& pick = Entry<views::CheatOperationView>(page, "pick");
    ASSERT_EQ(pick.Inputs().size(), 1u);  // "times" only
    TextInput(pick, 0)->Field()->SetText("2");
    Tap(pick.TapTarget());
    // The 10 comes from the enumerator and the 2 from the visible input, so the linked parameter
    // is filled in without a field of its own.
    EXPECT_EQ(InstanceNamed<EnumCheats>("Enums").calls, (std::vector<std::string>{"10x2"}));
}

TEST_F(CheatEntryViewsTest, ASwitchRedrawsWhenItsListenerReportsTheChange) {
    views::CheatPageView& page = OpenPage(map, "Toggles");
    auto& flip = Entry<views::CheatToggleView>(page, "flip");
    ToggleCheats& toggles = InstanceNamed<ToggleCheats>("Toggles");
    // Looks at the drawn "On" child at the time of the call, so it can differ from toggles.on
    // until the row redraws.
    const auto on = [&] {
        return Shown(&flip.TapTarget().GetTransform().Find("On")->GetGameObject());
    };
    EXPECT_FALSE(on());
    Click(flip.TapTarget());
    EXPECT_TRUE(toggles.on);
    EXPECT_FALSE(on());  // not told yet
    toggles.Tell();
    EXPECT_TRUE(on());

    // A destroyed row takes its refresh back from the listener.
    runtime->Destroy(flip.GetGameObject());
    // A frame passes before Tell, so the destruction can finish first. A callback left behind
    // would then be called for a row that is gone.
    Frames(1);
    toggles.Tell();
    EXPECT_EQ(toggles.changed.Count(), 1u);  // the slider's row still listens
}

TEST_F(CheatEntryViewsTest, ASliderPassesItsChangesAndShowsItsGetter) {
    engine::core::LogCapture log;
    views::CheatPageView& page = OpenPage(map, "Toggles");
    auto& level = Entry<views::CheatSliderView>(page, "set_level");
    ToggleCheats& toggles = InstanceNamed<ToggleCheats>("Toggles");
    auto* slider = level.TapTarget().GetComponent<engine::ui::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
    EXPECT_TRUE(toggles.levels.empty());  // showing the getter's value passes nothing back
    Click(level.TapTarget());
    ASSERT_EQ(toggles.levels.size(), 1u);
    // The click lands on the slider's centre, which is half of its range. The tolerance leaves
    // room for Click cutting the position to whole pixels.
    EXPECT_NEAR(toggles.levels[0], 0.5f, 0.02f);
    // This error concerns another slider on the same page, one without a getter. It is logged by
    // the time the page has been opened and used, and it does not stop "set_level" from working.
    EXPECT_TRUE(
        log.Has(engine::core::LogLevel::Error,
                "Cheat slider Lonely (id lonely_slider) missing getter method dependency!"));
}

TEST_F(CheatEntryViewsTest, AMessageShowsInItsStyleAndANoneMessageHidesItsRow) {
    ToggleCheats& toggles = InstanceNamed<ToggleCheats>("Toggles");
    // Set before the page opens, so the row shows it on its first drawing without a call to
    // Refresh.
    toggles.message = {CheatMessageTypes::Warning, "Careful"};
    views::CheatPageView& page = OpenPage(map, "Toggles");
    auto& message = Entry<views::CheatMessageView>(page, "message");
    const auto style = [&](const char* name) {
        return Shown(&message.GetTransform().Find(name)->GetGameObject());
    };
    EXPECT_TRUE(Shown(&message.GetGameObject()));
    EXPECT_TRUE(style("Warning"));
    EXPECT_FALSE(style("Info"));
    EXPECT_FALSE(style("Error"));
    EXPECT_EQ(message.GetTransform()
                  .Find("Message")
                  ->GetGameObject()
                  .GetComponent<engine::ui::Text>()
                  ->GetText(),
              "Careful");
    // An empty message has the None style. The row notices it at the next Refresh, which turns off
    // the row's own object.
    toggles.message = {};
    message.Refresh();
    EXPECT_FALSE(message.GetGameObject().ActiveSelf());
}

TEST_F(CheatEntryViewsTest, AnImagePathThatFindsNoImageSaysSo) {
    ToggleCheats& toggles = InstanceNamed<ToggleCheats>("Toggles");
    views::CheatPageView& page = OpenPage(map, "Toggles");
    auto& view = Entry<views::CheatImageGetterView>(page, "image");
    const engine::core::GameObject& image = view.GetTransform().Find("Image")->GetGameObject();
    const engine::core::GameObject& error = view.GetTransform().Find("Error")->GetGameObject();
    EXPECT_TRUE(Shown(&image));
    EXPECT_FALSE(Shown(&error));
    // Changing the path alone does not redraw the row. Refresh reads it again and swaps the two
    // children, so the references taken above still serve.
    toggles.imagePath = "Icons/missing";
    view.Refresh();
    EXPECT_FALSE(Shown(&image));
    EXPECT_TRUE(Shown(&error));
    EXPECT_EQ(error.GetComponent<engine::ui::Text>()->GetText(),
              "Image \"Icons/missing\" not found!");
}

TEST_F(CheatEntryViewsTest, AValueRowShowsTheGettersText) {
    views::CheatPageView& page = OpenPage(map, "Toggles");
    auto& value = Entry<views::CheatDataGetterView>(page, "level");
    EXPECT_EQ(value.GetTransform()
                  .Find("Data")
                  ->GetGameObject()
                  .GetComponent<engine::ui::Text>()
                  ->GetText(),
              "0.25");
}

TEST_F(CheatEntryViewsTest, AStandaloneInputRunsItsMethodWhenAValidEditEnds) {
    // No method type makes this row; a page built by hand does.
    auto builder = std::make_unique<views::CheatViewBuilder>(
        *runtime->GetSystem<engine::core::Resources>(),
        *runtime->GetSystem<engine::serial::SceneReader>());
    auto* input = builder->BuildView<views::CheatInputView>(*screen->Root());
    ASSERT_NE(input, nullptr);
    // Both indices depend on declaration order: Parameters is the fourth class, and One is the
    // fifth method of its first group. A method declared ahead of it would shift the 4.
    const auto& one = map[3].second[0]->CheatReferences()[4];  // One(int)
    input->Initialize(one, *builder);
    auto* field = input->TapTarget().GetComponent<engine::ui::InputField>();
    ASSERT_NE(field, nullptr);
    auto& calls = InstanceNamed<ParameterCheats>("Parameters").calls;
    // Selecting and deselecting make up one edit, and its end is what runs the method. Setting the
    // text to 7 in between adds no call of its own, so one entry is expected.
    field->OnSelect();
    field->OnDeselect();  // empty: nothing
    field->SetText("7");
    field->OnSelect();
    field->OnDeselect();
    EXPECT_EQ(calls, (std::vector<std::string>{"one 7"}));
}

}  // namespace
}  // namespace framework::cheats::test
