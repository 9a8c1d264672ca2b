#include "app/SplashScreen.h"

#include "host/Controls.h"
#include "host/Pictures.h"
#include "host/Scale.h"
#include "host/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace app {

QString namePromptTitle() { return QCoreApplication::translate("app::SplashScreen", "JE NAAM IS ..."); }

QString namePromptText() {
    //: The name prompt; a CR LF pair breaks a line.
    return QCoreApplication::translate("app::SplashScreen", "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                                            "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                                            "voor iets meer uitleg bij dit programma.");
}

namespace {
const QString kLogo = QStringLiteral(":/art/logo.png");

// An image rather than a pixmap: it may outlive the application.
QImage& preparedLogo() {
    static QImage logo;
    return logo;
}
} // namespace

void SplashScreen::preparePicture() {
    if (QFile::exists(kLogo))
        preparedLogo() = QImage(kLogo);
}

SplashScreen::SplashScreen(int showMs, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    using host::font;
    using host::rectTw;
    using host::rgb;
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    host::setBackground(this, rgb(0xE0E0E0));

    const QColor grey = rgb(0xE0E0E0);
    QGroupBox* frame = host::makeFrame(this, QStringLiteral("FrameIntro"), rectTw(240, 120, 7080, 5010), QString(),
                                       font(QStringLiteral("Times New Roman"), 9.75), grey, rgb(0x000000));

    host::makeLabel(frame, QStringLiteral("Label1"), rectTw(3720, 240, 3090, 1365), QStringLiteral("Telkiran"),
                    font(QStringLiteral("Arial"), 32.25, true), rgb(0xFF0000), Qt::AlignHCenter | Qt::AlignTop);

    host::Image* logo = host::makeImage(frame, QStringLiteral("imgKolmar"), rectTw(120, 240, 3255, 2175));
    QImage prepared = std::exchange(preparedLogo(), QImage());
    logo->setPicture(prepared.isNull() ? host::builtInPicture(kLogo) : QPixmap::fromImage(std::move(prepared)));

    QLabel* version = host::makeLabel(frame, QStringLiteral("lblVersion"), rectTw(4560, 2040, 1125, 285),
                                      tr("Versie 1.0"), font(QStringLiteral("Arial"), 12, true),
                                      rgb(0x0000FF), Qt::AlignHCenter | Qt::AlignTop);
    // Sized to its text by the scaled layout below, at the size it is shown:
    // no font is loaded at the design size only to be dropped.
    host::setDesignAutoSize(version, true);

    const QFont small = font(QStringLiteral("Arial"), 9.75, true);
    QLabel* intro2 = host::makeLabel(frame, QStringLiteral("lblIntro2"), rectTw(1320, 3000, 4455, 255),
                                     tr(" DEZE SOFTWARE IS \"FREEWARE\" (GRATIS)."), small,
                                     rgb(0x0000FF));
    host::setBackground(intro2, grey);
    QLabel* intro3 = host::makeLabel(
        frame, QStringLiteral("lblIntro3"), rectTw(960, 3480, 5055, 615),
        tr("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KOLMAR\" VOOR MEER UITLEG."), small,
        rgb(0x0000FF), Qt::AlignHCenter | Qt::AlignTop);
    intro3->setWordWrap(true);
    host::setBackground(intro3, grey);
    QLabel* credits = host::makeLabel(frame, QStringLiteral("lblCredits"), rectTw(1440, 4200, 4215, 375),
                                      tr("Met dank aan : All Internet Community - ..."), small,
                                      rgb(0xFF0000));
    host::setBackground(credits, grey);

    // At the main screen's scale, centred on the screen it opens on.
    auto* layout = new host::ScaledLayout(this, QRect(QPoint(), host::sizeTw(7620, 5385)));
    layout->followScreenScale();
    centre();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("splashTimer"));
    timer_->setInterval(showMs);
    timer_->setTimerType(Qt::PreciseTimer);
    // Stopped first: ticks would go on under the modal prompt that follows,
    // and the sequence must run once.
    connect(timer_, &QTimer::timeout, this, [this] {
        timer_->stop();
        emit timeUp();
    });
    timer_->start();
}

void SplashScreen::centre() {
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashScreen::showEvent(QShowEvent* event) {
    // At the scale of the screen it opens on (its layout saw the show first).
    if (!event->spontaneous())
        centre();
    QWidget::showEvent(event);
}

void SplashScreen::finish() {
    closing_ = true;
    close();
}

void SplashScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The fixed dialog border of the splash: a thin raised edge.
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (!painted_) {
        painted_ = true;
        emit firstFramePainted();
    }
}

void SplashScreen::closeEvent(QCloseEvent* event) {
    // Keys (Alt+F4 included) do nothing: only the start-up sequence closes it,
    // otherwise the game would never start.
    if (!closing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace app
