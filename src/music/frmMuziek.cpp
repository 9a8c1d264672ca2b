#include "music/frmMuziek.h"

#include "music/FluidPlayer.h"
#include "music/Muziek.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>

namespace music {
namespace {

frmMuziek*& theHost() {
    static frmMuziek* host = nullptr;
    return host;
}

PlayerFactory& factory() {
    static PlayerFactory made;
    return made;
}

std::unique_ptr<MediaPlayer> makePlayer() {
    if (factory())
        return factory()();
    return std::make_unique<FluidPlayer>();
}

} // namespace

frmMuziek::frmMuziek(QWidget* parent) : QWidget(parent), player_(makePlayer()) {
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    txtMuziek_ = new QLineEdit(QStringLiteral("7"), this);
    txtMuziek_->setObjectName(QStringLiteral("txtMuziek"));
    txtMuziek_->setVisible(false);
    // The load handler drives the player through the music procedures, which
    // reach the host through musicHost(): this one is the host from here on.
    theHost() = this;
    Form_Load();
}

frmMuziek::~frmMuziek() {
    if (theHost() == this)
        theHost() = nullptr;
}

void frmMuziek::Form_Load() {
    StartMusic();
    ToggleMusic();
    ToggleMusic();
}

void frmMuziek::Form_Unload() {
    if (player_->playState() == MediaPlayer::kPlaying)
        player_->stop();
}

void frmMuziek::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

frmMuziek& musicHost() {
    if (!theHost()) {
        auto* host = new frmMuziek();
        // The host lives for the whole run; let its player go before the
        // application object does.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, host,
                             [host] { delete host; });
    }
    return *theHost();
}

void setPlayerFactory(PlayerFactory made) { factory() = std::move(made); }

void resetMusicHostForTesting() { delete theHost(); }

} // namespace music
