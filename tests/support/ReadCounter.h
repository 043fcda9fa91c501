#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

// Counts the bytes this process takes in through read calls, from any file, from its making on: a reader
// that decides from the first bytes of a huge file must not read it all.
class ReadCounter {
public:
    ReadCounter() : start_(Total()) {}
    std::uint64_t bytes() const { return Total() - start_; }

private:
    static std::uint64_t Total() {
        std::ifstream io("/proc/self/io");
        std::string key;
        std::uint64_t value = 0;
        while (io >> key >> value)
            if (key == "rchar:") return value;
        ADD_FAILURE() << "/proc/self/io gives no count of bytes read";
        return 0;
    }

    std::uint64_t start_;
};
