#include "help/HelpScreen.h"

#include "help/HelpRules.h"
#include "host/Controls.h"
#include "host/Fatal.h"
#include "host/Folders.h"
#include "host/Scale.h"
#include "host/Twips.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace help {
namespace {

constexpr int kTickMs = 100;

QList<QPointer<HelpScreen>>& registry() {
    static QList<QPointer<HelpScreen>> screens;
    return screens;
}

void forget(HelpScreen* screen) {
    registry().removeIf([screen](const QPointer<HelpScreen>& p) { return p.isNull() || p.data() == screen; });
}

// Both images have the same size and format: a plain copy of the pixels.
void copyPixels(const QImage& from, QImage& to) {
    if (from.size() == to.size() && from.format() == to.format() && from.bytesPerLine() == to.bytesPerLine()) {
        std::memcpy(to.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
    } else {
        QPainter p(&to);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, from);
    }
}

} // namespace

QString helpFile() { return host::programFolder() + QStringLiteral("/Data/Help.txt"); }

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

HelpScreen::HelpScreen(QScreen* screen, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bufferFont_(host::font(QStringLiteral("Arial"), kFontPoints, true)),
      bufferMetrics_(bufferFont_),
      lines_(kMaxHelpLines) {
    setObjectName(QStringLiteral("HelpScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (screen)
        setScreen(screen);
    setWindowTitle(QStringLiteral("   UITLEG  BIJ  TELKIRAN"));
    host::setBackground(this, host::rgb(0xE0E0E0));

    const QRect picturePlace = host::rectTw(0, 0, 8415, 4215);
    designHeight_ = picturePlace.height();
    textArea_ = new PictureBox(this);
    textArea_->setObjectName(QStringLiteral("picEinde"));
    textArea_->setGeometry(picturePlace);
    host::setDesignPlace(textArea_, picturePlace);

    closeButton_ = host::makeButton(this, QStringLiteral("cmdEinde"), host::rectTw(3720, 4320, 1215, 495),
                                 QStringLiteral("Sluiten"), host::font(QStringLiteral("Arial"), 15.75),
                                 host::rgb(0x00FFFF));
    connect(closeButton_, &QPushButton::clicked, this, &HelpScreen::closeByButton);

    // At the main screen's scale: the buffers are made at the size shown,
    // the text drawn in a font of that scale; where a line stands, its
    // colour and the end of a pass keep going by the design's pixels.
    layout_ = new host::ScaledLayout(this, QRect(QPoint(), host::sizeTw(8415, 4920)));
    connect(layout_, &host::ScaledLayout::laidOut, this, &HelpScreen::makeBuffers);
    layout_->followScreenScale();

    scrollTimer_ = new QTimer(this);
    scrollTimer_->setObjectName(QStringLiteral("tmrVeld"));
    connect(scrollTimer_, &QTimer::timeout, this, &HelpScreen::scrollOneStep);

    startPass(false);
    registry().append(this);
}

HelpScreen::~HelpScreen() { forget(this); }

void HelpScreen::makeBuffers(double scale) {
    const QSize size = textArea_->size();
    if (frame_.size() == size && scale_ == scale)
        return;
    scale_ = scale;
    bufferFont_.setPixelSize(host::scaledLength(host::pointsToPixels(kFontPoints), scale));
    bufferMetrics_ = QFontMetricsF(bufferFont_);
    textArea_->image() = QImage(size, QImage::Format_RGB32);
    textArea_->image().fill(Qt::black);
    frame_ = QImage(size, QImage::Format_RGB32);
    frame_.fill(Qt::black);
    background_ = QImage(size, QImage::Format_RGB32);
    background_.fill(Qt::black);
    drawGradient(background_);
}

void HelpScreen::place() {
    layout_->followScreenScale();
    const QScreen* screen = this->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    move(origin + host::scaledRect(QRect(host::pointTw(3000, 2400), QSize(1, 1)), layout_->scale()).topLeft());
}

bool HelpScreen::startPass(bool fromTick) {
    place();
    lineCount_ = 1;
    const QString path = helpFile();
    const std::optional<QStringList> lines = readHelpLines(path);
    if (!lines) {
        const QString message =
            QStringLiteral("Het bestand \"%1\" kan niet gelezen worden.\nHet programma stopt.").arg(path);
        if (!fromTick)
            host::fatal(message);
        return false;
    }
    for (const QString& line : *lines) {
        lines_[static_cast<size_t>(lineCount_ - 1)] = line;
        ++lineCount_;
    }
    --lineCount_;
    scrollOffset_ = designHeight_;
    drawGradient(background_);
    scrollTimer_->start(kTickMs);
    closeButton_->hide();
    return true;
}

void HelpScreen::drawGradient(QImage& picture) {
    const std::vector<QRgb> rows = gradientRowColours(picture.height());
    for (int r = 0; r < picture.height(); ++r) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(r));
        std::fill(line, line + picture.width(), rows[static_cast<size_t>(r)]);
    }
}

void HelpScreen::scrollOneStep() {
    copyPixels(background_, frame_);

    QPainter painter(&frame_);
    painter.setFont(bufferFont_);
    const int height = frame_.height();
    const double ascent = bufferMetrics_.ascent();
    // Lines wholly outside the picture leave no pixel; they are neither measured nor drawn.
    const double reach = bufferMetrics_.height() + 2;
    const int count = lineCount_;
    for (int i = 1; i <= count; ++i) {
        // In the design's pixels; drawn at the scale.
        const int currentY = lineY(i, scrollOffset_);
        const double shownY = currentY * scale_;
        const bool visible = shownY + reach > 0 && shownY < height;
        if (passEnds(currentY, i, lineCount_)) {
            // A new pass reads the file again; when that fails, scrolling
            // stops where it is and "Sluiten" still comes.
            scrollTimer_->stop();
            startPass(true);
            closeButton_->show();
        }
        if (visible) {
            const QString& line = lines_[static_cast<size_t>(i - 1)];
            const double currentX = frame_.width() / 2.0 - bufferMetrics_.horizontalAdvance(line) / 2.0;
            painter.setPen(QColor::fromRgb(lineColour(currentY)));
            painter.drawText(QPointF(currentX, shownY + ascent), line);
        }
    }
    painter.end();

    copyPixels(frame_, textArea_->image());
    textArea_->update();
    --scrollOffset_;
}

void HelpScreen::closeByButton() {
    scrollTimer_->stop();
    close();
}

void HelpScreen::closeEvent(QCloseEvent* event) {
    scrollTimer_->stop();
    forget(this);
    QWidget::closeEvent(event);
}

HelpScreen* openHelpScreen(QWidget* owner) {
    auto* screen = new HelpScreen(owner ? owner->window()->screen() : nullptr);
    if (owner && owner->window()->windowHandle()) {
        screen->winId();
        screen->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    screen->show();
    return screen;
}

void closeAllHelpScreens() {
    const QList<HelpScreen*> screens = openHelpScreens();
    for (HelpScreen* screen : screens)
        screen->close();
}

QList<HelpScreen*> openHelpScreens() {
    QList<HelpScreen*> screens;
    for (const QPointer<HelpScreen>& p : registry())
        if (!p.isNull())
            screens.append(p.data());
    return screens;
}

} // namespace help
