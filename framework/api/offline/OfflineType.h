#pragma once

namespace framework::api::offline {

// How the player left: the application quit, or it went to the background.
enum class OfflineType { Quit = 0, Hide = 1 };

}  // namespace framework::api::offline
