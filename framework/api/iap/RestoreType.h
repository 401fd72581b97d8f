#pragma once

namespace framework::api::iap {

// How earlier purchases are restored.
enum class RestoreType { None = 0, Auto = 1, Manual = 2 };

}  // namespace framework::api::iap
