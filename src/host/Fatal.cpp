#include "host/Fatal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>

namespace host {
namespace {

// What a fatal end has to remember lives with the application object whose
// event loop it ends: a new application starts without it.
class FatalEnd : public QObject {
public:
    explicit FatalEnd(QCoreApplication* app) : QObject(app) {}

    bool raised = false;
    std::function<void(const QString&)> handler;
};

// Made at the first call; null without an application, and off its thread
// (whose children only that thread may look through).
FatalEnd* fatalEnd() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    for (QObject* child : app->children())
        if (auto* end = dynamic_cast<FatalEnd*>(child))
            return end;
    return new FatalEnd(app);
}

} // namespace

void fatal(const QString& message) {
    FatalEnd* end = fatalEnd();
    if (end && end->handler) {
        end->handler(message);
        return;
    }
    if (end && end->raised)
        return;
    if (end)
        end->raised = true;
    std::fprintf(stderr, "telkiran: %s\n", qPrintable(message));
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox::critical(nullptr, QStringLiteral("TELKIRAN"), message);
    }
    // Ends every running event loop, the nested ones of open boxes too.
    QCoreApplication::exit(1);
}

bool fatalRaised() {
    const FatalEnd* end = fatalEnd();
    return end && end->raised;
}

void setFatalHandler(std::function<void(const QString&)> h) {
    if (FatalEnd* end = fatalEnd())
        end->handler = std::move(h);
}

} // namespace host
