#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/facilities/FacilityScriptable.h"

namespace tools::balance {

// The facility definitions a run plays, read once through the game's own loaders, and the money
// counter's list of the facilities that pay, in the counter's order. Runs get resource folders
// that hand out these very objects, so no thread reads a file; a sweep plays copies with one
// field changed.
class FacilitySet {
public:
    using Definition = std::shared_ptr<const game::facilities::FacilityScriptable>;

    // The resource folder holding the definitions of a folder named on the command line: a
    // folder named Facilities (definitions name their masters "Facilities/NAME"), a resource
    // folder that holds one, or an assets folder with Resources/Facilities. Nothing otherwise.
    static std::optional<std::filesystem::path> FindResourceRoot(
        const std::filesystem::path& folder);
    // Reads every definition under <resourceRoot>/Facilities with the registry's loaders (a game
    // runtime's). Throws engine::core::DataError, naming the file, for a definition the game
    // could not use, a master outside the folder, and a folder without definitions.
    static FacilitySet Load(const engine::serial::ComponentRegistry& registry,
                            const std::filesystem::path& resourceRoot,
                            const std::vector<std::string>& counterList);

    // The definitions' own numeric fields, which a sweep may vary.
    static std::vector<std::string> NumericFields();
    // A copy in which one facility's field has the value; masters point into the copy.
    // Nothing when the field is not one of NumericFields(), or wants a whole number.
    std::optional<FacilitySet> WithField(std::size_t facility, std::string_view field,
                                         double value) const;

    std::size_t Count() const { return _definitions.size(); }
    const Definition& At(std::size_t index) const { return _definitions[index]; }
    // "Facilities/RedBus".
    const std::string& PathAt(std::size_t index) const { return _paths[index]; }
    // "RedBus".
    std::string NameAt(std::size_t index) const;
    // By name or by resource path.
    std::optional<std::size_t> Find(std::string_view name) const;
    // The name of one of these definitions; empty for any other object.
    std::string NameOf(const game::facilities::FacilityScriptable& definition) const;

    // The counter's list resolved to these definitions.
    const std::vector<Definition>& Paying() const { return _paying; }
    // What a designer should know: counter entries with no definition here, definitions the
    // counter never pays.
    const std::vector<std::string>& Notes() const { return _notes; }
    // <resourceRoot>/Facilities, for messages.
    const std::filesystem::path& Folder() const { return _folder; }

    // A resource folder for one run whose facility definitions are these objects.
    std::shared_ptr<engine::core::Resources> MakeResources() const;

private:
    std::filesystem::path _root;
    std::filesystem::path _folder;
    std::vector<Definition> _definitions;
    std::vector<std::string> _paths;
    std::vector<Definition> _paying;
    std::vector<std::string> _notes;
};

}  // namespace tools::balance
