// Saving and loading a game-sized record: 100 facilities with a name and a level each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/LocalStorageSaveService.h"

namespace {

struct Facility {
    std::string name;
    int level = 0;
};

// The JSON library finds these hooks through the namespace of their argument, so they must stay in
// the same one as Facility.
template <class Json>
void to_json(Json& json, const Facility& facility) {
    json["name"] = facility.name;
    json["level"] = facility.level;
}

template <class Json>
void from_json(const Json& json, Facility& facility) {
    // at() throws on a missing key, so an absent field is not silently left at its default.
    json.at("name").get_to(facility.name);
    json.at("level").get_to(facility.level);
}

struct FacilityRecord {
    float savedMoney = 0;
    std::vector<Facility> facilities;
};

template <class Json>
void to_json(Json& json, const FacilityRecord& record) {
    json["savedMoney"] = record.savedMoney;
    // Converting the vector runs the Facility hook above once per element.
    json["facilities"] = record.facilities;
}

template <class Json>
void from_json(const Json& json, FacilityRecord& record) {
    json.at("savedMoney").get_to(record.savedMoney);
    json.at("facilities").get_to(record.facilities);
}

FacilityRecord MakeRecord() {
    FacilityRecord record{123456.5f, {}};
    for (int i = 0; i < 100; ++i) {
        // Names run from Facility0 to Facility99 and levels repeat 0 to 24 four times; facility 37
        // gets level 12.
        record.facilities.push_back({"Facility" + std::to_string(i), i % 25});
    }
    return record;
}

// A private data folder for one benchmark, removed afterwards.
class DataFolder {
public:
    // The process id keeps runs going on at the same time apart; clearing first drops what an
    // earlier process with the same id left behind.
    DataFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("depot-save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
    }
    ~DataFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void BM_SaveFacilityRecord(benchmark::State& state) {
    // Declared before the service so that it is destroyed after it.
    DataFolder folder;
    framework::save::LocalStorageSaveService service(folder.Path());
    service.Initialize("0.1.0", "1");
    const FacilityRecord record = MakeRecord();
    for (auto _ : state) {
        service.Save(record, "SaveData");
    }
}
BENCHMARK(BM_SaveFacilityRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadFacilityRecord(benchmark::State& state) {
    DataFolder folder;
    framework::save::LocalStorageSaveService service(folder.Path());
    service.Initialize("0.1.0", "1");
    // Saved once outside the timed loop, so that only loading is measured.
    service.Save(MakeRecord(), "SaveData");
    for (auto _ : state) {
        // A fresh empty optional each pass keeps a load from reusing the previous record's
        // storage; destroying it is timed too.
        std::optional<FacilityRecord> loaded;
        benchmark::DoNotOptimize(service.TryToLoad("SaveData", loaded));
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadFacilityRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
