// Costs of the IoC framework's hot paths: signal dispatch, singleton resolve, context set-up and
// a long command sequence.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "ioc/Context.h"
#include "ioc/Signal.h"

namespace {

class TickSignal : public ioc::Signal<int> {};
class BootSignal : public ioc::Signal<> {};

// Services and commands below both take this by injection. It is bound as a singleton wherever it
// is used, so a whole chain of commands adds to one value.
struct Counter {
    long value = 0;
};

// Distinct types so that each binding has a key of its own.
template <int N>
struct Service {
    std::shared_ptr<Counter> counter;
    void Inject(ioc::Injector& in) { in(counter); }
};

// N only sets the types apart. The single increment keeps the command's own work tiny beside the
// cost of running it; counter is null until Inject has run, so Execute must come after.
template <int N>
struct StepCommand : ioc::Command {
    std::shared_ptr<Counter> counter;
    void Inject(ioc::Injector& in) { in(counter); }
    void Execute() override { ++counter->value; }
};

struct Root : ioc::IContextRoot {
    bool IsAlive() const override { return true; }
};

// Fifty singletons (every other one cross-context), resolved once each, and a fifty-command
// boot chain.
class FiftyBindingsContext : public ioc::Context {
public:
    using Context::Context;

protected:
    void mapBindings() override {
        // Bound before the call below, which ends by resolving services that inject a Counter.
        GetInjectionBinder().Bind<Counter>().ToSingleton();
        Bind(std::make_integer_sequence<int, 50>());
    }

private:
    template <int... N>
    void Bind(std::integer_sequence<int, N...>) {
        // The comma folds run left to right, N from 0 to 49, and each finishes before the next
        // starts. The resolves come last because they need the service bindings.
        auto& injection = GetInjectionBinder();
        (BindOne<N>(injection), ...);
        auto chain = GetCommandBinder().Bind<BootSignal>().InSequence();
        (chain.template To<StepCommand<N>>(), ...);
        (injection.GetInstance<Service<N>>(), ...);
    }

    template <int N>
    static void BindOne(ioc::InjectionBinder& injection) {
        auto binding = injection.Bind<Service<N>>().ToSingleton();
        // Even N go cross-context: 0, 2, up to 48, which is 25 of the 50.
        if (N % 2 == 0) {
            binding.CrossContext();
        }
    }
};

template <int... N>
void BindSequence(ioc::CommandBinder& commands, std::integer_sequence<int, N...>) {
    auto chain = commands.Bind<BootSignal>().InSequence();
    (chain.template To<StepCommand<N>>(), ...);
}

void SignalDispatch(benchmark::State& state) {
    TickSignal signal;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        // The listener holds sum by reference, so sum has to live until the last Dispatch.
        signal.AddListener([&sum](int value) { sum += value; });
    }
    for (auto _ : state) {
        signal.Dispatch(1);
    }
    benchmark::DoNotOptimize(sum);
    // An item is one listener call: 1,000 iterations with 10 listeners count as 10,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SignalDispatch)->Arg(1)->Arg(10);

void ResolveSingleton(benchmark::State& state) {
    ioc::InjectionBinder binder;
    binder.Bind<Counter>().ToSingleton();
    for (auto _ : state) {
        // Nothing resolves the Counter before the loop, so the first pass also pays for building
        // it.
        benchmark::DoNotOptimize(binder.GetInstance<Counter>());
    }
}
BENCHMARK(ResolveSingleton);

void ContextWithFiftyBindings(benchmark::State& state) {
    for (auto _ : state) {
        // The handle lives for one pass, so letting go of the context is timed along with its
        // creation.
        auto context = ioc::Context::Create<FiftyBindingsContext>(ioc::ContextStartup::ManualLaunch,
                                                                  std::make_unique<Root>());
        benchmark::DoNotOptimize(context.get());
    }
}
BENCHMARK(ContextWithFiftyBindings);

void SequenceOfHundredCommands(benchmark::State& state) {
    ioc::InjectionBinder injection;
    injection.Bind<Counter>().ToSingleton();
    ioc::CommandBinder commands(injection);
    BindSequence(commands, std::make_integer_sequence<int, 100>());
    auto signal = injection.GetInstance<BootSignal>();
    for (auto _ : state) {
        signal->Dispatch();
    }
    benchmark::DoNotOptimize(injection.GetInstance<Counter>()->value);
    // The chain holds 100 commands, so the rate is per command and not per dispatch.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(SequenceOfHundredCommands);

}  // namespace
