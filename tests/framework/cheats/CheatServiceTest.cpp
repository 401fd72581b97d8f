// The cheat service over the fixture's classes: finding by context, grouping and sorting,
// dependencies, enumerators, registration twice, the show-on-start preference and the
// extended service's injection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/cheats/CheatService.h"
#include "framework/cheats/ExtendedCheatService.h"
#include "ioc/InjectionBinder.h"
#include "tests/framework/cheats/TestCheats.h"
#include "tests/support/TempFolder.h"

namespace framework::cheats::test {
namespace {

using Groups = std::vector<std::shared_ptr<CheatGroupReference>>;

// Each test gets a fresh registry of four classes added in the order Sorted, Toggles, Enums, In
// Context. The first three declare no context and the last declares "GameContext"; the counts 3, 1
// and 4 in the tests rest on this.
class CheatServiceTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the service already exists when the classes
    // are added. The tests therefore also rely on the service reading the registry when cheats are
    // registered, not when it is constructed.
    CheatServiceTest() {
        registry.Add(SortedCheats::DeclareCheats());
        registry.Add(ToggleCheats::DeclareCheats());
        registry.Add(EnumCheats::DeclareCheats());
        registry.Add(ContextCheats::DeclareCheats());
    }

    // The groups registered for the class of that name.
    static const Groups& GroupsOf(const api::cheats::CheatGroupsMap& map, const std::string& name) {
        // Matches the display name, such as "Enums", not the declared class name "EnumCheats". The
        // result refers into the map passed in, so callers keep that map in a local for as long as
        // they use the groups.
        for (const auto& [cheatClass, groups] : map) {
            if (cheatClass->Name() == name) {
                return groups;
            }
        }
        // A reference needs something to refer to on a miss, hence the static empty list.
        // ADD_FAILURE does not stop the test, so callers go on with no groups, and those that use
        // at(0) then get an exception instead of reading past the end.
        static const Groups none;
        ADD_FAILURE() << "no class " << name;
        return none;
    }
    static std::vector<std::string> Ids(
        const std::vector<std::shared_ptr<CheatMethodReference>>& refs) {
        std::vector<std::string> ids;
        for (const auto& reference : refs) {
            ids.push_back(reference->Id());
        }
        return ids;
    }

    // Members are built in this order and destroyed in reverse: the preferences need the folder's
    // path, and the service needs the registry and the preferences.
    depot::testing::TempFolder folder{"cheat-service"};
    engine::core::Prefs prefs{folder.Path().string()};
    CheatRegistry registry;
    CheatService service{registry, &prefs};
    engine::core::LogCapture log;
};

TEST_F(CheatServiceTest, AContextKeyFindsExactlyItsClassesInRegistryOrder) {
    // An absent key is a selection of its own: it takes the classes that declare no context, so
    // ContextCheats is left out.
    const auto absent = service.RegisterCheats(std::nullopt);
    ASSERT_EQ(absent.size(), 3u);
    EXPECT_EQ(absent[0].first->Name(), "Sorted");
    EXPECT_EQ(absent[1].first->Name(), "Toggles");
    EXPECT_EQ(absent[2].first->Name(), "Enums");
    EXPECT_TRUE(log.Has(engine::core::LogLevel::Info,
                        "3 cheat classes found, registered 3 by context key: null"));

    const auto game = service.RegisterCheats(std::string("GameContext"));
    // The call returns only what it has just registered, while the register read below adds up
    // over calls: 3 without context, 1 for GameContext and 0 for the unknown key make 4.
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0].first->Name(), "In Context");
    EXPECT_EQ(game[0].first->Context()->Key, "GameContext");
    EXPECT_TRUE(service.RegisterCheats(std::string("Elsewhere")).empty());
    EXPECT_EQ(service.CheatGroupsRegister().size(), 4u);
}

TEST_F(CheatServiceTest, RegisteringAgainAfterUnregisteringLeavesOneSetOfTheContextsClasses) {
    const auto first = service.RegisterCheats(std::string("GameContext"));
    const auto removed = service.UnregisterCheats(std::string("GameContext"));
    ASSERT_EQ(removed.size(), 1u);
    // Compares the shared pointers, so unregistering must hand back the very reference that
    // registering made, not an equal copy.
    EXPECT_EQ(removed[0].first, first[0].first);
    EXPECT_TRUE(
        log.Has(engine::core::LogLevel::Info, "Unregistered 1 cheats by context key: GameContext"));
    const auto second = service.RegisterCheats(std::string("GameContext"));
    service.RegisterCheats(std::nullopt);

    ASSERT_EQ(service.CheatGroupsRegister().size(), 4u);
    // Both registers hold one GameContext class plus three without context. An entry left over
    // from the first registration would make this 5.
    EXPECT_EQ(service.CheatsRegister().size(), 4u);
    // A new registration is a new reference with a new instance.
    EXPECT_NE(second[0].first, first[0].first);
    // The first list still holds the old reference and its instance, so their addresses cannot
    // have been reused and the inequality is meaningful.
    EXPECT_NE(second[0].first->Instance(), first[0].first->Instance());
    // The absent key takes the classes without context only.
    EXPECT_EQ(service.UnregisterCheats(std::nullopt).size(), 3u);
    // The class with a context survives, which shows that the absent key does not act as a
    // wildcard when unregistering either.
    ASSERT_EQ(service.CheatGroupsRegister().size(), 1u);
    EXPECT_EQ(service.CheatGroupsRegister()[0].first->Name(), "In Context");
}

TEST_F(CheatServiceTest, GroupsKeepTheirFirstAppearanceAndSortTheirMethodsStably) {
    const auto map = service.RegisterCheats(std::nullopt);
    const Groups& groups = GroupsOf(map, "Sorted");
    // The two groups are "Sorted" and "Others"; the method without a group adds none.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->Name(), "Sorted");
    // The declaration order is five, undeclared, zero. An undeclared order reads as -1, so sorting
    // by -1, 0, 5 gives this result.
    EXPECT_EQ(Ids(groups[0]->CheatReferences()),
              (std::vector<std::string>{"undeclared", "zero", "five"}));
    // The method without a group is left out, with the error, and the rest registers.
    EXPECT_TRUE(log.Has(engine::core::LogLevel::Error,
                        "SortedCheats: cheat \"Ungrouped\" (id \"ungrouped\") missing CheatGroup "
                        "attribute.\nCheatGroup attribute is mandatory for now"));
    // A method declared with a name only has no id and no method type.
    const auto& nameOnly = groups[1]->CheatReferences().at(0);
    EXPECT_EQ(nameOnly->Id(), "");
    EXPECT_EQ(nameOnly->MethodType(), CheatMethodTypes::None);
    EXPECT_EQ(nameOnly->SortingOrder(), -1);
    // The class's own order is carried on the reference but does not move it here: with 9999 it is
    // still the first entry, as in the registry.
    EXPECT_EQ(map[0].first->SortingOrder(), 9999);
}

TEST_F(CheatServiceTest, DependenciesAreTheNamedSiblingsInDeclarationOrder) {
    const auto map = service.RegisterCheats(std::nullopt);
    const auto& refs = GroupsOf(map, "Toggles").at(0)->CheatReferences();
    // The first method is the toggle, which names both ids although they are declared after it, so
    // dependencies can point forwards.
    EXPECT_EQ(Ids(refs[0]->Dependencies()), (std::vector<std::string>{"is_on", "listen"}));
    EXPECT_TRUE(refs[1]->IsHidden());
    EXPECT_TRUE(refs[1]->Dependencies().empty());
}

TEST_F(CheatServiceTest, AnEnumeratorGetsOneInstanceOfItsTemplatePerValueAndTheTemplate) {
    const auto map = service.RegisterCheats(std::nullopt);
    const auto& enumerator = GroupsOf(map, "Enums").at(0)->CheatReferences().at(0);
    const auto& dependencies = enumerator->Dependencies();
    // Three values give three instances, and the template itself follows as the fourth entry.
    ASSERT_EQ(dependencies.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const auto& instance = dependencies[static_cast<size_t>(i)];
        // The link id is the index of the value, not the value: index 1 stands for 20, and the
        // name pattern "Pick {0}" becomes "Pick 20".
        EXPECT_EQ(instance->Link()->LinkId, i);
        EXPECT_EQ(instance->Name(), "Pick " + std::to_string(10 * (i + 1)));
        EXPECT_FALSE(instance->IsHidden());
        // The instance's own dependency is the template's, made for the same value.
        ASSERT_EQ(instance->Dependencies().size(), 1u);
        EXPECT_EQ(instance->Dependencies()[0]->Name(), "Describe " + std::to_string(10 * (i + 1)));
        // Nothing is passed here, because the instance already carries its value as the first
        // argument.
        EXPECT_EQ(instance->Dependencies()[0]->Execute().ToText(),
                  "value " + std::to_string(10 * (i + 1)));
    }
    EXPECT_EQ(dependencies[3]->Name(), "Pick {0}");
    EXPECT_TRUE(dependencies[3]->IsHidden());

    // An instance puts its value first; the given values convert to the parameters after it.
    dependencies[1]->Execute({CheatValue("3")});
    // With nothing given, the second parameter arrives as 0 and not as its declared default of 1,
    // so the recorded call is "30x0".
    dependencies[2]->Execute();
    EXPECT_EQ(InstanceOf<EnumCheats>(map[2].first).calls,
              (std::vector<std::string>{"20x3", "30x0"}));
}

TEST_F(CheatServiceTest, ShowOnStartIsStoredAndEachWriteIsTold) {
    // Nothing has been stored in the new folder yet, so this is the default.
    EXPECT_TRUE(service.ShowOnStart());
    int told = 0;
    service.AddOnShowOnStartChangedListener([&told] { ++told; });
    service.ShowOnStart(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt(CheatService::ShowOnStartKey(), -1), 0);
    EXPECT_FALSE(service.ShowOnStart());
    EXPECT_EQ(told, 1);
    service.ShowOnStart(true);
    // The key is spelled out here instead of taken from the constant, so a change of the stored
    // name makes the test fail.
    EXPECT_EQ(prefs.GetInt("@cheats_show_on_start", -1), 1);
    EXPECT_EQ(told, 2);
}

TEST_F(CheatServiceTest, TheExtendedServiceInjectsEachInstanceAndRunsItsPostConstruct) {
    registry.Add(InjectedCheats::DeclareCheats());
    ioc::InjectionBinder binder;
    binder.Bind<std::string>().ToValue(std::make_shared<std::string>("injected"));
    ExtendedCheatService extended(registry, &prefs);
    // The binder has to be set before registering, because registration is what creates and
    // injects the instances.
    extended.SetInjectionBinder(binder);

    const auto map = extended.RegisterCheats(std::string("Injected"));
    ASSERT_EQ(map.size(), 1u);
    // The flag is true only if the word was already injected when PostConstruct ran, so this
    // checks the order of the two steps as well.
    EXPECT_TRUE(InstanceOf<InjectedCheats>(map[0].first).constructed);
    EXPECT_EQ(map[0].second[0]->CheatReferences()[0]->Execute().ToText(), "injected");
    // The plain service makes instances without injecting them.
    const auto plain = service.RegisterCheats(std::string("Injected"));
    EXPECT_FALSE(InstanceOf<InjectedCheats>(plain[0].first).constructed);
}

}  // namespace
}  // namespace framework::cheats::test
