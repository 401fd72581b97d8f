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
// released the same way. A `pinch` puts two fingers (ids kPinchFingerA and kPinchFingerB) down
// around its `x`, `y` (the screen centre by default), moves them apart (or together) by `delta`
// pixels in total over kPinchMoveFrames frames, and lifts them in the frame after. A `wheel`
// moves the mouse to its `x`, `y` (the screen centre by default) and turns the wheel there.
class ScriptedInput {
public:
    static constexpr std::int64_t kPinchFingerA = 1000;
    static constexpr std::int64_t kPinchFingerB = 1001;
    static constexpr int kPinchMoveFrames = 4;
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
    // that go on through a pause).
    void Poll(double timeline, Input& input);

    std::size_t EventCount() const { return _events.size(); }
    // Every event and every follow-up has been queued.
    bool Finished() const { return _next == _events.size() && _later.empty(); }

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
        Focus,
        Quit
    };

    struct Event {
        double time = 0.0;
        int line = 0;
        Kind kind = Kind::Quit;
        glm::vec2 position{0.0f};
        std::int64_t finger = 0;
        float delta = 0.0f;
        // Where a wheel turns or a pinch happens, when the line says.
        std::optional<glm::vec2> at;
        SDL_Keycode key = SDLK_UNKNOWN;
        bool focused = false;
        // The object path or name, the window class or the UI path.
        std::string target;
        // The window's UI field for tap-ui.
        std::string field;
    };

    // An SDL event due at a later poll.
    struct Later {
        std::uint64_t poll = 0;
        SDL_Event event{};
    };

    static Event ParseLine(std::string_view text, std::string_view fileName, int line);

    void Fire(const Event& event, Input& input);
    void Tap(glm::vec2 position, std::int64_t finger, Input& input);
    void TapTarget(const Event& event, Input& input);
    static glm::vec2 Centre(const Input& input);
    // Fingers on either side of the centre.
    void Pinch(float delta, glm::vec2 centre, Input& input);
    void After(std::uint64_t polls, const SDL_Event& event);

    std::string _fileName;
    std::vector<Event> _events;
    std::size_t _next = 0;
    std::vector<Later> _later;
    std::uint64_t _polls = 0;
    ScriptedTargetResolver* _resolver = nullptr;
};

}  // namespace engine::input
