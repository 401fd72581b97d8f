/*
 * Converts the consent record to a binary object stream and back. Writing lays out a fixed object
 * graph: the root with its two strings, two list objects, and then the array behind each list,
 * tied together by constant object ids. Reading lets NrbfReader parse the bytes into a document
 * first, then walks the same graph from the root, checking each type before it takes a value.
 * Results gather in a temporary record, so the caller's data changes only after the last check has
 * passed.
 */
#include "engine/format/SerializableConsentData.h"

#include <cstdint>
#include <utility>

#include "engine/format/NrbfDocument.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"

namespace engine::format {

namespace {

constexpr std::string_view ClassName = "SerializableConsentData";
// The generic lists are system classes named with their assembly-qualified element type.
constexpr std::string_view StringListName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view BooleanListName =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// What the reader checks: the element type, whatever mscorlib version wrote it.
constexpr std::string_view StringListPrefix = "System.Collections.Generic.List`1[[System.String,";
// The closing comma ends the element type's name, so a longer type name that merely begins with
// System.Boolean does not match.
constexpr std::string_view BooleanListPrefix =
    "System.Collections.Generic.List`1[[System.Boolean,";

// Object ids in the order .NET's object writer hands them out: the root, its library, then
// each member as the root is written (strings in place, the lists scheduled for later), the
// lists' item arrays as the lists are written, and last the key strings inside their array.
// .NET refers back to a string only when the very same string object comes again, which the
// record's distinct keys never are.
constexpr int32_t RootId = 1;
constexpr int32_t LibraryId = 2;
constexpr int32_t LawId = 3;
constexpr int32_t StatusId = 4;
constexpr int32_t KeysId = 5;
constexpr int32_t ValuesId = 6;
constexpr int32_t KeyItemsId = 7;
constexpr int32_t ValueItemsId = 8;
// Key strings come last because their number varies: key i gets id 9 + i, which cannot collide
// with the fixed ids below it.
constexpr int32_t FirstKeyId = 9;

// The length of a List<T>'s item array after adding count items to an empty list: none
// until the first item, then 4, doubled whenever it is full. The slots past the count are
// written too, as nulls or false.
int32_t ListCapacity(size_t count) {
    // Five items go from 4 to 8, nine from 4 over 8 to 16, while exactly four stay at 4. Zero
    // could not grow by doubling, but it occurs just for an empty list, where the loop ends at
    // once.
    int32_t capacity = count == 0 ? 0 : 4;
    while (static_cast<size_t>(capacity) < count) {
        capacity *= 2;
    }
    return capacity;
}

// Leaves the primitive type, class name and library id at their defaults, which is enough for
// member types without additional info. The two helpers below fill in what their types need.
MemberInfo Member(std::string name, BinaryType type) {
    MemberInfo member;
    member.name = std::move(name);
    member.type = type;
    return member;
}

MemberInfo PrimitiveMember(std::string name, BinaryType type, PrimitiveType primitive) {
    MemberInfo member = Member(std::move(name), type);
    member.primitive = primitive;
    return member;
}

MemberInfo ListMember(std::string name, std::string_view listName) {
    MemberInfo member = Member(std::move(name), BinaryType::SystemClass);
    member.className = listName;
    return member;
}

// A List<T> as its three serialized fields; _version counts the adds that filled it.
void WriteList(NrbfWriter& writer, int32_t listId, std::string_view listName, MemberInfo items,
               int32_t itemsId, size_t count) {
    // The library id stays 0, which makes WriteClass emit a system class record.
    ClassInfo list;
    list.objectId = listId;
    list.name = listName;
    list.members = {std::move(items),
                    PrimitiveMember("_size", BinaryType::Primitive, PrimitiveType::Int32),
                    PrimitiveMember("_version", BinaryType::Primitive, PrimitiveType::Int32)};
    writer.WriteClass(list);
    // The values follow in the order of the members above. The item array is a reference to an
    // object that comes later in the stream; the two integers are raw, without a record type.
    writer.WriteMemberReference(itemsId);
    writer.WriteInt32(static_cast<int32_t>(count));
    writer.WriteInt32(static_cast<int32_t>(count));
}

using Class = NrbfDocument::Class;

// Accepts a member that is declared as a string and holds either null or something the document
// resolves to a string. A declared string that resolves to nothing falls through to the same error
// as a wrong type. On failure text keeps its old content.
bool ReadString(const NrbfDocument& document, const Class& root, std::string_view name,
                std::string& text, std::string& error) {
    const MemberInfo* member = root.FindMember(name);
    const NrbfDocument::Value* value = root.FindValue(name);
    if (member == nullptr || value == nullptr) {
        error = "no member " + std::string(name);
        return false;
    }
    if (member->type == BinaryType::String) {
        if (std::holds_alternative<std::monostate>(*value)) {
            text.clear();
            return true;
        }
        if (const std::string* found = document.FindString(*value)) {
            text = *found;
            return true;
        }
    }
    error = std::string(name) + " is not a string";
    return false;
}

// The List<T> a root member refers to, with its item array and its size checked.
struct ListView {
    // Points into the document, so a view must not outlive it. Slots from size onwards are spare
    // capacity, not list items.
    const NrbfDocument::Array* items = nullptr;
    size_t size = 0;
};

// Goes from the root member to the list object and on to its item array, checking at each step
// what the next one relies on. The view is complete only when this returns true.
bool FindList(const NrbfDocument& document, const Class& root, std::string_view name,
              std::string_view listPrefix, BinaryType itemsType, ListView& view,
              std::string& error) {
    const MemberInfo* member = root.FindMember(name);
    const NrbfDocument::Value* value = root.FindValue(name);
    if (member == nullptr || value == nullptr) {
        error = "no member " + std::string(name);
        return false;
    }
    const Class* list = document.FindClass(*value);
    // Both sides must agree: the root has to declare a system class, and the object it refers to
    // has to be a list of the wanted element type.
    if (member->type != BinaryType::SystemClass || list == nullptr ||
        !list->info.name.starts_with(listPrefix)) {
        error = std::string(name) + " is not a list of the expected type";
        return false;
    }
    const MemberInfo* itemsMember = list->FindMember("_items");
    const MemberInfo* sizeMember = list->FindMember("_size");
    const MemberInfo* versionMember = list->FindMember("_version");
    // Takes null as well, so that a missing member and one of another type end in the same error.
    const auto isInt32 = [](const MemberInfo* m) {
        return m != nullptr && m->type == BinaryType::Primitive &&
               m->primitive == PrimitiveType::Int32;
    };
    if (itemsMember == nullptr || itemsMember->type != itemsType || !isInt32(sizeMember) ||
        !isInt32(versionMember)) {
        error = std::string(name) + " lacks the members _items, _size and _version";
        return false;
    }
    // The lookups can be dereferenced because the members were found above.
    view.items = document.FindArray(*list->FindValue("_items"));
    const bool stringItems = itemsType == BinaryType::StringArray;
    // The member's declared type does not bind the object its reference leads to, so the array's
    // own element type is checked too. ReadValues depends on this when it takes each element as a
    // bool.
    if (view.items == nullptr ||
        view.items->elementType !=
            (stringItems ? BinaryType::String : BinaryType::Primitive) ||
        (!stringItems && view.items->primitive != PrimitiveType::Boolean)) {
        error = std::string(name) + ": _items is not an array of the list's element type";
        return false;
    }
    const int32_t size = std::get<int32_t>(*list->FindValue("_size"));
    // With four item slots, sizes 0 to 4 pass, while 5 and -1 are refused.
    if (size < 0 || static_cast<size_t>(size) > view.items->elements.size()) {
        error = std::string(name) + ": _size " + std::to_string(size) + " is not within its " +
                std::to_string(view.items->elements.size()) + " items";
        return false;
    }
    view.size = static_cast<size_t>(size);
    return true;
}

bool ReadKeys(const NrbfDocument& document, const Class& root, std::vector<std::string>& keys,
              std::string& error) {
    ListView view;
    if (!FindList(document, root, "keys", StringListPrefix, BinaryType::StringArray, view,
                  error)) {
        return false;
    }
    keys.clear();
    keys.reserve(view.size);
    for (size_t i = 0; i < view.size; ++i) {
        // A null element yields no string and is refused here, unlike a null law or status, which
        // reads as empty. Spare slots past the size are not looked at.
        const std::string* key = document.FindString(view.items->elements[i]);
        if (key == nullptr) {
            error = "keys: item " + std::to_string(i) + " is not a string";
            return false;
        }
        keys.push_back(*key);
    }
    return true;
}

bool ReadValues(const NrbfDocument& document, const Class& root, std::vector<bool>& values,
                std::string& error) {
    ListView view;
    if (!FindList(document, root, "values", BooleanListPrefix, BinaryType::PrimitiveArray, view,
                  error)) {
        return false;
    }
    values.clear();
    values.reserve(view.size);
    for (size_t i = 0; i < view.size; ++i) {
        values.push_back(std::get<bool>(view.items->elements[i]));
    }
    return true;
}

}  // namespace

// The sequence of calls is the file layout. Both list objects come before either item array,
// matching the order of the ids, and each reference must name the id that the later record is
// given.
std::string SerializableConsentData::ToBytes() const {
    NrbfWriter writer;
    writer.WriteSerializationHeader(RootId);
    writer.WriteBinaryLibrary(LibraryId, LibraryName);

    ClassInfo root;
    root.objectId = RootId;
    root.name = ClassName;
    root.libraryId = LibraryId;
    root.members = {Member("applicableLaw", BinaryType::String),
                    Member("consentStatus", BinaryType::String),
                    ListMember("keys", StringListName), ListMember("values", BooleanListName)};
    writer.WriteClass(root);
    // Values go out in the order of root.members. The strings are written in place, while the
    // lists are references to objects that follow the root.
    writer.WriteString(LawId, applicableLaw);
    writer.WriteString(StatusId, consentStatus);
    writer.WriteMemberReference(KeysId);
    writer.WriteMemberReference(ValuesId);

    WriteList(writer, KeysId, StringListName, Member("_items", BinaryType::StringArray),
              KeyItemsId, keys.size());
    WriteList(writer, ValuesId, BooleanListName,
              PrimitiveMember("_items", BinaryType::PrimitiveArray, PrimitiveType::Boolean),
              ValueItemsId, values.size());

    const int32_t keyCapacity = ListCapacity(keys.size());
    // The announced length is the capacity, so keys and nulls together must fill exactly that many
    // slots.
    writer.WriteStringArray(KeyItemsId, keyCapacity);
    for (size_t i = 0; i < keys.size(); ++i) {
        writer.WriteString(FirstKeyId + static_cast<int32_t>(i), keys[i]);
    }
    // The empty slots as one run of nulls.
    if (static_cast<size_t>(keyCapacity) > keys.size()) {
        // Five keys have a capacity of 8 and leave a run of three nulls. With no keys or exactly
        // four nothing is left over, and the null record is skipped.
        writer.WriteNulls(keyCapacity - static_cast<int32_t>(keys.size()));
    }

    const int32_t valueCapacity = ListCapacity(values.size());
    writer.WritePrimitiveArray(ValueItemsId, valueCapacity, PrimitiveType::Boolean);
    // Runs over the capacity, and the size test comes first so that spare slots become false
    // without reading past the end of values.
    for (int32_t i = 0; i < valueCapacity; ++i) {
        writer.WriteBoolean(static_cast<size_t>(i) < values.size() && values[i]);
    }
    writer.WriteMessageEnd();
    return writer.Bytes();
}

bool SerializableConsentData::FromBytes(std::string_view bytes, SerializableConsentData& data,
                                        std::string& error) {
    NrbfDocument document;
    if (!NrbfReader::Read(bytes, document, error)) {
        return false;
    }
    // The header names the root by id, so the record is found wherever it stands in the stream.
    const Class* root = document.FindClass(NrbfDocument::Reference{document.rootId});
    if (root == nullptr || root->info.name != ClassName) {
        error = "the root object is not a " + std::string(ClassName);
        return false;
    }
    SerializableConsentData read;
    // The chain stops at the first failure, which leaves that step's reason in error.
    if (!ReadString(document, *root, "applicableLaw", read.applicableLaw, error) ||
        !ReadString(document, *root, "consentStatus", read.consentStatus, error) ||
        !ReadKeys(document, *root, read.keys, error) ||
        !ReadValues(document, *root, read.values, error)) {
        return false;
    }
    data = std::move(read);
    return true;
}

}  // namespace engine::format
