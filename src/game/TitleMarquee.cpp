#include "game/TitleMarquee.h"

#include "host/Platform.h"

#include <QTimer>
#include <QWidget>

namespace game {

TitleMarquee::TitleMarquee(QWidget* window, const QString& title)
    : QObject(window), window_(window), title_(title), timer_(new QTimer(this)) {
    restart();
    timer_->setObjectName(QStringLiteral("tmrTitel"));
    timer_->setInterval(600);
    connect(timer_, &QTimer::timeout, this, &TitleMarquee::tick);
    timer_->start();
}

void TitleMarquee::restart() {
    // Built from the title itself, so the text does not grow at every restart.
    text_ = QString(30, QLatin1Char(' ')) + title_;
}

void TitleMarquee::tick() {
    if (!text_.isEmpty())
        text_ = text_.mid(1) + text_.left(1);
    // Where the title would not move, it stays the name instead of flickering
    // through the desktop's task list.
    if (!host::onWayland())
        window_->setWindowTitle(text_);
}

} // namespace game
