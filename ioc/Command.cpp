#include "ioc/Command.h"

#include "ioc/CommandRun.h"

namespace ioc {

void Command::Release() {
    if (!_retained) {
        return;
    }
    _retained = false;
    // The local keeps the run alive while it goes on, even if it finishes in this call.
    if (auto run = _run.lock()) {
        run->Released(*this);
    }
}

}  // namespace ioc
