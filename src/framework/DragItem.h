#pragma once
#include <optional>
#include <string>

// What a drag from another application carries; only text is understood.
class DragItem {
public:
    explicit DragItem(std::optional<std::string> text) : text_(std::move(text)) {}
    bool TextAvailable() const { return text_.has_value(); }
    // Empty when the drag offers no text.
    const std::string& Text() const {
        static const std::string none;
        return text_ ? *text_ : none;
    }

private:
    std::optional<std::string> text_;
};
