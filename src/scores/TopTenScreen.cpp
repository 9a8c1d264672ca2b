#include "scores/TopTenScreen.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "host/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace scores {
namespace {

QLabel* heading(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    return host::makeLabel(parent, QString::fromLatin1(name), place, text, host::font(QStringLiteral("Arial"), 15.75, false, true),
                           host::rgb(0x000080));
}

QLabel* legend(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    return host::makeLabel(parent, QString::fromLatin1(name), place, text, host::font(QStringLiteral("Arial"), 12, true),
                           host::rgb(0x000000));
}

} // namespace

TopTenScreen::TopTenScreen(const host::ScreenScale* scales, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TopTenScreen"));
    setWindowTitle(tr("  VELKO  -  DE  TOP  10"));
    host::setBackground(this, host::rgb(0xE0E0E0));

    // A disabled holder makes the list ignore mouse and keyboard: no selection, no scrolling.
    auto* inertHolder = new QWidget(this);
    inertHolder->setObjectName(QStringLiteral("picDisabled"));
    inertHolder->setGeometry(host::rectTw(240, 600, 5895, 2775));
    host::setDesignPlace(inertHolder, inertHolder->geometry());
    inertHolder->setEnabled(false);

    list_ = new QListWidget(inertHolder);
    list_->setObjectName(QStringLiteral("lstScores"));
    list_->setGeometry(host::rectTw(0, 0, 5895, 2760));
    list_->setFont(host::font(QStringLiteral("Courier New"), 12, true));
    host::setDesignPlace(list_, list_->geometry());
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(true);
    // A grid of fixed-width columns under headings that stay in place: left
    // to right in every language.
    list_->setLayoutDirection(Qt::LeftToRight);
    QPalette pal = list_->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Disabled is how it always is, so it must not look greyed.
        pal.setColor(group, QPalette::Base, host::rgb(0xFFFFC0));
        pal.setColor(group, QPalette::Text, host::rgb(0x0000C0));
    }
    list_->setPalette(pal);

    heading(this, "Label3", host::rectTw(600, 120, 1935, 375), tr("Gebruikers :"));
    // Over their columns, which stay left to right.
    for (QLabel* columnHeading :
         {heading(this, "Label5", host::rectTw(4800, 120, 255, 375), tr("S", "the heading of the scores: the first letter of the word in the legend")),
          heading(this, "Label6", host::rectTw(5520, 120, 495, 375), tr("N", "the heading of the levels: the first letter of the word in the legend"))})
        columnHeading->setAlignment(columnHeading->alignment() | Qt::AlignAbsolute);
    legend(this, "Label2", host::rectTw(360, 3480, 2055, 375), tr("S = Score"));
    legend(this, "Label4", host::rectTw(360, 3840, 2775, 375), tr("N = Niveau"));

    closeButton_ = host::makeButton(this, QStringLiteral("cmdSluiten"), host::rectTw(3240, 3600, 1455, 585),
                                  tr("Sluiten"), host::font(QStringLiteral("Arial"), 18),
                                  host::rgb(0xC0FFFF));
    closeButton_->setDefault(true);
    closeButton_->setFocus();
    connect(closeButton_, &QPushButton::clicked, this, &TopTenScreen::closeByButton);

    // At the main screen's scale; the rows follow the list's height.
    layout_ = new host::ScaledLayout(this, QRect(QPoint(), host::sizeTw(6435, 4305)));
    connect(layout_, &host::ScaledLayout::laidOut, this, [this] { showTable(shown_); });
    layout_->followScreenScale(scales);
    showTable(shown_);
}

void TopTenScreen::showTable(const TopTen& table) {
    if (&table != &shown_)
        shown_ = table;
    list_->clear();
    // All ten lines must fit, as the list cannot scroll; the fixed-width font
    // can be a pixel taller than the space a line has.
    const int rowHeight = std::min(list_->fontMetrics().height(), list_->contentsRect().height() / kEntries);
    for (int k = 1; k <= kEntries; ++k) {
        auto* item = new QListWidgetItem(listLine(table[k - 1], k));
        item->setSizeHint(QSize(list_->contentsRect().width(), rowHeight));
        list_->addItem(item);
    }
}

void TopTenScreen::setVisible(bool visible) {
    if (visible && !isVisible()) {
        leaving_ = false;
        layout_->followScreenScale();
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::setVisible(visible);
}

void TopTenScreen::leave() {
    if (leaving_)
        return;
    leaving_ = true;
    emit leaving();
}

void TopTenScreen::closeByButton() {
    leave();
    close();
}

void TopTenScreen::closeEvent(QCloseEvent* event) {
    // The window has no close button; a close from the window system still
    // goes the way of "Sluiten", so the farewell screen follows.
    if (event->spontaneous())
        leave();
    QWidget::closeEvent(event);
}

void TopTenScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        closeButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace scores
