#pragma once

namespace framework::api {

// Records the full names of the service contracts, their do-nothing classes and their records,
// so log lines print them as the rest of the studio's code names them. The application calls
// it once at start; calling it again changes nothing.
void RegisterTypeNames();

}  // namespace framework::api
