#pragma once

// The vocabulary of Microsoft's binary object stream [MS-NRBF] that NrbfReader and NrbfWriter
// share: record kinds, member types and the metadata of a class record. Only the kinds this
// package handles are listed; the reader refuses the others by number.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::format {

// The first byte of every record [MS-NRBF 2.1.2.1].
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

// How a member's type is described in a class record [MS-NRBF 2.1.2.2].
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitive types this package reads and writes [MS-NRBF 2.1.2.3].
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Int32 = 8,
};

// One member of a class record with its type information.
struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // of Primitive and PrimitiveArray members
    std::string className;                           // of SystemClass and Class members
    int32_t libraryId = 0;                           // of Class members
};

// A class record's metadata. A library id of 0 marks a system class (one of mscorlib), which
// has no library record.
struct ClassInfo {
    int32_t objectId = 0;
    std::string name;
    int32_t libraryId = 0;
    std::vector<MemberInfo> members;
};

}  // namespace engine::format
