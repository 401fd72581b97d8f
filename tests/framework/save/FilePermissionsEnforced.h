#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace framework::save::testing {

// While it lives, this thread meets file permissions as an ordinary user does, also when the
// tests run as root: root's overrides of them leave its effective capabilities (they stay
// permitted, and come back when it goes).
class FilePermissionsEnforced {
public:
    FilePermissionsEnforced() { SetOverrides(false); }
    ~FilePermissionsEnforced() { SetOverrides(true); }
    FilePermissionsEnforced(const FilePermissionsEnforced&) = delete;
    FilePermissionsEnforced& operator=(const FilePermissionsEnforced&) = delete;

private:
    static void SetOverrides(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) {
            return;
        }
        constexpr std::uint32_t overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective = on ? data[0].effective | (overrides & data[0].permitted)
                               : data[0].effective & ~overrides;
        ::syscall(SYS_capset, &header, data);
    }
};

}  // namespace framework::save::testing
