#include "PrimaryLoan.h"

#include "XServer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {
// A terminal that does not ask (its keys bound otherwise) does not keep the user's selection away longer.
constexpr int kLongestLoanMs = 3000;

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The windows a client makes share the bits of their ids outside the server's resource id mask.
std::uint32_t clientOf(std::uint32_t resource) {
    return resource & ~xcb_get_setup(connection())->resource_id_mask;
}

xcb_atom_t atom(const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

PrimaryLoan::PrimaryLoan() {
    giveBackTimer_.setSingleShot(true);
    QObject::connect(&giveBackTimer_, &QTimer::timeout, [this] { giveBack(); });
}

PrimaryLoan::~PrimaryLoan() {
    if (userSelection_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void PrimaryLoan::lend(unsigned long window) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!onX11() || !clipboard->supportsSelection()) return;
    // A paste that follows before the last one was fetched keeps the selection of before both.
    if (!userSelection_) {
        // Its text only: asking an owner for every target it lists would run side effects (DELETE).
        userSelection_ = clipboard->text(QClipboard::Selection);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    borrower_ = clientOf(static_cast<std::uint32_t>(window));
    clipboard->setText(clipboard->text(QClipboard::Clipboard), QClipboard::Selection);
    // The terminal asks as soon as it has the key: it must find us the owner.
    syncWithXServer();
    giveBackTimer_.start(kLongestLoanMs);
}

// Sees the requests before Qt answers them.
bool PrimaryLoan::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) return false;
    const auto* request = static_cast<const xcb_selection_request_event_t*>(message);
    // The list of formats comes before the text; the request of another client (a clipboard manager)
    // is not the paste.
    static const xcb_atom_t targets = atom("TARGETS");
    static const xcb_atom_t timestamp = atom("TIMESTAMP");
    if (request->selection != XCB_ATOM_PRIMARY || clientOf(request->requestor) != borrower_ ||
        request->target == targets || request->target == timestamp)
        return false;
    // Once Qt has answered this one.
    giveBackTimer_.start(0);
    return false;
}

void PrimaryLoan::giveBack() {
    if (!userSelection_) return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    const QString selection = *std::exchange(userSelection_, std::nullopt);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The user has selected something new in the meantime: that one stays.
    if (!clipboard->ownsSelection()) return;
    if (selection.isEmpty())
        clipboard->clear(QClipboard::Selection);
    else
        clipboard->setText(selection, QClipboard::Selection);
}
