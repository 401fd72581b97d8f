#pragma once

#include <cstddef>

#include "engine/core/ListenerList.h"

namespace ioc {

// Names one listener of one signal; AddListener hands it out, RemoveListener takes it back.
using ListenerId = engine::core::ListenerId;

// What every typed signal offers without its arguments. Binders keep signals of any type
// through this base.
class BaseSignal {
public:
    BaseSignal() = default;
    virtual ~BaseSignal() = default;
    BaseSignal(const BaseSignal&) = delete;
    BaseSignal& operator=(const BaseSignal&) = delete;

    // Removing an unknown or already removed listener does nothing.
    virtual void RemoveListener(ListenerId id) = 0;
    virtual void RemoveAllListeners() = 0;
    // Listeners still to be called by the next dispatch.
    virtual size_t ListenerCount() const = 0;
};

}  // namespace ioc
