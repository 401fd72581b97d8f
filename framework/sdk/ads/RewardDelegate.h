#pragma once

#include <functional>

#include "framework/sdk/bundle/EventParameters.h"

namespace framework::sdk::ads {

// The game's reward for a rewarded video: it gets the parameters given when the video was
// asked for (empty when there were none).
using RewardDelegate = std::function<void(const bundle::EventParameters& parameters)>;

}  // namespace framework::sdk::ads
