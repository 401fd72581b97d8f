#pragma once

#include "engine/core/Event.h"

namespace framework::api {

// Events of the service contracts are pairs of operations, Add<Event>Listener and
// Remove<Event>Listener. Add takes a function and answers an id; Remove takes that id back, and
// an id it does not know does nothing. Removal is by id because a std::function has no identity
// to compare. Services keep their listeners in the engine's listener lists (an ioc::Signal is
// one), which hand out these ids.
template <class... Args>
using Listener = typename engine::core::Event<Args...>::Listener;

using ListenerId = engine::core::ListenerId;

}  // namespace framework::api
