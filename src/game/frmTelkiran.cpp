/*
 * The game's main screen: it builds every picture, label, button and settings frame at fixed
 * places in twips, then mirrors the Game's signals onto them and passes the player's clicks and
 * keys back to the Game. The constructor runs buildControls, then connectGame, then reset, which
 * leaves the animal picture and "Starten" on screen. start hands over to Game::start; the Game
 * then drives the screen through boardDealt, cardPicked, the counters, the clock signals and
 * exerciseEnded. tmrTijd is started and stopped only through showClock and feeds Game::tick, while
 * tmrTitel turns titleText_ through the title bar. The settings frames pause the clock when opened
 * and go back through reset when closed.
 */
#include "game/frmTelkiran.h"

#include "game/Game.h"
#include "game/Spoken.h"
#include "host/Controls.h"
#include "host/Dialogs.h"
#include "host/Folders.h"
#include "host/Pictures.h"
#include "host/Random.h"
#include "host/Scale.h"
#include "host/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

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
const QString kTitle = QStringLiteral("  TELKIRAN");
// The cards as they lie, row by row from the top left: reading order for
// the keyboard.
constexpr std::array<std::array<int, 5>, 2> kCardRows{{{0, 3, 6, 9, 8}, {1, 4, 7, 2, 5}}};

// Turns the suit letter from game_.suit() into the word used in a card's accessible name; any
// other letter gives an empty word, so the name then starts with the space nameCard puts before
// the value.
QString suitWord(QChar suit) {
    switch (suit.toLatin1()) {
    case 'K': return QStringLiteral("klaveren");
    case 'S': return QStringLiteral("schoppen");
    case 'H': return QStringLiteral("harten");
    case 'R': return QStringLiteral("ruiten");
    default: return QString();
    }
}
} // namespace

// The order matters: the controls exist before the layout takes the screen's content, and
// connectGame comes before reset so that the values reset makes the Game announce reach the
// labels.
frmTelkiran::frmTelkiran(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("frmTelkiran"));
    // No control box: the quit picture is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(kTitle);
    setWindowIcon(QIcon(QStringLiteral(":/art/window_icon.png")));
    host::setBackground(this, rgb(0xE0E0E0));
    // Painted whole by paintEvent: no grey flash under a resize.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hand_ = QPixmap(QStringLiteral(":/art/hand.png"));
    buildControls();
    // The play area at scale 1 is the normal size, so the screen looks as
    // designed also where nothing maximises it.
    layout_ = new host::ScaledLayout(this, host::mainScreenContent());
    host::setMainLayout(layout_);
    // Scale 1 gives the window its designed size.
    resize(layout_->windowSizeAt(1.0));
    connectGame();
    // Needed because chkTijd was checked before its toggled signal was connected, so the Game
    // never heard that first state.
    game_.setTimed(chkTijd->isChecked());
    reset();
}

frmTelkiran::~frmTelkiran() = default;

void frmTelkiran::buildControls() {
    const QFont caption = host::font(QStringLiteral("Arial"), 15.75, true);
    const QFont number = host::font(QStringLiteral("Arial"), 27.75, true);
    const QColor navy = rgb(0x000080), red = rgb(0xC00000), blue = rgb(0x0000C0);

    // Created from the lowest in the stack to the highest.
    img01 = host::makeImage(this, QStringLiteral("img01"), rectTw(0, 0, 12015, 8385));
    // A styled, light-yellow box that lies under the icon bar, placed along its row of icons.
    shp1 = new QWidget(this);
    shp1->setObjectName(QStringLiteral("shp1"));
    shp1->setGeometry(rectTw(240, 7440, 4455, 855));
    host::setDesignPlace(shp1, shp1->geometry());
    host::setDesignStyleSheet(shp1, QStringLiteral("QWidget#shp1{background-color:#FFFFC0;border:[[1]]px solid black;}"));
    shp1->setAttribute(Qt::WA_StyledBackground);
    lblScore = host::makeLabel(this, QStringLiteral("lblScore"), rectTw(3840, 6120, 615, 615), QStringLiteral("0"),
                               number, red);
    lbl03 = host::makeLabel(this, QStringLiteral("lbl03"), rectTw(1920, 6360, 1695, 375),
                            QStringLiteral("je punten :"), caption, blue, Qt::AlignRight | Qt::AlignTop);
    imgControle = host::makeImage(this, QStringLiteral("imgControle"), rectTw(1080, 6480, 615, 615));

    // Points at the member to fill, so one loop creates all six icons, 720 twips apart along the
    // same row.
    struct Icon {
        host::Image** field;
        const char* name;
        int left;
        const char* art;
        const char* tip;
    };
    const Icon icons[] = {
        {&imgInfo, "imgInfo", 360, "icon_info", "Over KOLMAR"},
        {&imgMuziek, "imgMuziek", 1080, "icon_speaker", "MUZIEK : aan / uit"},
        {&imgMuziek2, "imgMuziek2", 1800, "icon_notes", "ACHTERGRONDMUZIEK : maak je keuze"},
        {&imgHelp, "imgHelp", 2520, "icon_help", "HELP : Uitleg"},
        {&imgInstellen, "imgInstellen", 3240, "icon_settings", "INSTELLINGEN"},
        {&imgSluiten, "imgSluiten", 3960, "icon_exit", "AFSLUITEN"},
    };
    for (const Icon& icon : icons) {
        auto* image = host::makeImage(this, QString::fromLatin1(icon.name), rectTw(icon.left, 7560, 630, 630));
        image->setPictureFile(QStringLiteral(":/art/%1.png").arg(QLatin1String(icon.art)));
        image->setToolTip(QString::fromUtf8(icon.tip));
        *icon.field = image;
    }

    lbl04 = host::makeLabel(this, QStringLiteral("lbl04"), rectTw(1920, 6960, 1695, 375),
                            QStringLiteral("oefening :"), caption, blue, Qt::AlignRight | Qt::AlignTop);
    lblAantalOef = host::makeLabel(this, QStringLiteral("lblAantalOef"), rectTw(3840, 6720, 615, 615),
                                   QStringLiteral("0"), number, red);
    lbl02 = host::makeLabel(this, QStringLiteral("lbl02"), rectTw(240, 4560, 2235, 360),
                            QStringLiteral("Je hebt nu al : "), caption, navy);
    host::autoSize(lbl02);
    lbl01 = host::makeLabel(this, QStringLiteral("lbl01"), rectTw(240, 240, 5505, 360),
                            QStringLiteral("Klik op de kaarten en maak het getal"), caption, navy);
    host::autoSize(lbl01);
    lblAntwoord = host::makeLabel(this, QStringLiteral("lblAntwoord"), rectTw(2520, 4320, 615, 615),
                                  QStringLiteral("0"), number, red);
    lblOpdracht = host::makeLabel(this, QStringLiteral("lblOpdracht"), rectTw(6000, 0, 615, 615),
                                  QStringLiteral("0"), number, red);
    // Each card's click captures its own index, so index i means the same card in imgKaart,
    // kCardPlaces, kCardRows and Game::pick.
    for (int i = 9; i >= 0; --i) {
        auto* card = host::makeImage(this, QStringLiteral("imgKaart(%1)").arg(i),
                                     rectTw(kCardPlaces[i][0], kCardPlaces[i][1], 1095, 1455));
        connect(card, &host::Image::clicked, &game_, [this, i] { game_.pick(i); });
        imgKaart[i] = card;
    }
    lblTijd = host::makeLabel(this, QStringLiteral("lblTijd"), rectTw(2160, 5640, 495, 495), QStringLiteral("10"),
                              host::font(QStringLiteral("Arial"), 21.75, true), rgb(0xFF0000), Qt::AlignHCenter | Qt::AlignTop);
    lblTijd2 = host::makeLabel(this, QStringLiteral("lblTijd2"), rectTw(2760, 5760, 2415, 495),
                               QStringLiteral("seconden over"), caption, blue);
    lblTijd3 = host::makeLabel(this, QStringLiteral("lblTijd3"), rectTw(240, 5760, 1935, 495),
                               QStringLiteral("Je hebt nog"), caption, blue);
    img02 = host::makeImage(this, QStringLiteral("img02"), rectTw(6720, 240, 5295, 8385));
    // The two large pictures take turns: only the one on screen is kept.
    img01->setReleaseWhenHidden(true);
    img02->setReleaseWhenHidden(true);

    // All captions and counters wait for start to show them; the three time labels are shown only
    // by showBoard, and only when the game is timed.
    for (QLabel* label : {lbl01, lbl02, lbl03, lbl04, lblOpdracht, lblAntwoord, lblScore, lblAantalOef, lblTijd,
                          lblTijd2, lblTijd3})
        label->hide();
    imgControle->hide();

    // Buttons and frames lie above every picture and label.
    cmdStarten = host::makeButton(this, QStringLiteral("cmdStarten"), rectTw(7320, 7320, 1695, 855),
                                  QStringLiteral("Starten"), host::font(QStringLiteral("Arial"), 21.75), rgb(0xFFFF00));

    const QFont frameFont = host::font(QStringLiteral("Arial"), 14.25);
    const QFont choice = host::font(QStringLiteral("Arial"), 15.75, true);
    fraInstellen = host::makeFrame(this, QStringLiteral("fraInstellen"), rectTw(1680, 4440, 3015, 855),
                                   QStringLiteral("tegen de tijd "), frameFont, rgb(0xFFFFC0), rgb(0x0000C0));
    chkTijd = host::makeCheck(fraInstellen, QStringLiteral("chkTijd"), rectTw(120, 480, 2415, 255),
                              QStringLiteral("10 seconden"), choice, rgb(0xFF0000), rgb(0xFFFFC0));
    // Set before the toggled connection further down, so setTimed hears this first state only from
    // the constructor.
    chkTijd->setChecked(true);
    fraInstellen->hide();

    // Reading aloud, in the panel's look beside "tegen de tijd"; below
    // "welk getal ?" as that one is.
    fraVoorlezen = host::makeFrame(this, QStringLiteral("fraVoorlezen"), rectTw(4815, 4440, 2535, 855),
                                   QStringLiteral("de stem "), frameFont, rgb(0xFFFFC0), rgb(0x0000C0));
    chkVoorlezen = host::makeCheck(fraVoorlezen, QStringLiteral("chkVoorlezen"), rectTw(120, 480, 2295, 255),
                                   QStringLiteral("voorlezen"), choice, rgb(0xFF0000), rgb(0xFFFFC0));
    // Greyed out where there is no voice, so a grown-up sees it cannot be switched on.
    chkVoorlezen->setStyleSheet(chkVoorlezen->styleSheet() +
                                QStringLiteral("QCheckBox#chkVoorlezen:disabled{color:#909090;}"));
    // Stays disabled until setReadAloudChoice reports a voice.
    chkVoorlezen->setEnabled(false);
    fraVoorlezen->hide();

    fraInstellen2 = host::makeFrame(this, QStringLiteral("fraInstellen2"), rectTw(3000, 5160, 3015, 2055),
                                    QStringLiteral("welk getal ? "), frameFont, rgb(0xFFFFC0), rgb(0x0000C0));
    opt1 = host::makeOption(fraInstellen2, QStringLiteral("opt1"), rectTw(120, 480, 2655, 390),
                            QStringLiteral("tussen 1 en 10"), choice, rgb(0xFF0000), rgb(0xFFFFC0));
    opt2 = host::makeOption(fraInstellen2, QStringLiteral("opt2"), rectTw(120, 960, 2775, 390),
                            QStringLiteral("tussen 10 en 20"), choice, rgb(0xFF0000), rgb(0xFFFFC0));
    // reset reads only opt2, so with this default the first game is played at level 1.
    opt1->setChecked(true);
    cmdInstellen = host::makeButton(fraInstellen2, QStringLiteral("cmdInstellen"), rectTw(960, 1440, 1095, 495),
                                    QStringLiteral("Sluiten"), host::font(QStringLiteral("Arial"), 15.75),
                                    rgb(0x00FF00));
    fraInstellen2->hide();

    // Cards show the hand pointer and draw their press ring around themselves; that ring is the
    // one paintEvent draws in the space round the card.
    for (host::Image* card : imgKaart) {
        card->setPointer(hand_);
        card->setPressable(true, host::Image::Ring::Around);
    }
    for (host::Image* icon : {imgInfo, imgMuziek, imgMuziek2, imgHelp, imgInstellen, imgSluiten}) {
        icon->setPressable(true);
        icon->setAccessibleName(icon->toolTip());
    }
    // Tab goes through the cards in reading order, then the icon bar.
    QWidget* previous = nullptr;
    for (const auto& row : kCardRows) {
        for (int i : row) {
            if (previous)
                setTabOrder(previous, imgKaart[i]);
            previous = imgKaart[i];
        }
    }
    // The icons follow the last card of the bottom row (card 5) in the Tab order.
    for (host::Image* icon : {imgInfo, imgMuziek, imgMuziek2, imgHelp, imgInstellen, imgSluiten}) {
        setTabOrder(previous, icon);
        previous = icon;
    }
    // Enter starts as Space does.
    cmdStarten->setAutoDefault(true);
    img01->setAccessibleName(QStringLiteral("een dier in de wei"));
    img02->setAccessibleName(QStringLiteral("Telkiran"));

    // Every 600 ms titleTick moves the title text one character along.
    tmrTitel = new QTimer(this);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel->setInterval(600);
    connect(tmrTitel, &QTimer::timeout, this, &frmTelkiran::titleTick);
    tmrTitel->start();
    // Not started here: showClock starts and stops it as the Game reports, and each timeout is one
    // Game::tick.
    tmrTijd = new QTimer(this);
    tmrTijd->setObjectName(QStringLiteral("tmrTijd"));
    tmrTijd->setInterval(1000);
    connect(tmrTijd, &QTimer::timeout, &game_, &Game::tick);

    connect(cmdStarten, &QPushButton::clicked, this, &frmTelkiran::start);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmTelkiran::closeSettings);
    // The Game hears every change of the box, including one made by the program; showBoard then
    // reads timed() to show or hide the countdown.
    connect(chkTijd, &QCheckBox::toggled, &game_, &Game::setTimed);
    // Only the player's click: the program setting the box is not a choice.
    connect(chkVoorlezen, &QCheckBox::clicked, this, &frmTelkiran::readAloudToggled);
    connect(imgInstellen, &host::Image::clicked, this, &frmTelkiran::openSettings);
    connect(img01, &host::Image::clicked, this, &frmTelkiran::closeHelpRequested);
    connect(imgInfo, &host::Image::clicked, this, &frmTelkiran::infoRequested);
    connect(imgMuziek, &host::Image::clicked, this, &frmTelkiran::musicToggleRequested);
    connect(imgMuziek2, &host::Image::clicked, this, &frmTelkiran::musicChooserRequested);
    connect(imgHelp, &host::Image::clicked, this, &frmTelkiran::helpRequested);
    connect(imgSluiten, &host::Image::clicked, this, &frmTelkiran::quitRequested);
}

void frmTelkiran::connectGame() {
    connect(&game_, &Game::boardDealt, this, &frmTelkiran::showBoard);
    // A picked card turns to the face-down picture from the program folder, and nameCard marks it
    // checked and "omgedraaid".
    connect(&game_, &Game::cardPicked, this, [this](int index) {
        imgKaart[index]->setPictureFile(face(QStringLiteral("speelkaartA.gif")));
        nameCard(index);
    });
    connect(&game_, &Game::totalChanged, this, [this](int total) {
        lblAntwoord->setText(QString::number(total));
        lblAntwoord->setAccessibleName(QStringLiteral("je hebt nu al: %1").arg(total));
    });
    connect(&game_, &Game::exerciseCountChanged, this, [this](int count) {
        lblAantalOef->setText(QString::number(count));
        lblAantalOef->setAccessibleName(QStringLiteral("oefening: %1").arg(count));
    });
    connect(&game_, &Game::scoreChanged, this, [this](qint64 score) {
        lblScore->setText(QString::number(score));
        lblScore->setAccessibleName(QStringLiteral("je punten: %1").arg(score));
    });
    connect(&game_, &Game::secondsChanged, this, &frmTelkiran::showCountdown);
    connect(&game_, &Game::clockRunningChanged, this, &frmTelkiran::showClock);
    connect(&game_, &Game::exerciseEnded, this, &frmTelkiran::tellEnding);
}

// Paints the whole window, since it is marked opaque: the gradient first, then the two edge strips
// and the focus ring on top.
void frmTelkiran::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    host::paintBackgroundGradient(painter, rect());
    // The edges of the play area, two pixels wide at scale 1: white below,
    // the menu colour on the right.
    const double scale = layout_->scale();
    const QPoint offset = layout_->offset();
    const int line = host::scaledLength(2, scale);
    // The play area is 12000 by 8400 twips, converted to pixels, then scaled and shifted by the
    // layout, so the strips sit just outside its right and bottom edges.
    const int right = offset.x() + static_cast<int>(std::lround(px(12000) * scale));
    const int bottom = offset.y() + static_cast<int>(std::lround(px(8400) * scale));
    painter.fillRect(QRect(offset.x(), bottom, right - offset.x(), line), Qt::white);
    painter.fillRect(QRect(right, offset.y(), line, bottom - offset.y()), palette().color(QPalette::Button));
    // The keys' card wears its ring in the space around it, so its corner
    // values stay in view.
    for (host::Image* card : imgKaart) {
        if (card->hasFocus() && card->isVisible() && host::Image::keyboardInUse()) {
            // The ring is drawn outside the card by its band plus a gap of a third of the band, at
            // least 1: a band of 6 gives a gap of 2, so the rectangle grows by 8 pixels on every
            // side.
            const int band = host::Image::ringWidth(card->size());
            const int gap = std::max(1, band / 3);
            host::Image::paintRing(painter, QRectF(card->geometry()).adjusted(-band - gap, -band - gap, band + gap, band + gap), band);
        }
    }
}

// Only a close from the window system is ignored; a close the program asks for itself is not
// spontaneous and goes through.
void frmTelkiran::closeEvent(QCloseEvent* event) {
    // The quit picture is the way out; the window manager's close does nothing.
    if (event->spontaneous())
        event->ignore();
}

void frmTelkiran::mouseReleaseEvent(QMouseEvent* event) {
    // Only a click on the window's own surface: labels pass their clicks on
    // to the window, and those are not the background.
    const QPoint at = event->position().toPoint();
    // childAt is null only over the bare window, so a click on any picture, button or label is
    // left out.
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at))
        emit closeHelpRequested();
}

// The card faces and animal pictures are read from the Beeld folder beside the program, while the
// icons and faces come from the built-in ":/art" resources.
QString frmTelkiran::face(const QString& file) const {
    return host::programFolder() + QStringLiteral("/Beeld/") + file;
}

void frmTelkiran::reset() {
    // Built from the title itself, so the marquee does not grow at every reset.
    titleText_ = QString(30, QLatin1Char(' ')) + kTitle;
    // Level 2 when "tussen 10 en 20" is chosen, otherwise level 1.
    game_.reset(opt2->isChecked() ? 2 : 1);
    // Both are read now, so a missing one stops the game here; each is
    // decoded at the size it is shown, and let go while hidden.
    img02->hide();
    img01->show();
    // The Game's background number picks which dier picture is shown, for example 3 gives
    // "dier3.jpg".
    img01->setPictureFile(face(QStringLiteral("dier%1.jpg").arg(game_.backgroundNumber())));
    img02->setPictureFile(face(QStringLiteral("telkiran.gif")));
    imgControle->hide();
    for (host::Image* card : imgKaart) {
        card->setEnabled(false);
        card->hide();
    }
    cmdStarten->setEnabled(true);
    cmdStarten->show();
    // With the focus on "Starten", Space or Enter starts the game.
    cmdStarten->setFocus();
    for (QLabel* label : {lbl01, lbl02, lbl03, lbl04, lblScore, lblAantalOef, lblOpdracht, lblAntwoord, lblTijd,
                          lblTijd2, lblTijd3})
        label->hide();
}

void frmTelkiran::openSettings() {
    // The clock stops while the settings are open, so the player loses no seconds there.
    game_.pauseClock();
    fraInstellen->show();
    fraVoorlezen->show();
    fraInstellen2->show();
}

// Closing always goes through reset, so any exercise in progress is left and the game starts over
// at the level now chosen, back on the start screen.
void frmTelkiran::closeSettings() {
    fraInstellen->hide();
    fraVoorlezen->hide();
    fraInstellen2->hide();
    reset();
}

// Enables the box only when a voice exists; the tooltip with the reason is cleared when one does,
// and the box's checked state is set either way.
void frmTelkiran::setReadAloudChoice(bool available, bool on, const QString& reason) {
    chkVoorlezen->setEnabled(available);
    chkVoorlezen->setChecked(on);
    chkVoorlezen->setToolTip(available ? QString() : reason);
    // The frame tells it too, to a pointer beside the box.
    fraVoorlezen->setToolTip(chkVoorlezen->toolTip());
}

// Each tick moves the first character to the end: 30 blanks plus the 10 characters of kTitle make
// 40, so the title runs through the bar once every 40 ticks, 24 seconds.
void frmTelkiran::titleTick() {
    if (!titleText_.isEmpty())
        titleText_ = titleText_.mid(1) + titleText_.left(1);
    setWindowTitle(titleText_);
}

// The swap of the two large pictures frees the animal picture, since both release theirs when
// hidden.
void frmTelkiran::start() {
    img01->hide();
    img02->show();
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    game_.start();
    for (QLabel* label : {lbl01, lbl02, lbl03, lbl04, lblScore, lblAantalOef, lblOpdracht, lblAntwoord})
        label->show();
    // The keys start on the top-left card of the board, card 0.
    imgKaart[kCardRows[0][0]]->setFocus();
}

// Called once per dealt board, after the Game has chosen the target and all ten values.
void frmTelkiran::showBoard() {
    lblOpdracht->setText(QString::number(game_.target()));
    lblOpdracht->setAccessibleName(QStringLiteral("het getal: %1").arg(game_.target()));
    // Only the finished board is shown, so each card gets its final face once.
    for (int i = 0; i < kCards; ++i) {
        host::Image* card = imgKaart[i];
        // The file name is the suit followed by the card's value, for example suit "H" and value 7
        // give "H7.gif" in the Beeld folder.
        card->setPictureFile(face(game_.suit() + QString::number(game_.value(i)) + QStringLiteral(".gif")));
        card->setEnabled(true);
        card->show();
        nameCard(i);
    }
    // The keys stay on the card where they were before the ending's box. The
    // window may not be active again yet (the window system hands activation
    // back after the box is gone): the card then gets the focus when it is.
    if (focusedCard_ >= 0)
        imgKaart[focusedCard_]->setFocus();
    focusedCard_ = -1;
    const bool timed = game_.timed();
    lblTijd->setVisible(timed);
    lblTijd2->setVisible(timed);
    lblTijd3->setVisible(timed);
}

// The words after the number are the ones secondsWords gives for that count, and the accessible
// name repeats both.
void frmTelkiran::showCountdown(int secondsLeft) {
    lblTijd2->setText(secondsWords(secondsLeft));
    lblTijd->setText(QString::number(secondsLeft));
    lblTijd->setAccessibleName(QStringLiteral("je hebt nog %1 %2").arg(secondsLeft).arg(secondsWords(secondsLeft)));
}

// Gives a screen reader the card's suit and value and whether it is already turned, and keeps the
// checked state in step with Game::picked.
void frmTelkiran::nameCard(int index) {
    host::Image* card = imgKaart[index];
    const bool picked = game_.picked(index);
    card->setAccessibleName(suitWord(game_.suit()) + QLatin1Char(' ') + numberWords(game_.value(index)));
    card->setAccessibleDescription(picked ? QStringLiteral("omgedraaid") : QStringLiteral("nog niet gekozen"));
    card->setChecked(picked);
}

void frmTelkiran::keyPressEvent(QKeyEvent* event) {
    // The arrow keys move between the cards as they lie.
    int row = -1, column = -1;
    // Finds the focused card's row and column in kCardRows; when no card has the focus, the key
    // goes to QWidget as usual.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            if (imgKaart[kCardRows[r][c]]->hasFocus()) {
                row = r;
                column = c;
            }
    if (row < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // Left and Right stop at the row's ends, and Up and Down keep the column: from card 9 (top
    // row, column 3) Down goes to card 2.
    case Qt::Key_Left: column = std::max(0, column - 1); break;
    case Qt::Key_Right: column = std::min(4, column + 1); break;
    case Qt::Key_Up: row = 0; break;
    case Qt::Key_Down: row = 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    imgKaart[kCardRows[row][column]]->setFocus(Qt::OtherFocusReason);
}

// The Game decides when the clock runs; this only follows it with tmrTijd.
void frmTelkiran::showClock(bool running) {
    if (running)
        tmrTijd->start();
    else
        tmrTijd->stop();
}

// Remembers which card had the keys, because the message box takes the focus; showBoard gives it
// back on the next board.
void frmTelkiran::tellEnding(Outcome outcome, bool timeUp) {
    focusedCard_ = -1;
    for (int i = 0; i < kCards; ++i)
        if (imgKaart[i]->hasFocus())
            focusedCard_ = i;
    // The cards are disabled so no further picks reach the Game until the next board enables them.
    for (host::Image* card : imgKaart)
        card->setEnabled(false);
    const QString target = QString::number(game_.target());
    // When the time is up, that message wins over the outcome, but the face picture below still
    // follows the outcome.
    if (timeUp) {
        host::messageBox(this, kTimeUpText, QStringLiteral("SORRY !"), host::MsgIcon::Warning);
    } else if (outcome == Outcome::Solved) {
        host::messageBox(this, solvedText(target), QStringLiteral("PRIMA !"), host::MsgIcon::Information);
    } else {
        host::messageBox(this, failedText(target, QString::number(game_.total())), QStringLiteral("OEPS !"),
                         host::MsgIcon::Warning);
    }
    imgControle->setPictureFile(outcome == Outcome::Solved ? QStringLiteral(":/art/face_happy.png")
                                                           : QStringLiteral(":/art/face_sad.png"));
    imgControle->setAccessibleName(outcome == Outcome::Solved ? QStringLiteral("een lachend gezicht: goed zo")
                                                              : QStringLiteral("een droevig gezicht: helaas"));
    imgControle->show();
    // endExercise comes only after the message box call and the face picture.
    game_.endExercise();
}

} // namespace game
