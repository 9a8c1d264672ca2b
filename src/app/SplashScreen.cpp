#include "app/SplashScreen.h"

#include "app/SplashPicture.h"
#include "app/StartTrace.h"
#include "host/Controls.h"
#include "host/Pictures.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "language/Translation.h"

#include <QApplication>
#include <QBackingStore>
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
#include <QStyle>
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

// The picture an earlier run kept, over the whole window: opaque, so
// nothing under it is drawn while it is there.
class KeptPicture : public QWidget {
public:
    KeptPicture(QWidget* parent, QImage picture, std::function<void()> painted)
        : QWidget(parent), picture_(std::move(picture)), painted_(std::move(painted)) {
        setObjectName(QStringLiteral("keptPicture"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(parent->rect());
    }
    const QImage& picture() const { return picture_; }
    void setPicture(QImage picture) {
        picture_ = std::move(picture);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(), picture_);
        painted_();
    }

private:
    QImage picture_;
    std::function<void()> painted_;
};
} // namespace

namespace {
SplashScreen::Options standing(int showMs) {
    SplashScreen::Options options;
    options.showMs = showMs;
    return options;
}
} // namespace

SplashScreen::SplashScreen(int showMs, QWidget* parent) : SplashScreen(standing(showMs), parent) {}

SplashScreen::SplashScreen(Options options, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), options_(std::move(options)) {
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    host::setBackground(this, host::rgb(0xE0E0E0));
    texts_ = {QStringLiteral("Telkiran"), tr("Versie 1.0"), tr(" DEZE SOFTWARE IS \"FREEWARE\" (GRATIS)."),
              tr("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KOLMAR\" VOOR MEER UITLEG."),
              tr("Met dank aan : All Internet Community - ...")};

    // At the main screen's scale, centred on the screen it opens on.
    layout_ = new host::ScaledLayout(this, QRect(QPoint(), host::sizeTw(7620, 5385)));
    layout_->followScreenScale();
    centre();

    if (options_.pictureFile.isEmpty()) {
        makeControls();
    } else {
        // The picture of an earlier run, when it is the one this run would
        // draw: the first frame needs no font then, and the controls are
        // made behind it once that frame is on screen.
        QImage picture = splashpicture::read(options_.pictureFile, pictureKey());
        startTrace(picture.isNull() ? "splash: no picture kept" : "splash: picture read");
        const qreal ratio = devicePixelRatioF();
        if (!picture.isNull() && picture.size() == QSize(qRound(width() * ratio), qRound(height() * ratio))) {
            picture.setDevicePixelRatio(ratio);
            fromEarlierRun_ = true;
        } else {
            // Otherwise the controls draw it here, and that first drawing is
            // both the first frame and the picture kept: Qt draws a large
            // text a pixel apart the second time in a process.
            makeControls();
            picture = drawnByControls();
            toKeep_ = true;
        }
        kept_ = new KeptPicture(this, std::move(picture), [this] { framePainted(); });
    }

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("splashTimer"));
    timer_->setInterval(options_.showMs);
    timer_->setTimerType(Qt::PreciseTimer);
    // Stopped first: ticks would go on under the modal prompt that follows,
    // and the sequence must run once.
    connect(timer_, &QTimer::timeout, this, [this] {
        timer_->stop();
        emit timeUp();
    });
    timer_->start();
}

void SplashScreen::makeControls() {
    using host::font;
    using host::rectTw;
    using host::rgb;
    if (options_.readFonts)
        options_.readFonts();
    // Decoded while the font configuration may still be read.
    QImage logoPicture = QFile::exists(kLogo) ? QImage(kLogo) : QImage();
    if (options_.waitForFonts)
        options_.waitForFonts();

    const QColor grey = rgb(0xE0E0E0);
    QGroupBox* frame = host::makeFrame(this, QStringLiteral("FrameIntro"), rectTw(240, 120, 7080, 5010), QString(),
                                       font(QStringLiteral("Times New Roman"), 9.75), grey, rgb(0x000000));
    frame_ = frame;

    host::makeLabel(frame, QStringLiteral("Label1"), rectTw(3720, 240, 3090, 1365), texts_[0],
                    font(QStringLiteral("Arial"), 32.25, true), rgb(0xFF0000), Qt::AlignHCenter | Qt::AlignTop);

    host::Image* logo = host::makeImage(frame, QStringLiteral("imgKolmar"), rectTw(120, 240, 3255, 2175));
    logo->setPicture(logoPicture.isNull() ? host::builtInPicture(kLogo) : QPixmap::fromImage(std::move(logoPicture)));

    QLabel* version = host::makeLabel(frame, QStringLiteral("lblVersion"), rectTw(4560, 2040, 1125, 285), texts_[1],
                                      font(QStringLiteral("Arial"), 12, true), rgb(0x0000FF),
                                      Qt::AlignHCenter | Qt::AlignTop);
    // Sized to its text by the scaled layout below, at the size it is shown:
    // no font is loaded at the design size only to be dropped.
    host::setDesignAutoSize(version, true);

    const QFont small = font(QStringLiteral("Arial"), 9.75, true);
    // As wide as the frame lets it, for the longer German and Polish line.
    QLabel* intro2 = host::makeLabel(frame, QStringLiteral("lblIntro2"), rectTw(1320, 3000, 4695, 255), texts_[2],
                                     small, rgb(0x0000FF));
    host::setBackground(intro2, grey);
    QLabel* intro3 = host::makeLabel(frame, QStringLiteral("lblIntro3"), rectTw(960, 3480, 5055, 615), texts_[3],
                                     small, rgb(0x0000FF), Qt::AlignHCenter | Qt::AlignTop);
    intro3->setWordWrap(true);
    host::setBackground(intro3, grey);
    QLabel* credits = host::makeLabel(frame, QStringLiteral("lblCredits"), rectTw(1440, 4200, 4215, 375), texts_[4],
                                      small, rgb(0xFF0000));
    host::setBackground(credits, grey);

    layout_->relayout();
    if (isVisible())
        frame->show();
    if (kept_)
        kept_->raise();
}

QByteArray SplashScreen::pictureKey() const {
    const qreal ratio = devicePixelRatioF();
    QByteArray key = splashpicture::programSigns();
    key += "window " + QByteArray::number(width()) + 'x' + QByteArray::number(height()) + " ratio " +
           QByteArray::number(ratio, 'g', 17) + " scale " + QByteArray::number(layout_->scale(), 'g', 17) + '\n';
    key += "style " + QApplication::style()->name().toUtf8() +
           (layoutDirection() == Qt::RightToLeft ? " right to left" : " left to right") + '\n';
    key += "language " + language::current().toUtf8() + '\n';
    for (const QString& text : texts_)
        key += text.toUtf8() + '\n';
    key += splashpicture::fontSigns();
    return key;
}

QImage SplashScreen::drawnByControls() {
    if (!frame_)
        makeControls();
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(qRound(width() * ratio), qRound(height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    // The window and its frame of controls, as on screen, without the kept
    // picture over them.
    drawing_ = true;
    render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    frame_->render(&image, frame_->pos(), QRegion(), QWidget::DrawChildren);
    drawing_ = false;
    return image;
}

void SplashScreen::framePainted() {
    if (painted_ || drawing_)
        return;
    painted_ = true;
    startTrace("splash: first frame drawn");
    // Once the frame has gone to the display (it goes when this paint ends).
    QMetaObject::invokeMethod(this, &SplashScreen::frameOnScreen, Qt::QueuedConnection);
}

void SplashScreen::frameOnScreen() {
    // The display server has taken the frame before the work waiting for it
    // starts its threads beside the server.
    QGuiApplication::sync();
    startTrace("splash: first frame taken by the display");
    emit firstFramePainted();
    // After what waits for the first frame, queued by the signal above.
    QMetaObject::invokeMethod(this, &SplashScreen::completeBehindFirstFrame, Qt::QueuedConnection);
}

void SplashScreen::completeBehindFirstFrame() {
    if (!frame_)
        makeControls();
    auto* kept = static_cast<KeptPicture*>(kept_.data());
    QImage toWrite;
    if (kept && toKeep_) {
        toWrite = kept->picture();
    } else if (kept) {
        // The controls' first drawing in this run, the picture's check: what
        // the key cannot see (a font changed in place) shows here.
        QImage drawn = drawnByControls();
        if (!(drawn == kept->picture())) {
            fromEarlierRun_ = false;
            kept->setPicture(drawn);
            toWrite = std::move(drawn);
        }
    }
    if (!toWrite.isNull() && !splashpicture::write(options_.pictureFile, pictureKey(), toWrite))
        qWarning("telkiran: the splash's picture could not be kept in %s", qPrintable(options_.pictureFile));
    startTrace("splash: controls made behind the first frame");
    emit pictureChecked();
}

void SplashScreen::dropKeptPicture() {
    if (!kept_)
        return;
    delete kept_.data();
    toKeep_ = fromEarlierRun_ = false;
    if (!frame_)
        makeControls();
}

bool SplashScreen::event(QEvent* event) {
    // The layout has followed a new size or screen first (its filter); a
    // picture for the old one goes.
    if (kept_ && (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal)) {
        const qreal ratio = devicePixelRatioF();
        const QImage& picture = static_cast<KeptPicture*>(kept_.data())->picture();
        if (picture.size() != QSize(qRound(width() * ratio), qRound(height() * ratio)) ||
            picture.devicePixelRatio() != ratio)
            dropKeptPicture();
        else
            kept_->setGeometry(rect());
    }
    return QWidget::event(event);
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

void SplashScreen::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // While the window manager maps the window, the picture is drawn into
    // the window's fresh buffer, which costs a page fault per 4 KB the first
    // time; the first frame is then drawn and sent at once on the expose.
    auto* kept = static_cast<KeptPicture*>(kept_.data());
    QBackingStore* store = backingStore();
    if (!visible || painted_ || !kept || !store)
        return;
    if (store->size() != size())
        store->resize(size());
    const QRegion all(rect());
    store->beginPaint(all);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        painter.drawImage(QPoint(), kept->picture());
    }
    store->endPaint();
    startTrace("splash: shown, picture in the window's buffer");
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
    framePainted();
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
