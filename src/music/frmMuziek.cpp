/*
 * The hidden music host: it owns the media player (a FluidPlayer when none is given), runs the
 * start sequence on construction, and stops playback when it is closed.
 */
#include "music/frmMuziek.h"

#include "music/FluidPlayer.h"
#include "music/Muziek.h"

#include <QCloseEvent>

namespace music {

frmMuziek::frmMuziek(std::unique_ptr<MediaPlayer> player, QWidget* parent)
    : QWidget(parent), player_(player ? std::move(player) : std::make_unique<FluidPlayer>()) {
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    Form_Load();
}

frmMuziek::~frmMuziek() = default;

void frmMuziek::Form_Load() {
    StartMusic(*this);
    // When each call switches the state at once, the two toggles leave the player as StartMusic
    // left it.
    ToggleMusic(*this);
    ToggleMusic(*this);
}

void frmMuziek::Form_Unload() {
    if (player_->playState() == MediaPlayer::kPlaying)
        player_->stop();
}

void frmMuziek::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

} // namespace music
