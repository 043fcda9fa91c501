#include "PrimaryLoan.h"

#include "XServer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

// Xlib's macros (None, Bool, Status) must come after Qt's headers.
#include "x11/Events.h"
#include "x11/Selections.h"

#include <variant>

namespace {
// A terminal that does not ask (its keys bound otherwise) does not keep the user's selection away longer.
constexpr int kLongestLoanMs = 3000;

// The text in every format terminals ask for. Qt offers text/plain also as UTF8_STRING, STRING and TEXT;
// the VTE engine and kitty ask first for text/plain;charset=utf-8, which Qt offers only when it is given.
QMimeData* lentText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
    return data;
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
    const x11::Connection& x = xConnection();
    borrower_ = x.clientOf(window);
    clipboard->setMimeData(lentText(clipboard->text(QClipboard::Clipboard)), QClipboard::Selection);
    // The server refuses us when another client took PRIMARY after the time of our last event; the
    // terminal would paste that client's text.
    if (!x11::primaryIsOurs(x)) {
        endLoan();
        return false;
    }
    giveBackTimer_.start(kLongestLoanMs);
    return true;
}

// Sees the requests before Qt answers them.
bool PrimaryLoan::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const x11::Connection& x = xConnection();
    const x11::Event event = x11::decode(x, message);
    const auto* request = std::get_if<x11::SelectionRequested>(&event);
    if (!request) return false;
    // The list of formats, a format that is not text, and the request of another client (a clipboard
    // manager) are not the paste.
    if (request->selection != XA_PRIMARY || x.clientOf(request->requestor) != borrower_ ||
        !x11::asksForText(x, request->target))
        return false;
    // Once Qt has given the terminal the text.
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
