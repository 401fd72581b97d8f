#pragma once

namespace framework::api::advertising {

// The kind of an advertisement.
enum class AdTypeEnum { None = 0, Inter = 1, RV = 2, Banner = 3 };

}  // namespace framework::api::advertising
