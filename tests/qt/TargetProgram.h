#pragma once
#include <QProcess>
#include <QRect>
#include <QString>

#include <optional>
#include <string>

// The test's other application (target/main.cpp), started on the test's display: one text field,
// holding `text` selected at the start. Its answers are awaited with Qt's events running, so that
// this process can serve its requests meanwhile (the clipboard, a drop).
class TargetProgram {
  public:
    explicit TargetProgram(const QString& text);
    ~TargetProgram();
    TargetProgram(const TargetProgram&) = delete;
    TargetProgram& operator=(const TargetProgram&) = delete;

    // Its window once on screen; 0 when it did not come.
    unsigned long window() const { return window_; }
    // The field on screen.
    std::optional<QRect> field();
    std::optional<std::string> text();

  private:
    std::optional<QString> ask(const char* request, const QString& answerPrefix);
    std::optional<QString> nextLine(int timeoutMs);

    QProcess process_;
    unsigned long window_ = 0;
};
