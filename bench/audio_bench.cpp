// The sound mixer:
//
//   Mix/voices:N/pitched:P  one block of 512 sample frames (23 ms of sound at 22,050 Hz, what the
//                           device takes at a time) mixed from N looping voices of a one-second
//                           mono clip; pitched voices (P = 1) play at 1.06 and resample between
//                           samples. "realtime" is the share of the block's own duration the
//                           mixing takes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioVoices.h"

namespace {

using engine::audio::AudioOutput;

void Mix(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool pitched = state.range(1) != 0;
    std::vector<float> samples(AudioOutput::Frequency);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(i % 100) / 100.0f - 0.5f;
    }
    auto clip = std::make_shared<const engine::audio::AudioClip>("bench", AudioOutput::Frequency, 1,
                                                                 std::move(samples));
    engine::audio::AudioVoices voices;
    for (int i = 0; i < count; ++i) {
        engine::audio::AudioSource source = voices.Create();
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetVolume(0.5f);
        source.SetPitch(pitched ? 1.06f : 1.0f);
        source.SetTimeSamples(i * 97);
        source.Play();
    }
    std::vector<float> block(AudioOutput::BlockFrames);
    for (auto _ : state) {
        engine::audio::AudioMixer::Mix(voices, block, AudioOutput::Frequency);
        benchmark::DoNotOptimize(block.data());
    }
    const double blockSeconds =
        static_cast<double>(AudioOutput::BlockFrames) / AudioOutput::Frequency;
    // Seconds of mixing per second of sound.
    state.counters["realtime"] = benchmark::Counter(
        blockSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(Mix)
    ->ArgNames({"voices", "pitched"})
    ->ArgsProduct({{1, 8, 24, 64}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
