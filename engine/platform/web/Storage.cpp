#include "engine/platform/Storage.h"

#include <emscripten.h>

namespace engine::platform {

namespace {

// browser.js mounted the persistent folder and keeps the copies in order.
EM_JS(void, FlushToBrowserStorage, (), { Module["depotStorage"].flush(); });

}  // namespace

void Storage::Flush(const std::string&) {
    // IndexedDB holds the whole mounted tree; one copy covers every folder in it.
    FlushToBrowserStorage();
}

}  // namespace engine::platform
