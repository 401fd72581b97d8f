/*
 * Loads assets from the fixture's resource folder and checks caching, type selection, folder
 * listing, error texts and unloading. Loading the same asset twice gives the same shared object,
 * and references between assets lead to those objects too. A missing path or a file of another
 * type gives null, whereas an asset with unusable contents throws a DataError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/TextAsset.h"
#include "tests/engine/serial/SerialFixture.h"

namespace engine::core {
namespace {

using serial::testing::Definition;
using serial::testing::Other;

class ResourcesTest : public serial::testing::SerialFixture {};

TEST_F(ResourcesTest, LoadsOncePerPathAndType) {
    const auto hello = resources.Load<TextAsset>("Notes/hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->Text(), "hello");
    // The leading and doubled slashes are normalised away, so this finds the cached object instead
    // of making a second one. PathOf returns the normalised form.
    EXPECT_EQ(resources.Load<TextAsset>("/Notes//hello"), hello);
    EXPECT_EQ(resources.PathOf(hello.get()), "Notes/hello");
    EXPECT_EQ(resources.Load<TextAsset>("Notes/missing"), nullptr);
    // A JSON file is a text asset too, and a data asset only when it says so.
    EXPECT_TRUE(resources.Load<TextAsset>("Definitions/other"));
    EXPECT_EQ(resources.Load<Definition>("Definitions/other"), nullptr);
    EXPECT_TRUE(resources.Load<Other>("Definitions/other"));
}

TEST_F(ResourcesTest, LoadAllGivesEveryAssetOfTheTypeUnderTheFolderInPathOrder) {
    std::vector<std::string> titles;
    for (const auto& definition : resources.LoadAll<Definition>("Definitions")) {
        titles.push_back(definition->title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"First", "Second", "Third"}));
    const auto all = resources.LoadAll<Definition>("Definitions");
    EXPECT_EQ(all[1]->master, all[0]);  // asset references share the cached asset
    EXPECT_EQ(all[1]->level, 2);

    std::vector<std::string> notes;
    for (const auto& note : resources.LoadAll<TextAsset>("Notes")) {
        notes.push_back(note->Text());
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"second note", "hello"}));  // b before hello
    EXPECT_TRUE(resources.LoadAll<Definition>("Nowhere").empty());
}

TEST_F(ResourcesTest, UnusableAssetsAreReportedWithFileAssetAndField) {
    try {
        resources.Load<Definition>("Broken/badfield");
        ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
        // The message names the file, then the asset, then the field, so the whole text is
        // compared.
        EXPECT_EQ(error.what(), resources.Root().string() +
                                    "/Broken/badfield.json: asset \"Broken/badfield\": field "
                                    "\"level\": expected an integer");
    }
    try {
        resources.Load<Definition>("Broken/cycle_a");
        ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(error.what(), resources.Root().string() +
                                    "/Broken/cycle_a.json: refers back to itself through other "
                                    "assets");
    }
    LogCapture log;
    // A path that leads out of the resource root is refused with null and a log line, not with an
    // exception.
    EXPECT_EQ(resources.Load<TextAsset>("../outside"), nullptr);
    EXPECT_TRUE(log.Contains("refused the path \"../outside\""));
}

TEST_F(ResourcesTest, UnusedAssetsAreForgottenOnRequest) {
    auto kept = resources.Load<Definition>("Definitions/b_second");
    // The returned shared pointer dies at the end of this statement, so afterwards the test holds
    // only a raw address, which it uses for a lookup and does not dereference.
    const Definition* dropped = resources.Load<Definition>("Definitions/sub/c_third").get();
    resources.UnloadUnusedAssets();
    EXPECT_EQ(resources.Load<Definition>("Definitions/b_second"), kept);
    // The test holds no pointer of its own to a_first; it survives because the kept asset refers
    // to it as its master.
    EXPECT_EQ(resources.Load<Definition>("Definitions/a_first"), kept->master);
    EXPECT_EQ(resources.PathOf(dropped), "");
}

}  // namespace
}  // namespace engine::core
