/*
 * The part of field reading that does not depend on the field's type: message locations, the
 * unknown-key check, and the number and index checks that the header's templates call. A bad value
 * ends in Fail, which throws, so code after a failed check never runs. Claimed keys gather while
 * fields are visited, so WarnUnknown belongs after the visit.
 */
#include "engine/serial/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::serial {

std::string TypeName(const ComponentRegistry* registry, std::type_index type) {
    return registry != nullptr ? registry->NameOf(type) : ComponentRegistry::CppName(type);
}

// Object and context are kept by reference and must outlive the reader; only the prefix is owned.
FieldReader::FieldReader(const Json& object, const Context& context, std::string prefix)
    : _object(object), _context(context), _prefix(std::move(prefix)) {}

std::string FieldReader::Location(const std::string& field) const {
    std::string location = _context.file + ": ";
    if (!_context.owner.empty()) {
        location += _context.owner + ": ";
    }
    return location + "field \"" + field + "\"";
}

void FieldReader::Fail(const std::string& field, std::string_view problem) const {
    throw core::DataError(Location(field) + ": " + std::string(problem));
}

void FieldReader::WarnUnknown() const {
    for (const auto& item : _object.items()) {
        // Claimed keys are bare names; the prefix, such as "size.", is added only for the message.
        if (std::find(_claimed.begin(), _claimed.end(), item.key()) == _claimed.end()) {
            std::string where = _context.file + ": ";
            if (!_context.owner.empty()) {
                where += _context.owner + ": ";
            }
            core::Log::Warning(where + "unknown field \"" + _prefix + item.key() + "\"");
        }
    }
}

float FieldReader::Number(const Json& node, const std::string& field,
                          std::string_view expected) const {
    if (!node.is_number()) {
        Fail(field, expected);
    }
    const double number = node.get<double>();
    // Compared as a double before narrowing: 1e39 is refused, and so is -1e39.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(field, "the number is too large for a float");
    }
    return static_cast<float>(number);
}

size_t FieldReader::ExternalIndex(const Json& node, size_t count, const std::string& field) const {
    auto it = node.find("external");
    // With a count of 2, k may be 0 or 1; a count of 0 refuses every index.
    if (it == node.end() || !it->is_number_unsigned() || it->get<uint64_t>() >= count) {
        Fail(field, "expected {\"external\": k} with k below " + std::to_string(count));
    }
    return static_cast<size_t>(it->get<uint64_t>());
}

}  // namespace engine::serial
