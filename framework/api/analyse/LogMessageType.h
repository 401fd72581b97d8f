#pragma once

namespace framework::api::analyse {

// The severity of a message sent to crash reporting.
enum class LogMessageType { ERROR = 0, WARNING = 1, OTHER = 2 };

}  // namespace framework::api::analyse
