// Hooks that record what the app screens ask of the other subsystems.
#pragma once

#include "app/Navigation.h"

#include <QFile>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace apptest {

struct RecordingNavigation {
    QStringList log;
    std::vector<std::unique_ptr<QWidget>> mainScreens;
    std::unique_ptr<QWidget> topTen;
    std::vector<int> endCodes;

    RecordingNavigation() {
        app::Navigation& nav = app::navigation();
        saved_ = nav;
        nav.createMusicHost = [this] { log << QStringLiteral("musicHost"); };
        nav.startMusic = [this] { log << QStringLiteral("startMusic"); };
        nav.toggleMusic = [this] { log << QStringLiteral("toggleMusic"); };
        nav.createMainScreen = [this]() -> QWidget* {
            log << QStringLiteral("createMain");
            mainScreens.push_back(std::make_unique<QWidget>());
            mainScreens.back()->setObjectName(QStringLiteral("frmTelkiran"));
            return mainScreens.back().get();
        };
        nav.topTenScreen = [this]() -> QWidget* {
            if (!topTen) {
                topTen = std::make_unique<QWidget>();
                topTen->setObjectName(QStringLiteral("frmScores1"));
            }
            return topTen.get();
        };
        nav.closeAllHelp = [this] { log << QStringLiteral("closeAllHelp"); };
        nav.endProgram = [this](int code) { endCodes.push_back(code); };
    }
    ~RecordingNavigation() { app::navigation() = saved_; }

private:
    app::Navigation saved_;
};

// Delivers a timer's tick now instead of waiting for it.
inline void tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

// A 1 x 1 GIF, enough to stand in for the product picture.
inline void writeTinyGif(const QString& path) {
    static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                        0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00,
                                        0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
                                        0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(gif), sizeof gif);
}

} // namespace apptest
