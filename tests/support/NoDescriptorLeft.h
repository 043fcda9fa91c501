#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// While it lives, this process can open nothing more (EMFILE): its open-file limit is the lowest free
// descriptor. Those already open stay usable.
class NoDescriptorLeft {
  public:
    NoDescriptorLeft() {
        getrlimit(RLIMIT_NOFILE, &old_);
        const int lowestFree = ::open("/", O_RDONLY | O_CLOEXEC);
        if (lowestFree < 0) return;
        ::close(lowestFree);
        const rlimit none{static_cast<rlim_t>(lowestFree), old_.rlim_max};
        held_ = setrlimit(RLIMIT_NOFILE, &none) == 0;
    }
    ~NoDescriptorLeft() { setrlimit(RLIMIT_NOFILE, &old_); }
    NoDescriptorLeft(const NoDescriptorLeft&) = delete;
    NoDescriptorLeft& operator=(const NoDescriptorLeft&) = delete;

    bool held() const { return held_; }

  private:
    rlimit old_{};
    bool held_ = false;
};
