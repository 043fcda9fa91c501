#include "ScriptRunner.h"

#include "XServer.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {
// Our windows on screen, those that can take the focus first (a dialog before all), the palette last:
// bringing the program to the front activates the first one.
std::vector<x11::WindowId> ourWindows() {
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() &&
            (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool))
            shown.push_back(w);
    auto rank = [](QWidget* w) {
        if (w == QApplication::activeModalWidget()) return 0;
        return w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) ? 2 : 1;
    };
    std::stable_sort(shown.begin(), shown.end(), [&](QWidget* a, QWidget* b) { return rank(a) < rank(b); });
    std::vector<x11::WindowId> ids;
    for (QWidget* w : shown)
        ids.push_back(static_cast<x11::WindowId>(w->winId()));
    return ids;
}
} // namespace

void ScriptRunner::run(int id) {
    const x11::Connection& x = xConnection();
    const std::vector<x11::WindowId> ours = ourWindows();
    switch (id) {
    case bringToFront:
        x11::bringToFront(x, previous_, ours);
        break;
    case paste:
        x11::pasteClipboard(x, ours, [this](x11::WindowId terminal) { return primary_.lend(terminal); });
        break;
    case handFrontBack:
        x11::handFrontBack(x, previous_, ours);
        break;
    default:
        std::fprintf(stderr, "no script %d\n", id);
        break;
    }
}
