#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/cheats/CheatClass.h"
#include "framework/cheats/CheatInstanceReference.h"

namespace framework::cheats {

// A registered cheat class: its declaration, its one instance (made at registration) and its
// sorting order. References compare by identity: registering a class twice makes two.
class CheatClassReference final : public CheatInstanceReference<CheatClass> {
public:
    CheatClassReference(CheatClass cheatClass, std::optional<CheatContext> context,
                        std::shared_ptr<void> instance, int sortingOrder, bool isHidden)
        : CheatInstanceReference(std::move(cheatClass), isHidden, std::move(context)),
          _instance(std::move(instance)),
          _sortingOrder(sortingOrder) {}

    const std::shared_ptr<void>& Instance() const { return _instance; }
    int SortingOrder() const { return _sortingOrder; }

private:
    std::shared_ptr<void> _instance;
    int _sortingOrder;
};

}  // namespace framework::cheats
