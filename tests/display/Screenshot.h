#pragma once
// What the X server shows of a window, pixel by pixel, in the program's own colour type.
#include "framework/Color.h"
#include "framework/Picture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

// Failures show colours as the program writes them.
inline void PrintTo(const Color& colour, std::ostream* out) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour.value()));
    *out << text;
}

namespace display {

class Screenshot {
  public:
    // The window's content as it is on screen now; empty when the window is not on screen.
    static Screenshot of(Display* display, ::Window window) {
        Screenshot shot;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
            return shot;
        XImage* image =
            XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (image == nullptr) return shot;
        shot.width_ = attributes.width;
        shot.height_ = attributes.height;
        shot.pixels_.reserve(static_cast<std::size_t>(shot.width_) * shot.height_);
        for (int y = 0; y < shot.height_; ++y)
            for (int x = 0; x < shot.width_; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                shot.pixels_.push_back(Color(component(pixel, image->red_mask),
                                             component(pixel, image->green_mask),
                                             component(pixel, image->blue_mask)));
            }
        XDestroyImage(image);
        return shot;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Color at(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y) * width_ + x); }

    // Whether some pixel of the box has the quality.
    bool anyIn(int left, int top, int width, int height, const std::function<bool(Color)>& quality) const {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (quality(at(x, y))) return true;
        return false;
    }

    // The pixels where a picture drawn at (left, top) over `under` does not show as it should: opaque ones
    // show the picture, fully transparent ones what lies under it; partly transparent ones are not checked.
    int mismatches(const Picture& picture, int left, int top, Color under) const {
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const std::uint32_t argb =
                    picture.pixels()[static_cast<std::size_t>(y) * picture.Width() + x];
                const std::uint32_t alpha = argb >> 24;
                if (alpha != 0 && alpha != 0xFF) continue;
                const Color expected = alpha == 0 ? under : Color::fromValue(argb);
                if (at(left + x, top + y) != expected) ++count;
            }
        return count;
    }

  private:
    static int component(unsigned long pixel, unsigned long mask) {
        return static_cast<int>((pixel & mask) >> std::countr_zero(mask));
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace display
