/*
 * Gives the model's update hook a default body that does nothing.
 */
#include "framework/utilities/Model.h"

namespace framework::utilities {

void Model::OnUpdateModel(const std::string& /*property*/) {}

}  // namespace framework::utilities
