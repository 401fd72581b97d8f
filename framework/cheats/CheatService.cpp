/*
 * Builds live cheats out of class declarations and keeps them in two registers that share their
 * class references, one with flat method lists and one with groups. RegisterCheats picks the
 * classes that belong to a context key and passes each to Register, which creates the instance,
 * lets ClassInstanceHandler prepare it, makes the method references, groups and sorts them and
 * resolves their dependencies. Enumerator cheats with declared dependencies run during that last
 * step, and BuildEnumerableCheatMethodRef makes cheats for each value they answer.
 * UnregisterCheats takes matching entries out of both registers and hands back the groups.
 */
#include "framework/cheats/CheatService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "framework/cheats/CheatMethodReferenceEnum.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/cheats/MethodDelegate.h"

namespace framework::cheats {

namespace {

using MethodRef = std::shared_ptr<CheatMethodReference>;

// A method reference with the declarations it was made from.
struct Made {
    MethodRef reference;
    // Points into the class declarations given to Register, so those must stay in place until that
    // call ends.
    const CheatMethodDeclarations* declarations;
};

// A group while it is put together: its first reference's declaration and context.
struct Grouping {
    CheatGroup group;
    std::optional<CheatContext> context;
    std::vector<Made> members;
};

// Replaces every "{0}" in the pattern: "Give {0}" with "12" becomes "Give 12".
std::string Format(const std::string& pattern, const std::string& value) {
    std::string text = pattern;
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
        text.replace(at, 3, value);
        // Moves past the inserted text, so a value that itself contains "{0}" is not expanded
        // again, which would never end.
        at += value.size();
    }
    return text;
}

// The references of the group with that id, in group order.
std::vector<MethodRef> WithId(const Grouping& grouping, const std::string& id) {
    // Methods may share an id, so all matches are taken; an unknown id gives an empty list and so
    // adds no dependency.
    std::vector<MethodRef> found;
    for (const Made& member : grouping.members) {
        if (member.reference->Id() == id) {
            found.push_back(member.reference);
        }
    }
    return found;
}

// Needs two passes, because BuildEnumerableCheatMethodRef copies a template's dependencies as they
// are when it is called. Ordinary methods get theirs first, so templates of that kind are complete
// when the second pass expands the enumerators. Ids are looked up only in the method's own group.
void ResolveDependencies(std::vector<Grouping>& groupings) {
    for (Grouping& grouping : groupings) {
        for (Made& member : grouping.members) {
            if (member.reference->MethodType() == CheatMethodTypes::Enumerator ||
                !member.declarations->Dependencies) {
                continue;
            }
            std::vector<MethodRef> dependencies;
            for (const std::string& id : member.declarations->Dependencies->Dependencies) {
                for (MethodRef& found : WithId(grouping, id)) {
                    dependencies.push_back(std::move(found));
                }
            }
            member.reference->SetDependencies(std::move(dependencies));
        }
    }
    for (Grouping& grouping : groupings) {
        for (Made& member : grouping.members) {
            if (member.reference->MethodType() != CheatMethodTypes::Enumerator ||
                !member.declarations->Dependencies) {
                continue;
            }
            std::vector<MethodRef> templates;
            for (const std::string& id : member.declarations->Dependencies->Dependencies) {
                for (MethodRef& found : WithId(grouping, id)) {
                    templates.push_back(std::move(found));
                }
            }
            // Runs the cheat method itself, without arguments, while the class is still being
            // registered. An answer that is not a list yields no cheats per value, only the
            // templates.
            const CheatValue values = member.reference->Execute();
            std::vector<MethodRef> dependencies;
            if (const CheatValue::List* list = values.Find<CheatValue::List>()) {
                // With templates A and B and the values 10 and 20, the order is A(10), B(10),
                // A(20), B(20) with link ids 0, 0, 1, 1, and then the plain templates A and B.
                for (size_t linkId = 0; linkId < list->size(); ++linkId) {
                    for (const MethodRef& cheatTemplate : templates) {
                        dependencies.push_back(CheatService::BuildEnumerableCheatMethodRef(
                            cheatTemplate, (*list)[linkId], static_cast<int>(linkId)));
                    }
                }
            }
            dependencies.insert(dependencies.end(), templates.begin(), templates.end());
            member.reference->SetDependencies(std::move(dependencies));
        }
    }
}

}  // namespace

// What Register makes of one class; RegisterCheats spreads it over the two registers and its own
// result.
struct CheatService::Registered {
    std::shared_ptr<CheatClassReference> classReference;
    std::vector<MethodRef> methods;
    std::vector<std::shared_ptr<CheatGroupReference>> groups;
};

CheatService::CheatService(const CheatRegistry& registry, engine::core::Prefs* prefs)
    : _registry(registry), _prefs(prefs) {}

api::ListenerId CheatService::AddOnShowOnStartChangedListener(api::Listener<> listener) {
    return _onShowOnStartChanged.AddListener(std::move(listener));
}

void CheatService::RemoveOnShowOnStartChangedListener(api::ListenerId id) {
    _onShowOnStartChanged.RemoveListener(id);
}

bool CheatService::ShowOnStart() const {
    // Only a stored 1 counts as true. Without preferences the flag in memory answers, and it
    // starts as true.
    return _prefs != nullptr ? _prefs->GetInt(ShowOnStartKey(), 1) == 1 : _showOnStart;
}

void CheatService::ShowOnStart(bool show) {
    if (_prefs != nullptr) {
        _prefs->SetInt(ShowOnStartKey(), show ? 1 : 0);
    } else {
        _showOnStart = show;
    }
    // Sent after the new value is stored, so a listener that calls ShowOnStart() reads the new
    // one. It is sent even when the value did not change.
    _onShowOnStartChanged.Dispatch();
}

void CheatService::ClassInstanceHandler(void*, const CheatClassDeclarations&) {}

CheatService::Registered CheatService::Register(const CheatClassDeclarations& declarations) {
    std::shared_ptr<void> instance = declarations.Create();
    // Has to come before the references are used: ResolveDependencies may execute enumerator
    // methods on this instance, and a derived service may inject what they need here.
    ClassInstanceHandler(instance.get(), declarations);
    Registered registered;
    registered.classReference = std::make_shared<CheatClassReference>(
        declarations.Class, declarations.Context, instance,
        declarations.SortingOrder ? declarations.SortingOrder->Value
                                  : CheatSortingOrder::Undeclared,
        declarations.HideCheatView);
    registered.classReference->SetColorScheme(declarations.ColorScheme);

    std::vector<Grouping> groupings;
    for (const CheatClassDeclarations::DeclaredMethod& method : declarations.Methods) {
        const CheatMethodDeclarations& declared = method.Declarations;
        // A cheat without a group is logged and left out of both the method list and the groups;
        // the other cheats of the class still register.
        if (!declared.Group) {
            engine::core::Log::Error(declarations.TypeName + ": cheat \"" + declared.Method.Name +
                                     "\" (id \"" + declared.Method.Id +
                                     "\") missing CheatGroup attribute.\n"
                                     "CheatGroup attribute is mandatory for now");
            continue;
        }
        auto reference = std::make_shared<CheatMethodReference>(
            instance, declared.Method, *declared.Group, declared.Link, method.Info,
            declared.CustomView, declarations.Context, declared.HideCheatView,
            declared.SortingOrder ? declared.SortingOrder->Value : CheatSortingOrder::Undeclared);
        reference->SetColorScheme(declared.ColorScheme);
        // This list keeps the order of declaration; only the members of the groups are sorted.
        registered.methods.push_back(reference);
        // Groups are matched by id alone. The first method that names an id supplies the group's
        // data, and later declarations with the same id only add members.
        auto grouping = std::find_if(groupings.begin(), groupings.end(), [&](const Grouping& g) {
            return g.group.Id == declared.Group->Id;
        });
        if (grouping == groupings.end()) {
            groupings.push_back(Grouping{*declared.Group, declarations.Context, {}});
            grouping = std::prev(groupings.end());
        }
        grouping->members.push_back(Made{std::move(reference), &declared});
    }
    for (Grouping& grouping : groupings) {
        // A stable sort keeps methods of equal order as declared. Undeclared ones count as -1, so
        // the orders 2, undeclared, 1 end as undeclared, 1, 2.
        std::stable_sort(grouping.members.begin(), grouping.members.end(),
                         [](const Made& a, const Made& b) {
                             return a.reference->SortingOrder() < b.reference->SortingOrder();
                         });
    }
    // Comes after sorting, since dependencies with the same id are taken in group order, and
    // before the loop below, which moves the references out of the groupings.
    ResolveDependencies(groupings);
    for (Grouping& grouping : groupings) {
        std::vector<MethodRef> members;
        for (Made& member : grouping.members) {
            members.push_back(std::move(member.reference));
        }
        registered.groups.push_back(std::make_shared<CheatGroupReference>(
            std::move(grouping.group), std::move(members), std::move(grouping.context)));
    }
    return registered;
}

api::cheats::CheatGroupsMap CheatService::RegisterCheats(const ContextKey& contextKey) {
    // Holds pointers into the registry's vector, so no class may be added to the registry until
    // the loop over them ends.
    std::vector<const CheatClassDeclarations*> collected;
    for (const CheatClassDeclarations& declarations : _registry.Classes()) {
        if (BelongsTo(declarations.Context, contextKey)) {
            collected.push_back(&declarations);
        }
    }
    api::cheats::CheatGroupsMap result;
    for (const CheatClassDeclarations* declarations : collected) {
        Registered registered = Register(*declarations);
        // Both registers get copies of the pointers; the last use moves them into the result,
        // which therefore lists only the classes registered by this call.
        _cheatsRegister.emplace_back(registered.classReference, registered.methods);
        _cheatGroupsRegister.emplace_back(registered.classReference, registered.groups);
        result.emplace_back(std::move(registered.classReference), std::move(registered.groups));
    }
    const std::string count = std::to_string(collected.size());
    engine::core::Log::Info(count + " cheat classes found, registered " + count +
                            " by context key: " + CheatContext::KeyText(contextKey));
    return result;
}

api::cheats::CheatGroupsMap CheatService::UnregisterCheats(const ContextKey& contextKey) {
    api::cheats::CheatGroupsMap removed;
    // Takes any entry whose first part is a class reference, so one test serves both registers.
    auto matches = [&contextKey](const auto& entry) {
        return BelongsTo(entry.first->Context(), contextKey);
    };
    for (auto entry = _cheatGroupsRegister.begin(); entry != _cheatGroupsRegister.end();) {
        if (matches(*entry)) {
            removed.push_back(std::move(*entry));
            entry = _cheatGroupsRegister.erase(entry);
        } else {
            ++entry;
        }
    }
    // The method references hold the instances too; they go with their classes.
    std::erase_if(_cheatsRegister, matches);
    engine::core::Log::Info("Unregistered " + std::to_string(removed.size()) +
                            " cheats by context key: " + CheatContext::KeyText(contextKey));
    return removed;
}

// Works on the template's dependencies too, by recursion that ends at templates without any, so
// they must not form a cycle.
std::shared_ptr<CheatMethodReference> CheatService::BuildEnumerableCheatMethodRef(
    const std::shared_ptr<CheatMethodReference>& cheatTemplate, const CheatValue& value,
    int linkId) {
    // Keeps the template's id, so the cheats made for different values share it and differ in name
    // where the template's name contains "{0}".
    const CheatMethod method(cheatTemplate->Id(), Format(cheatTemplate->Name(), value.ToText()),
                             cheatTemplate->MethodType());
    // Binds the value as the first argument: for the value 5, a call with "gold" executes the
    // template with 5 and "gold". The captured pointer keeps the template alive as long as the
    // delegate.
    MethodDelegate delegate(
        [cheatTemplate, value](const CheatValue::List& values) {
            CheatValue::List all{value};
            all.insert(all.end(), values.begin(), values.end());
            return cheatTemplate->Execute(all);
        },
        cheatTemplate->MethodType(), cheatTemplate);
    std::optional<LinkedCheat> link;
    // Only a linked template gives a linked cheat, and the value's number replaces the template's
    // own link.
    if (cheatTemplate->Link()) {
        link = LinkedCheat{linkId};
    }
    auto instance = std::make_shared<CheatMethodReferenceEnum>(
        delegate, method, cheatTemplate->Group(), link, cheatTemplate->CustomView(),
        cheatTemplate->Context(), cheatTemplate->SortingOrder());
    instance->SetParametersInfo(cheatTemplate->ParametersInfo());
    std::vector<std::shared_ptr<CheatMethodReference>> dependencies;
    for (const auto& dependency : cheatTemplate->Dependencies()) {
        dependencies.push_back(BuildEnumerableCheatMethodRef(dependency, value, linkId));
    }
    instance->SetDependencies(std::move(dependencies));
    return instance;
}

}  // namespace framework::cheats
