#pragma once

namespace framework::sdk::consent {

// Hears the end of every consent update; the SDK service hands one to the core at boot, and
// that starts the consent processing.
class ConsentLawProtocol {
public:
    virtual ~ConsentLawProtocol() = default;
    virtual void ConsentLawAccepted() = 0;
};

}  // namespace framework::sdk::consent
