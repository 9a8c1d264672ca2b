/*
 * Builds the info window: the logo, the e-mail and website labels with texts from Settings, the
 * agreement in a read-only box, and a button to accept it. The two link labels get a hand cursor
 * and this window as their event filter. A left-button release inside either label opens its link
 * through openLink. Accepting shows the main screen again and closes the window, which deletes
 * itself on close; every other close is refused. openInfoScreen swaps the main screen for a new
 * info window.
 */
#include "app/frmGebruik.h"

#include "app/Links.h"
#include "host/Controls.h"
#include "host/Scale.h"
#include "host/Twips.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>

namespace app {

namespace {
// A missing resource gives a null pixmap, which callers test with isNull.
QPixmap builtIn(const QString& path) { return QFile::exists(path) ? QPixmap(path) : QPixmap(); }

QString agreementText() {
    QFile file(QStringLiteral(":/text/gebruiksovereenkomst.txt"));
    // When the resource cannot be opened, a short built-in notice is shown instead, so the box is
    // never empty.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("GEBRUIKSOVEREENKOMST\n\nDeze software is gratis. De volledige tekst van de "
                              "overeenkomst ontbreekt in deze versie.");
    return QString::fromUtf8(file.readAll());
}
// The agreement button's caption is longer than the button is wide: it
// wraps onto two lines, the access key still underlined.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the frame with the caption cleared; the caption is then drawn here with word
    // wrap and the access-key underline, and moves one pixel right and down while the button is
    // down.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        const int shift = isDown() ? 1 : 0;
        painter.drawText(rect().adjusted(4 + shift, 2 + shift, -4 + shift, -2 + shift),
                         Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    }
};

// The settings decide how long the address texts are: the link labels grow
// to show them whole, never narrower than designed.
void fitToText(QLabel* label) {
    // Example: a label 150 pixels wide whose text hints 160 becomes 168 wide, while one whose text
    // hints 100 keeps its 150.
    const QSize hint = label->sizeHint();
    // A few pixels to spare: at another scale the font's rounded size can
    // make the text a little wider than the label's scaled width.
    label->resize(std::max(label->width(), hint.width() + 8), std::max(label->height(), hint.height()));
    host::setDesignPlace(label, label->geometry());
}

} // namespace

// mainScreen_ is a QPointer, so it turns null if the main screen is deleted; the check in
// cmdSluit_Click relies on that.
frmGebruik::frmGebruik(QWidget* mainScreen, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainScreen_(mainScreen), settings_(settings) {
    using host::font;
    using host::rectTw;
    using host::rgb;
    setObjectName(QStringLiteral("frmGebruik"));
    // After the accepted close the window deletes itself, so the pointer openInfoScreen returned
    // is no longer valid.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(kInfoCaption));
    const QPixmap icon = builtIn(QStringLiteral(":/art/window_icon.png"));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    host::setBackground(this, rgb(0xE0E0E0));
    move(host::pointTw(60, 360));

    host::Image* logo = host::makeImage(this, QStringLiteral("imgKolmar"), rectTw(360, 240, 3240, 2220));
    if (QFile::exists(QStringLiteral(":/art/logo.png")))
        logo->setPictureFile(QStringLiteral(":/art/logo.png"));

    const QFont link = font(QStringLiteral("Arial"), 12, true);
    const QColor blue = rgb(0x0000FF);
    host::makeLabel(this, QStringLiteral("lblEmail"), rectTw(3840, 240, 1095, 375), QStringLiteral("E-mail : "), link,
                    blue);
    lblMail = host::makeLabel(this, QStringLiteral("lblMail"), rectTw(5760, 240, 3255, 375), settings_.email(), link,
                              blue);
    host::makeLabel(this, QStringLiteral("lblWebsite"), rectTw(3840, 1680, 1455, 375), QStringLiteral("Website : "),
                    link, blue);
    lblURL = host::makeLabel(this, QStringLiteral("lblURL"), rectTw(5760, 1680, 2655, 375), settings_.websiteShown(),
                             link, blue);
    // Fitted only now, once both labels hold their texts from the settings.
    fitToText(lblMail);
    fitToText(lblURL);
    host::makeLabel(this, QStringLiteral("lblGebruik"), rectTw(360, 2760, 4455, 495),
                    QStringLiteral("GEBRUIKSOVEREENKOMST"), font(QStringLiteral("Arial"), 14.25, true, true),
                    rgb(0xFF0000));

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(rectTw(360, 3360, 11535, 3735));
    Text2->setPlainText(agreementText());
    Text2->setReadOnly(true);
    // Read-only but selectable, so the agreement can still be copied.
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setFont(font(QStringLiteral("Arial"), 9.75));
    host::setDesignPlace(Text2, Text2->geometry());
    QPalette pal = Text2->palette();
    pal.setColor(QPalette::Base, rgb(0xFFFFC0));
    pal.setColor(QPalette::Text, rgb(0x000000));
    Text2->setPalette(pal);

    // The ampersand makes A the access key, which WrappingButton still underlines.
    cmdSluit = new WrappingButton(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    cmdSluit->setObjectName(QStringLiteral("cmdSluit"));
    cmdSluit->setGeometry(rectTw(4680, 7440, 3375, 615));
    cmdSluit->setFont(font(QStringLiteral("Arial"), 9.75, true));
    host::setDesignPlace(cmdSluit, cmdSluit->geometry());
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);

    // The pointer picture the link labels borrow; never shown itself.
    host::Image* hand = host::makeImage(this, QStringLiteral("curHand"), rectTw(2400, 8640, 465, 480));
    // A missing hand picture leaves a null pixmap; Form_Load then falls back to the system's
    // pointing hand.
    hand->setPicture(builtIn(QStringLiteral(":/art/hand.png")));
    hand->hide();

    // The logo, the links, the agreement and its button with their margins,
    // fitted into the window; at scale 1 that is the normal size.
    auto* layout = new host::ScaledLayout(this, rectTw(0, 0, 12255, 8415));
    resize(layout->windowSizeAt(1.0));

    // Runs last, because it reads curHand and the two link labels made above.
    Form_Load();
}

void frmGebruik::Form_Load() {
    // curHand always exists here, since Form_Load is only called from the constructor after the
    // image is made.
    const QPixmap hand = findChild<host::Image*>(QStringLiteral("curHand"))->picture();
    const QCursor pointer = hand.isNull() ? QCursor(Qt::PointingHandCursor) : host::handCursor(hand);
    for (QLabel* label : {lblMail, lblURL}) {
        label->setCursor(pointer);
        label->installEventFilter(this);
    }
}

bool frmGebruik::eventFilter(QObject* watched, QEvent* event) {
    // Acting on the release, and only inside the label, lets a press that is dragged off the label
    // cancel the click.
    if ((watched == lblMail || watched == lblURL) && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == lblMail)
                lblMail_Click();
            else
                lblURL_Click();
            // The release is consumed, so the label does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmGebruik::lblMail_Click() { openLink(settings_.mailLink()); }

void frmGebruik::lblURL_Click() { openLink(settings_.websiteLink()); }

// The main screen is shown before this window closes, so one of the two stays on screen; closing_
// must be set before close() or closeEvent refuses the close.
void frmGebruik::cmdSluit_Click() {
    if (mainScreen_)
        mainScreen_->show();
    closing_ = true;
    close();
}

void frmGebruik::closeEvent(QCloseEvent* event) {
    // No close box: the agreement button is the one way back.
    if (!closing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The window has no parent and takes Settings::load() as its settings; it is shown before the main
// screen is hidden.
frmGebruik* openInfoScreen(QWidget* mainScreen) {
    auto* info = new frmGebruik(mainScreen);
    info->showMaximized();
    if (mainScreen)
        mainScreen->hide();
    return info;
}

} // namespace app
