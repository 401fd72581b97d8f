#include "engine/format/NrbfReader.h"

#include <gtest/gtest.h>

#include <string>

#include "ConsentStreams.h"
#include "engine/format/NrbfWriter.h"
#include "engine/format/SerializableConsentData.h"

namespace engine::format::testing {
namespace {

MemberInfo Member(std::string name, BinaryType type, PrimitiveType primitive = {}) {
    MemberInfo member;
    member.name = std::move(name);
    member.type = type;
    member.primitive = primitive;
    return member;
}

void WriteList(NrbfWriter& writer, int32_t id, std::string name, MemberInfo items,
               int32_t itemsId, int32_t size) {
    ClassInfo list{id, std::move(name), 0, {}};
    list.members = {std::move(items), Member("_size", BinaryType::Primitive, PrimitiveType::Int32),
                    Member("_version", BinaryType::Primitive, PrimitiveType::Int32)};
    writer.WriteClass(list);
    writer.WriteMemberReference(itemsId);
    writer.WriteInt32(size);
    writer.WriteInt32(0);
}

// What .NET does not write for this record but another writer of the format may: a null law,
// a key that refers to the status string, lists whose arrays are general BinaryArray records,
// objects in another order and another library version.
TEST(NrbfReaderTest, ReadsTheFormsOtherWritersUse) {
    NrbfWriter writer;
    writer.WriteSerializationHeader(1);
    writer.WriteBinaryLibrary(2, "Core.SDKBundleLite, Version=2.1.0.0, Culture=neutral, "
                                 "PublicKeyToken=null");
    ClassInfo root{1, "SerializableConsentData", 2, {}};
    MemberInfo keys = Member("keys", BinaryType::SystemClass);
    keys.className = "System.Collections.Generic.List`1[[System.String, mscorlib]]";
    MemberInfo values = Member("values", BinaryType::SystemClass);
    values.className = "System.Collections.Generic.List`1[[System.Boolean, mscorlib]]";
    root.members = {Member("applicableLaw", BinaryType::String),
                    Member("consentStatus", BinaryType::String), keys, values};
    writer.WriteClass(root);
    writer.WriteNulls(1);
    writer.WriteString(4, "OPTIN");
    writer.WriteMemberReference(6);
    writer.WriteMemberReference(5);
    WriteList(writer, 5, values.className,
              Member("_items", BinaryType::PrimitiveArray, PrimitiveType::Boolean), 8, 2);
    WriteList(writer, 6, keys.className, Member("_items", BinaryType::StringArray), 7, 2);
    std::string stream = writer.Bytes();
    // BinaryArray: id, single (0), rank 1, length, then the element type.
    stream += Bytes({7}) + Int32(7) + Bytes({0}) + Int32(1) + Int32(3) + Bytes({1});
    stream += Bytes({9}) + Int32(4) + Bytes({6}) + Int32(9) + Bytes({9}) + "Analytics" +
              Bytes({10});
    stream += Bytes({7}) + Int32(8) + Bytes({0}) + Int32(1) + Int32(2) + Bytes({0, 1, 1, 0});
    stream += Bytes({11});

    SerializableConsentData read;
    std::string error;
    ASSERT_TRUE(SerializableConsentData::FromBytes(stream, read, error)) << error;
    EXPECT_EQ(read, (SerializableConsentData{"", "OPTIN", {"OPTIN", "Analytics"}, {true, false}}));
}

// Null runs cost a few bytes whatever they stand for, so the element budget is what keeps a
// tiny stream from asking for gigabytes; it holds across arrays.
TEST(NrbfReaderTest, BoundsTheElementsOfAllArraysTogether) {
    NrbfWriter writer;
    writer.WriteSerializationHeader(1);
    writer.WriteStringArray(1, 40000);
    writer.WriteNulls(40000);
    const std::string oneArray = writer.Bytes();
    writer.WriteStringArray(2, 40000);
    writer.WriteNulls(40000);
    writer.WriteMessageEnd();

    NrbfDocument document;
    std::string error;
    EXPECT_TRUE(NrbfReader::Read(oneArray + Bytes({11}), document, error)) << error;
    EXPECT_EQ(std::get<NrbfDocument::Array>(document.objects.at(1)).elements.size(), 40000u);
    EXPECT_FALSE(NrbfReader::Read(writer.Bytes(), document, error));
    EXPECT_NE(error.find("more than 65536 elements"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::format::testing
