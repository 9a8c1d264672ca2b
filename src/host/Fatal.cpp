#include "host/Fatal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {
std::function<void(const QString&)>& handler() {
    static std::function<void(const QString&)> h;
    return h;
}
} // namespace

void fatal(const QString& message) {
    if (handler())
        handler()(message);
    std::fprintf(stderr, "telkiran: %s\n", qPrintable(message));
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox::critical(nullptr, QStringLiteral("TELKIRAN"), message);
    }
    std::exit(1);
}

void setFatalHandler(std::function<void(const QString&)> h) { handler() = std::move(h); }

} // namespace host
