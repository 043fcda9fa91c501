/*
 * Decodes a PNG file with libpng's simplified API into tightly packed 32-bit pixels and wraps them
 * in a shared Picture. Any failure to open or decode gives null.
 */
#include "Picture.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
} // namespace

std::shared_ptr<Picture> Picture::Open(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file.get())) return nullptr;
    image.format = PNG_FORMAT_BGRA; // little-endian 0xAARRGGBB words
    // Multiplied in size_t so that a large width times height does not wrap in 32-bit arithmetic.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return std::make_shared<Picture>(static_cast<int>(image.width), static_cast<int>(image.height),
                                     std::move(pixels));
}
