// Writing and reading the consent file: the record of the three SDK modules in .NET's binary
// object format, as bytes alone and through a file replaced atomically like the saves.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/FileIO.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/SerializableConsentData.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::format::SerializableConsentData;

// Every benchmark here uses this same record, so the in-memory and file timings concern the same
// content.
SerializableConsentData MakeRecord() {
    return {"GDPR", "OPTIN", {"Analytics", "AdsMediationModule", "Acquisition"},
            {true, true, false}};
}

void BM_ConsentRecordToBytes(benchmark::State& state) {
    const SerializableConsentData record = MakeRecord();
    for (auto _ : state) {
        // Each iteration builds a new byte string, and its construction and release are part of
        // the time.
        benchmark::DoNotOptimize(record.ToBytes());
    }
}
BENCHMARK(BM_ConsentRecordToBytes);

void BM_ConsentRecordFromBytes(benchmark::State& state) {
    const std::string bytes = MakeRecord().ToBytes();
    for (auto _ : state) {
        // A fresh record and error string per iteration, so no pass reuses storage filled by the
        // one before.
        SerializableConsentData record;
        std::string error;
        benchmark::DoNotOptimize(SerializableConsentData::FromBytes(bytes, record, error));
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ConsentRecordFromBytes);

// The disk's flush dominates the write.
void BM_ConsentFileWrite(benchmark::State& state) {
    depot::testing::TempFolder folder("consent-bench");
    const std::string path = (folder / "user_consent.save").string();
    const SerializableConsentData record = MakeRecord();
    for (auto _ : state) {
        std::string error;
        // Serializing is timed together with the write. The first pass creates the file in the
        // empty folder, and later passes replace it.
        if (!engine::core::WriteFileAtomically(path, record.ToBytes(), error)) {
            state.SkipWithError(error.c_str());
            // SkipWithError does not leave the loop by itself, hence the break.
            break;
        }
    }
}
BENCHMARK(BM_ConsentFileWrite)->Unit(benchmark::kMicrosecond);

void BM_ConsentFileRead(benchmark::State& state) {
    depot::testing::TempFolder folder("consent-bench");
    const std::string path = (folder / "user_consent.save").string();
    std::string error;
    // The file is written once before timing starts, so the loop measures reading and decoding
    // alone.
    engine::core::WriteFileAtomically(path, MakeRecord().ToBytes(), error);
    for (auto _ : state) {
        std::string bytes;
        SerializableConsentData record;
        // Decoding runs only if the read succeeded, since || stops at the first failure. Both
        // steps report into the same error string, which becomes the skip message.
        if (!engine::core::ReadFile(path, engine::format::NrbfReader::MaxBytes, bytes, error) ||
            !SerializableConsentData::FromBytes(bytes, record, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ConsentFileRead)->Unit(benchmark::kMicrosecond);

}  // namespace
