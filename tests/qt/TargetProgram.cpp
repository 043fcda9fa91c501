/*
 * Runs the target program as a child process on X11, with leak detection off, and talks to it one
 * line at a time over its standard input and output. The constructor waits up to ten seconds for a
 * "ready" line carrying the window number. field and text each send one request through ask, which
 * takes the next line through nextLine and keeps it only when it starts with the expected prefix.
 */
#include "TargetProgram.h"

#include "QtSession.h"

#include <QProcessEnvironment>

#include <cstdio>

TargetProgram::TargetProgram(const QString& text) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // What the toolkit keeps until the end is no business of these tests.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process_.setProcessEnvironment(environment);
    // Only standard output is read here, so the child's error output goes straight to this
    // process's and cannot mix with its answers.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(QB_TEXT_TARGET), {text});
    // For "ready 4200", mid(6) leaves "4200" and window_ becomes 4200; a missing or other first
    // line leaves window_ at 0.
    if (const auto ready = nextLine(10000); ready && ready->startsWith(QLatin1String("ready ")))
        window_ = ready->mid(6).toULong();
}

TargetProgram::~TargetProgram() {
    // With its input closed, the child gets three seconds to finish; past that it is killed and
    // then awaited.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

std::optional<QRect> TargetProgram::field() {
    const auto at = ask("where\n", QStringLiteral("at "));
    if (!at) return std::nullopt;
    // The answer "at 10 20 200 30" arrives without its prefix as "10 20 200 30", which gives
    // QRect(10, 20, 200, 30); any other count of parts gives nullopt.
    const QStringList n = at->split(QLatin1Char(' '));
    if (n.size() != 4) return std::nullopt;
    return QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
}

std::optional<std::string> TargetProgram::text() {
    const auto text = ask("text\n", QStringLiteral("text "));
    if (!text) return std::nullopt;
    return text->toStdString();
}

std::optional<QString> TargetProgram::ask(const char* request, const QString& answerPrefix) {
    process_.write(request);
    const auto line = nextLine(5000);
    // A line with another prefix is still consumed, so the next request does not read it.
    if (!line || !line->startsWith(answerPrefix)) return std::nullopt;
    return line->mid(answerPrefix.size());
}

std::optional<QString> TargetProgram::nextLine(int timeoutMs) {
    if (!waitFor([&] { return process_.canReadLine(); }, timeoutMs)) {
        std::fprintf(stderr, "the target program did not answer\n");
        return std::nullopt;
    }
    QString line = QString::fromUtf8(process_.readLine());
    // canReadLine only holds once a full line has come, so the last character is its line feed.
    line.chop(1);
    return line;
}
