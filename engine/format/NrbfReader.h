#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/NrbfDocument.h"
#include "engine/format/NrbfRecords.h"

namespace engine::format {

// Reads a binary object stream [MS-NRBF] into an NrbfDocument. Made for files from outside:
// anything it cannot vouch for is refused with the reason and the offset where it was found,
// never a crash. It reads what .NET's binary formatter writes for plain classes of strings,
// booleans, 32-bit integers, string arrays and primitive arrays: the header, libraries, class
// records with member types, strings, references, nulls, the single-dimensional array records
// and the message end. Nested inline objects and the other record kinds are refused.
//
// Memory stays bounded: the input may hold at most MaxBytes, every length is checked against
// the bytes left before anything is allocated, and all arrays together hold at most
// MaxElements elements (a null run of five bytes may stand for two billion elements). The
// reader never recurses and never follows a reference, so no input can make it loop.
class NrbfReader {
public:
    static constexpr size_t MaxBytes = 64 * 1024;
    // Far beyond any record a stream under MaxBytes can hold in earnest.
    static constexpr size_t MaxElements = 1 << 16;

    // Fills document and returns true, or returns false with the reason in error (document is
    // then unspecified).
    static bool Read(std::string_view bytes, NrbfDocument& document, std::string& error);

private:
    struct Refusal {
        std::string reason;
    };

    NrbfReader(std::string_view bytes, NrbfDocument& document)
        : _bytes(bytes), _document(document) {}

    void ReadStream();
    void ReadHeader();
    void ReadLibrary();
    void ReadClass(bool system);
    MemberInfo ReadAdditionalInfo(MemberInfo member);
    NrbfDocument::Value ReadMemberValue(const MemberInfo& member);
    NrbfDocument::Value ReadPrimitive(PrimitiveType type);
    int32_t ReadObjectString();
    void ReadStringArray();
    void ReadPrimitiveArray();
    void ReadBinaryArray();
    void ReadStringElements(int32_t objectId, int32_t length);
    void ReadPrimitiveElements(int32_t objectId, int32_t length, PrimitiveType type);

    uint8_t ReadByte();
    int32_t ReadInt32();
    // A length or count: not negative and, at bytesEach, within the bytes left.
    int32_t ReadCount(std::string_view what, size_t bytesEach);
    int32_t ReadObjectId(std::string_view what);
    std::string ReadLengthPrefixed();
    PrimitiveType ReadPrimitiveType();
    void CountElements(int32_t length);
    void AddObject(int32_t id, NrbfDocument::Object object);
    bool IsIdTaken(int32_t id) const;
    size_t Left() const { return _bytes.size() - _offset; }
    [[noreturn]] void Refuse(std::string reason) const;

    std::string_view _bytes;
    NrbfDocument& _document;
    size_t _offset = 0;
    size_t _elements = 0;
};

}  // namespace engine::format
