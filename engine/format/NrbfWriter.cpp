/*
 * Turns each record into bytes at the end of one growing string, so the order of the calls is the
 * order of the stream. A record starts with its type byte, and its fields follow through shared
 * helpers for bytes, 32-bit integers and length-prefixed text. Class and array records announce
 * values that the caller must append next, in the announced order and number. Nothing is patched
 * afterwards, so ids and lengths must be final when a call is made.
 */
#include "engine/format/NrbfWriter.h"

namespace engine::format {

void NrbfWriter::WriteSerializationHeader(int32_t rootId) {
    WriteRecordType(RecordType::SerializedStreamHeader);
    WriteInt32(rootId);
    WriteInt32(-1);  // HeaderId: no header objects
    WriteInt32(1);   // MajorVersion
    WriteInt32(0);   // MinorVersion
}

void NrbfWriter::WriteBinaryLibrary(int32_t libraryId, std::string_view name) {
    WriteRecordType(RecordType::BinaryLibrary);
    WriteInt32(libraryId);
    WriteLengthPrefixed(name);
}

// The format groups members by kind of information, hence three passes over the same vector in the
// same order. A String member and an Int32 member give two names, then the type bytes 1 and 0,
// then a single 8 for the Int32.
void NrbfWriter::WriteClass(const ClassInfo& info) {
    const bool system = info.libraryId == 0;
    WriteRecordType(system ? RecordType::SystemClassWithMembersAndTypes
                           : RecordType::ClassWithMembersAndTypes);
    WriteInt32(info.objectId);
    WriteLengthPrefixed(info.name);
    WriteInt32(static_cast<int32_t>(info.members.size()));
    for (const MemberInfo& member : info.members) {
        WriteLengthPrefixed(member.name);
    }
    for (const MemberInfo& member : info.members) {
        WriteByte(static_cast<uint8_t>(member.type));
    }
    // AdditionalInfos: only some member types carry one.
    for (const MemberInfo& member : info.members) {
        switch (member.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                WriteByte(static_cast<uint8_t>(member.primitive));
                break;
            case BinaryType::SystemClass:
                WriteLengthPrefixed(member.className);
                break;
            case BinaryType::Class:
                WriteLengthPrefixed(member.className);
                WriteInt32(member.libraryId);
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
        }
    }
    if (!system) {
        WriteInt32(info.libraryId);
    }
}

void NrbfWriter::WriteString(int32_t objectId, std::string_view value) {
    WriteRecordType(RecordType::BinaryObjectString);
    WriteInt32(objectId);
    WriteLengthPrefixed(value);
}

void NrbfWriter::WriteMemberReference(int32_t idRef) {
    WriteRecordType(RecordType::MemberReference);
    WriteInt32(idRef);
}

// Expects a count of at least 1. A run of 1 takes one byte, 2 to 255 take two, and 256 or more
// take five.
void NrbfWriter::WriteNulls(int32_t count) {
    if (count == 1) {
        WriteRecordType(RecordType::ObjectNull);
    } else if (count < 256) {
        WriteRecordType(RecordType::ObjectNullMultiple256);
        WriteByte(static_cast<uint8_t>(count));
    } else {
        WriteRecordType(RecordType::ObjectNullMultiple);
        WriteInt32(count);
    }
}

void NrbfWriter::WriteStringArray(int32_t objectId, int32_t length) {
    WriteRecordType(RecordType::ArraySingleString);
    WriteInt32(objectId);
    WriteInt32(length);
}

void NrbfWriter::WritePrimitiveArray(int32_t objectId, int32_t length, PrimitiveType type) {
    WriteRecordType(RecordType::ArraySinglePrimitive);
    WriteInt32(objectId);
    WriteInt32(length);
    WriteByte(static_cast<uint8_t>(type));
}

void NrbfWriter::WriteInt32(int32_t value) {
    // Lowest byte first: 258 becomes 02 01 00 00. Going through unsigned makes -1 four FF bytes.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        WriteByte(static_cast<uint8_t>(bits >> shift));
    }
}

void NrbfWriter::WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }

void NrbfWriter::WriteMessageEnd() { WriteRecordType(RecordType::MessageEnd); }

void NrbfWriter::WriteLengthPrefixed(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // A set high bit says that another group follows. A length of 300 gives AC (the low seven
    // bits, 44, plus the flag) and then 02; an empty text is a single 0 byte.
    while (length >= 0x80) {
        WriteByte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    WriteByte(static_cast<uint8_t>(length));
    _bytes.append(text);
}

}  // namespace engine::format
