/*
 * Checks that SerializableConsentData writes and reads the same bytes as the .NET reference files,
 * and that it refuses damaged streams with a fitting reason. ReferenceCases pairs files with the
 * records they hold, and one test runs each pair in both directions. The refusal tests start from
 * a good file and either cut it at each length or patch it through Patched, which replaces the
 * first match and fails the test when the bytes are not there. The byte constants therefore
 * describe gdpr-optin.save exactly and must change along with that file.
 */
#include "engine/format/SerializableConsentData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ConsentStreams.h"

namespace engine::format::testing {
namespace {

// A file and the record it stands for; the file name also labels failures through SCOPED_TRACE.
struct ReferenceCase {
    const char* file;
    SerializableConsentData record;
};

std::vector<ReferenceCase> ReferenceCases() {
    SerializableConsentData many{"CCPA", "UNKNOWN", {}, {}};
    // 513 is one more than 512, so a list that doubles from 4 grows to 1024 slots and leaves 1024
    // - 513 = 511 of them unused.
    for (int i = 0; i < 513; ++i) {
        many.keys.push_back("m" + std::to_string(i));
        // True at 0, 3, 6 and so on, so a value shifted by one place shows up in the comparison.
        many.values.push_back(i % 3 == 0);
    }
    return {
        // No items: both item arrays are empty.
        {"empty.save", {"", "UNKNOWN", {}, {}}},
        // Capacity 4: one null key slot, one false value slot.
        {"gdpr-optin.save",
         {"GDPR", "OPTIN", {"Analytics", "AdsMediationModule", "Acquisition"}, {true, true, true}}},
        // Capacity 8: a run of three nulls; UTF-8 text and a length prefix of two bytes.
        {"optout-five.save",
         {"GDPR",
          "OPTOUT",
          {"Analytics", "AdsMediationModule", "Acquisition", "Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac",
           std::string(130, 'x')},
          {false, true, true, false, true}}},
        // Capacity 1024: 511 nulls, past what ObjectNullMultiple256 can count.
        {"many-modules.save", many},
        {"unequal-lists.save", {"NONE", "OPTIN", {"Analytics", "Acquisition"}, {true}}},
    };
}

TEST(SerializableConsentDataTest, WritesAndReadsWhatDotNetWrites) {
    for (const ReferenceCase& reference : ReferenceCases()) {
        SCOPED_TRACE(reference.file);
        const std::string expected = ReferenceFile(reference.file);
        // The whole file is compared, so object ids, record order and the padding of the item
        // arrays must match too, not just the meaning.
        EXPECT_EQ(reference.record.ToBytes(), expected);
        SerializableConsentData read;
        std::string error;
        EXPECT_TRUE(SerializableConsentData::FromBytes(expected, read, error)) << error;
        EXPECT_EQ(read, reference.record);
    }
}

TEST(SerializableConsentDataTest, RefusesEveryTruncation) {
    const std::string stream = ReferenceFile("optout-five.save");
    // Stops before the full length, which is a valid stream; the longest cut lacks just the last
    // byte.
    for (size_t length = 0; length < stream.size(); ++length) {
        SerializableConsentData read;
        std::string error;
        EXPECT_FALSE(SerializableConsentData::FromBytes(stream.substr(0, length), read, error))
            << "a stream cut to " << length << " bytes was taken";
        EXPECT_FALSE(error.empty());
    }
}

// gdpr-optin.save, whose bytes the patches below name.
std::string Optin() { return ReferenceFile("gdpr-optin.save"); }

// A string record: type 6, object id 3 as a little-endian int32, the length 4, then the text.
// Naming the whole record lets a case swap its type or its length prefix.
const std::string LawValue = Bytes({6, 3, 0, 0, 0, 4}) + "GDPR";
// Two reference records (type 9) in member order: keys points to object 5, values to object 6.
const std::string ListReferences = Bytes({9, 5, 0, 0, 0, 9, 6, 0, 0, 0});
// The keys list's reference to its items and its size.
const std::string KeyListValues = Bytes({9, 7, 0, 0, 0, 3, 0, 0, 0});
// A string array record: type 17, id 7, then its length 4, which is the capacity and not the three
// keys in use.
const std::string KeyArray = Bytes({17, 7, 0, 0, 0, 4, 0, 0, 0});
// The first 9 is the object id, the second is the length of "Analytics".
const std::string FirstKey = Bytes({6, 9, 0, 0, 0, 9}) + "Analytics";
// Id 10 and length 18, the start of "AdsMediationModule". Writing 9 over the id clashes with
// FirstKey.
const std::string SecondKeyId = Bytes({6, 10, 0, 0, 0, 18});
// The null record (10) in the fourth key slot and the type of the record after it. The 15 is part
// of the pattern because a lone 10 would match earlier, in SecondKeyId. One slot is left here, so
// a run of 5 nulls passes the end.
const std::string TrailingNull = Bytes({10, 15});

// The stream is a function, so it is built when its case runs and a patch that finds nothing is
// reported under the case's name. The reason is a part of the expected error.
struct RefusalCase {
    const char* name;
    std::function<std::string()> stream;
    const char* reason;
};

TEST(SerializableConsentDataTest, RefusesWhatIsNotTheRecord) {
    // Altered names keep their length ("consentStatuz" for "consentStatus"), so the length prefix
    // stays right and the reader gets as far as the check on the name.
    const RefusalCase cases[] = {
        {"empty", [] { return std::string(); }, "truncated"},
        {"JSON", [] { return std::string(R"({"law":"GDPR"})"); }, "no serialization header"},
        {"format 2.0",
         [] { return Patched(Optin(), Bytes({1, 0, 0, 0, 0, 0, 0, 0, 12}),
                             Bytes({2, 0, 0, 0, 0, 0, 0, 0, 12})); },
         "format version 2.0"},
        {"over 64 KiB", [] { return Optin() + std::string(64 * 1024, '\0'); },
         "larger than 65536 bytes"},
        {"bytes after the end", [] { return Optin() + '\0'; }, "1 bytes follow the message end"},
        {"root names nothing",
         [] { return Patched(Optin(), Bytes({0, 1, 0, 0, 0}), Bytes({0, 50, 0, 0, 0})); },
         "the root object 50 is missing"},
        {"another class",
         [] { return Patched(Optin(), "SerializableConsentData", "SerializableConsentDatA"); },
         "the root object is not a SerializableConsentData"},
        {"member missing", [] { return Patched(Optin(), "consentStatus", "consentStatuz"); },
         "no member consentStatus"},
        {"law as a number",
         [] {
             // The member types are string, string, system class, system class. The first becomes
             // a primitive (0), and the added 8 says which one: Int32.
             std::string stream = Patched(Optin(), Bytes({1, 1, 3, 3}), Bytes({0, 1, 3, 3, 8}));
             // A primitive member is stored without a record header, so four bare bytes take the
             // place of the whole string record.
             return Patched(stream, LawValue, Int32(7));
         },
         "applicableLaw is not a string"},
        {"lists swapped",
         [] { return Patched(Optin(), ListReferences, Bytes({9, 6, 0, 0, 0, 9, 5, 0, 0, 0})); },
         "keys is not a list of the expected type"},
        {"root as its own list",
         [] { return Patched(Optin(), ListReferences, Bytes({9, 1, 0, 0, 0, 9, 6, 0, 0, 0})); },
         "keys is not a list of the expected type"},
        {"list holding itself",
         [] { return Patched(Optin(), KeyListValues, Bytes({9, 5, 0, 0, 0, 3, 0, 0, 0})); },
         "keys: _items is not an array"},
        {"dangling reference",
         [] { return Patched(Optin(), KeyListValues, Bytes({9, 99, 0, 0, 0, 3, 0, 0, 0})); },
         "keys: _items is not an array"},
        {"size past the items",
         [] { return Patched(Optin(), KeyListValues, Bytes({9, 7, 0, 0, 0, 5, 0, 0, 0})); },
         "keys: _size 5 is not within its 4 items"},
        {"negative size",
         [] { return Patched(Optin(), KeyListValues, Bytes({9, 7, 0, 0, 0}) + Int32(-1)); },
         "keys: _size -1 is not within"},
        {"null key", [] { return Patched(Optin(), FirstKey, Bytes({10})); },
         "keys: item 0 is not a string"},
        {"id used twice", [] { return Patched(Optin(), SecondKeyId, Bytes({6, 9, 0, 0, 0, 18})); },
         "id 9 is used twice"},
        {"unknown record", [] { return Patched(Optin(), Bytes({1, 0, 11}), Bytes({1, 0, 21})); },
         "record type 21 is not supported"},
        {"not UTF-8", [] { return Patched(Optin(), "GDPR", "GD\xff" "R"); },
         "not valid UTF-8"},
        {"string past the end",
         [] { return Patched(Optin(), LawValue, Bytes({6, 3, 0, 0, 0, 0xff, 0xff, 3})); },
         "passes the end"},
        {"length of six groups",
         [] {
             // Each length byte carries seven bits and a flag for more to come. Five bytes already
             // cover 32 bits, so the flag on the fifth is an error.
             return Patched(Optin(), LawValue, Bytes({6, 3, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 1}));
         },
         "a string length runs over five bytes"},
        {"two billion elements",
         [] { return Patched(Optin(), KeyArray, Bytes({17, 7, 0, 0, 0}) + Int32(0x7fffffff)); },
         "more than 65536 elements"},
        {"null run past its array",
         [] { return Patched(Optin(), TrailingNull, Bytes({13, 5, 15})); },
         "a run of 5 nulls passes the end of its array"},
    };
    // Differs from the file in every member, so a partial write would be visible.
    const SerializableConsentData before{"CCPA", "OPTOUT", {"Kept"}, {true}};
    for (const RefusalCase& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        SerializableConsentData data = before;
        std::string error;
        EXPECT_FALSE(SerializableConsentData::FromBytes(refusal.stream(), data, error));
        EXPECT_NE(error.find(refusal.reason), std::string::npos) << error;
        // A failed read must leave the caller's record alone, even in cases such as "null key",
        // where the law and the status are good.
        EXPECT_EQ(data, before);
    }
}

}  // namespace
}  // namespace engine::format::testing
