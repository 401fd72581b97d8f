#pragma once

namespace framework::cheats {

// What a cheat method is, and so which entry view shows it.
enum class CheatMethodTypes {
    None = 0,         // no view
    Operation = 1,    // an apply button with one input per parameter; the result is ignored
    DataGetter = 2,   // shows the value it answers; also the state getter of toggles and ranges
    ImageGetter = 3,  // shows the image at the resource path it answers
    Listener = 4,     // (callback, subscribe): no view; tells entry views when to refresh
    Toggle = 5,       // an on/off switch that flips a state
    Range = 6,        // a slider that passes its value
    Enumerator = 7,   // answers values; its dependencies are repeated for each
    Message = 8,      // answers a CheatMessageData shown as a styled line
};

}  // namespace framework::cheats
