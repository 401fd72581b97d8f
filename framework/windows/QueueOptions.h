#pragma once

namespace framework::windows {

// What an open request does when its layer already holds an open window.
enum class QueueOptions : int {
    None = 0,         // dropped
    Queued = 1,       // waits at the back of the layer's queue
    Force = 2,        // clears the queue, closes the open window and opens at once
    ForceQueued = 3,  // opens after the open window has hidden; that one comes back afterwards
};

}  // namespace framework::windows
