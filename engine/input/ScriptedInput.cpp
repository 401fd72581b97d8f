/*
 * Turns text with one JSON object per line into timed events and plays them into an Input as SDL
 * events, so readers of Input handle them like a player's. Load and Parse check the whole text up
 * front and throw with the file and line, which leaves Poll a list sorted by time. Poll, called
 * once a frame before Input::BeginFrame, first sends what earlier events left for this poll, then
 * fires the newly due ones. Actions that outlast a frame, such as releases, pinch moves and
 * repeated cheat taps, are scheduled by the _polls counter and not by time.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine::input {
namespace {

using nlohmann::json;

// Lets an event meant for a frame's game time fire despite rounding in the summed frame steps.
constexpr double kTimeTolerance = 1e-6;
// Scripted touches come from their own device, never SDL's mouse-made one.
constexpr SDL_TouchID kScriptedTouchDevice = 1;
// How far apart pinch fingers are at the closest.
constexpr float kPinchMinimumDistance = 200.0f;

// Formats through json for the shortest text that reads back as the same double: 0.1 gives "0.1",
// where std::to_string would give "0.100000".
std::string Number(double value) {
    return json(value).dump();
}

// Reads the fields of one line and reports a bad one with the file and line.
class LineReader {
public:
    // Keeps a reference to the object and a view of the file name, so both have to outlive the
    // reader.
    LineReader(const json& object, std::string_view fileName, int line)
        : _object(object), _fileName(fileName), _line(line) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw ScriptedInputError(std::string(_fileName) + ":" + std::to_string(_line) + ": " +
                                 message);
    }

    // Only "t", "type" and the listed fields may appear.
    void Allow(std::string_view type, std::initializer_list<std::string_view> fields) const {
        // Refusing unknown fields catches a misspelt optional one: "fingr" would otherwise be
        // ignored and the event would quietly use finger 0.
        for (const auto& item : _object.items()) {
            const std::string& key = item.key();
            if (key == "t" || key == "type" ||
                std::find(fields.begin(), fields.end(), key) != fields.end()) {
                continue;
            }
            Fail("unknown field \"" + key + "\" for type \"" + std::string(type) + "\"");
        }
    }

    bool Has(const char* field) const { return _object.contains(field); }

    const json& Field(const char* field) const {
        const auto found = _object.find(field);
        if (found == _object.end()) {
            Fail(std::string("missing field \"") + field + "\"");
        }
        return *found;
    }

    double FiniteNumber(const char* field) const {
        const json& value = Field(field);
        // The type test has to come first, as get<double> on a string throws the JSON library's
        // own exception, which lacks the script's file and line.
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            Fail(std::string("field \"") + field + "\" must be a number");
        }
        return value.get<double>();
    }

    std::int64_t FingerOrZero() const {
        if (!Has("finger")) {
            return 0;
        }
        const json& value = Field("finger");
        // A fraction such as 1.0 is refused, not rounded. An unsigned value past the signed 64-bit
        // range turns negative in the conversion, so the same test refuses it.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0) {
            Fail("field \"finger\" must be a non-negative integer");
        }
        return value.get<std::int64_t>();
    }

    std::string String(const char* field) const {
        const json& value = Field(field);
        // Since an empty string is refused here, an empty Event::field can later stand for "no
        // class given" without being mistaken for script input.
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Fail(std::string("field \"") + field + "\" must be a non-empty string");
        }
        return value.get<std::string>();
    }

    bool Bool(const char* field) const {
        const json& value = Field(field);
        if (!value.is_boolean()) {
            Fail(std::string("field \"") + field + "\" must be true or false");
        }
        return value.get<bool>();
    }

private:
    const json& _object;
    std::string_view _fileName;
    int _line;
};

std::string_view Trim(std::string_view text) {
    // The carriage return is trimmed as well, so files with Windows line ends parse the same. The
    // result is a view into the given text, not a copy.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

SDL_Event FingerEvent(Uint32 type, std::int64_t finger, glm::vec2 position, const Input& input) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = kScriptedTouchDevice;
    event.tfinger.fingerId = finger;
    // Scripts give pixels, but SDL finger events carry fractions of the window, which Input scales
    // back up. With a width of 1280, x 640 becomes 0.5. The size is read when the event is built,
    // so a release scheduled for later keeps the fraction from the size at the time of the press.
    event.tfinger.x = position.x / static_cast<float>(input.ScreenWidth());
    event.tfinger.y = position.y / static_cast<float>(input.ScreenHeight());
    event.tfinger.pressure = 1.0f;
    return event;
}

SDL_Event MouseEvent(Uint32 type, MouseButton button, glm::vec2 position) {
    SDL_Event event{};
    event.type = type;
    event.button.which = 0;  // a real mouse, not one SDL makes up from touches
    event.button.button = button == MouseButton::Left    ? SDL_BUTTON_LEFT
                          : button == MouseButton::Right ? SDL_BUTTON_RIGHT
                                                         : SDL_BUTTON_MIDDLE;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // SDL mouse positions are whole pixels. Rounding sends 10.6 to 11, where a plain cast would
    // cut it to 10.
    event.button.x = static_cast<Sint32>(std::lround(position.x));
    event.button.y = static_cast<Sint32>(std::lround(position.y));
    return event;
}

// The character a key types, as the keyboard's text input would give it; nothing for keys that
// type none (Escape, arrows, F11).
std::optional<char> TypedCharacter(SDL_Keycode key) {
    // SDL keycodes in this range equal the ASCII codes of their characters, 32 for space to 122
    // for z, so the cast is enough. Letter keycodes are the lowercase ones: the key named "M"
    // types "m". Escape (27) lies below the range, and the arrows and function keys far above it.
    if (key >= SDLK_SPACE && key <= SDLK_z && key != SDLK_DELETE) {
        return static_cast<char>(key);
    }
    return std::nullopt;
}

SDL_Event TextEvent(char character) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.text[0] = character;
    event.text.text[1] = '\0';
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;  // Input reads keycodes only
    return event;
}

}  // namespace

// The path doubles as the file name in messages, both for a file that can't be read and for errors
// in its lines.
ScriptedInput ScriptedInput::Load(const std::filesystem::path& path) {
    std::string text;
    std::string error;
    if (!core::ReadFile(path.string(), MaxFileBytes, text, error)) {
        throw ScriptedInputError(path.string() + ": " + error);
    }
    return Parse(text, path.string());
}

ScriptedInput ScriptedInput::Parse(std::string_view text, std::string_view fileName) {
    ScriptedInput script;
    script._fileName = fileName;
    int line = 0;
    std::size_t start = 0;
    // The bound includes text.size(), so text without a final newline still gets its last line
    // read, and empty text makes one harmless pass. When no newline is left, find gives npos and
    // min turns it into the text's end; start then becomes size + 1 and the loop stops.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Blank and # lines are counted too, before they are skipped, so reported numbers match an
        // editor's.
        ++line;
        const std::string_view content = Trim(text.substr(start, end - start));
        start = end + 1;
        if (content.empty() || content.front() == '#') {
            continue;
        }
        Event event = ParseLine(content, fileName, line);
        // Poll stops at the first event that is not due yet, so an earlier time further down would
        // fire late. Equal times are allowed and fire in file order.
        if (!script._events.empty() && event.time < script._events.back().time) {
            throw ScriptedInputError(std::string(fileName) + ":" + std::to_string(line) +
                                     ": events must be in time order (t " + Number(event.time) +
                                     " comes after t " + Number(script._events.back().time) + ")");
        }
        script._events.push_back(std::move(event));
    }
    return script;
}

ScriptedInput::Event ScriptedInput::ParseLine(std::string_view text, std::string_view fileName,
                                              int line) {
    json object;
    std::string error;
    if (!core::ParseJson(text, object, error)) {
        throw ScriptedInputError(std::string(fileName) + ":" + std::to_string(line) + ": " +
                                 error);
    }
    // Stands in for a line that is valid JSON but no object, such as [1], so that the reader can
    // be built and report it. It is a named variable because the reader only keeps a reference,
    // which a temporary would leave dangling.
    const json empty = json::object();
    const LineReader reader(object.is_object() ? object : empty, fileName, line);
    if (!object.is_object()) {
        reader.Fail("expected a JSON object");
    }

    Event event;
    event.line = line;
    // The time is checked before the type, so a line that lacks both is reported for "t".
    event.time = reader.FiniteNumber("t");
    if (event.time < 0.0) {
        reader.Fail("field \"t\" must not be negative");
    }
    const std::string type = reader.String("type");

    // Needs both coordinates: a missing one fails the line. "up" goes through here as well and has
    // to say where the finger or button is let go.
    const auto position = [&reader] {
        return glm::vec2(static_cast<float>(reader.FiniteNumber("x")),
                         static_cast<float>(reader.FiniteNumber("y")));
    };
    constexpr std::array<std::pair<std::string_view, Kind>, 4> touchKinds{{
        {"tap", Kind::Tap},
        {"down", Kind::Down},
        {"move", Kind::Move},
        {"up", Kind::Up},
    }};
    for (const auto& [name, kind] : touchKinds) {
        if (type != name) {
            continue;
        }
        const bool mouse = kind == Kind::Down || kind == Kind::Up;
        // Only "down" and "up" accept "button". On "tap" or "move" it is refused as an unknown
        // field, as those are always touches.
        if (mouse) {
            reader.Allow(type, {"x", "y", "finger", "button"});
        } else {
            reader.Allow(type, {"x", "y", "finger"});
        }
        event.kind = kind;
        event.position = position();
        if (mouse && reader.Has("button")) {
            // Fire picks mouse or touch by whether event.button is set, so a line naming both
            // would lose its finger without a word.
            if (reader.Has("finger")) {
                reader.Fail(type + " takes a \"button\" or a \"finger\", not both");
            }
            const std::string button = reader.String("button");
            if (button == "left") {
                event.button = MouseButton::Left;
            } else if (button == "right") {
                event.button = MouseButton::Right;
            } else if (button == "middle") {
                event.button = MouseButton::Middle;
            } else {
                reader.Fail("field \"button\" must be \"left\", \"right\" or \"middle\"");
            }
        } else {
            // Without a "button" the event is a touch, by finger 0 unless the line names another.
            event.finger = reader.FingerOrZero();
        }
        return event;
    }
    if (type == "wheel" || type == "pinch") {
        reader.Allow(type, {"delta", "x", "y"});
        event.kind = type == "wheel" ? Kind::Wheel : Kind::Pinch;
        event.delta = static_cast<float>(reader.FiniteNumber("delta"));
        // Where the pointer is, or the fingers are around: the screen's centre unless given.
        if (reader.Has("x") || reader.Has("y")) {
            // Giving only one of "x" and "y" fails here on the other. When neither is given, at
            // stays empty and the centre is worked out on firing, from the screen size at that
            // moment.
            event.at = position();
        }
    } else if (type == "key") {
        reader.Allow(type, {"key"});
        event.kind = Kind::Key;
        const std::string name = reader.String("key");
        // Looked up while parsing, so an unknown key name fails at load and not in the middle of a
        // run.
        const auto key = Input::KeyFromName(name);
        if (!key) {
            reader.Fail("unknown key name \"" + name + "\"");
        }
        event.key = *key;
    } else if (type == "tap-object") {
        reader.Allow(type, {"object"});
        event.kind = Kind::TapObject;
        event.target = reader.String("object");
    } else if (type == "tap-ui") {
        reader.Allow(type, {"window", "field", "path", "cheat", "class"});
        // Either field of a pair selects its form, so that half a pair gets a precise message:
        // "window" alone passes the count below, then fails on the missing "field". "class" alone
        // fails on "cheat" in the same way.
        const bool byWindow = reader.Has("window") || reader.Has("field");
        const bool byCheat = reader.Has("cheat") || reader.Has("class");
        // Exactly one form may be chosen. "window" with "path" counts 2 and a line with none of
        // the fields counts 0; both are refused.
        if (static_cast<int>(byWindow) + static_cast<int>(reader.Has("path")) +
                static_cast<int>(byCheat) !=
            1) {
            reader.Fail(
                "tap-ui needs \"window\" and \"field\", or \"path\", or \"cheat\" (and an "
                "optional \"class\")");
        }
        if (byCheat) {
            event.kind = Kind::TapCheat;
            event.target = reader.String("cheat");
            // For a cheat tap, field holds the optional class, and empty means none was given.
            event.field = reader.Has("class") ? reader.String("class") : std::string();
        } else if (byWindow) {
            event.kind = Kind::TapUi;
            event.target = reader.String("window");
            event.field = reader.String("field");
        } else {
            event.kind = Kind::TapUiPath;
            event.target = reader.String("path");
        }
    } else if (type == "focus") {
        reader.Allow(type, {"focused"});
        event.kind = Kind::Focus;
        event.focused = reader.Bool("focused");
    } else if (type == "quit") {
        reader.Allow(type, {});
        event.kind = Kind::Quit;
    } else {
        reader.Fail("unknown type \"" + type + "\"");
    }
    return event;
}

// The order matters. Held-back releases go out before new presses, so a finger tapped on the last
// poll is up before a tap due now puts it down again. Events are only queued on input here; its
// BeginFrame applies them.
void ScriptedInput::Poll(double timeline, Input& input) {
    // Counted before anything else, so After(1, ...) called during this poll is due on the next
    // one and not on this one.
    ++_polls;
    std::size_t kept = 0;
    for (Later& later : _later) {
        if (later.poll <= _polls) {
            input.PushEvent(later.event);
        } else {
            // Entries still waiting move to the front in their old order. kept never passes the
            // entry being read, so nothing unread is overwritten.
            _later[kept++] = later;
        }
    }
    _later.resize(kept);

    // Cheat taps go on in the order they started; one may start another step.
    const std::vector<CheatTapLater> due = std::exchange(_cheatTaps, {});
    for (const CheatTapLater& later : due) {
        if (later.poll <= _polls) {
            TapCheat(later.event, later.steps, input);
        } else {
            _cheatTaps.push_back(later);
        }
    }

    // After a long frame several events may be due, and all of them fire in this one poll. With
    // the tolerance, an event at 0.5 fires when the summed frame steps have reached only
    // 0.4999999.
    while (_next < _events.size() && _events[_next].time <= timeline + kTimeTolerance) {
        Fire(_events[_next], input);
        ++_next;
    }
}

void ScriptedInput::Fire(const Event& event, Input& input) {
    switch (event.kind) {
        case Kind::Tap:
            Tap(event.position, event.finger, input);
            return;
        case Kind::Down:
        case Kind::Up:
            if (event.button) {
                MouseButtonEvent(event, input);
                return;
            }
            input.PushEvent(FingerEvent(event.kind == Kind::Down ? SDL_FINGERDOWN : SDL_FINGERUP,
                                        event.finger, event.position, input));
            return;
        case Kind::Move:
            input.PushEvent(FingerEvent(SDL_FINGERMOTION, event.finger, event.position, input));
            return;
        case Kind::Wheel: {
            // The pointer moves first, so that code reading the mouse position along with the
            // wheel finds it at the intended place.
            const glm::vec2 at = event.at.value_or(Centre(input));
            SDL_Event pointer{};
            pointer.type = SDL_MOUSEMOTION;
            pointer.motion.x = static_cast<Sint32>(std::lround(at.x));
            pointer.motion.y = static_cast<Sint32>(std::lround(at.y));
            input.PushEvent(pointer);
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            // The precise value keeps fractions that the whole-notch field loses: a delta of 0.4
            // gives preciseY 0.4 and y 0.
            wheel.wheel.preciseY = event.delta;
            wheel.wheel.y = static_cast<Sint32>(std::lround(event.delta));
            input.PushEvent(wheel);
            return;
        }
        case Kind::Pinch:
            Pinch(event.delta, event.at.value_or(Centre(input)), input);
            return;
        case Kind::Key:
            // The typed character goes in the same poll as the press, as with a keyboard. The
            // release follows one poll later, so the key is held for a frame.
            input.PushEvent(KeyEvent(SDL_KEYDOWN, event.key));
            if (const std::optional<char> typed = TypedCharacter(event.key)) {
                input.PushEvent(TextEvent(*typed));
            }
            After(1, KeyEvent(SDL_KEYUP, event.key));
            return;
        case Kind::TapObject:
        case Kind::TapUi:
        case Kind::TapUiPath:
            TapTarget(event, input);
            return;
        case Kind::TapCheat:
            // Fire runs for the event at _next.
            TapCheat(_next, 0, input);
            return;
        case Kind::Focus: {
            SDL_Event focus{};
            focus.type = SDL_WINDOWEVENT;
            focus.window.event = static_cast<Uint8>(event.focused ? SDL_WINDOWEVENT_FOCUS_GAINED
                                                                  : SDL_WINDOWEVENT_FOCUS_LOST);
            input.PushEvent(focus);
            return;
        }
        case Kind::Quit: {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            input.PushEvent(quit);
            return;
        }
    }
}

// The finger goes down now and up at the same place on the next poll.
void ScriptedInput::Tap(glm::vec2 position, std::int64_t finger, Input& input) {
    input.PushEvent(FingerEvent(SDL_FINGERDOWN, finger, position, input));
    After(1, FingerEvent(SDL_FINGERUP, finger, position, input));
}

// The target is looked up when the event fires, so it only has to exist by then. If it has no
// screen point, the tap is skipped with a warning and the script goes on, unlike a cheat tap,
// which throws.
void ScriptedInput::TapTarget(const Event& event, Input& input) {
    std::optional<glm::vec2> point;
    if (_resolver != nullptr) {
        if (event.kind == Kind::TapObject) {
            point = _resolver->ScreenPointOfObject(event.target);
        } else if (event.kind == Kind::TapUi) {
            point = _resolver->ScreenPointOfUi(event.target, event.field);
        } else {
            point = _resolver->ScreenPointOfUiPath(event.target);
        }
    }
    if (point) {
        Tap(*point, 0, input);
        return;
    }
    std::string message = _fileName + ":" + std::to_string(event.line) + ": ";
    message += event.kind == Kind::TapObject ? "tap-object \"" : "tap-ui \"";
    message += event.target;
    if (event.kind == Kind::TapUi) {
        message += "." + event.field;
    }
    message += _resolver == nullptr ? "\" skipped: nothing resolves scene or UI targets"
                                    : "\" skipped: not found or not on screen";
    core::Log::Warning(message);
}

// The motion comes before the button so that the pointer is already in place when the press or
// release is applied. Reads event.button without a test, so it may be called only for events that
// have one.
void ScriptedInput::MouseButtonEvent(const Event& event, Input& input) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = 0;
    motion.motion.x = static_cast<Sint32>(std::lround(event.position.x));
    motion.motion.y = static_cast<Sint32>(std::lround(event.position.y));
    input.PushEvent(motion);
    input.PushEvent(MouseEvent(event.kind == Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                               *event.button, event.position));
}

// Makes one tap towards a cheat. If the resolver says the tap only turns the page, another call is
// scheduled with steps one higher, and the resolver is then asked afresh; otherwise this tap is
// the last. The event is passed by index so that a later poll can find it again in _events.
void ScriptedInput::TapCheat(std::size_t index, int steps, Input& input) {
    const Event& event = _events[index];
    CheatTap tap;
    // The first two branches fill in only the reason. They depend on a new CheatTap starting as
    // Missing to reach the throw below.
    if (_resolver == nullptr) {
        tap.reason = "nothing resolves UI targets";
    } else if (steps >= kCheatTapSteps) {
        tap.reason = "still not on its page after " + std::to_string(steps) + " taps";
    } else {
        tap = _resolver->NextCheatTap(event.target, event.field);
    }
    if (tap.step == CheatTap::Step::Missing) {
        std::string what = "tap-ui cheat \"" + event.target + "\"";
        if (!event.field.empty()) {
            what += " of class \"" + event.field + "\"";
        }
        // The exception leaves through Poll to whoever drives the frame.
        throw ScriptedInputError(_fileName + ":" + std::to_string(event.line) + ": " + what + ": " +
                                 tap.reason);
    }
    Tap(tap.point, 0, input);
    if (tap.step == CheatTap::Step::Page) {
        // Leaves kCheatTapPolls polls between page taps before the resolver is asked for the next
        // point.
        _cheatTaps.push_back(CheatTapLater{_polls + kCheatTapPolls, index, steps + 1});
    }
}

glm::vec2 ScriptedInput::Centre(const Input& input) {
    return {static_cast<float>(input.ScreenWidth()) * 0.5f,
            static_cast<float>(input.ScreenHeight()) * 0.5f};
}

// Puts two fingers down level with the centre, moves them over kPinchMoveFrames polls and lifts
// them one poll after the last move. A positive delta spreads them, a negative one closes them.
// The whole gesture is scheduled here, so later changes of the screen size don't alter it.
void ScriptedInput::Pinch(float delta, glm::vec2 centre, Input& input) {
    // Closing fingers start far enough apart to end at the minimum distance.
    float distance = kPinchMinimumDistance + std::max(0.0f, -delta);
    // Each finger takes half the distance, so the midpoint stays on the centre and the gesture
    // zooms without panning.
    const auto fingerA = [&centre](float d) { return centre - glm::vec2(d * 0.5f, 0.0f); };
    const auto fingerB = [&centre](float d) { return centre + glm::vec2(d * 0.5f, 0.0f); };

    input.PushEvent(FingerEvent(SDL_FINGERDOWN, kPinchFingerA, fingerA(distance), input));
    input.PushEvent(FingerEvent(SDL_FINGERDOWN, kPinchFingerB, fingerB(distance), input));
    const float step = delta / static_cast<float>(kPinchMoveFrames);
    std::uint64_t frame = 1;
    // frame starts at 1 because the presses use the current poll. It leaves the loop one past the
    // last move, which is the poll for the releases.
    for (int move = 0; move < kPinchMoveFrames; ++move, ++frame) {
        distance += step;
        After(frame, FingerEvent(SDL_FINGERMOTION, kPinchFingerA, fingerA(distance), input));
        After(frame, FingerEvent(SDL_FINGERMOTION, kPinchFingerB, fingerB(distance), input));
    }
    After(frame, FingerEvent(SDL_FINGERUP, kPinchFingerA, fingerA(distance), input));
    After(frame, FingerEvent(SDL_FINGERUP, kPinchFingerB, fingerB(distance), input));
}

// Due the given number of Poll calls from the current one. Poll sends entries that share a poll in
// the order they were added, which keeps a pinch's finger A ahead of finger B.
void ScriptedInput::After(std::uint64_t polls, const SDL_Event& event) {
    _later.push_back(Later{_polls + polls, event});
}

}  // namespace engine::input
