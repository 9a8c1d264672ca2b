// Helpers for the tests of the whole program: a player that only keeps its
// state, and a tiny picture.
#pragma once

#include "music/MediaPlayer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QWidget>
#include <QMetaObject>
#include <QString>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

namespace apptest {

// What a player was last told: the file and whether it plays.
struct Heard {
    QString file;
    int state = music::MediaPlayer::kStopped;
    int plays = 0;
    bool ducked = false;
};

class SilentPlayer : public music::MediaPlayer {
public:
    explicit SilentPlayer(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
    void setFileName(const QString& path) override { heard_->file = path; }
    void setPlayCount(int) override {}
    int playState() override { return heard_->state; }
    void play() override {
        heard_->state = kPlaying;
        ++heard_->plays;
    }
    void stop() override { heard_->state = kStopped; }
    void setDucked(bool ducked) override { heard_->ducked = ducked; }

private:
    std::shared_ptr<Heard> heard_;
};

// Delivers a timer's tick now instead of waiting for it.
inline void tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

// What the window system's close request (the title bar's close button, the
// window manager's Alt+F4, a Wayland compositor's close) comes to in the
// window: a spontaneous close event. Returns whether the window let it close.
inline bool requestClose(QWidget* window) {
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Straight to notify: sendEvent would make it a program's own close.
    QCoreApplication::instance()->notify(window, &event);
    return event.isAccepted();
}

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
