#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/cheats/CheatClass.h"
#include "framework/cheats/CheatColorScheme.h"
#include "framework/cheats/CheatContext.h"
#include "framework/cheats/CheatMethodDeclarations.h"
#include "framework/cheats/CheatMethodInfo.h"
#include "framework/cheats/CheatSortingOrder.h"
#include "ioc/InjectionBinder.h"

namespace framework::cheats {

// Every declaration of one cheat class, and of each of its cheat methods in declaration order,
// with what the service needs to make and inject an instance. C++ cannot find such
// declarations at run time, so a cheat class writes them next to its code, in a static
// `DeclareCheats()`, and its layer adds them to the CheatRegistry:
//
//   CheatClassDeclarations GameCheatsService::DeclareCheats() {
//       auto cheats = CheatClassDeclarations::Of<GameCheatsService>("GameCheatsService",
//                                                                    CheatClass("Game Cheats"));
//       cheats.Context = CheatContext("GameContext");
//       cheats.Method(&GameCheatsService::AddMoney,
//                     {.Method = CheatMethod("add_10000_money", "Add 10000 Money",
//                                            CheatMethodTypes::Operation),
//                      .Group = CheatGroup("money_cheats", "Money Cheats")});
//       return cheats;
//   }
class CheatClassDeclarations {
public:
    struct DeclaredMethod {
        CheatMethodDeclarations Declarations;
        CheatMethodInfo Info;
    };

    // The declarations of class T (default-constructible), under its short name for log lines.
    template <class T>
    static CheatClassDeclarations Of(std::string typeName, CheatClass cheatClass) {
        CheatClassDeclarations declarations(std::move(typeName), typeid(T), std::move(cheatClass));
        declarations.Create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        declarations.Inject = [](ioc::InjectionBinder& binder, void* instance) {
            binder.InjectInto(*static_cast<T*>(instance));
        };
        return declarations;
    }

    // Declares a cheat method of the class; parameters name its parameters and give their
    // defaults.
    template <class T, class M>
    void Method(M T::*method, CheatMethodDeclarations declarations,
                std::vector<CheatParameter> parameters = {}) {
        static_assert(std::is_member_function_pointer_v<M T::*>);
        CheckClass(typeid(T));
        Methods.push_back(DeclaredMethod{std::move(declarations),
                                         CheatMethodInfo::Of(method, std::move(parameters))});
    }

    std::string TypeName;
    std::type_index Type;
    CheatClass Class;
    std::optional<CheatContext> Context;
    std::optional<CheatSortingOrder> SortingOrder;
    bool HideCheatView = false;
    std::optional<CheatColorScheme> ColorScheme;
    std::vector<DeclaredMethod> Methods;
    // A new instance, with its parameterless constructor.
    std::function<std::shared_ptr<void>()> Create;
    // Fills an instance's declared injections and runs its PostConstruct.
    std::function<void(ioc::InjectionBinder&, void*)> Inject;

private:
    CheatClassDeclarations(std::string typeName, std::type_index type, CheatClass cheatClass)
        : TypeName(std::move(typeName)), Type(type), Class(std::move(cheatClass)) {}
    // A method of another class is a programming error.
    void CheckClass(std::type_index type) const;
};

}  // namespace framework::cheats
