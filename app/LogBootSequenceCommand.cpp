/*
 * Acts as the ticking clock of a boot: the same command runs before each boot command and once
 * after the last recorded one, and the manifest carries the cursor and time from one run to the
 * next. Each run closes the timing of the command before the cursor, then announces the one at it.
 */
#include "app/LogBootSequenceCommand.h"

#include "app/Styles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ioc/TypeName.h"

namespace app {

namespace {

constexpr engine::math::Vector4 Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::math::Vector4 Green{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

std::string LogBootSequenceCommand::TimeFragment(double seconds, double budgetSeconds) {
    // The text cuts off fractions but the budget check doesn't: 0.0156 s against 0.015 prints 15ms
    // and still picks Red.
    const auto milliseconds = static_cast<long long>(seconds * 1000.0);
    return Helper::Paint(" - " + std::to_string(milliseconds) + "ms",
                         seconds > budgetSeconds ? Red : Green);
}

void LogBootSequenceCommand::Execute() {
    if (!Manifest) {
        engine::core::Log::Error("LogBootSequenceCommand has no boot manifest");
        return;
    }
    const double t = engine::core::SecondsSinceProcessStart();
    const int c = Manifest->Cursor();
    if (UpdateSignal) {
        UpdateSignal->Dispatch(c);
    }
    ioc::CommandEntry type{typeid(void), nullptr};
    // At cursor 0 no command has run yet, so the time since the process started is reported
    // instead.
    if (c <= 0) {
        engine::core::Log::Info("[CONTEXT] " +
                                Helper::Paint("PreExecuted time ", Styles::TextColor) +
                                TimeFragment(t, 3.0));
    } else if (Manifest->TryGetCommandType(c - 1, type)) {
        engine::core::Log::Info("[CONTEXT::Release] " + ioc::TypeName(type.type) +
                                TimeFragment(t - Manifest->LastTime, 0.015));
    }
    // A failed lookup leaves type as it was, still naming the previous command, so it may be read
    // only when another is true.
    const bool another = Manifest->TryGetCommandType(c, type);
    if (Trace) {
        Trace->Emit("boot-step",
                    {{"context", Manifest->ContextName},
                     {"cursor", c},
                     {"command", another ? nlohmann::ordered_json(ioc::TypeName(type.type))
                                         : nlohmann::ordered_json()}});
    }
    if (another) {
        engine::core::Log::Info("[CONTEXT::Execute] " + ioc::TypeName(type.type));
    } else {
        if (InitializedSignal) {
            InitializedSignal->Dispatch();
        }
        engine::core::Log::Info("[CONTEXT] " + Helper::Paint("Launch time ", Styles::TextColor) +
                                TimeFragment(t, 15.0));
    }
    Manifest->SetCursor(c + 1);
    // This is the time taken at the start of the step, so the next duration also includes this
    // step's own logging and signal listeners.
    Manifest->LastTime = static_cast<float>(t);
}

}  // namespace app
