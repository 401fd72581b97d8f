#pragma once

#include <any>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "ioc/BaseSignal.h"
#include "ioc/Command.h"
#include "ioc/CommandRun.h"
#include "ioc/InjectionBinder.h"

namespace ioc {

// Binds signal types to chains of commands; each dispatch of the signal runs the chain.
//
//   commands.Bind<GameContextStartSignal>()
//       .To<InitializeGameDataCommand>()
//       .To<InitializeBalanceCommand>()
//       .InSequence();
//
// Binding a signal makes sure the injection binder resolves it (as a singleton of this context
// unless it is bound already), and listens to that instance: injecting the signal type gives
// the very signal the chain runs on (a signal bound before must be a singleton or a value for
// that to hold). A command that throws while it is made or run is logged
// and skipped; the chain goes on. Unusable authored data (core::DataError) is the exception:
// it ends the start, so it goes on to the caller of the dispatch.
class CommandBinder {
public:
    template <class TSignal>
    class BindingBuilder;

    explicit CommandBinder(InjectionBinder& injection) : _injection(injection) {}
    // Stops listening: signals may outlive this binder (cross-context ones do).
    ~CommandBinder();
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // The signal's binding, made on first use; later calls add to the same chain.
    template <class TSignal>
    BindingBuilder<TSignal> Bind();

    // Stops the chain from running on later dispatches; runs under way finish.
    template <class TSignal>
    void Unbind() {
        Unbind(std::type_index(typeid(TSignal)));
    }

    // Runs still waiting on a retained command.
    size_t ActiveRunCount() const { return _runs.size(); }

private:
    struct SignalBinding {
        std::shared_ptr<BaseSignal> signal;
        ListenerId listener = ListenerId::None;
        // Replaced, never changed in place, so a run keeps the chain it started with.
        std::shared_ptr<const std::vector<CommandEntry>> chain =
            std::make_shared<const std::vector<CommandEntry>>();
        bool sequence = false;
    };

    void Unbind(std::type_index signalType);
    void Trigger(std::type_index signalType, std::any payload);
    void Append(SignalBinding& binding, CommandEntry entry);

    InjectionBinder& _injection;
    std::unordered_map<std::type_index, SignalBinding> _bindings;
    std::vector<std::shared_ptr<CommandRun>> _runs;
};

// Adds commands to one signal's chain and sets how the chain runs.
template <class TSignal>
class CommandBinder::BindingBuilder {
public:
    BindingBuilder(CommandBinder& binder, SignalBinding& binding)
        : _binder(binder), _binding(binding) {}

    template <class TCommand>
    BindingBuilder& To() {
        static_assert(std::is_base_of_v<Command, TCommand>, "commands derive from ioc::Command");
        _binder.Append(_binding,
                       CommandEntry{
                           std::type_index(typeid(TCommand)),
                           [](InjectionBinder& injection, const std::any& payload) {
                               auto command = std::make_unique<TCommand>();
                               if constexpr (std::is_base_of_v<SignalCommand<TSignal>, TCommand>) {
                                   command->_payload =
                                       std::any_cast<const typename TSignal::Payload&>(payload);
                               }
                               injection.InjectInto(*command);
                               return std::unique_ptr<Command>(std::move(command));
                           },
                       });
        return *this;
    }

    // Appends a command given as data (a boot sequence's entries).
    BindingBuilder& To(const CommandEntry& entry) {
        _binder.Append(_binding, entry);
        return *this;
    }

    // Each command starts when the one before has finished.
    BindingBuilder& InSequence() {
        _binding.sequence = true;
        return *this;
    }

private:
    CommandBinder& _binder;
    SignalBinding& _binding;
};

template <class TSignal>
CommandBinder::BindingBuilder<TSignal> CommandBinder::Bind() {
    static_assert(std::is_base_of_v<BaseSignal, TSignal>, "commands bind to signal types");
    const std::type_index type(typeid(TSignal));
    auto [entry, inserted] = _bindings.try_emplace(type);
    SignalBinding& binding = entry->second;
    if (inserted) {
        if (!_injection.HasBinding<TSignal>()) {
            _injection.Bind<TSignal>().ToSingleton();
        }
        auto signal = _injection.GetInstance<TSignal>();
        binding.listener = signal->AddListener([this, type](const auto&... args) {
            Trigger(type, std::any(typename TSignal::Payload(args...)));
        });
        binding.signal = std::move(signal);
    }
    return BindingBuilder<TSignal>(*this, binding);
}

}  // namespace ioc
