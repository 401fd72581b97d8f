/*
 * Parses a .NET binary object stream into an NrbfDocument or refuses it with a reason. Read sets
 * up a reader over the bytes, and ReadStream takes record after record until the message end,
 * while the methods below it move the shared _offset forward. Refuse throws to leave any depth of
 * the parse, and Read turns that into false and an error text. Counts are held against the bytes
 * left or the element limit before memory is reserved for them. References are stored as ids
 * without checking that their object exists.
 */
#include "engine/format/NrbfReader.h"

#include <utility>

namespace engine::format {

namespace {

using Value = NrbfDocument::Value;

// Well-formed UTF-8 only (no overlong forms, surrogates or code points past U+10FFFF): the
// strings go on into logs and JSON, which must not receive broken text.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t minimum = 0;
        uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // Here and below, extra is the number of bytes after the lead, and minimum the
            // smallest code point that needs this length. C0 AF decodes to 0x2F, which is under
            // 0x80 and so refused as overlong.
            extra = 1;
            minimum = 0x80;
            point = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            minimum = 0x800;
            point = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            minimum = 0x10000;
            point = lead & 0x07u;
        } else {
            return false;
        }
        // The bytes left include the lead itself, so a lead with one following byte needs two:
        // with only one left, 1 <= 1 refuses it.
        if (text.size() - i <= extra) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the
            // euro sign.
            point = (point << 6) | (next & 0x3Fu);
        }
        // The lead and following bytes alone allow too much: F4 90 80 80 has the right shape but
        // decodes to 0x110000.
        if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// The bytes one value takes in the stream. ReadPrimitiveType lets only Boolean and Int32 through,
// so 4 is the size of an Int32.
size_t PrimitiveSize(PrimitiveType type) { return type == PrimitiveType::Boolean ? 1 : 4; }

}  // namespace

// The document is emptied first, so nothing from an earlier read remains. After a refusal it may
// hold the objects read up to that point, so it counts as a result only when this returns true. On
// success the error text is left as it was.
bool NrbfReader::Read(std::string_view bytes, NrbfDocument& document, std::string& error) {
    document = NrbfDocument();
    if (bytes.size() > MaxBytes) {
        error = "larger than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    NrbfReader reader(bytes, document);
    try {
        reader.ReadStream();
    } catch (const Refusal& refusal) {
        error = refusal.reason;
        return false;
    }
    return true;
}

void NrbfReader::ReadStream() {
    ReadHeader();
    for (;;) {
        // Kept so that a refusal can go back and name the position of the record's type byte, not
        // the one after it.
        const size_t start = _offset;
        const uint8_t type = ReadByte();
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                break;
            case RecordType::ClassWithMembersAndTypes:
                ReadClass(false);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
                ReadClass(true);
                break;
            case RecordType::BinaryObjectString:
                ReadObjectString();
                break;
            case RecordType::ArraySingleString:
                ReadStringArray();
                break;
            case RecordType::ArraySinglePrimitive:
                ReadPrimitiveArray();
                break;
            case RecordType::BinaryArray:
                ReadBinaryArray();
                break;
            case RecordType::MessageEnd:
                if (Left() != 0) {
                    Refuse(std::to_string(Left()) + " bytes follow the message end");
                }
                // This can be checked only at the end, as the root may come after other objects.
                if (!_document.objects.contains(_document.rootId)) {
                    Refuse("the root object " + std::to_string(_document.rootId) +
                           " is missing");
                }
                return;
            default:
                _offset = start;
                Refuse("record type " + std::to_string(type) + " is not supported here");
        }
    }
}

void NrbfReader::ReadHeader() {
    if (ReadByte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        Refuse("not a binary object stream: no serialization header");
    }
    _document.rootId = ReadObjectId("root id");
    ReadInt32();  // HeaderId: header objects belong to remoting calls, never to files
    const int32_t major = ReadInt32();
    const int32_t minor = ReadInt32();
    if (major != 1 || minor != 0) {
        Refuse("format version " + std::to_string(major) + "." + std::to_string(minor) +
               " (only 1.0 exists)");
    }
}

void NrbfReader::ReadLibrary() {
    const int32_t id = ReadObjectId("library id");
    if (IsIdTaken(id)) {
        Refuse("id " + std::to_string(id) + " is used twice");
    }
    _document.libraries.emplace(id, ReadLengthPrefixed());
}

// The stream holds all member names, then all types, then the extra type details, then the library
// id of a class that is not a system class, and last the values. Hence the separate passes over
// the members, which cannot be merged or reordered.
void NrbfReader::ReadClass(bool system) {
    NrbfDocument::Class object;
    ClassInfo& info = object.info;
    info.objectId = ReadObjectId("object id");
    info.name = ReadLengthPrefixed();
    // Each member takes at least a one-byte name length and a one-byte type.
    const int32_t count = ReadCount("member count", 2);
    info.members.resize(static_cast<size_t>(count));
    for (MemberInfo& member : info.members) {
        member.name = ReadLengthPrefixed();
    }
    for (MemberInfo& member : info.members) {
        const uint8_t type = ReadByte();
        // Checked before the cast, so that the switch in ReadAdditionalInfo meets only known
        // types. The test relies on PrimitiveArray having the highest value in BinaryType.
        if (type > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            Refuse("member " + member.name + " has the unknown type " + std::to_string(type));
        }
        member.type = static_cast<BinaryType>(type);
    }
    for (MemberInfo& member : info.members) {
        member = ReadAdditionalInfo(std::move(member));
    }
    if (!system) {
        info.libraryId = ReadInt32();
        // The library's record has to come before the class that names it.
        if (!_document.libraries.contains(info.libraryId)) {
            Refuse("class " + info.name + " names the unknown library " +
                   std::to_string(info.libraryId));
        }
    }
    object.values.reserve(info.members.size());
    for (const MemberInfo& member : info.members) {
        // One value is added for each member in order, which keeps values[i] paired with
        // info.members[i].
        object.values.push_back(ReadMemberValue(member));
    }
    // Copied first, because info refers into the object that is moved away in the next call.
    const int32_t id = info.objectId;
    AddObject(id, std::move(object));
}

// Reads the details that follow only some types: a primitive type, a class name, or a class name
// with its library. The member is passed in by value and handed back completed.
MemberInfo NrbfReader::ReadAdditionalInfo(MemberInfo member) {
    switch (member.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            member.primitive = ReadPrimitiveType();
            break;
        case BinaryType::SystemClass:
            member.className = ReadLengthPrefixed();
            break;
        case BinaryType::Class:
            member.className = ReadLengthPrefixed();
            member.libraryId = ReadInt32();
            if (!_document.libraries.contains(member.libraryId)) {
                Refuse("member " + member.name + " names the unknown library " +
                       std::to_string(member.libraryId));
            }
            break;
        // The type byte says everything about these, so no bytes are read for them.
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
    }
    return member;
}

// A primitive member is stored as its bare bytes with no record type in front, so the declared
// type alone decides how much is read. For other members the record type found decides, and it is
// not compared with the declared type.
Value NrbfReader::ReadMemberValue(const MemberInfo& member) {
    if (member.type == BinaryType::Primitive) {
        return ReadPrimitive(member.primitive);
    }
    // Strings are written in place; every other object is referred to and comes later.
    const size_t start = _offset;
    const uint8_t type = ReadByte();
    switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryObjectString:
            // The string becomes an object of its own in the document, and the member keeps only
            // its id, so later references can share it.
            return NrbfDocument::Reference{ReadObjectString()};
        case RecordType::MemberReference:
            return NrbfDocument::Reference{ReadObjectId("reference")};
        case RecordType::ObjectNull:
            return std::monostate{};
        default:
            _offset = start;
            Refuse("member " + member.name + " holds record type " + std::to_string(type) +
                   ", which is not supported as a member value");
    }
}

Value NrbfReader::ReadPrimitive(PrimitiveType type) {
    if (type == PrimitiveType::Boolean) {
        return ReadByte() != 0;
    }
    return ReadInt32();
}

int32_t NrbfReader::ReadObjectString() {
    const int32_t id = ReadObjectId("object id");
    AddObject(id, ReadLengthPrefixed());
    return id;
}

void NrbfReader::ReadStringArray() {
    const int32_t id = ReadObjectId("object id");
    // Every element takes at least one byte, except within null runs (counted apart).
    const int32_t length = ReadCount("array length", 0);
    ReadStringElements(id, length);
}

void NrbfReader::ReadPrimitiveArray() {
    const int32_t id = ReadObjectId("object id");
    // No limit by bytes yet, as the element size is known only once the type is read;
    // ReadPrimitiveElements makes that check.
    const int32_t length = ReadCount("array length", 0);
    const PrimitiveType type = ReadPrimitiveType();
    ReadPrimitiveElements(id, length, type);
}

void NrbfReader::ReadBinaryArray() {
    const int32_t id = ReadObjectId("object id");
    const uint8_t shape = ReadByte();
    const int32_t rank = ReadInt32();
    // A higher rank would bring one length per dimension, so the fields read below would no longer
    // line up.
    if (shape != 0 || rank != 1) {
        Refuse("only single-dimensional zero-based arrays are supported");
    }
    const int32_t length = ReadCount("array length", 0);
    const uint8_t elementType = ReadByte();
    if (elementType == static_cast<uint8_t>(BinaryType::String)) {
        ReadStringElements(id, length);
    } else if (elementType == static_cast<uint8_t>(BinaryType::Primitive)) {
        const PrimitiveType type = ReadPrimitiveType();
        ReadPrimitiveElements(id, length, type);
    } else {
        Refuse("arrays of element type " + std::to_string(elementType) + " are not supported");
    }
}

void NrbfReader::ReadStringElements(int32_t objectId, int32_t length) {
    // Has to come before the reserve: a run of nulls lets a few bytes stand for a great many
    // elements, so the bytes left cannot limit the length here.
    CountElements(length);
    NrbfDocument::Array array;
    array.elementType = BinaryType::String;
    array.elements.reserve(static_cast<size_t>(length));
    const auto total = static_cast<size_t>(length);
    while (array.elements.size() < total) {
        const size_t start = _offset;
        const uint8_t type = ReadByte();
        size_t nulls = 0;
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryObjectString:
                array.elements.emplace_back(NrbfDocument::Reference{ReadObjectString()});
                break;
            case RecordType::MemberReference:
                array.elements.emplace_back(NrbfDocument::Reference{ReadObjectId("reference")});
                break;
            case RecordType::ObjectNull:
                nulls = 1;
                break;
            case RecordType::ObjectNullMultiple256:
                // A run of 0 is accepted and adds nothing; the loop still ends, since each turn
                // uses up bytes.
                nulls = ReadByte();
                break;
            case RecordType::ObjectNullMultiple:
                nulls = static_cast<size_t>(ReadCount("null count", 0));
                break;
            default:
                _offset = start;
                Refuse("a string array holds record type " + std::to_string(type));
        }
        // With 3 of 5 elements filled, a run of 3 is refused because only 2 places are left. The
        // loop condition and this check keep the size within total, so the subtraction cannot
        // wrap.
        if (nulls > total - array.elements.size()) {
            Refuse("a run of " + std::to_string(nulls) + " nulls passes the end of its array");
        }
        // New elements start as std::monostate, the first alternative of Value, which is null.
        // After a string or a reference the run is 0 and nothing changes.
        array.elements.resize(array.elements.size() + nulls);
    }
    AddObject(objectId, std::move(array));
}

void NrbfReader::ReadPrimitiveElements(int32_t objectId, int32_t length, PrimitiveType type) {
    // Dividing the bytes left avoids a product that could overflow: with 10 bytes left, 10 / 4 =
    // 2, so three Int32 values are refused.
    if (static_cast<size_t>(length) > Left() / PrimitiveSize(type)) {
        Refuse("an array of " + std::to_string(length) + " elements passes the end");
    }
    CountElements(length);
    NrbfDocument::Array array;
    array.elementType = BinaryType::Primitive;
    array.primitive = type;
    array.elements.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) {
        array.elements.push_back(ReadPrimitive(type));
    }
    AddObject(objectId, std::move(array));
}

uint8_t NrbfReader::ReadByte() {
    if (Left() < 1) {
        Refuse("truncated");
    }
    return static_cast<uint8_t>(_bytes[_offset++]);
}

// The bytes come lowest first and are put together by shifts, so the host's byte order does not
// matter: 2C 01 00 00 gives 0x12C, or 300.
int32_t NrbfReader::ReadInt32() {
    if (Left() < 4) {
        Refuse("truncated");
    }
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        bits |= static_cast<uint32_t>(static_cast<uint8_t>(_bytes[_offset++])) << shift;
    }
    return static_cast<int32_t>(bits);
}

// bytesEach is the fewest bytes one item can take: with 9 bytes left and 2 each, a count of 4
// passes and 5 is refused. With 0 this check is skipped and the caller must limit the count
// itself.
int32_t NrbfReader::ReadCount(std::string_view what, size_t bytesEach) {
    const int32_t count = ReadInt32();
    if (count < 0) {
        Refuse(std::string(what) + " " + std::to_string(count) + " is negative");
    }
    if (bytesEach > 0 && static_cast<size_t>(count) > Left() / bytesEach) {
        Refuse(std::string(what) + " " + std::to_string(count) + " passes the end");
    }
    return count;
}

int32_t NrbfReader::ReadObjectId(std::string_view what) {
    const int32_t id = ReadInt32();
    // Negative ids belong to nested value objects, which this reader does not take.
    if (id <= 0) {
        Refuse(std::string(what) + " " + std::to_string(id) + " is not positive");
    }
    return id;
}

std::string NrbfReader::ReadLengthPrefixed() {
    // At most five 7-bit groups; .NET refuses anything longer, and so do we.
    uint64_t length = 0;
    // Each byte carries seven bits, the lowest group first, and its top bit says that another
    // follows: AC 02 gives 44 + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
        // Shift 28 is the fifth group. Five groups hold 35 bits, which is why the length is a
        // 64-bit number.
        if (shift > 28) {
            Refuse("a string length runs over five bytes");
        }
        const uint8_t group = ReadByte();
        length |= static_cast<uint64_t>(group & 0x7F) << shift;
        if ((group & 0x80) == 0) {
            break;
        }
    }
    if (length > Left()) {
        Refuse("a string of " + std::to_string(length) + " bytes passes the end");
    }
    std::string text(_bytes.substr(_offset, static_cast<size_t>(length)));
    if (!IsUtf8(text)) {
        Refuse("a string is not valid UTF-8");
    }
    // Moved on only after the text is accepted, so a refusal for bad UTF-8 names the string's
    // first byte.
    _offset += static_cast<size_t>(length);
    return text;
}

PrimitiveType NrbfReader::ReadPrimitiveType() {
    const uint8_t type = ReadByte();
    if (type != static_cast<uint8_t>(PrimitiveType::Boolean) &&
        type != static_cast<uint8_t>(PrimitiveType::Int32)) {
        Refuse("primitive type " + std::to_string(type) + " is not supported");
    }
    return static_cast<PrimitiveType>(type);
}

// The limit covers all arrays of the stream together, not each one. Every accepted length keeps
// _elements at or below MaxElements, so the subtraction does not wrap.
void NrbfReader::CountElements(int32_t length) {
    if (static_cast<size_t>(length) > MaxElements - _elements) {
        Refuse("the arrays hold more than " + std::to_string(MaxElements) + " elements");
    }
    _elements += static_cast<size_t>(length);
}

// Called once an object is complete, so the strings written inside a class or an array are entered
// before it. An id used both by such a string and by its holder is therefore refused here.
void NrbfReader::AddObject(int32_t id, NrbfDocument::Object object) {
    if (IsIdTaken(id)) {
        Refuse("id " + std::to_string(id) + " is used twice");
    }
    _document.objects.emplace(id, std::move(object));
}

// Objects and libraries share one set of ids, so both maps are searched.
bool NrbfReader::IsIdTaken(int32_t id) const {
    return _document.objects.contains(id) || _document.libraries.contains(id);
}

// It does not return, and callers rely on that: code after a failed check assumes the check held,
// and ReadMemberValue ends in this call without a return value. The position named is the current
// _offset.
void NrbfReader::Refuse(std::string reason) const {
    throw Refusal{"at byte " + std::to_string(_offset) + ": " + std::move(reason)};
}

}  // namespace engine::format
