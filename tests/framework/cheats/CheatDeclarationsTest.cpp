// The declarations, the values methods take and answer, and the references' invocation rules.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/cheats/CheatColorScheme.h"
#include "framework/cheats/CheatContext.h"
#include "framework/cheats/CheatMethod.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/cheats/CheatService.h"
#include "framework/cheats/views/CheatViewBuilder.h"
#include "tests/framework/cheats/TestCheats.h"

namespace framework::cheats::test {
namespace {

using engine::math::Vector4;

// A single argument is the name and not the id; with two, the id comes first. Neither form picks a
// method type.
TEST(CheatDeclarationsTest, AMethodOrGroupMadeWithANameOnlyHasNoIdAndNoType) {
    const CheatMethod nameOnly("Name");
    EXPECT_EQ(nameOnly.Id, "");
    EXPECT_EQ(nameOnly.MethodType, CheatMethodTypes::None);
    EXPECT_EQ(CheatMethod("id", "Name").MethodType, CheatMethodTypes::None);
    EXPECT_EQ(CheatGroup("General").Id, "");
}

TEST(CheatDeclarationsTest, AContextEqualsItsKeyAndAnAbsentContextOnlyTheAbsentKey) {
    const CheatContext game(std::string("GameContext"));
    EXPECT_TRUE(game == std::optional<std::string>("GameContext"));
    EXPECT_FALSE(game == std::optional<std::string>("Other"));
    EXPECT_FALSE(game == std::optional<std::string>());
    EXPECT_TRUE(BelongsTo(std::nullopt, std::nullopt));
    // Having no context does not mean belonging everywhere: it matches only the absent key, and a
    // context built on an absent key behaves the same way.
    EXPECT_FALSE(BelongsTo(std::nullopt, std::string("GameContext")));
    EXPECT_TRUE(BelongsTo(game, std::string("GameContext")));
    EXPECT_TRUE(BelongsTo(CheatContext(std::nullopt), std::nullopt));
    // A default-made context has a real key with this text, so it is not the same as one built on
    // an absent key.
    EXPECT_EQ(CheatContext().Key, "undefined");
    // Equal contexts must hash alike, or a hashed container would treat them as different keys.
    EXPECT_EQ(std::hash<CheatContext>{}(game),
              std::hash<CheatContext>{}(CheatContext(std::string("GameContext"))));
}

TEST(CheatDeclarationsTest, SchemesGiveTheirPaletteColoursAndUnknownOnesWarn) {
    struct Case {
        CheatColorSchemes scheme;
        Vector4 primary;
        Vector4 secondary;
    };
    const Vector4 darkGrey{0.196f, 0.196f, 0.196f, 1.0f};
    for (const Case& c : std::vector<Case>{
             {CheatColorSchemes::RedAndWhite, {1, 0.2f, 0.3f, 1}, {1, 1, 1, 1}},
             {CheatColorSchemes::BlueAndWhite, {0.2f, 0.8f, 0.95f, 1}, {1, 1, 1, 1}},
             {CheatColorSchemes::GreenAndWhite, {0.2f, 0.95f, 0.52f, 1}, darkGrey},
             {CheatColorSchemes::OrangeAndBlack, {1, 0.5f, 0.125f, 1}, darkGrey},
         }) {
        const auto colors = views::CheatViewBuilder::GetColorScheme(CheatColorScheme(c.scheme));
        ASSERT_TRUE(colors) << CheatColorSchemeName(c.scheme);
        EXPECT_EQ(colors->PrimaryColor(), c.primary) << CheatColorSchemeName(c.scheme);
        EXPECT_EQ(colors->SecondaryColor(), c.secondary) << CheatColorSchemeName(c.scheme);
    }
    // Capturing starts after the loop, so the log holds nothing but what the lookups below write.
    engine::core::LogCapture log;
    // No scheme at all is an ordinary case and stays silent; a scheme without settings is what
    // brings a warning.
    EXPECT_FALSE(views::CheatViewBuilder::GetColorScheme(std::nullopt));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(
        views::CheatViewBuilder::GetColorScheme(CheatColorScheme(CheatColorSchemes::None)));
    // A value outside the enumeration must be survived too; having no name, it appears in the
    // warning as its number.
    EXPECT_FALSE(views::CheatViewBuilder::GetColorScheme(
        CheatColorScheme(static_cast<CheatColorSchemes>(42))));
    EXPECT_EQ(log.Texts(engine::core::LogLevel::Warning),
              (std::vector<std::string>{"Couldn't find cheat color scheme settings for None",
                                        "Couldn't find cheat color scheme settings for 42"}));
}

TEST(CheatDeclarationsTest, CustomColoursParseFromHtmlTextOrFallBackWithAWarning) {
    struct Case {
        const char* text;
        std::optional<Vector4> color;
    };
    // Digits after the hash may be 3, 4, 6 or 8. In the short forms each digit is doubled, so the
    // 8 in "#f80" becomes hex 88, or 136 of 255. Without alpha digits the colour is opaque, and
    // "80" as the last pair gives 128 of 255. Five digits, letters beyond f, unknown names and
    // empty text give no colour.
    for (const Case& c : std::vector<Case>{
             {"#ff0000", Vector4(1, 0, 0, 1)},
             {"#00FF0080", Vector4(0, 1, 0, 128.0f / 255.0f)},
             {"#f80", Vector4(1, 136.0f / 255.0f, 0, 1)},
             {"#0f08", Vector4(0, 1, 0, 136.0f / 255.0f)},
             {"Orange", Vector4(1, 165.0f / 255.0f, 0, 1)},
             {"#12345", std::nullopt},
             {"#gg0000", std::nullopt},
             {"reddish", std::nullopt},
             {"", std::nullopt},
         }) {
        EXPECT_EQ(ParseHtmlColor(c.text), c.color) << c.text;
    }
    engine::core::LogCapture log;
    const CheatColorScheme custom("#0000ff", "not a colour");
    EXPECT_EQ(custom.Scheme, CheatColorSchemes::Custom);
    EXPECT_EQ(custom.Settings->PrimaryColor(), Vector4(0, 0, 1, 1));
    // Each colour is parsed on its own: the bad second text is replaced by the fallback and the
    // valid first one is kept.
    EXPECT_EQ(custom.Settings->SecondaryColor(), CheatColorScheme::SecondaryFallback);
    EXPECT_TRUE(log.Has(engine::core::LogLevel::Warning,
                        "Couldn't parse cheat color RGBA(1.000, 1.000, 1.000, 1.000)"));
    // A built-in scheme carries no settings of its own; its colours come from the view builder's
    // lookup tested above.
    EXPECT_FALSE(CheatColorScheme(CheatColorSchemes::RedAndWhite).Settings);
}

TEST(CheatDeclarationsTest, ValuesConvertToTheTypesParametersAsk) {
    struct Case {
        CheatValue value;
        CheatParameterType type;
        // Empty means the conversion must be refused, which is different from a conversion whose
        // result is itself an empty value.
        std::optional<CheatValue> converted;
    };
    // Text must be wholly a number that fits the type: " -7 " passes despite its spaces, 128 is
    // one above the Int8 limit of 127, and 1e40 is beyond a float's range of about 3.4e38. A
    // fraction as text is refused for an integer, while the number 2.5 is cut to 2. An empty value
    // stays empty even for an Int32.
    for (const Case& c : std::vector<Case>{
             {CheatValue("12"), CheatParameterType::Int32, CheatValue(int64_t{12})},
             {CheatValue(" -7 "), CheatParameterType::Int8, CheatValue(int64_t{-7})},
             {CheatValue("128"), CheatParameterType::Int8, std::nullopt},
             {CheatValue("-1"), CheatParameterType::UInt32, std::nullopt},
             {CheatValue("-"), CheatParameterType::Int32, std::nullopt},
             {CheatValue("1.5"), CheatParameterType::Int32, std::nullopt},
             {CheatValue(2.5), CheatParameterType::Int32, CheatValue(int64_t{2})},
             {CheatValue("18446744073709551615"), CheatParameterType::UInt64,
              CheatValue(uint64_t{18446744073709551615u})},
             {CheatValue("2.5"), CheatParameterType::Single, CheatValue(2.5)},
             {CheatValue("1e40"), CheatParameterType::Single, std::nullopt},
             {CheatValue("abc"), CheatParameterType::Double, std::nullopt},
             {CheatValue("TRUE"), CheatParameterType::Boolean, CheatValue(true)},
             {CheatValue(0), CheatParameterType::Boolean, CheatValue(false)},
             {CheatValue("yes"), CheatParameterType::Boolean, std::nullopt},
             {CheatValue(12), CheatParameterType::String, CheatValue("12")},
             {CheatValue(true), CheatParameterType::String, CheatValue("true")},
             {CheatValue("x"), CheatParameterType::Char, CheatValue("x")},
             {CheatValue("xy"), CheatParameterType::Char, std::nullopt},
             {CheatValue(), CheatParameterType::Int32, CheatValue()},
             {CheatValue("1"), CheatParameterType::Callback, std::nullopt},
         }) {
        const std::string what = c.value.ToText() + " as " + ParameterTypeName(c.type);
        // The question and the conversion must agree: whatever ConvertsTo denies, ConvertTo has to
        // answer with an exception.
        EXPECT_EQ(c.value.ConvertsTo(c.type), c.converted.has_value()) << what;
        if (c.converted) {
            EXPECT_EQ(c.value.ConvertTo(c.type), *c.converted) << what;
        } else {
            EXPECT_THROW(c.value.ConvertTo(c.type), CheatValueError) << what;
        }
    }
    // Written in its short form, not with the digits that come from 0.1 having no exact binary
    // value; a list has no text form and gives an empty string.
    EXPECT_EQ(CheatValue(0.1).ToText(), "0.1");
    EXPECT_EQ(CheatValue(CheatValue::List{CheatValue(1)}).ToText(), "");
}

TEST(CheatDeclarationsTest, ExecutePassesConvertedValuesAndNothingForTheRest) {
    CheatRegistry registry;
    registry.Add(ParameterCheats::DeclareCheats());
    CheatService service(registry, nullptr);
    const auto map = service.RegisterCheats(std::nullopt);
    // The first entry pairs the cheat object with its groups, and the references follow the order
    // of declaration, which is why the indexes 0 and 4 are fixed below.
    const auto& refs = map[0].second[0]->CheatReferences();
    const auto& count = refs[0];
    // Must hold before the two parameters are indexed.
    ASSERT_EQ(count->ParametersInfo().size(), 2u);
    EXPECT_EQ(count->ParametersInfo()[0].Name, "count");
    EXPECT_EQ(count->ParametersInfo()[0].ParameterType, CheatParameterType::Int32);
    // The default is kept as the text "True" and not as a boolean.
    EXPECT_EQ(count->ParametersInfo()[1].DefaultValue, CheatValue("True"));

    count->Execute({CheatValue("12"), CheatValue(true)});
    // One value for two parameters is accepted. The missing boolean arrives as false, as the
    // expected "3 false" shows, so the declared default of True is not filled in by Execute.
    count->Execute({CheatValue(3)});
    refs[4]->Execute();  // one parameter, no value: it gets nothing, an int's 0
    // The calls are recorded on the instance the service created, in the order they ran, and the
    // text "12" has arrived as a number.
    EXPECT_EQ(InstanceOf<ParameterCheats>(map[0].first).calls,
              (std::vector<std::string>{"12 true", "3 false", "one 0"}));
    // Two different failures: a value that does not convert raises the value error, while more
    // values than parameters is an invalid argument, even if each would convert.
    EXPECT_THROW(count->Execute({CheatValue("twelve")}), CheatValueError);
    EXPECT_THROW(refs[4]->Execute({CheatValue(1), CheatValue(2)}), std::invalid_argument);
}

}  // namespace
}  // namespace framework::cheats::test
