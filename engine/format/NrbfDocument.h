#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/format/NrbfRecords.h"

namespace engine::format {

// The objects of one binary object stream by object id, as NrbfReader found them. Members and
// elements refer to other objects by id; the lookups below follow one reference and check the
// kind of object found, so walking the document never loops, whatever cycles the stream holds.
class NrbfDocument {
public:
    struct Reference {
        int32_t id = 0;
    };
    // A member's or an element's value: null, a raw primitive, or another object.
    using Value = std::variant<std::monostate, bool, int32_t, Reference>;

    // A class instance: values[i] belongs to info.members[i].
    struct Class {
        ClassInfo info;
        std::vector<Value> values;

        // The first member of that name, or nullptr.
        const MemberInfo* FindMember(std::string_view name) const;
        const Value* FindValue(std::string_view name) const;
    };

    // A single-dimensional, zero-based array of strings (elementType String) or of primitives
    // (elementType Primitive, of the primitive type).
    struct Array {
        BinaryType elementType = BinaryType::String;
        PrimitiveType primitive = PrimitiveType::Int32;
        std::vector<Value> elements;
    };

    using Object = std::variant<std::string, Class, Array>;

    int32_t rootId = 0;
    std::unordered_map<int32_t, Object> objects;
    std::unordered_map<int32_t, std::string> libraries;

    // The object a value refers to, when it is one of that kind; nullptr otherwise.
    const std::string* FindString(const Value& value) const;
    const Class* FindClass(const Value& value) const;
    const Array* FindArray(const Value& value) const;

private:
    template <class T>
    const T* Find(const Value& value) const;
};

}  // namespace engine::format
