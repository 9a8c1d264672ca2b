#include "host/Fatal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace host {
namespace {
std::function<void(const QString&)>& handler() {
    static std::function<void(const QString&)> h;
    return h;
}
bool raised = false;
} // namespace

void fatal(const QString& message) {
    if (handler()) {
        handler()(message);
        return;
    }
    if (raised)
        return;
    raised = true;
    std::fprintf(stderr, "telkiran: %s\n", qPrintable(message));
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox::critical(nullptr, QStringLiteral("TELKIRAN"), message);
    }
    // Ends every running event loop, the nested ones of open boxes too.
    QCoreApplication::exit(1);
}

bool fatalRaised() { return raised; }

void setFatalHandler(std::function<void(const QString&)> h) { handler() = std::move(h); }

} // namespace host
