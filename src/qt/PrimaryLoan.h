#pragma once
#include <QAbstractNativeEventFilter>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <optional>

// A terminal pastes PRIMARY, the user's last selection, not the clipboard. For a paste into one, PRIMARY
// is lent the clipboard's text until the terminal has been given it, in whichever text format it asks
// for (or for a few seconds at most); then the user's selection is put back.
class PrimaryLoan final : public QAbstractNativeEventFilter {
  public:
    PrimaryLoan();
    ~PrimaryLoan() override;
    PrimaryLoan(const PrimaryLoan&) = delete;
    PrimaryLoan& operator=(const PrimaryLoan&) = delete;

    // PRIMARY holds the clipboard's text until the client that made `window` (an X window) asks for it.
    // False when PRIMARY could not be taken.
    bool lend(unsigned long window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void giveBack();
    void endLoan();

    // The text PRIMARY held before the loan; nothing while nothing is lent.
    std::optional<QString> userSelection_;
    // The client that pastes, by the part of a resource id that names the client.
    std::uint32_t borrower_ = 0;
    QTimer giveBackTimer_;
};
