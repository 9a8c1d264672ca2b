#include "app/InfoScreen.h"

#include "app/Links.h"
#include "app/ShowScreen.h"
#include "host/Controls.h"
#include "host/Pictures.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "language/Translation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>

namespace app {

QString infoCaption() {
    return QCoreApplication::translate("app::InfoScreen", "   KOLMAR - Uw partner in educatieve software");
}

namespace {

// In the game's language where there is a translation of it (which says that
// the Dutch text is the binding one), else the Dutch.
QString agreementText() {
    QFile translated(QStringLiteral(":/text/gebruiksovereenkomst_%1.txt").arg(language::current()));
    if (translated.open(QIODevice::ReadOnly))
        return QString::fromUtf8(translated.readAll());
    QFile file(QStringLiteral(":/text/gebruiksovereenkomst.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("app::InfoScreen",
                                           "GEBRUIKSOVEREENKOMST\n\nDeze software is gratis. De volledige tekst van de "
                                           "overeenkomst ontbreekt in deze versie.");
    return QString::fromUtf8(file.readAll());
}
// The agreement button's caption is longer than the button is wide: it
// wraps onto two lines, the access key still underlined.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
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

// The contact data decide how long the address texts are: the link labels grow
// to show them whole, never narrower than designed.
void fitToText(QLabel* label) {
    const QSize hint = label->sizeHint();
    // A few pixels to spare: at another scale the font's rounded size can
    // make the text a little wider than the label's scaled width.
    label->resize(std::max(label->width(), hint.width() + 8), std::max(label->height(), hint.height()));
    host::setDesignPlace(label, label->geometry());
}

} // namespace

InfoScreen::InfoScreen(QWidget* mainScreen, const ContactInfo& contact, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainScreen_(mainScreen), contact_(contact) {
    setObjectName(QStringLiteral("InfoScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(infoCaption());
    host::setBackground(this, host::rgb(0xE0E0E0));
    move(host::pointTw(60, 360));

    host::Image* logo = host::makeImage(this, QStringLiteral("imgKolmar"), host::rectTw(360, 240, 3240, 2220));
    if (QFile::exists(QStringLiteral(":/art/logo.png")))
        logo->setPictureFile(QStringLiteral(":/art/logo.png"));
    buildLinks();
    buildAgreement();

    // The logo, the links, the agreement and its button with their margins,
    // fitted into the window; at scale 1 that is the normal size.
    auto* layout = new host::ScaledLayout(this, host::rectTw(0, 0, 12255, 8415));
    resize(layout->windowSizeAt(1.0));

    // The links show the pointing hand.
    const QPixmap hand = host::builtInPicture(QStringLiteral(":/art/hand.png"));
    const QCursor pointer = hand.isNull() ? QCursor(Qt::PointingHandCursor) : host::handCursor(hand);
    for (QLabel* label : {mailLink_, websiteLink_}) {
        label->setCursor(pointer);
        label->installEventFilter(this);
    }
}

void InfoScreen::buildLinks() {
    using host::rectTw;
    const QFont link = host::font(QStringLiteral("Arial"), 12, true);
    const QColor blue = host::rgb(0x0000FF);
    host::makeLabel(this, QStringLiteral("lblEmail"), rectTw(3840, 240, 1095, 375), tr("E-mail : "), link,
                    blue);
    mailLink_ = host::makeLabel(this, QStringLiteral("lblMail"), rectTw(5760, 240, 3255, 375), contact_.email(), link,
                                blue);
    host::makeLabel(this, QStringLiteral("lblWebsite"), rectTw(3840, 1680, 1455, 375), tr("Website : "),
                    link, blue);
    websiteLink_ = host::makeLabel(this, QStringLiteral("lblURL"), rectTw(5760, 1680, 2655, 375),
                                   contact_.websiteShown(), link, blue);
    fitToText(mailLink_);
    fitToText(websiteLink_);
}

void InfoScreen::buildAgreement() {
    using host::font;
    using host::rectTw;
    using host::rgb;
    host::makeLabel(this, QStringLiteral("lblGebruik"), rectTw(360, 2760, 4455, 495),
                    tr("GEBRUIKSOVEREENKOMST"), font(QStringLiteral("Arial"), 14.25, true, true),
                    rgb(0xFF0000));

    agreement_ = new QPlainTextEdit(this);
    agreement_->setObjectName(QStringLiteral("Text2"));
    agreement_->setGeometry(rectTw(360, 3360, 11535, 3735));
    agreement_->setPlainText(agreementText());
    // Right to left the lines start at the right edge; the plain text box
    // would keep them at the left.
    if (isRightToLeft()) {
        QTextOption option = agreement_->document()->defaultTextOption();
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        agreement_->document()->setDefaultTextOption(option);
    }
    agreement_->setReadOnly(true);
    agreement_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    agreement_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    agreement_->setFont(font(QStringLiteral("Arial"), 9.75));
    host::setDesignPlace(agreement_, agreement_->geometry());
    QPalette pal = agreement_->palette();
    pal.setColor(QPalette::Base, rgb(0xFFFFC0));
    pal.setColor(QPalette::Text, rgb(0x000000));
    agreement_->setPalette(pal);

    acceptButton_ = new WrappingButton(tr("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    acceptButton_->setObjectName(QStringLiteral("cmdSluit"));
    acceptButton_->setGeometry(rectTw(4680, 7440, 3375, 615));
    acceptButton_->setFont(font(QStringLiteral("Arial"), 9.75, true));
    host::setDesignPlace(acceptButton_, acceptButton_->geometry());
    connect(acceptButton_, &QPushButton::clicked, this, &InfoScreen::acceptAgreement);
}

bool InfoScreen::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == mailLink_ || watched == websiteLink_) && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == mailLink_)
                openMailLink();
            else
                openWebsite();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InfoScreen::openMailLink() {
    if (linksOpen_)
        openLink(contact_.mailLink());
}

void InfoScreen::openWebsite() {
    if (linksOpen_)
        openLink(contact_.websiteLink());
}

void InfoScreen::keepLinksClosed() {
    linksOpen_ = false;
    // Nothing to click: no pointing hand.
    for (QLabel* label : {mailLink_, websiteLink_})
        label->unsetCursor();
}

void InfoScreen::acceptAgreement() {
    if (mainScreen_)
        mainScreen_->show();
    closing_ = true;
    close();
}

void InfoScreen::closeEvent(QCloseEvent* event) {
    // No close box: the agreement button is the one way back.
    if (!closing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

InfoScreen* openInfoScreen(QWidget* mainScreen, bool kiosk) {
    auto* info = new InfoScreen(mainScreen);
    if (kiosk)
        info->keepLinksClosed();
    showScreen(info, kiosk);
    if (mainScreen)
        mainScreen->hide();
    return info;
}

} // namespace app
