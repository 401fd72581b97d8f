/*
 * Runs a registered method on its class's instance. Execute passes the given values through
 * Convert, pads the list to the number of parameters and hands it to the invoker; Convert also
 * serves derived references whose values start at a later parameter.
 */
#include "framework/cheats/CheatMethodReference.h"

#include <stdexcept>
#include <utility>

namespace framework::cheats {

// The parameter list is copied from the member _methodInfo, as the argument has been moved from by
// then; _methodInfo must therefore stay declared before _parametersInfo.
CheatMethodReference::CheatMethodReference(std::shared_ptr<void> classInstance, CheatMethod method,
                                           CheatGroup group, std::optional<LinkedCheat> link,
                                           CheatMethodInfo methodInfo,
                                           std::optional<CustomCheatView> customView,
                                           std::optional<CheatContext> context, bool isHidden,
                                           int sortingOrder)
    : CheatInstanceReference(std::move(method), isHidden, std::move(context)),
      _classInstance(std::move(classInstance)),
      _group(std::move(group)),
      _link(link),
      _methodInfo(std::move(methodInfo)),
      _customView(std::move(customView)),
      _sortingOrder(sortingOrder),
      _parametersInfo(_methodInfo.Parameters) {}

const std::string& CheatMethodReference::CustomViewId() const {
    // Static, so that the returned reference stays valid when there is no custom view.
    static const std::string none;
    return _customView ? _customView->ViewId : none;
}

std::vector<CheatValue> CheatMethodReference::Convert(const std::vector<CheatValue>& values,
                                                      size_t first) const {
    // Checked before any conversion, so the indexing below stays within the parameters.
    if (first + values.size() > _parametersInfo.size()) {
        throw std::invalid_argument("cheat " + Id() + " takes " +
                                    std::to_string(_parametersInfo.size() - first) +
                                    " values, not " + std::to_string(values.size()));
    }
    std::vector<CheatValue> converted;
    converted.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // Types come from _parametersInfo, so a list set with SetParametersInfo decides the
        // conversion.
        converted.push_back(values[i].ConvertTo(_parametersInfo[first + i].ParameterType));
    }
    return converted;
}

CheatValue CheatMethodReference::Execute(const std::vector<CheatValue>& values) const {
    std::vector<CheatValue> arguments = Convert(values, 0);
    // Fills the rest with empty values: one value for three parameters gives one converted and two
    // empty arguments.
    arguments.resize(_parametersInfo.size());
    return _methodInfo.Invoke(_classInstance.get(), arguments);
}

}  // namespace framework::cheats
