/*
 * Looks up class members by name, and objects by following a reference's id.
 */
#include "engine/format/NrbfDocument.h"

namespace engine::format {

const MemberInfo* NrbfDocument::Class::FindMember(std::string_view name) const {
    for (const MemberInfo& member : info.members) {
        if (member.name == name) {
            return &member;
        }
    }
    return nullptr;
}

// Stops at the shorter of the two lists, so a member without a value gives nullptr. A member that
// holds null gives a pointer to an empty Value instead, which tells the two apart.
const NrbfDocument::Value* NrbfDocument::Class::FindValue(std::string_view name) const {
    for (size_t i = 0; i < info.members.size() && i < values.size(); ++i) {
        if (info.members[i].name == name) {
            return &values[i];
        }
    }
    return nullptr;
}

// Returns nullptr alike for a null or primitive value, for an id that no object has, and for an
// object of another kind.
template <class T>
const T* NrbfDocument::Find(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    if (reference == nullptr) {
        return nullptr;
    }
    const auto found = objects.find(reference->id);
    return found == objects.end() ? nullptr : std::get_if<T>(&found->second);
}

const std::string* NrbfDocument::FindString(const Value& value) const {
    return Find<std::string>(value);
}

const NrbfDocument::Class* NrbfDocument::FindClass(const Value& value) const {
    return Find<Class>(value);
}

const NrbfDocument::Array* NrbfDocument::FindArray(const Value& value) const {
    return Find<Array>(value);
}

}  // namespace engine::format
