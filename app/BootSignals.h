#pragma once

#include "ioc/Signal.h"

// The progress signals of a context's boot; each context binds its own instances.
namespace app {

// Dispatched once before the boot runs, with the number of commands in the manifest.
class PreInstallersSignal : public ioc::Signal<int> {};
// Starts the boot command sequence.
class StartContextSignal : public ioc::Signal<> {};
// Dispatched by every logging step with the index of the command about to run.
class NextInstallerCommandSignal : public ioc::Signal<int> {};
// Dispatched once every boot command has completed.
class PostInstallersSignal : public ioc::Signal<> {};

}  // namespace app
