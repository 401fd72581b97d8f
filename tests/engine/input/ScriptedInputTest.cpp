/*
 * Plays scripts of JSON lines through ScriptedInput and checks what Input then reports, frame by
 * frame at 60 frames a second. The fixture's Frame polls the script with the current time, which
 * pushes the events that are due, and then begins the Input frame. Targets named by object, UI
 * field, path or cheat are looked up through a resolver, here a fake with planned answers and a
 * record of the questions. The load tests at the end check that a bad script is refused with its
 * file, line and fault.
 */
#include "engine/input/ScriptedInput.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace engine::input {
namespace {

using ::testing::HasSubstr;

constexpr double kStep = 1.0 / 60.0;

// Runs a script against an Input the way the main loop does: poll, then begin the frame.
class ScriptedInputTest : public ::testing::Test {
protected:
    // The centre of this screen, (640, 360), is the expected place of pinches and wheel turns that
    // give no x and y.
    ScriptedInputTest() { input.SetScreenSize(1280, 720); }

    // The time is worked out from the frame number, not summed, so rounding does not build up.
    // Poll has to come first, or its events would miss this frame. After the call, frame is
    // already the number of the next one.
    void Frame(ScriptedInput& script) {
        script.Poll(static_cast<double>(frame) * kStep, input);
        input.BeginFrame();
        ++frame;
    }

    // The expectation reports a wrong count but does not stop the test, and GetTouch(0) is still
    // called after it.
    const Touch& Only() {
        EXPECT_EQ(input.TouchCount(), 1);
        return input.GetTouch(0);
    }

    // Sums the change of distance between the two fingers over the frames in which both moved,
    // the way a pinch detector reads it.
    float PinchOver(ScriptedInput& script, int frames, int& movedFrames) {
        float total = 0.0f;
        movedFrames = 0;
        for (int i = 0; i < frames; ++i) {
            Frame(script);
            // Frames in which a finger begins, rests or lifts are left out of the sum and of the
            // count, so a caller can tell from movedFrames whether the movement had gaps.
            if (input.TouchCount() != 2 || input.GetTouch(0).phase != TouchPhase::Moved ||
                input.GetTouch(1).phase != TouchPhase::Moved) {
                continue;
            }
            const Touch& a = input.GetTouch(0);
            const Touch& b = input.GetTouch(1);
            // Position minus delta is where a finger was in the last frame, so this is the
            // distance the two had then.
            const float before =
                glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
            // Positive while the fingers spread, negative while they close. The steps add up to
            // the last distance minus the first, however the way is divided among the frames.
            total += glm::length(a.position - b.position) - before;
            ++movedFrames;
        }
        return total;
    }

    Input input;
    // The number of the next frame to run. It is both the clock of the script and the limit of the
    // loops below, and it is not reset when a test starts a second script.
    int frame = 0;
};

// Finger events carry fractions of the screen, so pixels converted there and back may be off by a
// rounding error.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(ScriptedInputTest, TapBeginsWhenItsTimeComesAndEndsInTheNextFrame) {
    ScriptedInput script = ScriptedInput::Parse(
        "# a tap half a second in\n"
        "\n"
        "{\"t\": 0.5, \"type\": \"tap\", \"x\": 200, \"y\": 300, \"finger\": 2}\r\n",
        "tap.jsonl");
    // The comment and the blank line are not events, and the carriage return at the end of the
    // line does no harm.
    EXPECT_EQ(script.EventCount(), 1u);
    // Frames 0 to 29 end at t = 29/60 = 0.483, just short of the tap.
    while (frame < 30) {
        Frame(script);
        ASSERT_EQ(input.TouchCount(), 0) << "frame " << frame;
    }
    Frame(script);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().fingerId, 2);
    ExpectNear(Only().position, {200.0f, 300.0f});
    // The script names no release; the tap still has to add its own in the next frame.
    EXPECT_FALSE(script.Finished());

    Frame(script);
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    ExpectNear(Only().position, {200.0f, 300.0f});
    // Finished once the release is pushed, although Input still shows the ended touch.
    EXPECT_TRUE(script.Finished());

    Frame(script);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(ScriptedInputTest, DragMovesWithDeltasAndRestsWhenNothingHappens) {
    ScriptedInput script = ScriptedInput::Parse(
        "{\"t\": 0, \"type\": \"down\", \"x\": 100, \"y\": 100}\n"
        "{\"t\": 0.01, \"type\": \"move\", \"x\": 130, \"y\": 90}\n"
        "{\"t\": 0.05, \"type\": \"up\", \"x\": 130, \"y\": 90}\n",
        "drag.jsonl");
    Frame(script);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    // The script gives no finger, which means finger 0.
    EXPECT_EQ(Only().fingerId, 0);

    Frame(script);
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    // From (100, 100) to (130, 90); the move at t 0.01 is taken in frame 1, at 0.017.
    ExpectNear(Only().deltaPosition, {30.0f, -10.0f});
    ExpectNear(Only().position, {130.0f, 90.0f});

    // At t = 0.033 the move is past and the lift at 0.05 is not yet due, so the finger rests.
    Frame(script);
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
    ExpectNear(Only().deltaPosition, {0.0f, 0.0f});

    Frame(script);  // t = 0.05
    EXPECT_EQ(Only().phase, TouchPhase::Ended);

    Frame(script);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputTest, PinchSpreadsOrClosesTwoFingersByDeltaThenLiftsThem) {
    // The field at holds extra JSON for the event: empty for a pinch around the screen's centre,
    // or an x and y that set another centre.
    struct Case {
        float delta;
        std::string at;
        glm::vec2 centre;
    };
    for (const Case& c : {Case{40.0f, "", {640.0f, 360.0f}},
                          Case{-60.0f, ", \"x\": 300, \"y\": 200", {300.0f, 200.0f}}}) {
        const float delta = c.delta;
        SCOPED_TRACE(delta);
        // The second script starts while the frame count is already past its t of 0, so its pinch
        // is due in its first frame. The movement still takes kPinchMoveFrames frames.
        ScriptedInput script = ScriptedInput::Parse(
            "{\"t\": 0, \"type\": \"pinch\", \"delta\": " + std::to_string(delta) + c.at + "}",
            "pinch.jsonl");
        Frame(script);
        ASSERT_EQ(input.TouchCount(), 2);
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
        // The fingers start on opposite sides of the centre, so their midpoint gives it whatever
        // their distance.
        ExpectNear((input.GetTouch(0).position + input.GetTouch(1).position) * 0.5f, c.centre);

        int moved = 0;
        // The distance changes by the whole delta, with its sign: 40 pixels wider, then 60 closer.
        // The Began frame has passed, so this covers just the moving frames.
        EXPECT_NEAR(PinchOver(script, ScriptedInput::kPinchMoveFrames, moved), delta, 1e-2f);
        // Both fingers have to move in each of these frames, with none skipped by PinchOver.
        EXPECT_EQ(moved, ScriptedInput::kPinchMoveFrames);

        Frame(script);
        ASSERT_EQ(input.TouchCount(), 2);
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
        EXPECT_TRUE(script.Finished());
        // Clears the ended touches, so the next case starts with none.
        Frame(script);
        EXPECT_EQ(input.TouchCount(), 0);
    }
}

TEST_F(ScriptedInputTest, KeyWheelFocusAndQuit) {
    ScriptedInput script = ScriptedInput::Parse(
        "{\"t\": 0, \"type\": \"key\", \"key\": \"Escape\"}\n"
        "{\"t\": 0, \"type\": \"wheel\", \"delta\": 0.1}\n"
        "{\"t\": 0.02, \"type\": \"focus\", \"focused\": false}\n"
        "{\"t\": 0.02, \"type\": \"wheel\", \"delta\": -1, \"x\": 100, \"y\": 50}\n"
        "{\"t\": 0.04, \"type\": \"focus\", \"focused\": true}\n"
        "{\"t\": 0.04, \"type\": \"quit\"}\n",
        "keys.jsonl");
    Frame(script);
    EXPECT_TRUE(input.GetKeyDown(SDLK_ESCAPE));
    EXPECT_FLOAT_EQ(input.WheelDelta(), 0.1f);
    // This wheel event has no x and y, so the pointer is put at the screen's centre.
    ExpectNear(input.MousePosition(), {640.0f, 360.0f});  // a wheel turns where the pointer is
    EXPECT_EQ(input.FocusChangedThisFrame(), std::nullopt);

    Frame(script);
    // The script has no key release; like a tap, a key is let go one frame after its press.
    EXPECT_TRUE(input.GetKeyUp(SDLK_ESCAPE));
    EXPECT_FALSE(input.GetKey(SDLK_ESCAPE));
    EXPECT_EQ(input.WheelDelta(), 0.0f);

    Frame(script);  // t = 0.033
    // Both events at t 0.02 fall between frame 1 (0.017) and frame 2 (0.033), so they arrive
    // together here.
    EXPECT_EQ(input.FocusChangedThisFrame(), false);
    EXPECT_FLOAT_EQ(input.WheelDelta(), -1.0f);
    ExpectNear(input.MousePosition(), {100.0f, 50.0f});
    EXPECT_FALSE(input.QuitRequested());

    Frame(script);  // t = 0.05
    EXPECT_EQ(input.FocusChangedThisFrame(), true);
    EXPECT_TRUE(input.QuitRequested());
    EXPECT_TRUE(script.Finished());
}

// Answers for a few known targets and counts what it was asked.
class FakeResolver final : public ScriptedTargetResolver {
public:
    // Each kind of lookup puts its own word before the name, as in "object Depot/RedBus", so a
    // question of the wrong kind finds no point.
    std::optional<glm::vec2> ScreenPointOfObject(std::string_view name) override {
        return Find("object " + std::string(name));
    }
    std::optional<glm::vec2> ScreenPointOfUi(std::string_view window,
                                             std::string_view field) override {
        return Find("ui " + std::string(window) + "." + std::string(field));
    }
    std::optional<glm::vec2> ScreenPointOfUiPath(std::string_view path) override {
        return Find("path " + std::string(path));
    }
    // Answers the planned steps in turn, then Missing.
    CheatTap NextCheatTap(std::string_view cheat, std::string_view cheatClass) override {
        asked.push_back("cheat " + std::string(cheat) + " " + std::string(cheatClass));
        if (cheatSteps.empty()) {
            // Only the reason is given, and the step keeps its default. The script puts this text
            // at the end of its error.
            return {.reason = "not on the menu"};
        }
        // Copied before the erase, which would leave a reference to the front element dangling.
        CheatTap tap = cheatSteps.front();
        cheatSteps.erase(cheatSteps.begin());
        return tap;
    }

    // Keys are spelled as the lookups build them: "object NAME", "ui WINDOW.FIELD" or "path PATH".
    std::map<std::string, glm::vec2> points;
    // Used up from the front, one for each question about a cheat.
    std::vector<CheatTap> cheatSteps;
    // Every question in the order it came, including those without an answer.
    std::vector<std::string> asked;

private:
    std::optional<glm::vec2> Find(const std::string& key) {
        // Recorded before the lookup, so failed questions count too.
        asked.push_back(key);
        const auto found = points.find(key);
        if (found == points.end()) {
            return std::nullopt;
        }
        return found->second;
    }
};

TEST_F(ScriptedInputTest, TapTargetsAreTappedAtTheResolvedPoint) {
    const std::string text =
        "{\"t\": 0, \"type\": \"tap-object\", \"object\": \"Depot/RedBus\"}\n"
        "{\"t\": 0.1, \"type\": \"tap-ui\", \"window\": \"UpgradeFacilityPopupView\", "
        "\"field\": \"upgradeButton\"}\n"
        "{\"t\": 0.2, \"type\": \"tap-ui\", \"path\": \"Canvas/Close\"}\n"
        "{\"t\": 0.3, \"type\": \"tap-object\", \"object\": \"Nowhere\"}\n";

    FakeResolver resolver;
    // "Nowhere" is left out on purpose: its tap must be skipped with a warning while the others go
    // ahead.
    resolver.points = {{"object Depot/RedBus", {10.0f, 20.0f}},
                       {"ui UpgradeFacilityPopupView.upgradeButton", {30.0f, 40.0f}},
                       {"path Canvas/Close", {50.0f, 60.0f}}};
    ScriptedInput script = ScriptedInput::Parse(text, "targets.jsonl");
    // The script is given the resolver's address. The resolver is declared first, so it is
    // destroyed after the script.
    script.SetResolver(&resolver);
    core::LogCapture log;

    std::vector<glm::vec2> began;
    // 30 frames reach t = 0.483, well past the last event at 0.3.
    while (frame < 30) {
        Frame(script);
        for (int i = 0; i < input.TouchCount(); ++i) {
            // A touch is in this phase for one frame, so each tap adds one position.
            if (input.GetTouch(i).phase == TouchPhase::Began) {
                began.push_back(input.GetTouch(i).position);
            }
        }
    }
    ASSERT_EQ(began.size(), 3u);
    ExpectNear(began[0], {10.0f, 20.0f});
    ExpectNear(began[1], {30.0f, 40.0f});
    ExpectNear(began[2], {50.0f, 60.0f});
    // One question for each target: the one that could not be found is not tried again in later
    // frames.
    EXPECT_EQ(resolver.asked.size(), 4u);
    EXPECT_TRUE(log.Contains("targets.jsonl:4: tap-object \"Nowhere\" skipped"));
    // The three taps that found their target must not warn.
    EXPECT_EQ(log.Texts(core::LogLevel::Warning).size(), 1u);
}

TEST_F(ScriptedInputTest, TapTargetsWithoutAResolverAreSkippedWithAWarning) {
    ScriptedInput script = ScriptedInput::Parse(
        "{\"t\": 0, \"type\": \"tap-ui\", \"path\": \"Canvas/Close\"}\n", "targets.jsonl");
    core::LogCapture log;
    Frame(script);
    Frame(script);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(log.Contains("targets.jsonl:1: tap-ui \"Canvas/Close\" skipped"));
    // A skipped tap counts as done, so a script cannot hang on a target it never finds.
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputTest, DownAndUpWithAButtonHoldThatMouseButtonInBetween) {
    ScriptedInput script = ScriptedInput::Parse(
        "{\"t\": 0, \"type\": \"down\", \"x\": 40, \"y\": 50, \"button\": \"right\"}\n"
        "{\"t\": 0.1, \"type\": \"up\", \"x\": 40, \"y\": 50, \"button\": \"right\"}\n",
        "mouse.jsonl");
    Frame(script);
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
    ExpectNear(input.MousePosition(), {40.0f, 50.0f});
    int held = 0;
    while (frame < 12) {
        Frame(script);
        // Frame 0 saw the press and is not counted here; the loop runs frames 1 to 11.
        held += input.GetMouseButton(MouseButton::Right) ? 1 : 0;
    }
    // The release at t 0.1 falls on frame 6 (6/60), which leaves frames 1 to 5 with the button
    // held.
    EXPECT_EQ(held, 5);
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    // A down with a button is a mouse press and must not create a touch as well.
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(ScriptedInputTest, AKeyThatTypesACharacterTypesIt) {
    ScriptedInput script = ScriptedInput::Parse(
        "{\"t\": 0, \"type\": \"key\", \"key\": \"5\"}\n"
        "{\"t\": 0.1, \"type\": \"key\", \"key\": \"Escape\"}\n",
        "keys.jsonl");
    Frame(script);
    EXPECT_EQ(input.TextInput(), "5");
    Frame(script);
    // Typed text lasts for one frame, just like the press edge of a key.
    EXPECT_EQ(input.TextInput(), "");
    while (frame < 10) {
        Frame(script);
        // The Escape press at t 0.1 falls inside this loop; it types no character, so the text
        // stays empty.
        EXPECT_EQ(input.TextInput(), "");
    }
}

TEST_F(ScriptedInputTest, ACheatTapTapsItsWayToTheEntryEveryOtherFrame) {
    FakeResolver resolver;
    // Two taps that turn pages and then one on the entry itself, each with the point to tap and no
    // reason.
    resolver.cheatSteps = {{CheatTap::Step::Page, {10.0f, 10.0f}, {}},
                           {CheatTap::Step::Page, {20.0f, 20.0f}, {}},
                           {CheatTap::Step::Entry, {30.0f, 30.0f}, {}}};
    ScriptedInput script = ScriptedInput::Parse(
        "{\"t\": 0, \"type\": \"tap-ui\", \"cheat\": \"add\", \"class\": \"Game\"}\n",
        "cheat.jsonl");
    script.SetResolver(&resolver);
    std::vector<std::pair<int, glm::vec2>> began;
    while (frame < 12) {
        Frame(script);
        if (input.TouchCount() == 1 && input.GetTouch(0).phase == TouchPhase::Began) {
            // Frame has already counted on, so the stored numbers are one too high; only the gaps
            // between them are checked.
            began.emplace_back(frame, input.GetTouch(0).position);
        }
    }
    ASSERT_EQ(began.size(), 3u);
    // A tap needs one frame to begin and one to end, so the next can begin two frames later.
    EXPECT_EQ(began[1].first - began[0].first, 2);
    EXPECT_EQ(began[2].first - began[1].first, 2);
    ExpectNear(began[2].second, {30.0f, 30.0f});
    // The resolver is asked anew before each tap, since a page turn changes what is on the screen,
    // and not again once the entry is tapped.
    EXPECT_EQ(resolver.asked, (std::vector<std::string>(3, "cheat add Game")));
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputTest, ACheatThatCannotBeReachedEndsTheScriptWithItsReason) {
    FakeResolver resolver;
    ScriptedInput script = ScriptedInput::Parse(
        "\n{\"t\": 0, \"type\": \"tap-ui\", \"cheat\": \"nope\"}\n", "cheat.jsonl");
    script.SetResolver(&resolver);
    try {
        // The error leaves Frame through Poll, so the frame count does not go up.
        Frame(script);
        ADD_FAILURE() << "no error";
    } catch (const ScriptedInputError& error) {
        EXPECT_STREQ(error.what(), "cheat.jsonl:2: tap-ui cheat \"nope\": not on the menu");
    }
    // A resolver that keeps answering Page never gets there either.
    resolver.cheatSteps.assign(5, {CheatTap::Step::Page, {1.0f, 1.0f}, {}});
    ScriptedInput looping = ScriptedInput::Parse(
        "{\"t\": 0, \"type\": \"tap-ui\", \"cheat\": \"far\"}\n", "loop.jsonl");
    looping.SetResolver(&resolver);
    EXPECT_THROW(
        {
            while (frame < 20) {
                // Twenty frames leave room for the five planned steps at two frames each. The
                // limit also ends the loop if nothing is thrown, which EXPECT_THROW then reports.
                Frame(looping);
            }
        },
        ScriptedInputError);
}

TEST(ScriptedInputLoadTest, BadLinesNameTheFileTheLineAndTheFault) {
    // One bad script line and a part of the message it must cause.
    struct Case {
        std::string line;
        std::string fragment;
    };
    const Case cases[] = {
        {"{\"t\": 0, \"type\": \"tap\", \"x\": 1", "not valid JSON"},
        {"[1, 2]", "expected a JSON object"},
        {"{\"t\": 1e999, \"type\": \"quit\"}", "not valid JSON"},
        {"{\"type\": \"quit\"}", "missing field \"t\""},
        {"{\"t\": \"soon\", \"type\": \"quit\"}", "field \"t\" must be a number"},
        {"{\"t\": -1, \"type\": \"quit\"}", "field \"t\" must not be negative"},
        {"{\"t\": 0}", "missing field \"type\""},
        {"{\"t\": 0, \"type\": 3}", "field \"type\" must be a non-empty string"},
        {"{\"t\": 0, \"type\": \"swipe\"}", "unknown type \"swipe\""},
        {"{\"t\": 0, \"type\": \"tap\", \"x\": 1}", "missing field \"y\""},
        {"{\"t\": 0, \"type\": \"move\", \"x\": true, \"y\": 1}", "field \"x\" must be a number"},
        {"{\"t\": 0, \"type\": \"down\", \"x\": 1, \"y\": 1, \"finger\": 1.5}",
         "field \"finger\" must be a non-negative integer"},
        {"{\"t\": 0, \"type\": \"up\", \"x\": 1, \"y\": 1, \"finger\": -1}",
         "field \"finger\" must be a non-negative integer"},
        {"{\"t\": 0, \"type\": \"tap\", \"x\": 1, \"y\": 1, \"fingre\": 1}",
         "unknown field \"fingre\" for type \"tap\""},
        {"{\"t\": 0, \"type\": \"wheel\"}", "missing field \"delta\""},
        {"{\"t\": 0, \"type\": \"pinch\", \"delta\": \"wide\"}",
         "field \"delta\" must be a number"},
        {"{\"t\": 0, \"type\": \"key\", \"key\": \"Hyper\"}", "unknown key name \"Hyper\""},
        {"{\"t\": 0, \"type\": \"key\", \"key\": 27}", "field \"key\" must be a non-empty string"},
        {"{\"t\": 0, \"type\": \"tap-object\"}", "missing field \"object\""},
        {"{\"t\": 0, \"type\": \"tap-ui\", \"window\": \"W\"}", "missing field \"field\""},
        {"{\"t\": 0, \"type\": \"tap-ui\"}", "tap-ui needs \"window\" and \"field\", or \"path\""},
        {"{\"t\": 0, \"type\": \"tap-ui\", \"window\": \"W\", \"field\": \"f\", \"path\": \"p\"}",
         "tap-ui needs \"window\" and \"field\", or \"path\""},
        {"{\"t\": 0, \"type\": \"down\", \"x\": 1, \"y\": 1, \"button\": \"back\"}",
         "field \"button\" must be \"left\", \"right\" or \"middle\""},
        {"{\"t\": 0, \"type\": \"up\", \"x\": 1, \"y\": 1, \"button\": \"left\", \"finger\": 1}",
         "up takes a \"button\" or a \"finger\", not both"},
        {"{\"t\": 0, \"type\": \"tap\", \"x\": 1, \"y\": 1, \"button\": \"left\"}",
         "unknown field \"button\" for type \"tap\""},
        {"{\"t\": 0, \"type\": \"tap-ui\", \"cheat\": \"c\", \"path\": \"p\"}",
         "or \"cheat\" (and an optional \"class\")"},
        {"{\"t\": 0, \"type\": \"tap-ui\", \"class\": \"Game Cheats\"}", "missing field \"cheat\""},
        {"{\"t\": 0, \"type\": \"focus\", \"focused\": 1}",
         "field \"focused\" must be true or false"},
        {"{\"t\": 0, \"type\": \"quit\", \"now\": true}",
         "unknown field \"now\" for type \"quit\""},
        {"{\"t\": 0.5, \"type\": \"quit\"}",
         "events must be in time order (t 0.5 comes after t 1.0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line is always the third, after a comment that counts as a line and a good event
        // at t 1. Most bad lines have t 0, which is also out of time order, yet a fault in their
        // own fields must be what is named. The last case has no other fault and gets the message
        // about the order.
        const std::string text = "# header\n{\"t\": 1, \"type\": \"quit\"}\n" + c.line + "\n";
        try {
            (void)ScriptedInput::Parse(text, "bad.jsonl");
            // Reached only when Parse accepts the bad line.
            ADD_FAILURE() << "no error";
        } catch (const ScriptedInputError& error) {
            EXPECT_THAT(error.what(), HasSubstr("bad.jsonl:3: "));
            EXPECT_THAT(error.what(), HasSubstr(c.fragment));
        }
    }
}

TEST(ScriptedInputLoadTest, LoadsAFileAndNamesAMissingOne) {
    const depot::testing::TempFolder folder("scripted-input");
    const std::string path = (folder / "input.jsonl").string();
    {
        // The inner block closes the file, so its text is written out before Load opens it.
        std::ofstream file(path);
        file << "{\"t\": 0, \"type\": \"tap\", \"x\": 1, \"y\": 2}\n"
                "{\"t\": 0, \"type\": \"key\", \"key\": \"F11\"}\n";
    }
    // Both events have t 0: equal times are in order, only a step back is refused.
    EXPECT_EQ(ScriptedInput::Load(path).EventCount(), 2u);
    // The same path is used again without its file, so the error can only be about opening it.
    std::remove(path.c_str());
    try {
        (void)ScriptedInput::Load(path);
        ADD_FAILURE() << "no error";
    } catch (const ScriptedInputError& error) {
        // No line has been read, so the message has the path but no line number.
        EXPECT_THAT(error.what(), HasSubstr(path + ": cannot open"));
    }
}

}  // namespace
}  // namespace engine::input
