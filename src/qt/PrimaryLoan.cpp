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

// The owner's answer also means that the server has handled our claim.
bool primaryIsOurs() {
    xcb_connection_t* x = connection();
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, XCB_ATOM_PRIMARY), nullptr), &std::free);
    return reply && reply->owner != XCB_WINDOW_NONE &&
           clientOf(reply->owner) == clientOf(xcb_get_setup(x)->resource_id_base);
}
} // namespace

PrimaryLoan::PrimaryLoan() {
    giveBackTimer_.setSingleShot(true);
    QObject::connect(&giveBackTimer_, &QTimer::timeout, [this] { giveBack(); });
}

PrimaryLoan::~PrimaryLoan() {
    if (userSelection_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool PrimaryLoan::lend(unsigned long window) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!onX11() || !clipboard->supportsSelection()) return false;
    // A paste that follows before the last one was fetched keeps the selection of before both.
    if (!userSelection_) {
        // Its text only: asking an owner for every target it lists would run side effects (DELETE).
        userSelection_ = clipboard->text(QClipboard::Selection);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    borrower_ = clientOf(static_cast<std::uint32_t>(window));
    clipboard->setText(clipboard->text(QClipboard::Clipboard), QClipboard::Selection);
    // The server refuses us when another client took PRIMARY after the time of our last event; the
    // terminal would paste that client's text.
    if (!primaryIsOurs()) {
        endLoan();
        return false;
    }
    giveBackTimer_.start(kLongestLoanMs);
    return true;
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
    const QString selection = *userSelection_;
    endLoan();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The user has selected something new in the meantime: that one stays.
    if (!clipboard->ownsSelection()) return;
    if (selection.isEmpty())
        clipboard->clear(QClipboard::Selection);
    else
        clipboard->setText(selection, QClipboard::Selection);
}

void PrimaryLoan::endLoan() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    userSelection_.reset();
    giveBackTimer_.stop();
}
