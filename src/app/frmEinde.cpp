/*
 * Builds the farewell window: a picture, a thank-you line with the player's name, the farewell
 * text, and a single-shot timer whose timeout goes to timeUp. The constructor places every control
 * first and calls Form_Load last. Form_Load fills in the name, loads the picture and starts the
 * timer, so the 3.5 seconds count from loading. A close from outside is always refused.
 */
#include "app/frmEinde.h"

#include "host/Controls.h"
#include "host/Folders.h"
#include "host/Pictures.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "scores/TopTen.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace app {

// CustomizeWindowHint keeps only the hints listed here, so the window gets a title bar with no
// system buttons.
frmEinde::frmEinde(const QString& playerName, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    using host::font;
    using host::rectTw;
    using host::rgb;
    setObjectName(QStringLiteral("frmEinde"));
    setWindowTitle(QStringLiteral("  TELKIRAN"));
    host::setBackground(this, rgb(0xE0E0E0));
    // paintEvent fills the whole rect with the gradient, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (QFile::exists(QStringLiteral(":/art/window_icon.png")))
        setWindowIcon(QIcon(QStringLiteral(":/art/window_icon.png")));

    imgEinde = host::makeImage(this, QStringLiteral("imgEinde"), rectTw(2760, 0, 6255, 5835));

    const QFont big = font(QStringLiteral("Arial"), 20.25, true);
    host::makeLabel(this, QStringLiteral("Label2"), rectTw(3960, 5760, 1815, 495), QStringLiteral("Bedankt,"), big,
                    rgb(0x0000C0));
    lblNaam = host::makeLabel(this, QStringLiteral("lblNaam"), rectTw(5880, 5760, 1590, 480),
                              QStringLiteral("vriendje"), big, rgb(0xC00000), Qt::AlignHCenter | Qt::AlignTop);
    host::autoSize(lblNaam);
    QLabel* text = host::makeLabel(this, QStringLiteral("Label1"), rectTw(3960, 6360, 4815, 1455),
                                   QString::fromLatin1(kFarewellText), font(QStringLiteral("Arial"), 15.75, true),
                                   rgb(0x0000C0));
    text->setWordWrap(true);

    // The picture and the words with their margins, fitted into the window
    // and centred; at scale 1 that is the normal size.
    auto* layout = new host::ScaledLayout(this, rectTw(2520, 0, 6735, 8055));
    resize(layout->windowSizeAt(1.0));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Fires once, 3500 ms after Form_Load starts it; the precise timer type keeps the wait close
    // to that.
    Timer1->setInterval(3500);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::timeUp);

    // Must come after Timer1 and lblNaam exist, since it writes the one and starts the other.
    Form_Load(playerName);
}

void frmEinde::Form_Load(const QString& name) {
    // An empty name falls back to the scores' default player name.
    lblNaam->setText(name.isEmpty() ? QString::fromLatin1(scores::kDefaultPlayerName) : name);
    // Sized again because the new text changes the label's width.
    host::autoSize(lblNaam);
    imgEinde->setPictureFile(host::programFolder() + QStringLiteral("/Beeld/telkiran.gif"));
    Timer1->start();
}

void frmEinde::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    host::paintBackgroundGradient(painter, rect());
}

void frmEinde::closeEvent(QCloseEvent* event) {
    // No close box: the screen leaves only with the program.
    event->ignore();
}

} // namespace app
