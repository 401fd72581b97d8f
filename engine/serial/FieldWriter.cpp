/*
 * Turns the target of a reference field into JSON, trying null first, then the id table, then the
 * list of externals.
 */
#include "engine/serial/FieldWriter.h"

namespace engine::serial {

FieldWriter::Json FieldWriter::WriteTarget(const core::Object* target) const {
    if (target == nullptr) {
        return nullptr;
    }
    if (_context.ids != nullptr) {
        if (auto it = _context.ids->find(target); it != _context.ids->end()) {
            return it->second;
        }
    }
    if (_context.externals == nullptr) {
        return nullptr;
    }
    // Refs hold mutable targets; the const only comes from writing.
    _context.externals->objects.emplace_back(const_cast<core::Object*>(target));
    // The entry was just appended, so the first one gets index 0.
    return Json{{"external", _context.externals->objects.size() - 1}};
}

}  // namespace engine::serial
