// Runs the GoogleTest cases inside a QApplication; the host's fatal error throws.
#include "host/Fatal.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    host::setFatalHandler([](const QString& message) { throw host::FatalError(message); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
