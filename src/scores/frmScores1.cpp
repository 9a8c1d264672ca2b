#include "scores/frmScores1.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "scores/ScoreFile.h"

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

frmScores1::frmScores1(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmScores1"));
    setWindowTitle(QStringLiteral("  VELKO  -  DE  TOP  10"));
    host::setBackground(this, host::rgb(0xE0E0E0));

    // A disabled holder makes the list ignore mouse and keyboard: no selection, no scrolling.
    auto* picDisabled = new QWidget(this);
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    picDisabled->setGeometry(host::rectTw(240, 600, 5895, 2775));
    host::setDesignPlace(picDisabled, picDisabled->geometry());
    picDisabled->setEnabled(false);

    lstScores = new QListWidget(picDisabled);
    lstScores->setObjectName(QStringLiteral("lstScores"));
    lstScores->setGeometry(host::rectTw(0, 0, 5895, 2760));
    lstScores->setFont(host::font(QStringLiteral("Courier New"), 12, true));
    host::setDesignPlace(lstScores, lstScores->geometry());
    lstScores->setSelectionMode(QAbstractItemView::NoSelection);
    lstScores->setFocusPolicy(Qt::NoFocus);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setUniformItemSizes(true);
    QPalette pal = lstScores->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Disabled is how it always is, so it must not look greyed.
        pal.setColor(group, QPalette::Base, host::rgb(0xFFFFC0));
        pal.setColor(group, QPalette::Text, host::rgb(0x0000C0));
    }
    lstScores->setPalette(pal);

    heading(this, "Label3", host::rectTw(600, 120, 1935, 375), QStringLiteral("Gebruikers :"));
    heading(this, "Label5", host::rectTw(4800, 120, 255, 375), QStringLiteral("S"));
    heading(this, "Label6", host::rectTw(5520, 120, 495, 375), QStringLiteral("N"));
    legend(this, "Label2", host::rectTw(360, 3480, 2055, 375), QStringLiteral("S = Score"));
    legend(this, "Label4", host::rectTw(360, 3840, 2775, 375), QStringLiteral("N = Niveau"));

    cmdSluiten = host::makeButton(this, QStringLiteral("cmdSluiten"), host::rectTw(3240, 3600, 1455, 585),
                                  QStringLiteral("Sluiten"), host::font(QStringLiteral("Arial"), 18),
                                  host::rgb(0xC0FFFF));
    cmdSluiten->setDefault(true);
    cmdSluiten->setFocus();
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);

    // At the main screen's scale; the rows follow the list's height.
    layout_ = new host::ScaledLayout(this, QRect(QPoint(), host::sizeTw(6435, 4305)));
    connect(layout_, &host::ScaledLayout::laidOut, this, [this] { showTable(shown_); });
    layout_->followScreenScale();

    FillScoreList();
}

void frmScores1::FillScoreList() {
    lstScores->clear();
    readScoreFile(table_);
    showTable(table_);
}

void frmScores1::showTable(const TopTen& table) {
    if (&table != &shown_)
        shown_ = table;
    lstScores->clear();
    // All ten lines must fit, as the list cannot scroll; the fixed-width font
    // can be a pixel taller than the space a line has.
    const int rowHeight = std::min(lstScores->fontMetrics().height(), lstScores->contentsRect().height() / kEntries);
    for (int k = 1; k <= kEntries; ++k) {
        auto* item = new QListWidgetItem(listLine(table, k));
        item->setSizeHint(QSize(lstScores->contentsRect().width(), rowHeight));
        lstScores->addItem(item);
    }
}

void frmScores1::setVisible(bool visible) {
    if (visible && !isVisible()) {
        leaving_ = false;
        layout_->followScreenScale();
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::setVisible(visible);
}

void frmScores1::leave() {
    if (leaving_)
        return;
    leaving_ = true;
    emit leaving();
}

void frmScores1::cmdSluiten_Click() {
    leave();
    close();
}

void frmScores1::closeEvent(QCloseEvent* event) {
    // The window has no close button; a close from the window system still
    // goes the way of "Sluiten", so the farewell screen follows.
    if (event->spontaneous())
        leave();
    QWidget::closeEvent(event);
}

void frmScores1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdSluiten->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace scores
