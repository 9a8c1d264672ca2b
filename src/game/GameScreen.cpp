/*
 * Builds the play window from pictures, labels and buttons placed in twips and fitted to the
 * window by a ScaledLayout. The screen drives the Game through the start button and the card
 * clicks, and mirrors it through the signals wired in connectGame. An ending disables the cards
 * and asks the DialogProvider for a message box. The box's answer shows a face and calls
 * endExercise, whose new board re-enables the cards in showBoard. reset brings back the start
 * picture. Icon-bar clicks leave as the screen's own signals, and closing the settings panel
 * resets the game.
 */
#include "game/GameScreen.h"

#include "game/Game.h"
#include "game/IconBar.h"
#include "game/SettingsPanel.h"
#include "game/TitleMarquee.h"
#include "voice/Spoken.h"
#include "host/Controls.h"
#include "host/Dialogs.h"
#include "host/Folders.h"
#include "host/KeyboardUse.h"
#include "host/Pictures.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "settings/GameSettings.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>


namespace game {

using host::px;
using host::rectTw;
using host::rgb;

namespace {
// Left and top of the ten cards, by index: two rows of five in the order
// 0 3 6 9 8 / 1 4 7 2 5.
constexpr std::array<std::array<int, 2>, 10> kCardPlaces{{
    {240, 840}, {240, 2520}, {4200, 2520}, {1560, 840}, {1560, 2520},
    {5520, 2520}, {2880, 840}, {2880, 2520}, {5520, 840}, {4200, 840},
}};
// Shared by the window title and the title marquee.
const QString kTitle = QStringLiteral("  TELKIRAN");
const QColor kNavy = QColor(0x00, 0x00, 0x80), kRed = QColor(0xC0, 0x00, 0x00), kBlue = QColor(0x00, 0x00, 0xC0);
QFont captionFont() { return host::font(QStringLiteral("Arial"), 15.75, true); }
QFont numberFont() { return host::font(QStringLiteral("Arial"), 27.75, true); }
// The cards as they lie, row by row from the top left: reading order for
// the keyboard.
constexpr std::array<std::array<int, 5>, 2> kCardRows{{{0, 3, 6, 9, 8}, {1, 4, 7, 2, 5}}};

// An unknown letter gives an empty word, so the card's name is then only its value.
QString suitWord(QChar suit) {
    switch (suit.toLatin1()) {
    case 'K': return QCoreApplication::translate("game::GameScreen", "klaveren");
    case 'S': return QCoreApplication::translate("game::GameScreen", "schoppen");
    case 'H': return QCoreApplication::translate("game::GameScreen", "harten");
    case 'R': return QCoreApplication::translate("game::GameScreen", "ruiten");
    default: return QString();
    }
}
} // namespace

GameScreen::GameScreen(Game& game, settings::GameSettings& settings, host::DialogProvider& dialogs, QWidget* parent)
    : QWidget(parent), game_(game), settings_(settings), dialogs_(dialogs) {
    setObjectName(QStringLiteral("GameScreen"));
    // No control box: the quit picture is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(kTitle);
    host::setBackground(this, rgb(0xE0E0E0));
    // Painted whole by paintEvent: no grey flash under a resize.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Loaded before buildControls, which gives each card this pointer.
    hand_ = QPixmap(QStringLiteral(":/art/hand.png"));
    // Made before buildControls, because the icon bar and the cards take it.
    keys_ = new host::KeyboardUse(this);
    buildControls();
    // The play area at scale 1 is the normal size, so the screen looks as
    // designed also where nothing maximises it.
    layout_ = new host::ScaledLayout(this, host::mainScreenContent());
    resize(layout_->windowSizeAt(1.0));
    // Connected before reset, so the zeros that game_.reset emits already reach the labels.
    connectGame();
    reset();
}

GameScreen::~GameScreen() = default;

void GameScreen::buildControls() {
    // Created from the lowest in the stack to the highest.
    buildScoreCorner();
    iconBar_ = new IconBar(this, keys_);
    buildCaptions();
    buildCards();
    buildCountdown();
    productPicture_ = host::makeImage(this, QStringLiteral("img02"), rectTw(6720, 240, 5295, 8385));
    productPicture_->setAccessibleName(QStringLiteral("Telkiran"));
    // The two large pictures take turns: only the one on screen is kept.
    startPicture_->setReleaseWhenHidden(true);
    productPicture_->setReleaseWhenHidden(true);
    // The play labels stay hidden until start shows them.
    for (QLabel* label : {instructionLabel_, totalCaption_, scoreCaption_, exerciseCaption_, targetLabel_, totalLabel_, scoreLabel_, exerciseCountLabel_, secondsLabel_,
                          secondsAfterLabel_, secondsBeforeLabel_})
        label->hide();
    verdictFace_->hide();

    // Buttons and frames lie above every picture and label.
    startButton_ = host::makeButton(this, QStringLiteral("cmdStarten"), rectTw(7320, 7320, 1695, 855),
                                  QCoreApplication::translate("game::GameScreen", "Starten"), host::font(QStringLiteral("Arial"), 21.75), rgb(0xFFFF00));
    // Enter starts as Space does.
    startButton_->setAutoDefault(true);

    settingsPanel_ = new SettingsPanel(this, settings_);

    // Needs both the cards and the icon bar, so it comes after they are built.
    setTabOrderOfCardsAndIcons();

    marquee_ = new TitleMarquee(this, kTitle);

    connectControls();
}

void GameScreen::buildScoreCorner() {
    startPicture_ = host::makeImage(this, QStringLiteral("img01"), rectTw(0, 0, 12015, 8385));
    startPicture_->setAccessibleName(QCoreApplication::translate("game::GameScreen", "een dier in de wei"));
    scoreLabel_ = host::makeLabel(this, QStringLiteral("lblScore"), rectTw(3840, 6120, 615, 615), QStringLiteral("0"),
                               numberFont(), kRed);
    scoreCaption_ = host::makeLabel(this, QStringLiteral("lbl03"), rectTw(1920, 6360, 1695, 375),
                            QCoreApplication::translate("game::GameScreen", "je punten :"), captionFont(), kBlue, Qt::AlignRight | Qt::AlignTop);
    verdictFace_ = host::makeImage(this, QStringLiteral("imgControle"), rectTw(1080, 6480, 615, 615));
}

void GameScreen::buildCaptions() {
    exerciseCaption_ = host::makeLabel(this, QStringLiteral("lbl04"), rectTw(1920, 6960, 1695, 375),
                            QCoreApplication::translate("game::GameScreen", "oefening :"), captionFont(), kBlue, Qt::AlignRight | Qt::AlignTop);
    exerciseCountLabel_ = host::makeLabel(this, QStringLiteral("lblAantalOef"), rectTw(3840, 6720, 615, 615),
                                   QStringLiteral("0"), numberFont(), kRed);
    totalCaption_ = host::makeLabel(this, QStringLiteral("lbl02"), rectTw(240, 4560, 2235, 360),
                            QCoreApplication::translate("game::GameScreen", "Je hebt nu al : "), captionFont(), kNavy);
    host::autoSize(totalCaption_);
    instructionLabel_ = host::makeLabel(this, QStringLiteral("lbl01"), rectTw(240, 240, 5505, 360),
                            QCoreApplication::translate("game::GameScreen", "Klik op de kaarten en maak het getal"), captionFont(), kNavy);
    host::autoSize(instructionLabel_);
    totalLabel_ = host::makeLabel(this, QStringLiteral("lblAntwoord"), rectTw(2520, 4320, 615, 615),
                                  QStringLiteral("0"), numberFont(), kRed);
    targetLabel_ = host::makeLabel(this, QStringLiteral("lblOpdracht"), rectTw(6000, 0, 615, 615),
                                  QStringLiteral("0"), numberFont(), kRed);
}

void GameScreen::buildCards() {
    // Built from 9 down to 0, so card 0 is made last and lies highest among the cards.
    for (int i = 9; i >= 0; --i) {
        auto* card = host::makeImage(this, QStringLiteral("imgKaart(%1)").arg(i),
                                     rectTw(kCardPlaces[i][0], kCardPlaces[i][1], 1095, 1455));
        // With game_ as the context, the connection goes when the game does; each lambda keeps its
        // own index.
        connect(card, &host::Image::clicked, &game_, [this, i] { game_.pick(i); });
        card->setPointer(hand_);
        card->setPressable(true, host::Image::Ring::Around, keys_);
        cards_[i] = card;
    }
}

void GameScreen::buildCountdown() {
    secondsLabel_ = host::makeLabel(this, QStringLiteral("lblTijd"), rectTw(2160, 5640, 495, 495), QStringLiteral("10"),
                              host::font(QStringLiteral("Arial"), 21.75, true), rgb(0xFF0000), Qt::AlignHCenter | Qt::AlignTop);
    secondsAfterLabel_ = host::makeLabel(this, QStringLiteral("lblTijd2"), rectTw(2760, 5760, 2415, 495),
                               secondsWords(Game::kCountdownSeconds), captionFont(), kBlue);
    secondsBeforeLabel_ = host::makeLabel(this, QStringLiteral("lblTijd3"), rectTw(240, 5760, 1935, 495),
                               QCoreApplication::translate("game::GameScreen", "Je hebt nog"), captionFont(), kBlue);
}

void GameScreen::setTabOrderOfCardsAndIcons() {
    // Tab goes through the cards in reading order, then the icon bar.
    QWidget* previous = nullptr;
    for (const auto& row : kCardRows) {
        for (int i : row) {
            // The first card has nothing before it, so the chain starts there.
            if (previous)
                setTabOrder(previous, cards_[i]);
            previous = cards_[i];
        }
    }
    // The chain goes on from the last card in reading order, card 5, into the icons.
    for (host::Image* icon : iconBar_->icons()) {
        setTabOrder(previous, icon);
        previous = icon;
    }
}

void GameScreen::connectControls() {
    connect(startButton_, &QPushButton::clicked, this, &GameScreen::start);
    connect(settingsPanel_, &SettingsPanel::closeClicked, this, &GameScreen::closeSettings);
    connect(iconBar_, &IconBar::settingsClicked, this, &GameScreen::openSettings);
    // A click on the start picture asks to close the help, as a click on the bare window does.
    connect(startPicture_, &host::Image::clicked, this, &GameScreen::closeHelpRequested);
    connect(iconBar_, &IconBar::infoClicked, this, &GameScreen::infoRequested);
    connect(iconBar_, &IconBar::musicToggleClicked, this, &GameScreen::musicToggleRequested);
    connect(iconBar_, &IconBar::musicChooserClicked, this, &GameScreen::musicChooserRequested);
    connect(iconBar_, &IconBar::helpClicked, this, &GameScreen::helpRequested);
    connect(iconBar_, &IconBar::quitClicked, this, &GameScreen::quitRequested);
}

void GameScreen::connectGame() {
    connect(&game_, &Game::boardDealt, this, &GameScreen::showBoard);
    connect(&game_, &Game::cardPicked, this, [this](int index) {
        // A picked card shows the face from speelkaartA.gif and is named again as picked.
        cards_[index]->setPictureFile(face(QStringLiteral("speelkaartA.gif")));
        nameCard(index);
    });
    connect(&game_, &Game::totalChanged, this, [this](int total) {
        totalLabel_->setText(QString::number(total));
        totalLabel_->setAccessibleName(QCoreApplication::translate("game::GameScreen", "je hebt nu al: %1").arg(total));
    });
    connect(&game_, &Game::exerciseCountChanged, this, [this](int count) {
        exerciseCountLabel_->setText(QString::number(count));
        exerciseCountLabel_->setAccessibleName(QCoreApplication::translate("game::GameScreen", "oefening: %1").arg(count));
    });
    connect(&game_, &Game::scoreChanged, this, [this](qint64 score) {
        scoreLabel_->setText(QString::number(score));
        scoreLabel_->setAccessibleName(QCoreApplication::translate("game::GameScreen", "je punten: %1").arg(score));
    });
    connect(&game_, &Game::secondsChanged, this, &GameScreen::showCountdown);
    connect(&game_, &Game::exerciseEnded, this, &GameScreen::tellEnding);
}

void GameScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    host::paintBackgroundGradient(painter, rect());
    // The edges of the play area, two pixels wide at scale 1: white below,
    // the menu colour on the right.
    const double scale = layout_->scale();
    const QPoint offset = layout_->offset();
    // Example: a band of 2 pixels at scale 1 grows with the scale.
    const int line = host::scaledLength(2, scale);
    // The play area is 12000 by 8400 twips; these are its right and bottom edges after scaling,
    // shifted by the layout's offset.
    const int right = offset.x() + static_cast<int>(std::lround(px(12000) * scale));
    const int bottom = offset.y() + static_cast<int>(std::lround(px(8400) * scale));
    painter.fillRect(QRect(offset.x(), bottom, right - offset.x(), line), Qt::white);
    painter.fillRect(QRect(right, offset.y(), line, bottom - offset.y()), palette().color(QPalette::Button));
    // The keys' card wears its ring in the space around it, so its corner
    // values stay in view.
    for (host::Image* card : cards_) {
        if (card->isVisible() && card->showsRing()) {
            // Example: a band of 6 gives a gap of 2, so the ring's rect reaches 8 pixels past the
            // card on each side.
            const int band = host::Image::ringWidth(card->size());
            const int gap = std::max(1, band / 3);
            host::Image::paintRing(painter, QRectF(card->geometry()).adjusted(-band - gap, -band - gap, band + gap, band + gap), band);
        }
    }
}

void GameScreen::closeEvent(QCloseEvent* event) {
    // The quit picture is the way out; the window manager's close does nothing.
    if (event->spontaneous())
        event->ignore();
}

void GameScreen::mouseReleaseEvent(QMouseEvent* event) {
    // Only a click on the window's own surface: labels pass their clicks on
    // to the window, and those are not the background.
    const QPoint at = event->position().toPoint();
    // childAt gives null only over the window's own surface.
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at))
        emit closeHelpRequested();
}

QString GameScreen::face(const QString& file) const {
    return host::programFolder() + QStringLiteral("/Beeld/") + file;
}

void GameScreen::reset() {
    marquee_->restart();
    // Reads the level now, so settings changed in the panel take effect; the game's signals set
    // the score, count and total labels back to 0.
    game_.reset(settings_.level());
    // Both are read now, so a missing one stops the game here; each is
    // decoded at the size it is shown, and let go while hidden.
    productPicture_->hide();
    startPicture_->show();
    startPicture_->setPictureFile(face(QStringLiteral("dier%1.jpg").arg(game_.backgroundNumber())));
    productPicture_->setPictureFile(face(QStringLiteral("telkiran.gif")));
    verdictFace_->hide();
    // Hidden and disabled until start deals a board.
    for (host::Image* card : cards_) {
        card->setEnabled(false);
        card->hide();
    }
    startButton_->setEnabled(true);
    startButton_->show();
    startButton_->setFocus();
    for (QLabel* label : {instructionLabel_, totalCaption_, scoreCaption_, exerciseCaption_, scoreLabel_, exerciseCountLabel_, targetLabel_, totalLabel_, secondsLabel_,
                          secondsAfterLabel_, secondsBeforeLabel_})
        label->hide();
}

void GameScreen::openSettings() {
    // When a grown-up is needed, the request goes out as a signal and the panel is not opened
    // here.
    if (settingsNeedGrownUp_) {
        emit settingsRequested();
        return;
    }
    openSettingsPanel();
}

void GameScreen::openSettingsPanel() {
    // The clock is not resumed afterwards: closeSettings resets the whole game.
    game_.pauseClock();
    settingsPanel_->show();
}

void GameScreen::closeSettings() {
    settingsPanel_->hide();
    // A fresh start screen, with the new settings read in by reset.
    reset();
}

void GameScreen::setVoiceAvailable(bool available, const QString& reason) {
    settingsPanel_->setVoiceAvailable(available, reason);
}

const QString& GameScreen::titleText() const { return marquee_->text(); }

void GameScreen::start() {
    startPicture_->hide();
    productPicture_->show();
    startButton_->setEnabled(false);
    startButton_->hide();
    // game_.start emits boardDealt before it returns, so showBoard has set up the cards by the
    // time the labels appear.
    game_.start();
    for (QLabel* label : {instructionLabel_, totalCaption_, scoreCaption_, exerciseCaption_, scoreLabel_, exerciseCountLabel_, targetLabel_, totalLabel_})
        label->show();
    // The keys start on card 0, first in reading order.
    cards_[kCardRows[0][0]]->setFocus();
}

void GameScreen::showBoard() {
    targetLabel_->setText(QString::number(game_.target()));
    targetLabel_->setAccessibleName(QCoreApplication::translate("game::GameScreen", "het getal: %1").arg(game_.target()));
    // Only the finished board is shown, so each card gets its final face once.
    for (int i = 0; i < kCards; ++i) {
        host::Image* card = cards_[i];
        // Example: suit 'H' and value 7 give Beeld/H7.gif in the program folder.
        card->setPictureFile(face(game_.suit() + QString::number(game_.value(i)) + QStringLiteral(".gif")));
        card->setEnabled(true);
        card->show();
        nameCard(i);
    }
    // The keys stay on the card where they were before the ending's box. The
    // window may not be active again yet (the window system hands activation
    // back after the box is gone): the card then gets the focus when it is.
    if (focusedCard_ >= 0)
        cards_[focusedCard_]->setFocus();
    // Cleared so that a later board does not move the focus again.
    focusedCard_ = -1;
    const bool timed = game_.timed();
    // The countdown's three labels show only in a timed game.
    secondsLabel_->setVisible(timed);
    secondsAfterLabel_->setVisible(timed);
    secondsBeforeLabel_->setVisible(timed);
}

void GameScreen::showCountdown(int secondsLeft) {
    secondsAfterLabel_->setText(secondsWords(secondsLeft));
    secondsLabel_->setText(QString::number(secondsLeft));
    //: What a screen reader says of the countdown: %1 the seconds left, %2 the words after them.
    secondsLabel_->setAccessibleName(QCoreApplication::translate("game::GameScreen", "je hebt nog %1 %2")
                                         .arg(secondsLeft)
                                         .arg(secondsWords(secondsLeft)));
}

// The screen reader hears the suit and the value in words, then whether the card has been picked;
// setChecked marks the picked state on the card.
void GameScreen::nameCard(int index) {
    host::Image* card = cards_[index];
    const bool picked = game_.picked(index);
    card->setAccessibleName(QCoreApplication::translate("game::GameScreen", "%1 %2",
                                                        "a card as a screen reader says it: %1 its suit, %2 its value in words")
                                .arg(suitWord(game_.suit()), voice::numberWords(game_.value(index))));
    card->setAccessibleDescription(picked ? QCoreApplication::translate("game::GameScreen", "omgedraaid") : QCoreApplication::translate("game::GameScreen", "nog niet gekozen"));
    card->setChecked(picked);
}

void GameScreen::keyPressEvent(QKeyEvent* event) {
    // The arrow keys move between the cards as they lie.
    int row = -1, column = -1;
    // Finds the row and column of the focused card; if no card has focus, the key goes to the base
    // class.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            if (cards_[kCardRows[r][c]]->hasFocus()) {
                row = r;
                column = c;
            }
    if (row < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // Left and right stop at the row's ends rather than wrapping.
    case Qt::Key_Left: column = std::max(0, column - 1); break;
    case Qt::Key_Right: column = std::min(4, column + 1); break;
    // Up and down keep the column, so the two rows pair card for card; for example, Down from card
    // 9 goes to card 2.
    case Qt::Key_Up: row = 0; break;
    case Qt::Key_Down: row = 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    cards_[kCardRows[row][column]]->setFocus(Qt::OtherFocusReason);
}

void GameScreen::tellEnding(Verdict verdict, bool timeUp) {
    // Remembered before the cards are disabled, which can take the focus from them, so showBoard
    // can give it back.
    focusedCard_ = -1;
    for (int i = 0; i < kCards; ++i)
        if (cards_[i]->hasFocus())
            focusedCard_ = i;
    for (host::Image* card : cards_)
        card->setEnabled(false);
    const QString target = QString::number(game_.target());
    QString text, title;
    host::MsgIcon icon = host::MsgIcon::Warning;
    // Time-up is checked first, because a time-up arrives with the Failed verdict.
    if (timeUp) {
        text = timeUpText();
        title = QCoreApplication::translate("game::GameScreen", "SORRY !");
    } else if (verdict == Verdict::Solved) {
        text = solvedText(target);
        title = QCoreApplication::translate("game::GameScreen", "PRIMA !");
        icon = host::MsgIcon::Information;
    } else {
        text = failedText(target, QString::number(game_.total()));
        title = QCoreApplication::translate("game::GameScreen", "OEPS !");
    }
    // The screen is the box's parent: gone with it, the answer never comes.
    dialogs_.messageBox(this, text, title, icon, host::MsgButtons::Ok,
                        [this, verdict](host::Answer) { endingAnswered(verdict); });
}

void GameScreen::endingAnswered(Verdict verdict) {
    verdictFace_->setPictureFile(verdict == Verdict::Solved ? QStringLiteral(":/art/face_happy.png")
                                                           : QStringLiteral(":/art/face_sad.png"));
    verdictFace_->setAccessibleName(verdict == Verdict::Solved ? QCoreApplication::translate("game::GameScreen", "een lachend gezicht: goed zo")
                                                              : QCoreApplication::translate("game::GameScreen", "een droevig gezicht: helaas"));
    verdictFace_->show();
    // endExercise deals the next board, whose showBoard re-enables the cards.
    game_.endExercise();
}

} // namespace game
