#include "app/GrownUpCheck.h"

#include "host/Controls.h"
#include "host/Random.h"
#include "host/Scale.h"
#include "host/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace app {

Sum drawSum(host::Random& random) {
    return Sum{kSumLeftLow - 1 + random.range(kSumLeftHigh - kSumLeftLow + 1),
               kSumRightLow - 1 + random.range(kSumRightHigh - kSumRightLow + 1)};
}

GrownUpCheck::GrownUpCheck(QWidget* screen, host::ScaledLayout* layout, host::Random& random)
    : QWidget(screen), random_(random) {
    using host::font;
    using host::rectTw;
    using host::rgb;
    setObjectName(QStringLiteral("GrownUpCheck"));
    const QColor yellow = rgb(0xFFFFC0);
    // In the look of the settings panel.
    panel_ = host::makeFrame(this, QStringLiteral("fraVraag"), rectTw(0, 0, 7200, 3480),
                             tr("voor de juf of de meester "), font(QStringLiteral("Arial"), 14.25), yellow,
                             rgb(0x0000C0));
    const QFont small = font(QStringLiteral("Arial"), 12, true);
    const QFont large = font(QStringLiteral("Arial"), 21.75, true);
    QLabel* forWhom = host::makeLabel(panel_, QStringLiteral("lblVoor"), rectTw(240, 480, 6720, 375),
                                      tr("Deze vraag is voor een grote mens."), small, rgb(0x0000C0));
    questionLabel_ = host::makeLabel(panel_, QStringLiteral("lblSom"), rectTw(240, 960, 4920, 615), QString(), large,
                                     rgb(0xC00000), Qt::AlignLeft | Qt::AlignVCenter);
    answerField_ = new QLineEdit(panel_);
    answerField_->setObjectName(QStringLiteral("txtAntwoord"));
    answerField_->setGeometry(rectTw(5280, 960, 1440, 615));
    answerField_->setFont(large);
    host::setDesignPlace(answerField_, answerField_->geometry());
    host::setDesignFont(answerField_, large);
    answerField_->setAlignment(Qt::AlignCenter);
    answerField_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), answerField_));
    wrongLabel_ = host::makeLabel(panel_, QStringLiteral("lblFout"), rectTw(240, 1740, 6720, 375),
                                  tr("Dat klopt niet. Probeer deze som."), small, rgb(0xC00000));
    wrongLabel_->hide();
    for (QLabel* label : {forWhom, questionLabel_, wrongLabel_})
        host::setBackground(label, yellow);

    const QFont buttonFont = font(QStringLiteral("Arial"), 15.75);
    QPushButton* ok = host::makeButton(panel_, QStringLiteral("cmdOK"), rectTw(1680, 2520, 1455, 615),
                                       tr("OK"), buttonFont, rgb(0x00FF00));
    QPushButton* back = host::makeButton(panel_, QStringLiteral("cmdTerug"), rectTw(3960, 2520, 1455, 615),
                                         tr("Terug"), buttonFont, rgb(0xFFFF00));
    connect(ok, &QPushButton::clicked, this, &GrownUpCheck::check);
    connect(answerField_, &QLineEdit::returnPressed, this, &GrownUpCheck::check);
    connect(back, &QPushButton::clicked, this, [this] { finish(false); });
    setTabOrder(answerField_, ok);
    setTabOrder(ok, back);
    ring_ = {answerField_, ok, back};

    // Covers the whole window, and keeps the panel in its middle at the
    // screen's scale.
    screen->installEventFilter(this);
    setGeometry(screen->rect());
    if (layout) {
        connect(layout, &host::ScaledLayout::laidOut, this, &GrownUpCheck::centrePanel);
        layout->relayout();
    }
    centrePanel();
    newSum();
    previousFocus_ = screen->window()->focusWidget();
    raise();
    show();
    answerField_->setFocus();
    // The keys of the whole window come here first: the cards and icons
    // beneath take the focus by Tab, and keys by their own shortcuts.
    qApp->installEventFilter(this);
}

QString GrownUpCheck::question() const {
    return tr("Hoeveel is %1 x %2 ?").arg(sum_.left).arg(sum_.right);
}

void GrownUpCheck::newSum() {
    sum_ = drawSum(random_);
    questionLabel_->setText(question());
    answerField_->setAccessibleName(question());
    answerField_->clear();
}

void GrownUpCheck::check() {
    bool number = false;
    const int answer = answerField_->text().toInt(&number);
    if (number && answer == sum_.product()) {
        finish(true);
        return;
    }
    // Another sum, so guessing on one does not wear it down.
    wrongLabel_->show();
    newSum();
    answerField_->setFocus();
}

void GrownUpCheck::finish(bool right) {
    hide();
    if (previousFocus_ && previousFocus_->isVisible())
        previousFocus_->setFocus();
    deleteLater();
    if (right)
        emit accepted();
    else
        emit rejected();
}

void GrownUpCheck::centrePanel() {
    panel_->move((width() - panel_->width()) / 2, (height() - panel_->height()) / 2);
}

bool GrownUpCheck::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        centrePanel();
    }
    const QEvent::Type type = event->type();
    if (!isVisible() || !watched->isWidgetType() ||
        (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
         type != QEvent::FocusIn))
        return QWidget::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window())
        return QWidget::eventFilter(watched, event);
    // Keys the panel's controls leave come on to the panel and to this veil.
    if (widget != this && widget != panel_ && !panel_->isAncestorOf(widget)) {
        // Something beneath: the keys go nowhere, the focus back to the panel.
        if (type == QEvent::FocusIn) {
            QMetaObject::invokeMethod(this, [this] {
                if (isVisible())
                    ring_.front()->setFocus(Qt::OtherFocusReason);
            }, Qt::QueuedConnection);
            return false;
        }
        if (!panel_->isAncestorOf(QApplication::focusWidget()))
            ring_.front()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (type == QEvent::ShortcutOverride) {
        // The panel's own keys; no shortcut of the screen beneath fires.
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (key->key() == Qt::Key_Tab || back) {
            // Round the panel's three controls, never out of it.
            int at = 0;
            for (int i = 0; i < int(ring_.size()); ++i)
                if (ring_[size_t(i)]->hasFocus())
                    at = i;
            const int n = int(ring_.size());
            ring_[size_t((at + (back ? n - 1 : 1)) % n)]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GrownUpCheck::paintEvent(QPaintEvent*) {
    // The game stays in view, dimmed: the question is not part of play.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 96));
}

void GrownUpCheck::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        finish(false);
    // A key the panel's controls left (an arrow on a button) ends here, not
    // in the screen beneath.
    event->accept();
}

// The game beneath takes no clicks while the question is open.
void GrownUpCheck::mousePressEvent(QMouseEvent* event) { event->accept(); }
void GrownUpCheck::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

} // namespace app
