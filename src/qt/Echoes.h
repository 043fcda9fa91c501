#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

// The geometries the program asked the window system for and whose confirmations may still come.
// The window manager answers every request, some late and after the program asked again; such an
// answer is not a change the user made and must not be reported as one.
template <class T> class Echoes {
  public:
    // How long a confirmation is waited for.
    static constexpr std::int64_t patienceMs = 2000;

    void expect(const T& value, std::int64_t nowMs) {
        forgetOld(nowMs);
        pending_.emplace_back(value, nowMs);
    }

    // Whether `value` answers a request. Answers come in the order of the requests, so the oldest
    // request it matches is the one answered, and every request before it is settled too.
    bool consume(const T& value, std::int64_t nowMs) {
        forgetOld(nowMs);
        auto found =
            std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == value; });
        if (found == pending_.end()) return false;
        pending_.erase(pending_.begin(), found + 1);
        return true;
    }

    // Whether a later request is still unanswered.
    bool waiting() const { return !pending_.empty(); }

  private:
    void forgetOld(std::int64_t nowMs) {
        while (!pending_.empty() && nowMs - pending_.front().second > patienceMs)
            pending_.pop_front();
    }

    std::deque<std::pair<T, std::int64_t>> pending_;
};
