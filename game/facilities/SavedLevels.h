#pragma once

#include <memory>
#include <vector>

#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/SaveClass.h"

namespace game::facilities {

// Turns a saved record's levels into one level per facility definition. A level belongs to the
// definition whose class its stored key names, so definitions added, removed or reordered
// since the save move no progress to another facility; only a record whose keys cannot be used
// (missing, not one per level, or naming no known module and type) is matched by position.
// Definitions the record does not know start at their authored level, and a level outside
// 0 ... MaxLevel is clamped into it. Every kind of mismatch is one warning.
class SavedLevels {
public:
    using Definitions = std::vector<std::shared_ptr<const FacilityScriptable>>;

    static std::vector<int> Match(const SaveClass& save, const Definitions& definitions);

private:
    static bool KeysAreUsable(const SaveClass& save);
    static std::vector<int> ByKey(const SaveClass& save, const Definitions& definitions);
    static std::vector<int> ByPosition(const SaveClass& save, const Definitions& definitions);
    static void Clamp(std::vector<int>& levels, const Definitions& definitions);
};

}  // namespace game::facilities
