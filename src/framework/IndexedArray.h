#pragma once
#include <array>
#include <stdexcept>
#include <string>

// The runtime's out-of-bounds error: stops the program through the unhandled-exception path.
class OutOfBoundsException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// An array indexed 0..Upper whose element 0 is never relied on; every access is bounds checked.
template <class T, int Upper>
class IndexedArray {
public:
    static constexpr int upper = Upper;

    T& operator[](int i) { return elements_[check(i)]; }
    const T& operator[](int i) const { return elements_[check(i)]; }
    void fill(const T& v) { elements_.fill(v); }

private:
    static std::size_t check(int i) {
        if (i < 0 || i > Upper)
            throw OutOfBoundsException("index " + std::to_string(i) + " outside 0.." + std::to_string(Upper));
        return static_cast<std::size_t>(i);
    }
    std::array<T, Upper + 1> elements_{};
};

// A two-dimensional array indexed (0..Upper1, 0..Upper2), bounds checked.
template <class T, int Upper1, int Upper2>
class IndexedArray2 {
public:
    T& operator()(int i, int j) { return rows_[i][j]; }
    const T& operator()(int i, int j) const { return rows_[i][j]; }
    void fill(const T& v) {
        for (int i = 0; i <= Upper1; ++i) rows_[i].fill(v);
    }

private:
    IndexedArray<IndexedArray<T, Upper2>, Upper1> rows_;
};
