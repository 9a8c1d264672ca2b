/*
 * Draws the scrolling help text through three images of the shown size. picBackBuffer holds the
 * clean gradient; each tick copies it into picBuffer, draws the visible lines over it, and copies
 * the result into the PictureBox's image, which paintEvent shows. Form_Load reads the file, places
 * the text below the picture and starts the 100 ms timer, and it runs again at the end of each
 * pass. A registry of QPointers at file scope lists the open windows; a window leaves it on close
 * and on destruction.
 */
#include "help/frmHelp.h"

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

// Created on first use and shared by every frmHelp.
QList<QPointer<frmHelp>>& registry() {
    static QList<QPointer<frmHelp>> screens;
    return screens;
}

void forget(frmHelp* screen) {
    // Drops the given window and any entries already null, so the list does not collect dead
    // pointers.
    registry().removeIf([screen](const QPointer<frmHelp>& p) { return p.isNull() || p.data() == screen; });
}

// Both images have the same size and format: a plain copy of the pixels.
void copyPixels(const QImage& from, QImage& to) {
    // The fast path needs matching size, format and row stride; otherwise Source mode makes
    // drawImage replace the pixels instead of blending over them.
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
    // The image is drawn unscaled at the top-left; makeBuffers sizes it to the widget.
    p.drawImage(0, 0, image_);
}

frmHelp::frmHelp(QScreen* screen, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bufferFont_(host::font(QStringLiteral("Arial"), kFontPoints, true)),
      bufferMetrics_(bufferFont_),
      HelpLines(kMaxHelpLines) {
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (screen)
        setScreen(screen);
    setWindowTitle(QStringLiteral("   UITLEG  BIJ  TELKIRAN"));
    host::setBackground(this, host::rgb(0xE0E0E0));

    const QRect picturePlace = host::rectTw(0, 0, 8415, 4215);
    designHeight_ = picturePlace.height();
    picEinde_ = new PictureBox(this);
    picEinde_->setObjectName(QStringLiteral("picEinde"));
    picEinde_->setGeometry(picturePlace);
    host::setDesignPlace(picEinde_, picturePlace);

    cmdEinde_ = host::makeButton(this, QStringLiteral("cmdEinde"), host::rectTw(3720, 4320, 1215, 495),
                                 QStringLiteral("Sluiten"), host::font(QStringLiteral("Arial"), 15.75),
                                 host::rgb(0x00FFFF));
    connect(cmdEinde_, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);

    // At the main screen's scale: the buffers are made at the size shown,
    // the text drawn in a font of that scale; where a line stands, its
    // colour and the end of a pass keep going by the design's pixels.
    layout_ = new host::ScaledLayout(this, QRect(QPoint(), host::sizeTw(8415, 4920)));
    connect(layout_, &host::ScaledLayout::laidOut, this, &frmHelp::makeBuffers);
    layout_->followScreenScale();

    tmrVeld_ = new QTimer(this);
    tmrVeld_->setObjectName(QStringLiteral("tmrVeld"));
    connect(tmrVeld_, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);

    Form_Load(false);
    registry().append(this);
}

frmHelp::~frmHelp() { forget(this); }

void frmHelp::makeBuffers(double scale) {
    const QSize size = picEinde_->size();
    // picBuffer's size stands in for all three images, because they are rebuilt together below.
    if (picBuffer.size() == size && scale_ == scale)
        return;
    scale_ = scale;
    bufferFont_.setPixelSize(host::scaledLength(host::pointsToPixels(kFontPoints), scale));
    bufferMetrics_ = QFontMetricsF(bufferFont_);
    // All three images are RGB32, so copyPixels can take its memcpy path between them and
    // DrawGradient can treat scan lines as QRgb arrays.
    picEinde_->image() = QImage(size, QImage::Format_RGB32);
    picEinde_->image().fill(Qt::black);
    picBuffer = QImage(size, QImage::Format_RGB32);
    picBuffer.fill(Qt::black);
    picBackBuffer = QImage(size, QImage::Format_RGB32);
    picBackBuffer.fill(Qt::black);
    DrawGradient(picBackBuffer);
}

void frmHelp::place() {
    layout_->followScreenScale();
    const QScreen* screen = this->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    move(origin + host::scaledRect(QRect(host::pointTw(3000, 2400), QSize(1, 1)), layout_->scale()).topLeft());
}

bool frmHelp::Form_Load(bool fromTick) {
    place();
    HelpLineCount = 1;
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
        HelpLines[static_cast<size_t>(HelpLineCount - 1)] = line;
        ++HelpLineCount;
    }
    --HelpLineCount;
    ScrollOffset = designHeight_;
    // Before makeBuffers has run, the back buffer has no rows and this draws nothing.
    DrawGradient(picBackBuffer);
    tmrVeld_->start(kTickMs);
    cmdEinde_->hide();
    return true;
}

void frmHelp::DrawGradient(QImage& picture) {
    const std::vector<QRgb> rows = gradientRowColours(picture.height());
    for (int r = 0; r < picture.height(); ++r) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(r));
        std::fill(line, line + picture.width(), rows[static_cast<size_t>(r)]);
    }
}

void frmHelp::tmrVeld_Timer() {
    // Each tick starts from the untouched gradient, so the previous frame's text never needs
    // erasing.
    copyPixels(picBackBuffer, picBuffer);

    QPainter painter(&picBuffer);
    painter.setFont(bufferFont_);
    const int height = picBuffer.height();
    const double ascent = bufferMetrics_.ascent();
    // Lines wholly outside the picture leave no pixel; they are neither measured nor drawn.
    const double reach = bufferMetrics_.height() + 2;
    const int count = HelpLineCount;
    for (int i = 1; i <= count; ++i) {
        // In the design's pixels; drawn at the scale.
        const int currentY = lineY(i, ScrollOffset);
        const double shownY = currentY * scale_;
        // A line is drawn when any part of its reach, the font height plus 2 pixels, falls inside
        // the image.
        const bool visible = shownY + reach > 0 && shownY < height;
        // Example: with 3 lines the last one's y is 54 + ScrollOffset, so the pass ends once
        // ScrollOffset reaches -80 (y = -26).
        if (passEnds(currentY, i, HelpLineCount)) {
            // A new pass reads the file again; when that fails, scrolling
            // stops where it is and "Sluiten" still comes.
            tmrVeld_->stop();
            Form_Load(true);
            // Must follow Form_Load, which hides the button.
            cmdEinde_->show();
        }
        if (visible) {
            const QString& line = HelpLines[static_cast<size_t>(i - 1)];
            const double currentX = picBuffer.width() / 2.0 - bufferMetrics_.horizontalAdvance(line) / 2.0;
            painter.setPen(QColor::fromRgb(lineColour(currentY)));
            painter.drawText(QPointF(currentX, shownY + ascent), line);
        }
    }
    painter.end();

    // The shown image changes only once the whole frame is drawn.
    copyPixels(picBuffer, picEinde_->image());
    picEinde_->update();
    // Decremented after drawing, so after a restart the next pass starts one pixel above
    // designHeight_.
    --ScrollOffset;
}

void frmHelp::cmdEinde_Click() {
    tmrVeld_->stop();
    close();
}

void frmHelp::closeEvent(QCloseEvent* event) {
    tmrVeld_->stop();
    // Forgotten here, so openHelpScreens stops listing the window as soon as it closes; the
    // destructor repeats this for windows deleted without a close.
    forget(this);
    QWidget::closeEvent(event);
}

frmHelp* openHelpScreen(QWidget* owner) {
    auto* screen = new frmHelp(owner ? owner->window()->screen() : nullptr);
    if (owner && owner->window()->windowHandle()) {
        // winId creates the native window, so windowHandle is non-null for setTransientParent.
        screen->winId();
        screen->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    screen->show();
    return screen;
}

void closeAllHelpScreens() {
    // Copied first, because each close runs closeEvent, which removes entries from the registry
    // while the loop is running.
    const QList<frmHelp*> screens = openHelpScreens();
    for (frmHelp* screen : screens)
        screen->close();
}

QList<frmHelp*> openHelpScreens() {
    QList<frmHelp*> screens;
    for (const QPointer<frmHelp>& p : registry())
        if (!p.isNull())
            screens.append(p.data());
    return screens;
}

} // namespace help
