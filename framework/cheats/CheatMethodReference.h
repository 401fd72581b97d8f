#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/cheats/CheatGroup.h"
#include "framework/cheats/CheatInstanceReference.h"
#include "framework/cheats/CheatMethod.h"
#include "framework/cheats/CheatMethodInfo.h"
#include "framework/cheats/CheatValue.h"
#include "framework/cheats/CustomCheatView.h"
#include "framework/cheats/LinkedCheat.h"

namespace framework::cheats {

// A registered cheat method, bound to its class's instance: its declarations, its resolved
// dependencies and its parameters, and Execute, which the entry views invoke it with.
class CheatMethodReference : public CheatInstanceReference<CheatMethod> {
public:
    CheatMethodReference(std::shared_ptr<void> classInstance, CheatMethod method, CheatGroup group,
                         std::optional<LinkedCheat> link, CheatMethodInfo methodInfo,
                         std::optional<CustomCheatView> customView,
                         std::optional<CheatContext> context, bool isHidden, int sortingOrder);

    const CheatGroup& Group() const { return _group; }
    const std::optional<LinkedCheat>& Link() const { return _link; }
    const std::optional<CustomCheatView>& CustomView() const { return _customView; }
    // The custom view's id, or "".
    const std::string& CustomViewId() const;
    int SortingOrder() const { return _sortingOrder; }
    CheatMethodTypes MethodType() const { return _data.MethodType; }
    const CheatMethodInfo& MethodInfo() const { return _methodInfo; }
    const std::vector<ParameterInfo>& ParametersInfo() const { return _parametersInfo; }
    void SetParametersInfo(std::vector<ParameterInfo> parameters) {
        _parametersInfo = std::move(parameters);
    }
    const std::vector<std::shared_ptr<CheatMethodReference>>& Dependencies() const {
        return _dependencies;
    }
    void SetDependencies(std::vector<std::shared_ptr<CheatMethodReference>> dependencies) {
        _dependencies = std::move(dependencies);
    }

    // Invokes the method on the class's instance with one value per given value, each converted
    // to its parameter's type (a value of that type already passes as it is); the parameters
    // after the given values get nothing. Answers the method's result (empty for none). Throws
    // CheatValueError for a value that does not convert, and std::invalid_argument for more
    // values than parameters: both errors of the caller.
    virtual CheatValue Execute(const std::vector<CheatValue>& values = {}) const;

protected:
    // The values converted to the types of the parameters from the first one on.
    std::vector<CheatValue> Convert(const std::vector<CheatValue>& values, size_t first) const;

    std::shared_ptr<void> _classInstance;

private:
    CheatGroup _group;
    std::optional<LinkedCheat> _link;
    CheatMethodInfo _methodInfo;
    std::optional<CustomCheatView> _customView;
    int _sortingOrder;
    std::vector<std::shared_ptr<CheatMethodReference>> _dependencies;
    std::vector<ParameterInfo> _parametersInfo;
};

}  // namespace framework::cheats
