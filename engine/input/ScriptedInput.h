#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTargetResolver.h"

namespace engine::input {

// A scripted input file that cannot be used; the message names the file and the line.
class ScriptedInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Scripted input: a JSON-lines file of timed events, `{"t": game seconds, "type": ..., ...}`,
// replayed into an Input as touch, wheel, key and application events.
//
// Loading checks every line up front and throws ScriptedInputError on the first bad one: invalid
// JSON, an unknown type or field, a missing or mistyped field, an unknown key name, or a time
// earlier than the line before (equal times keep file order). Blank lines and lines starting with
// '#' are skipped.
//
// Multi-frame kinds count frames, not seconds, so they work at any frame rate: a `tap` (also
// `tap-object`, `tap-ui`) puts the finger down in the frame its time comes and lifts it in the
// next, which is the shortest touch that shows Began and then Ended; a `key` is pressed and
// released the same way (a key that types a character types it in its first frame).
// A `down` or `up` with a `button` is that mouse button at the point instead of a finger. A
// `tap-ui` with a `cheat` id taps its way to that cheat's entry on the open cheat menu, one tap
// every other frame (the back button, the button of the cheat's class, the entry), and throws
// ScriptedInputError when the cheat is not on the menu. A `pinch` puts two fingers (ids
// kPinchFingerA and kPinchFingerB) down around its `x`, `y` (the screen centre by default),
// moves them apart (or together) by `delta` pixels in total over kPinchMoveFrames frames, and
// lifts them in the frame after. A `wheel` moves the mouse to its `x`, `y` (the screen centre
// by default) and turns the wheel there.
class ScriptedInput {
public:
    static constexpr std::int64_t kPinchFingerA = 1000;
    static constexpr std::int64_t kPinchFingerB = 1001;
    static constexpr int kPinchMoveFrames = 4;
    // Polls between the taps towards a cheat: the tap's up, then the frame that acts on it.
    static constexpr std::uint64_t kCheatTapPolls = 2;
    // Back, the class button, the entry.
    static constexpr int kCheatTapSteps = 3;
    // A script larger than this is refused before it is read.
    static constexpr size_t MaxFileBytes = size_t{64} << 20;

    // Throws ScriptedInputError when the file cannot be read or has a bad line.
    static ScriptedInput Load(const std::filesystem::path& path);
    // The same for text already in memory; `fileName` prefixes the messages.
    static ScriptedInput Parse(std::string_view text, std::string_view fileName);

    // Borrowed; without one, tap-object and tap-ui lines are skipped with a warning.
    void SetResolver(ScriptedTargetResolver* resolver) { _resolver = resolver; }

    // Call once per frame, before input.BeginFrame(): queues the follow-ups of earlier events,
    // then every event whose time is at or before `timeline` (Time::Timeline: game seconds
    // that go on through a pause). Throws ScriptedInputError when a cheat tap finds no way to
    // its cheat.
    void Poll(double timeline, Input& input);

    std::size_t EventCount() const { return _events.size(); }
    // Every event and every follow-up has been queued.
    bool Finished() const {
        return _next == _events.size() && _later.empty() && _cheatTaps.empty();
    }

private:
    enum class Kind {
        Tap,
        Down,
        Move,
        Up,
        Wheel,
        Pinch,
        Key,
        TapObject,
        TapUi,
        TapUiPath,
        TapCheat,
        Focus,
        Quit
    };

    struct Event {
        double time = 0.0;
        int line = 0;
        Kind kind = Kind::Quit;
        glm::vec2 position{0.0f};
        std::int64_t finger = 0;
        // The mouse button of a down or up, when it is not a finger.
        std::optional<MouseButton> button;
        float delta = 0.0f;
        // Where a wheel turns or a pinch happens, when the line says.
        std::optional<glm::vec2> at;
        SDL_Keycode key = SDLK_UNKNOWN;
        bool focused = false;
        // The object path or name, the window class or the UI path.
        std::string target;
        // The window's UI field for tap-ui, or the cheat's class for a cheat tap.
        std::string field;
    };

    // An SDL event due at a later poll.
    struct Later {
        std::uint64_t poll = 0;
        SDL_Event event{};
    };
    // A cheat tap that goes on at a later poll, once the page its last tap opened shows.
    struct CheatTapLater {
        std::uint64_t poll = 0;
        std::size_t event = 0;
        int steps = 0;
    };

    static Event ParseLine(std::string_view text, std::string_view fileName, int line);

    void Fire(const Event& event, Input& input);
    void Tap(glm::vec2 position, std::int64_t finger, Input& input);
    void TapTarget(const Event& event, Input& input);
    // One step towards a cheat's entry; steps counts those taken before.
    void TapCheat(std::size_t index, int steps, Input& input);
    void MouseButtonEvent(const Event& event, Input& input);
    static glm::vec2 Centre(const Input& input);
    // Fingers on either side of the centre.
    void Pinch(float delta, glm::vec2 centre, Input& input);
    void After(std::uint64_t polls, const SDL_Event& event);

    std::string _fileName;
    std::vector<Event> _events;
    std::size_t _next = 0;
    std::vector<Later> _later;
    std::vector<CheatTapLater> _cheatTaps;
    std::uint64_t _polls = 0;
    ScriptedTargetResolver* _resolver = nullptr;
};

}  // namespace engine::input
