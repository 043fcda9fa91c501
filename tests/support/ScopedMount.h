#pragma once
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// A mount that lasts as long as the object: a folder bound onto the target (same filesystem, its own
// mount) or a small tmpfs (another filesystem). The target folder is made when missing. Mounting
// needs root or CAP_SYS_ADMIN: where it is not permitted, refused() says so, for the test to skip;
// any other failure is the fixture's fault and fails the test.
class ScopedMount {
public:
    enum class Kind { Bind, Tmpfs };

    ScopedMount(Kind kind, const std::filesystem::path& source, const std::filesystem::path& target)
        : target_(target) {
        std::filesystem::create_directories(target);
        const int result = kind == Kind::Bind
                               ? ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr)
                               : ::mount("qb-test", target.c_str(), "tmpfs", 0, "size=1m");
        if (result == 0) {
            mounted_ = true;
        } else if (errno == EPERM || ::geteuid() != 0) {
            refused_ = std::string("mounting is not permitted here (needs root or CAP_SYS_ADMIN): ") +
                       std::strerror(errno);
        } else {
            ADD_FAILURE() << "mounting on " << target << " failed: " << std::strerror(errno);
        }
    }
    ~ScopedMount() {
        if (mounted_) ::umount2(target_.c_str(), MNT_DETACH);
    }
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;

    const std::string& refused() const { return refused_; }

private:
    std::filesystem::path target_;
    bool mounted_ = false;
    std::string refused_;
};
