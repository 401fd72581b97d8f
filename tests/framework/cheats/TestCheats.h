/*
 * Supplies small cheat classes whose effects a test can observe. Each struct pairs plain methods
 * with a static DeclareCheats() that describes them by id, name, type, group and, where needed,
 * order, dependencies, link and parameters. A test adds those declarations to a CheatRegistry,
 * lets a service register them, and reaches the object that was made through InstanceOf to read
 * its public fields. Dependencies refer to sibling methods by id, so an id and its mentions must
 * change together. The order of the Method calls matters too, because tests compare the resulting
 * lists.
 */
#pragma once

// A small fixture of cheat classes covering every declaration: sorting orders, a method without
// a group, a name-only method, toggles with getters and listeners, an enumerator with linked
// templates, operations with parameters of each kind, a class of the game's context and one
// that is injected.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/cheats/CheatCallback.h"
#include "framework/cheats/CheatClassDeclarations.h"
#include "framework/cheats/CheatMessageData.h"
#include "framework/cheats/CheatRegistry.h"
#include "ioc/Injector.h"

namespace framework::cheats::test {

// Methods with sorting orders 5, undeclared and 0 in one group, one without a group and one
// declared with a name only.
struct SortedCheats {
    // Methods append their own id here, so a test can see what ran and in which order.
    std::vector<std::string> calls;
    void Five() { calls.push_back("five"); }
    void Undeclared() { calls.push_back("undeclared"); }
    void Zero() { calls.push_back("zero"); }
    void Ungrouped() {}
    void NameOnly() {}

    static CheatClassDeclarations DeclareCheats() {
        // The first text is the name used in log messages, "SortedCheats: cheat ...", and the
        // second is the one that Name() returns.
        auto cheats =
            CheatClassDeclarations::Of<SortedCheats>("SortedCheats", CheatClass("Sorted"));
        // A large value on the first class added, so a test can see that registration keeps
        // registry order regardless of it.
        cheats.SortingOrder = CheatSortingOrder{9999};
        // Passing this one group to several methods is what puts them together; the first text is
        // its id and the second its name.
        const CheatGroup group("sorted", "Sorted");
        // The highest order is declared first, so a list that was never sorted cannot pass for a
        // sorted one.
        cheats.Method(&SortedCheats::Five,
                      {.Method = CheatMethod("five", "Five", CheatMethodTypes::Operation),
                       .Group = group,
                       .SortingOrder = CheatSortingOrder{5}});
        // Without an order the method counts as -1 and comes before "zero", whose order is 0.
        cheats.Method(
            &SortedCheats::Undeclared,
            {.Method = CheatMethod("undeclared", "Undeclared", CheatMethodTypes::Operation),
             .Group = group});
        cheats.Method(&SortedCheats::Zero,
                      {.Method = CheatMethod("zero", "Zero", CheatMethodTypes::Operation),
                       .Group = group,
                       .SortingOrder = CheatSortingOrder{0}});
        // The group is left out on purpose: registration must log an error for this method, skip
        // it and keep its siblings.
        cheats.Method(
            &SortedCheats::Ungrouped,
            {.Method = CheatMethod("ungrouped", "Ungrouped", CheatMethodTypes::Operation)});
        // The single text is taken as the name, so the id stays empty and the type is None.
        cheats.Method(&SortedCheats::NameOnly,
                      {.Method = CheatMethod("Name Only"), .Group = CheatGroup("Others")});
        return cheats;
    }
};

// A switch with its getter and listener, a value, a message, an image and a slider.
struct ToggleCheats {
    bool on = false;
    // What the getter returns. SetLevel does not write it, so a getter's value can be told from a
    // slider's input.
    float level = 0.25f;
    std::vector<float> levels;
    CheatMessageData message;
    std::string imagePath = "Icons/bus";
    // Raised only by Tell(); Flip and SetLevel change state silently.
    engine::core::Event<> changed;

    void Flip() { on = !on; }
    // The change is told only when asked, so a view's redraw can be seen to wait for it.
    void Tell() { changed.Invoke(); }
    bool IsOn() const { return on; }
    // One method does both halves of a subscription, chosen by the flag.
    void Listen(CheatCallback callback, bool subscribe) {
        if (subscribe) {
            changed.Add(callback.GetTarget(), &CheatCallback::Target::Invoke);
        } else {
            // The callback arrives by value, so its own address differs between calls. Removal
            // works on the target it shares, and must name the same target and member function as
            // the Add above.
            changed.Remove(callback.GetTarget(), &CheatCallback::Target::Invoke);
        }
    }
    float Level() const { return level; }
    // Records each value in turn and leaves level alone, so a test can count the writes and check
    // what each one carried.
    void SetLevel(float value) { levels.push_back(value); }
    // Reads the field at the time of the call, so a test can change the message and see the new
    // one on the next read.
    CheatMessageData Message() const { return message; }
    std::string Image() const { return imagePath; }

    static CheatClassDeclarations DeclareCheats() {
        auto cheats =
            CheatClassDeclarations::Of<ToggleCheats>("ToggleCheats", CheatClass("Toggles"));
        const CheatGroup group("toggles", "Toggles");
        // The toggle needs "is_on" to read its state and "listen" to hear of changes; both are
        // declared further down.
        cheats.Method(&ToggleCheats::Flip,
                      {.Method = CheatMethod("flip", "Flip", CheatMethodTypes::Toggle),
                       .Group = group,
                       .Dependencies = CheatDependencies{{"is_on", "listen"}}});
        // Hiding the view does not remove the method: it is still registered and still found as a
        // dependency.
        cheats.Method(&ToggleCheats::IsOn,
                      {.Method = CheatMethod("is_on", "Is on", CheatMethodTypes::DataGetter),
                       .Group = group,
                       .HideCheatView = true});
        // The name is empty, so lookups go by the id "listen". The two parameters are named in the
        // order of the C++ signature and have no default.
        cheats.Method(
            &ToggleCheats::Listen,
            {.Method = CheatMethod("listen", "", CheatMethodTypes::Listener), .Group = group},
            {{"callback", {}}, {"subscribe", {}}});
        // A slider with a getter for its current value and a listener. The getter "level" is
        // declared after it.
        cheats.Method(&ToggleCheats::SetLevel,
                      {.Method = CheatMethod("set_level", "Level", CheatMethodTypes::Range),
                       .Group = group,
                       .Dependencies = CheatDependencies{{"level", "listen"}}},
                      {{"value", {}}});
        cheats.Method(&ToggleCheats::Level,
                      {.Method = CheatMethod("level", "Level value", CheatMethodTypes::DataGetter),
                       .Group = group});
        // The same C++ method under a second id and without dependencies, which gives a slider
        // that has no getter to read its value from.
        cheats.Method(&ToggleCheats::SetLevel,
                      {.Method = CheatMethod("lonely_slider", "Lonely", CheatMethodTypes::Range),
                       .Group = group},
                      {{"value", {}}});
        cheats.Method(&ToggleCheats::Message,
                      {.Method = CheatMethod("message", "Message", CheatMethodTypes::Message),
                       .Group = group});
        cheats.Method(&ToggleCheats::Image,
                      {.Method = CheatMethod("image", "Image", CheatMethodTypes::ImageGetter),
                       .Group = group});
        return cheats;
    }
};

// An enumerator of three values (two when asked) with one linked template operation and one
// hidden linked getter.
struct EnumCheats {
    // Values() returns this field as it is at the call, so a test that changes it changes how many
    // linked instances the enumerator yields.
    std::vector<int> values{10, 20, 30};
    std::vector<std::string> calls;

    std::vector<int> Values() const { return values; }
    // The enumerated value has to be the first parameter, since a linked instance puts it in front
    // of the given ones. For value 20 and a given 3 the record is "20x3".
    void Pick(int value, int times) {
        calls.push_back(std::to_string(value) + "x" + std::to_string(times));
    }
    std::string Describe(int value) const { return "value " + std::to_string(value); }

    static CheatClassDeclarations DeclareCheats() {
        auto cheats = CheatClassDeclarations::Of<EnumCheats>("EnumCheats", CheatClass("Enums"));
        const CheatGroup group("enum", "Enum");
        // Naming "pick" makes that method the template: 10, 20 and 30 give three instances of it.
        cheats.Method(&EnumCheats::Values,
                      {.Method = CheatMethod("values", "Values", CheatMethodTypes::Enumerator),
                       .Group = group,
                       .Dependencies = CheatDependencies{{"pick"}}});
        // The {0} in the name is replaced by the instance's value, as in "Pick 10". The template
        // is hidden while its instances are not. Only "times" has a default, because "value" comes
        // from the link.
        cheats.Method(&EnumCheats::Pick,
                      {.Method = CheatMethod("pick", "Pick {0}", CheatMethodTypes::Operation),
                       .Group = group,
                       .Dependencies = CheatDependencies{{"describe"}},
                       .Link = LinkedCheat{},
                       .HideCheatView = true},
                      {{"value", {}}, {"times", CheatValue(1)}});
        // Linked as well and named by "pick", so each Pick instance gets a Describe of the same
        // value: the one for 10 returns "value 10".
        cheats.Method(
            &EnumCheats::Describe,
            {.Method = CheatMethod("describe", "Describe {0}", CheatMethodTypes::DataGetter),
             .Group = group,
             .Link = LinkedCheat{},
             .HideCheatView = true},
            {{"value", {}}});
        return cheats;
    }
};

// Operations with parameters of each kind an input takes, and one no input takes.
struct ParameterCheats {
    std::vector<std::string> calls;

    // Records both arguments in one entry, so 3 and true give "3 true".
    void CountAndFlag(int count, bool flag) {
        calls.push_back(std::to_string(count) + (flag ? " true" : " false"));
    }
    void Named(std::string name) { calls.push_back("name " + name); }
    // std::to_string writes six decimals, so 1.5 is recorded as "scale 1.500000".
    void Scale(float scale) { calls.push_back("scale " + std::to_string(scale)); }
    // A list is the parameter kind that no input takes. Only its size is recorded, so an empty
    // list gives "list 0".
    void Listed(std::vector<int> list) { calls.push_back("list " + std::to_string(list.size())); }
    void One(int value) { calls.push_back("one " + std::to_string(value)); }

    static CheatClassDeclarations DeclareCheats() {
        auto cheats = CheatClassDeclarations::Of<ParameterCheats>("ParameterCheats",
                                                                  CheatClass("Parameters"));
        const CheatGroup group("parameters", "Parameters");
        // The flag's default is given as the text "True" although the parameter is a bool, so
        // using it needs a conversion from text. The count has no default.
        cheats.Method(
            &ParameterCheats::CountAndFlag,
            {.Method = CheatMethod("count", "Count", CheatMethodTypes::Operation), .Group = group},
            {{"count", {}}, {"flag", CheatValue("True")}});
        cheats.Method(
            &ParameterCheats::Named,
            {.Method = CheatMethod("named", "Named", CheatMethodTypes::Operation), .Group = group},
            {{"name", {}}});
        // The default here is a number, in contrast to the text default of the flag above.
        cheats.Method(
            &ParameterCheats::Scale,
            {.Method = CheatMethod("scale", "Scale", CheatMethodTypes::Operation), .Group = group},
            {{"scale", CheatValue(1.5)}});
        cheats.Method(&ParameterCheats::Listed,
                      {.Method = CheatMethod("listed", "Listed", CheatMethodTypes::Operation),
                       .Group = group},
                      {{"list", {}}});
        cheats.Method(
            &ParameterCheats::One,
            {.Method = CheatMethod("one", "One", CheatMethodTypes::Operation), .Group = group},
            {{"value", {}}});
        return cheats;
    }
};

// A class of the game's context.
struct ContextCheats {
    // Does nothing, because this class is only there to be found, or not, by its context key.
    void Act() {}

    static CheatClassDeclarations DeclareCheats() {
        auto cheats =
            CheatClassDeclarations::Of<ContextCheats>("ContextCheats", CheatClass("In Context"));
        // With a key set, the class is left out of a registration with an absent key and found
        // only under "GameContext".
        cheats.Context = CheatContext(std::string("GameContext"));
        cheats.Method(&ContextCheats::Act,
                      {.Method = CheatMethod("act", "Act", CheatMethodTypes::Operation),
                       .Group = CheatGroup("context", "Context")});
        return cheats;
    }
};

// Injected with a value of the binder; its PostConstruct records that it ran.
struct InjectedCheats {
    // Null until an injector fills it. The instance shares ownership of the string with the
    // binding.
    std::shared_ptr<std::string> word;
    bool constructed = false;

    void Inject(ioc::Injector& in) { in(word); }
    // Checks the word and does not simply set the flag, so true means that injection came first.
    void PostConstruct() { constructed = word != nullptr; }
    // Returns an empty text when nothing was injected, so the method can be called on an instance
    // of the plain service too.
    std::string Word() const { return word != nullptr ? *word : ""; }

    static CheatClassDeclarations DeclareCheats() {
        auto cheats =
            CheatClassDeclarations::Of<InjectedCheats>("InjectedCheats", CheatClass("Injected"));
        // A key of its own keeps this class out of the lists that other tests compare.
        cheats.Context = CheatContext(std::string("Injected"));
        cheats.Method(&InjectedCheats::Word,
                      {.Method = CheatMethod("word", "Word", CheatMethodTypes::DataGetter),
                       .Group = CheatGroup("injected", "Injected")});
        return cheats;
    }
};

// The instance of class T a registration made.
template <class T>
T& InstanceOf(const std::shared_ptr<CheatClassReference>& reference) {
    // The cast is not checked at run time, so T has to be the class that the reference was
    // declared for. The result refers to the instance held by the reference and must not outlive
    // it.
    return *static_cast<T*>(reference->Instance().get());
}

}  // namespace framework::cheats::test
