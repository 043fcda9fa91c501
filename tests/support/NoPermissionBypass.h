#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, this thread reads and writes files as their modes say, even as root: the capabilities that
// pass over modes are taken out of the effective set, and put back at the end.
class NoPermissionBypass {
  public:
    NoPermissionBypass() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective = lowered[1].effective = 0;
        dropped_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoPermissionBypass() {
        if (dropped_) syscall(SYS_capset, &header_, saved_);
    }
    NoPermissionBypass(const NoPermissionBypass&) = delete;
    NoPermissionBypass& operator=(const NoPermissionBypass&) = delete;

    // False when the capabilities could not be lowered: a mode such as 000 then proves nothing.
    bool held() const { return dropped_ || geteuid() != 0; }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};
