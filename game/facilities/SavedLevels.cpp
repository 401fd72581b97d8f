/*
 * Builds one level per definition, in the order of the definitions, from a saved record. Match
 * asks KeysAreUsable whether the stored keys can identify the levels, fills the list through ByKey
 * or ByPosition accordingly, and passes either result through Clamp. Both ways fall back on a
 * definition's CurrentLevel where the record has nothing for it. No state is kept between calls,
 * and the definitions must be non-null.
 */
#include "game/facilities/SavedLevels.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game::facilities {

namespace {

// Compares by value, because the saved keys are objects of their own and not the definitions'
// instances.
bool SameValues(const FacilityClass& a, const FacilityClass& b) {
    return a.module == b.module && a.type == b.type && a.index == b.index;
}

std::string Describe(const FacilityClass& key) {
    return std::string(engine::serial::EnumName(key.module)) + "/" +
           std::string(engine::serial::EnumName(key.type)) + "/" + std::to_string(key.index);
}

}  // namespace

std::vector<int> SavedLevels::Match(const SaveClass& save, const Definitions& definitions) {
    std::vector<int> levels;
    if (KeysAreUsable(save)) {
        levels = ByKey(save, definitions);
    } else {
        engine::core::Log::Warning(
            "GameDataModel: the save's facility keys do not name its levels (" +
            std::to_string(save.facilityLevelsKey.size()) + " keys for " +
            std::to_string(save.facilityLevelsVal.size()) +
            " levels, or an unknown module or type); the levels are applied by position");
        levels = ByPosition(save, definitions);
    }
    // Runs after both ways, so authored levels used as a fallback are held to the range too.
    Clamp(levels, definitions);
    return levels;
}

bool SavedLevels::KeysAreUsable(const SaveClass& save) {
    // Equal sizes let ByKey use one index for both lists.
    if (save.facilityLevelsKey.empty() ||
        save.facilityLevelsKey.size() != save.facilityLevelsVal.size()) {
        return false;
    }
    for (const FacilityClass& key : save.facilityLevelsKey) {
        // An empty name marks a value the enumeration does not list; one such key sends the whole
        // record to matching by position.
        if (engine::serial::EnumName(key.module).empty() ||
            engine::serial::EnumName(key.type).empty()) {
            return false;
        }
    }
    return true;
}

std::vector<int> SavedLevels::ByKey(const SaveClass& save, const Definitions& definitions) {
    // Definitions with equal class values take the saved entries with those values in order.
    std::vector<bool> used(save.facilityLevelsKey.size(), false);
    std::vector<int> levels;
    levels.reserve(definitions.size());
    for (const auto& definition : definitions) {
        int level = definition->CurrentLevel;
        // With saved keys A, B, A at levels 3, 1, 5, the first definition of class A gets 3 and
        // the second gets 5. If no definition has class B, its entry stays unused and is named in
        // the warning below.
        for (std::size_t i = 0; i < save.facilityLevelsKey.size(); ++i) {
            if (!used[i] && SameValues(save.facilityLevelsKey[i], definition->facilityClass)) {
                used[i] = true;
                level = save.facilityLevelsVal[i];
                break;
            }
        }
        levels.push_back(level);
    }
    std::string unknown;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) {
            unknown += (unknown.empty() ? "" : ", ") + Describe(save.facilityLevelsKey[i]) +
                       " (level " + std::to_string(save.facilityLevelsVal[i]) + ")";
        }
    }
    if (!unknown.empty()) {
        engine::core::Log::Warning(
            "GameDataModel: the save holds levels of facilities no definition has any more, "
            "ignored: " +
            unknown);
    }
    return levels;
}

std::vector<int> SavedLevels::ByPosition(const SaveClass& save, const Definitions& definitions) {
    const std::vector<int>& saved = save.facilityLevelsVal;
    if (saved.size() != definitions.size()) {
        engine::core::Log::Warning(
            "GameDataModel: the save holds " + std::to_string(saved.size()) +
            " facility levels for " + std::to_string(definitions.size()) +
            " definitions; missing ones start at their authored level, extra ones are ignored");
    }
    std::vector<int> levels;
    levels.reserve(definitions.size());
    // With saved levels 4 and 2 for three definitions, the third takes its CurrentLevel.
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        levels.push_back(i < saved.size() ? saved[i] : definitions[i]->CurrentLevel);
    }
    return levels;
}

// Entry i of both lists must belong to the same facility, which holds because ByKey and ByPosition
// add one level per definition in order. std::clamp requires MaxLevel to be at least 0. With a
// MaxLevel of 10, a saved 12 becomes 10 and -1 becomes 0.
void SavedLevels::Clamp(std::vector<int>& levels, const Definitions& definitions) {
    std::string clamped;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int level = std::clamp(levels[i], 0, definitions[i]->MaxLevel);
        if (level != levels[i]) {
            clamped += (clamped.empty() ? "" : ", ") + Describe(definitions[i]->facilityClass) +
                       " " + std::to_string(levels[i]) + " -> " + std::to_string(level);
            levels[i] = level;
        }
    }
    if (!clamped.empty()) {
        engine::core::Log::Warning("GameDataModel: saved levels outside 0 ... MaxLevel clamped: " +
                                   clamped);
    }
}

}  // namespace game::facilities
