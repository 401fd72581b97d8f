/*
 * Loads a folder of facility definitions, checks them against each other and the money counter's
 * list, and hands them to a run as resources. Load builds the set; WithField derives another with
 * one number changed, and MakeResources serves whichever set it is called on. Definitions and
 * paths are parallel lists, so one index names the same facility in both, and the paying list
 * points at the same definition objects. Identity is by address throughout, which is why a changed
 * set has to redirect its pointers.
 */
#include "tools/balance/FacilitySet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/core/DataError.h"
#include "engine/serial/FieldRange.h"
#include "game/facilities/GameDataModel.h"

namespace tools::balance {

namespace fs = std::filesystem;
using game::facilities::FacilityScriptable;

namespace {

bool IsFolder(const fs::path& path) {
    // The overload with an error code makes a missing or unreadable path count as no folder
    // instead of throwing.
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// Lists the names of the numeric fields a definition declares.
struct NumericFieldNames {
    template <class T>
    void operator()(std::string_view name, T&) {
        // Fields of other types compile to nothing, so a definition may hold text or references
        // without upsetting the visit.
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
            names.emplace_back(name);
        }
    }
    // Fields declared with a range arrive here; the range is dropped so that they are listed like
    // the rest.
    template <class T>
    void operator()(std::string_view name, T& field, const engine::serial::FieldRange&) {
        (*this)(name, field);
    }
    std::vector<std::string> names;
};

// Sets one numeric field by its name; whole-number fields take whole numbers only.
struct NumericFieldSetter {
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (name != wanted) {
            return;
        }
        if constexpr (std::is_same_v<T, float>) {
            field = static_cast<float>(value);
            done = true;
        } else if constexpr (std::is_same_v<T, int>) {
            // For a whole-number field 2.5 is refused and done stays false. The size limit comes
            // before the cast, which would be undefined for a value an int cannot hold.
            if (value == std::floor(value) && std::fabs(value) <= std::numeric_limits<int>::max()) {
                field = static_cast<int>(value);
                done = true;
            }
        }
    }
    // A value outside the field's authored range is set as well: the loaders' check does not
    // apply to a sweep, whose rows show what such a value would do.
    template <class T>
    void operator()(std::string_view name, T& field, const engine::serial::FieldRange&) {
        (*this)(name, field);
    }
    std::string_view wanted;
    double value = 0.0;
    // Stays false when no numeric field has the wanted name or the value does not fit it;
    // WithField turns that into an empty result.
    bool done = false;
};

}  // namespace

std::optional<fs::path> FacilitySet::FindResourceRoot(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    // A trailing slash leaves an empty last part, which would defeat the name test below: data/x/
    // becomes data/x.
    if (normal.filename().empty()) {
        normal = normal.parent_path();
    }
    const std::string facilities(game::facilities::GameDataModel::FacilitiesFolder);
    if (normal.filename() == facilities && IsFolder(normal)) {
        // A bare relative folder name has an empty parent, which means the current folder.
        return normal.parent_path().empty() ? fs::path(".") : normal.parent_path();
    }
    if (IsFolder(normal / facilities)) {
        return normal;
    }
    if (IsFolder(normal / "Resources" / facilities)) {
        return normal / "Resources";
    }
    return std::nullopt;
}

// Problems that make the set unusable throw a DataError: no definitions, or a master from outside.
// Mismatches with the counter's list only become notes, since a run can still be played.
FacilitySet FacilitySet::Load(const engine::serial::ComponentRegistry& registry,
                              const fs::path& resourceRoot,
                              const std::vector<std::string>& counterList) {
    FacilitySet set;
    set._root = resourceRoot;
    set._folder = resourceRoot / game::facilities::GameDataModel::FacilitiesFolder;
    engine::core::Resources resources(resourceRoot);
    registry.AddAssetLoaders(resources);
    set._definitions =
        resources.LoadAll<FacilityScriptable>(game::facilities::GameDataModel::FacilitiesFolder);
    if (set._definitions.empty()) {
        throw engine::core::DataError(set._folder.string() + ": no facility definitions");
    }
    for (const Definition& definition : set._definitions) {
        set._paths.push_back(resources.PathOf(definition.get()));
    }
    for (const Definition& definition : set._definitions) {
        const auto& master = definition->masterScriptable;
        // Compared by pointer, so the master must be the very object in this set. WithField relies
        // on it: its lookup of a master's copy would throw for an outsider.
        if (master != nullptr && std::find(set._definitions.begin(), set._definitions.end(),
                                           master) == set._definitions.end()) {
            throw engine::core::DataError(set._folder.string() + ": the master of " +
                                          set.NameOf(*definition) + ", " +
                                          resources.PathOf(master.get()) +
                                          ", is not one of its definitions");
        }
    }
    for (const std::string& path : counterList) {
        if (const auto found = set.Find(path)) {
            // Duplicates are kept on purpose: a path listed twice is stored twice, and the count
            // below reports it as paying 2 times each tick.
            set._paying.push_back(set._definitions[*found]);
        } else {
            set._notes.push_back("the money counter pays " + path + ", which " +
                                 set._folder.string() + " does not define");
        }
    }
    for (std::size_t i = 0; i < set.Count(); ++i) {
        const auto times = std::count(set._paying.begin(), set._paying.end(), set._definitions[i]);
        if (times == 0) {
            set._notes.push_back(set.NameAt(i) + " is not on the money counter's list: it never pays");
        } else if (times > 1) {
            set._notes.push_back(set.NameAt(i) + " is on the money counter's list " +
                                 std::to_string(times) + " times: it pays as often each tick");
        }
    }
    return set;
}

std::vector<std::string> FacilitySet::NumericFields() {
    // A default-made definition is enough, since only the field names are wanted and no file has
    // to be read.
    FacilityScriptable probe;
    NumericFieldNames names;
    probe.VisitFields(names);
    return names.names;
}

// Copies every definition, not just the changed one, because they are shared and refer to each
// other; the set it is called on stays as it was. An index out of range throws.
std::optional<FacilitySet> FacilitySet::WithField(std::size_t facility, std::string_view field,
                                                  double value) const {
    std::vector<std::shared_ptr<FacilityScriptable>> copies;
    std::map<const FacilityScriptable*, Definition> copyOf;
    for (const Definition& definition : _definitions) {
        copies.push_back(std::make_shared<FacilityScriptable>(*definition));
        copyOf[definition.get()] = copies.back();
    }
    // Without this a copy would still follow the original master, and a change to a master's field
    // would not reach the facilities under it.
    for (const auto& copy : copies) {
        if (copy->masterScriptable != nullptr) {
            copy->masterScriptable = copyOf.at(copy->masterScriptable.get());
        }
    }
    NumericFieldSetter setter{field, value};
    copies.at(facility)->VisitFields(setter);
    if (!setter.done) {
        return std::nullopt;
    }
    // Root, paths and notes carry over, as the order of the definitions is the same; only the
    // pointers are exchanged.
    FacilitySet set = *this;
    set._definitions.assign(copies.begin(), copies.end());
    for (Definition& paying : set._paying) {
        paying = copyOf.at(paying.get());
    }
    return set;
}

std::string FacilitySet::NameAt(std::size_t index) const {
    const std::string& path = _paths[index];
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes the full resource path or its last part. If two paths end in the same name, the bare name
// finds the first, and only the full path reaches the other.
std::optional<std::size_t> FacilitySet::Find(std::string_view name) const {
    for (std::size_t i = 0; i < Count(); ++i) {
        if (_paths[i] == name || NameAt(i) == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Matches by address, so a definition from another set, even an equal copy, gives an empty name.
std::string FacilitySet::NameOf(const FacilityScriptable& definition) const {
    for (std::size_t i = 0; i < Count(); ++i) {
        if (_definitions[i].get() == &definition) {
            return NameAt(i);
        }
    }
    return {};
}

std::shared_ptr<engine::core::Resources> FacilitySet::MakeResources() const {
    auto resources = std::make_shared<engine::core::Resources>(_root);
    // Shared with the loader below, so the map and its definitions stay alive as long as the
    // loader does, even after this set is gone.
    auto byPath = std::make_shared<std::map<std::string, Definition>>();
    for (std::size_t i = 0; i < Count(); ++i) {
        (*byPath)[_paths[i]] = _definitions[i];
    }
    resources->AddLoader<FacilityScriptable>(
        {".json"}, [byPath](const engine::core::Resources::AssetFile& file) -> Definition {
            // Answers from memory by path and ignores what the file holds; this is how values
            // changed by WithField reach a run while the files keep the old ones. A path outside
            // the set gives null.
            const auto found = byPath->find(file.resourcePath);
            return found == byPath->end() ? nullptr : found->second;
        });
    return resources;
}

}  // namespace tools::balance
