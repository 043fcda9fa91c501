// Another application for the tests: one text field that takes typed and pasted text and whose
// selected text is dragged away on a press, as an editor does. It answers on stdout:
//   "ready <window id>" once on screen,
//   "at <x> <y> <width> <height>" (the field on screen) for a line "where" on stdin,
//   "text <text>" for any other line.
// It ends when stdin closes.
#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <iostream>
#include <string>
#include <unistd.h>

namespace {

class Field final : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    // A move takes the text away from here, as a real editor does; a copy leaves it.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !hasSelectedText()) return QLineEdit::mousePressEvent(event);
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(selectedText());
        drag->setMimeData(data);
        if (drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction) == Qt::MoveAction) del();
    }
};

void say(const std::string& line) {
    std::cout << line << std::endl;
}

void answer(const std::string& request, const QLineEdit& field) {
    if (request == "where") {
        const QRect r(field.mapToGlobal(QPoint(0, 0)), field.size());
        say("at " + std::to_string(r.x()) + " " + std::to_string(r.y()) + " " + std::to_string(r.width()) +
            " " + std::to_string(r.height()));
    } else {
        say("text " + field.text().toStdString());
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("target"));
    auto* field = new Field(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(), &window);
    (new QVBoxLayout(&window))->addWidget(field);
    field->selectAll();
    window.setGeometry(60, 340, 300, 60);
    window.show();

    QTimer exposed;
    QObject::connect(&exposed, &QTimer::timeout, [&] {
        if (!window.windowHandle()->isExposed()) return;
        exposed.stop();
        say("ready " + std::to_string(window.winId()));
    });
    exposed.start(20);

    std::string pending;
    QSocketNotifier requests(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&requests, &QSocketNotifier::activated, [&] {
        char bytes[256];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) return QCoreApplication::quit();
        pending.append(bytes, static_cast<std::size_t>(count));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            answer(pending.substr(0, end), *field);
            pending.erase(0, end + 1);
        }
    });
    return QApplication::exec();
}
