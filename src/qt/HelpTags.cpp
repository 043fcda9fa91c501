/*
 * Finds the control whose help tag shows at a point of a window, and turns a help tag into escaped
 * rich text for a Qt tooltip.
 */
#include "HelpTags.h"

#include "LineBreaks.h"
#include "framework/Window.h"

const Control* helpTagOwnerAt(const Window& window, int x, int y) {
    if (x < 0 || y < 0 || x >= window.Width || y >= window.Height) return nullptr;
    const auto& controls = window.controls();
    // Walks the controls from last to first, so a control later in the list is taken as lying
    // above those before it.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const Control& c = **it;
        if (!c.isVisual() || !c.shown() || !c.bounds().contains(x, y)) continue;
        if (!c.HelpTag->empty()) return &c;
        // A control with no tag that takes the pointer hides those beneath it, so no tag shows
        // there.
        if (c.takesPointer()) return nullptr;
    }
    return nullptr;
}

QString tooltipText(const std::string& helpTag) {
    // Rich text, so that Qt never guesses; pre-wrap keeps the blanks and the line breaks.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + toQtText(helpTag).toHtmlEscaped() +
           QStringLiteral("</p>");
}
