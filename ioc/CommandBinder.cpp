/*
 * Turns each dispatch of a bound signal into a CommandRun over that signal's chain. The run is
 * held in _runs until its finish callback takes it out, so one waiting on a retained command stays
 * alive.
 */
#include "ioc/CommandBinder.h"

#include <algorithm>

namespace ioc {

CommandBinder::~CommandBinder() {
    for (auto& [type, binding] : _bindings) {
        binding.signal->RemoveListener(binding.listener);
    }
}

void CommandBinder::Unbind(std::type_index signalType) {
    auto found = _bindings.find(signalType);
    if (found == _bindings.end()) {
        return;
    }
    // Comes before the erase, which destroys the entry that holds both the signal and the listener
    // id.
    found->second.signal->RemoveListener(found->second.listener);
    _bindings.erase(found);
}

void CommandBinder::Append(SignalBinding& binding, CommandEntry entry) {
    auto chain = std::make_shared<std::vector<CommandEntry>>(*binding.chain);
    chain->push_back(std::move(entry));
    binding.chain = std::move(chain);
}

void CommandBinder::Trigger(std::type_index signalType, std::any payload) {
    auto found = _bindings.find(signalType);
    if (found == _bindings.end() || found->second.chain->empty()) {
        return;
    }
    auto run = std::make_shared<CommandRun>(
        _injection, found->second.chain, std::move(payload), found->second.sequence,
        [this](CommandRun& finished) {
            std::erase_if(_runs, [&](const auto& held) { return held.get() == &finished; });
        });
    // Stored before Continue because the run can finish inside that call, and its callback must
    // find it here to erase it.
    _runs.push_back(run);
    run->Continue();
}

}  // namespace ioc
