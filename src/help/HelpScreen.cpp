/*
 * Shows the help text as a loop of upward scrolls. startPass reads the file into lines_, puts the
 * text just below the picture and starts a 100 ms timer. Each scrollOneStep places every line in
 * design pixels, scales it, and hands the visible lines with their colours to ScrollingText, which
 * paints them over the gradient rows. makeBuffers runs on each layout and rebuilds the gradient
 * and font for the shown size and scale. HelpScreens tracks open windows through QPointers that go
 * null once a closed window deletes itself.
 */
#include "help/HelpScreen.h"

#include "help/HelpRules.h"
#include "host/Controls.h"
#include "host/Fatal.h"
#include "host/Folders.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "language/Languages.h"
#include "language/Translation.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace help {
namespace {

constexpr int kTickMs = 100;

} // namespace

QString helpFile() {
    // The language's own beside the Dutch one, where there is one.
    const QString code = language::current();
    // The source language always gets Help.txt; every other language tries Help_<code>.txt first.
    if (code != QLatin1String(language::kSourceCode)) {
        const QString translated = host::programFolder() + QStringLiteral("/Data/Help_%1.txt").arg(code);
        if (QFileInfo::exists(translated))
            return translated;
    }
    return host::programFolder() + QStringLiteral("/Data/Help.txt");
}

// Qt skips erasing the area before paintEvent, which fills the rows itself.
ScrollingText::ScrollingText(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ScrollingText::setLook(std::vector<QRgb> gradientRows, const QFont& font) {
    gradientRows_ = std::move(gradientRows);
    font_ = font;
    // The help text keeps grey-scale edges on every desktop, also where
    // windows are set to colour-fringed (subpixel) text.
    font_.setStyleStrategy(QFont::StyleStrategy(font_.styleStrategy() | QFont::NoSubpixelAntialias));
    // The old lines were placed for the previous font and size, so the area stays black until the
    // next tick lays them out again.
    clearFrame();
}

void ScrollingText::showFrame(std::vector<Line> lines) {
    lines_ = std::move(lines);
    framed_ = true;
    update();
}

void ScrollingText::clearFrame() {
    lines_.clear();
    framed_ = false;
    update();
}

void ScrollingText::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (!framed_) {
        painter.fillRect(area, Qt::black);
        return;
    }
    // Only rows that are inside the update rectangle and have a gradient colour are filled, one
    // pixel high each.
    const int rows = std::min(area.bottom() + 1, static_cast<int>(gradientRows_.size()));
    for (int r = std::max(area.top(), 0); r < rows; ++r)
        painter.fillRect(QRect(area.left(), r, area.width(), 1), QColor::fromRgb(gradientRows_[static_cast<size_t>(r)]));
    painter.setFont(font_);
    const QFontMetricsF metrics(font_, this);
    for (const Line& line : lines_) {
        painter.setPen(QColor::fromRgb(line.colour));
        // Right to left the lines start at the right-hand margin.
        QPointF at = line.baseline;
        if (isRightToLeft())
            at.setX(width() - at.x() - metrics.horizontalAdvance(line.text));
        painter.drawText(at, line.text);
    }
}

HelpScreen::HelpScreen(QScreen* screen, const host::ScreenScale* scales, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bufferFont_(host::font(QStringLiteral("Arial"), kFontPoints, true)),
      bufferMetrics_(bufferFont_),
      lines_(kMaxHelpLines) {
    setObjectName(QStringLiteral("HelpScreen"));
    // Closing deletes the window, which turns the QPointer that HelpScreens keeps to it null.
    setAttribute(Qt::WA_DeleteOnClose);
    if (screen)
        setScreen(screen);
    setWindowTitle(tr("   UITLEG  BIJ  TELKIRAN"));
    host::setBackground(this, host::rgb(0xE0E0E0));

    const QRect picturePlace = host::rectTw(0, 0, 8415, 4215);
    designHeight_ = picturePlace.height();
    textArea_ = new ScrollingText(this);
    textArea_->setObjectName(QStringLiteral("picEinde"));
    textArea_->setGeometry(picturePlace);
    host::setDesignPlace(textArea_, picturePlace);

    closeButton_ = host::makeButton(this, QStringLiteral("cmdEinde"), host::rectTw(3720, 4320, 1215, 495),
                                 tr("Sluiten"), host::font(QStringLiteral("Arial"), 15.75),
                                 host::rgb(0x00FFFF));
    connect(closeButton_, &QPushButton::clicked, this, &HelpScreen::closeByButton);

    // At the main screen's scale: the buffers are made at the size shown,
    // the text drawn in a font of that scale; where a line stands, its
    // colour and the end of a pass keep going by the design's pixels.
    layout_ = new host::ScaledLayout(this, QRect(QPoint(), host::sizeTw(8415, 4920)));
    // Connected before followScreenScale, so any layout that call triggers already builds the
    // gradient and font.
    connect(layout_, &host::ScaledLayout::laidOut, this, &HelpScreen::makeBuffers);
    layout_->followScreenScale(scales);

    scrollTimer_ = new QTimer(this);
    scrollTimer_->setObjectName(QStringLiteral("tmrVeld"));
    connect(scrollTimer_, &QTimer::timeout, this, &HelpScreen::scrollOneStep);

    hasText_ = startPass(false);
}

HelpScreen::~HelpScreen() = default;

void HelpScreen::makeBuffers(double scale) {
    const QSize size = textArea_->size();
    if (shownSize_ == size && scale_ == scale)
        return;
    shownSize_ = size;
    scale_ = scale;
    bufferFont_.setPixelSize(host::scaledLength(host::pointsToPixels(kFontPoints), scale));
    bufferMetrics_ = QFontMetricsF(bufferFont_);
    textArea_->setLook(gradientRowColours(size.height()), bufferFont_);
}

void HelpScreen::place() {
    layout_->followScreenScale();
    const QScreen* screen = this->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    // A 1×1 rectangle at twips (3000, 2400) is scaled to find the window's top-left, taken
    // relative to its screen's origin.
    move(origin + host::scaledRect(QRect(host::pointTw(3000, 2400), QSize(1, 1)), layout_->scale()).topLeft());
}

bool HelpScreen::startPass(bool fromTick) {
    place();
    // Starts at 1, steps past each line read, then is taken back by one, so it ends as the number
    // of lines: 0 for an empty file.
    lineCount_ = 1;
    const QString path = helpFile();
    const std::optional<QStringList> lines = readHelpLines(path);
    if (!lines) {
        const QString message =
            tr("Het bestand \"%1\" kan niet gelezen worden.\nHet programma stopt.").arg(path);
        if (!fromTick)
            host::fatal(message);
        return false;
    }
    for (const QString& line : *lines) {
        lines_[static_cast<size_t>(lineCount_ - 1)] = line;
        ++lineCount_;
    }
    --lineCount_;
    // Line i starts at 18 × i + designHeight_, so the first line enters just below the picture's
    // bottom edge.
    scrollOffset_ = designHeight_;
    scrollTimer_->start(kTickMs);
    closeButton_->hide();
    return true;
}

void HelpScreen::scrollOneStep() {
    std::vector<ScrollingText::Line> shown;
    const int height = shownSize_.height();
    const double ascent = bufferMetrics_.ascent();
    // Lines wholly outside the picture leave no pixel; they are neither measured nor drawn.
    const double reach = bufferMetrics_.height() + 2;
    // The loop bound is fixed here; only passEnds sees a lineCount_ changed by a reread.
    const int count = lineCount_;
    for (int i = 1; i <= count; ++i) {
        // In the design's pixels; drawn at the scale.
        const int currentY = lineY(i, scrollOffset_);
        const double shownY = currentY * scale_;
        // A line shows when any part of its reach, the font height plus 2 pixels, lies inside the
        // shown height.
        const bool visible = shownY + reach > 0 && shownY < height;
        // Example: with 3 lines the last stands at 54 + scrollOffset_, so the pass ends on the
        // tick where the offset reaches -80 (y = -26).
        if (passEnds(currentY, i, lineCount_)) {
            // A new pass reads the file again; when that fails, scrolling
            // stops where it is and "Sluiten" still comes.
            scrollTimer_->stop();
            startPass(true);
            // Must follow startPass, which hides the button.
            closeButton_->show();
        }
        if (visible) {
            const QString& line = lines_[static_cast<size_t>(i - 1)];
            const double currentX = shownSize_.width() / 2.0 - bufferMetrics_.horizontalAdvance(line) / 2.0;
            shown.push_back({line, QPointF(currentX, shownY + ascent), lineColour(currentY)});
        }
    }
    textArea_->showFrame(std::move(shown));
    // Decremented after drawing, so after a restart the next pass begins one pixel above
    // designHeight_.
    --scrollOffset_;
}

void HelpScreen::closeByButton() {
    scrollTimer_->stop();
    close();
}

void HelpScreen::closeEvent(QCloseEvent* event) {
    scrollTimer_->stop();
    QWidget::closeEvent(event);
    // closed is emitted only when no handler refused the close, so the window stays listed while
    // it stays open.
    if (event->isAccepted())
        emit closed();
}

HelpScreens::HelpScreens(const host::ScreenScale* scales, QObject* parent) : QObject(parent), scales_(scales) {}

HelpScreens::~HelpScreens() {
    // Deleted directly, so no close event runs and closed is not emitted.
    for (HelpScreen* screen : screens())
        delete screen;
}

HelpScreen* HelpScreens::open(QWidget* owner) {
    auto* screen = new HelpScreen(owner ? owner->window()->screen() : nullptr, scales_);
    // An unreadable file has already gone to host::fatal in the constructor; the window is dropped
    // here and null is returned.
    if (!screen->hasText()) {
        delete screen;
        return nullptr;
    }
    screens_.append(screen);
    connect(screen, &HelpScreen::closed, this, [this, screen] { screens_.removeAll(screen); });
    if (owner && owner->window()->windowHandle()) {
        // winId creates the native window, so windowHandle is non-null for setTransientParent.
        screen->winId();
        screen->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    screen->show();
    return screen;
}

void HelpScreens::closeAll() {
    for (HelpScreen* screen : screens())
        screen->close();
}

QList<HelpScreen*> HelpScreens::screens() const {
    QList<HelpScreen*> open;
    // Closed windows that were deleted leave null pointers here; they are skipped, not removed.
    for (const QPointer<HelpScreen>& screen : screens_)
        if (screen)
            open.append(screen.data());
    return open;
}

} // namespace help
