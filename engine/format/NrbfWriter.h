#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/NrbfRecords.h"

namespace engine::format {

// Appends the records of a binary object stream [MS-NRBF] to a byte string, one call per
// record or raw value. The caller writes them in the order the stream needs (a class record,
// then its member values) and chooses the object ids; nothing here checks the stream's shape.
class NrbfWriter {
public:
    const std::string& Bytes() const { return _bytes; }

    // SerializationHeaderRecord: no headers, version 1.0.
    void WriteSerializationHeader(int32_t rootId);
    void WriteBinaryLibrary(int32_t libraryId, std::string_view name);
    // ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes when the class has no
    // library. Its member values follow.
    void WriteClass(const ClassInfo& info);
    // BinaryObjectString: a string object, at the top level, as a member or as an element.
    void WriteString(int32_t objectId, std::string_view value);
    void WriteMemberReference(int32_t idRef);
    // A run of null members or elements, in the record .NET picks for its length: ObjectNull
    // for one, ObjectNullMultiple256 below 256, ObjectNullMultiple beyond.
    void WriteNulls(int32_t count);
    // ArraySingleString; its elements follow as strings, references and nulls.
    void WriteStringArray(int32_t objectId, int32_t length);
    // ArraySinglePrimitive; its elements follow as raw values.
    void WritePrimitiveArray(int32_t objectId, int32_t length, PrimitiveType type);
    // Raw values of primitive members and primitive array elements.
    void WriteInt32(int32_t value);
    void WriteBoolean(bool value);
    void WriteMessageEnd();

private:
    void WriteByte(uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void WriteRecordType(RecordType type) { WriteByte(static_cast<uint8_t>(type)); }
    // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first.
    void WriteLengthPrefixed(std::string_view text);

    std::string _bytes;
};

}  // namespace engine::format
