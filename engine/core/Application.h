#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/core/Sink.h"

namespace engine::core {

// The application as the game sees it: where its data lives, its version, the frame rate it
// aims for, whether the screen may sleep, and the focus, pause and quit events of the window
// (or of the scripted input in headless runs).
class Application final : public RuntimeSystem {
public:
    struct Settings {
        std::string persistentDataPath;  // ends with '/'
        std::string version;
    };

    explicit Application(Settings settings);

    // The folder for saves, preferences and the consent file; created if missing.
    const std::string& PersistentDataPath() const { return _settings.persistentDataPath; }
    const std::string& Version() const { return _settings.version; }

    int TargetFrameRate() const { return _targetFrameRate; }
    // Zero or less means as fast as the display allows.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    bool NeverSleep() const { return _neverSleep; }
    void SetNeverSleep(bool neverSleep);

    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }
    bool IsQuitting() const { return _quitRequested; }

    // Opens a web page (http or https only) in the system browser. Runs without a window
    // (headless, tests) log the address instead of opening it. False when nothing opened.
    bool OpenURL(const std::string& url);

    // Asks the main loop to end after this frame, as a normal quit.
    void Quit() { _quitRequested = true; }
    // Asks for a quit that is a failure: once the quit has run, the main loop prints the reason
    // and exits with status 2. The first reason given is kept.
    void QuitWithError(std::string reason);
    const std::string& Error() const { return _error; }

    // What could not be written, by name ("SaveData"), with why: its writer sets it when a write
    // fails and clears it when a later one succeeds. A run that ends with any left has lost
    // them, and the main loop reports it as a failure.
    void SetUnsaved(const std::string& name, std::string reason);
    void SetSaved(const std::string& name) { _unsaved.erase(name); }
    const std::map<std::string, std::string>& Unsaved() const { return _unsaved; }

    // Called by the main loop when the platform reports a change.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    // Fires the quit event once; the main loop calls it before the scenes are torn down.
    void NotifyQuitting();

    Sink<bool> FocusChanged() { return _focusChanged; }
    Sink<bool> PauseChanged() { return _pauseChanged; }
    Sink<> Quitting() { return _quitting; }

    // The per-user folder SDL gives the application "depot" (~/.local/share/depot/ on Linux).
    // A name we never change, so players' saves are never orphaned. Empty if SDL cannot tell.
    static std::string DefaultPersistentDataPath();

private:
    Settings _settings;
    int _targetFrameRate = -1;
    bool _neverSleep = false;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quitNotified = false;
    std::string _error;
    std::map<std::string, std::string> _unsaved;
    Event<bool> _focusChanged;
    Event<bool> _pauseChanged;
    Event<> _quitting;
};

}  // namespace engine::core
