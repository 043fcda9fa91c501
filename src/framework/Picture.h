#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A decoded image, shared by every canvas that shows it.
class Picture {
public:
    // Reads a PNG file; nothing when it cannot be read.
    static std::shared_ptr<Picture> Open(const std::string& path);

    Picture(int width, int height, std::vector<std::uint32_t> argb)
        : width_(width), height_(height), argb_(std::move(argb)) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixels row by row, 0xAARRGGBB, not premultiplied.
    const std::vector<std::uint32_t>& pixels() const { return argb_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> argb_;
};
