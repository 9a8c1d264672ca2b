// Runs the GoogleTest cases inside a QApplication. A fatal error of the host
// fails the test that caused it, unless the test records it (FatalMessages).
#include "host/Controls.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program keeps in the user's data folder (the results, a
    // personal top ten) lands in a folder of this run's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // And the splash's kept picture of a game a test starts, in its cache folder.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    // The game speaks its source language, Dutch, whatever the desktop's is;
    // the tests of other languages ask for theirs (a test of the desktop's
    // language runs itself again with TELKIRAN_TEST_LANGUAGE).
    const QByteArray desktop = qgetenv("TELKIRAN_TEST_LANGUAGE");
    qputenv("LANGUAGE", desktop.isEmpty() ? QByteArray("nl") : desktop);
    QApplication app(argc, argv);
    // As the program does at start-up.
    host::substituteFonts();
    testsupport::failOnFatal();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
