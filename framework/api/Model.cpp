#include "framework/api/Model.h"

namespace framework::api {

void Model::OnUpdateModel(const std::string& /*property*/) {}

}  // namespace framework::api
