#include "host/NamePrompt.h"

#include "host/Controls.h"
#include "host/Scale.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace host {
namespace {

// Design sizes in pixels at scale 1.
constexpr int kButtonWidth = 190;
constexpr int kButtonHeight = 64;
constexpr int kButtonMaxWidth = 230;
constexpr int kGap = 12;
constexpr int kBorder = 4;
constexpr int kRadius = 14;
constexpr double kNamePoints = 20.25;
constexpr double kFieldPoints = 15.75;
// What a window manager's frame may take around the box.
constexpr int kWindowFrame = 48;

// A child finds their button again by its colour as well: it follows the
// name, not the place in the list.
QColor colourFor(const QString& name) {
    static constexpr std::array<unsigned, 10> kColours{0xFFE45C, 0xFFB65C, 0xFF9EC8, 0xCDAEFF, 0x8FD3FF,
                                                      0x9EE69E, 0x7FE3D2, 0xFF9A8F, 0xC8E66B, 0xB9C8FF};
    // FNV-1a: short names that differ in one letter still spread.
    quint32 hash = 2166136261u;
    for (const QChar c : name.trimmed().toCaseFolded())
        hash = (hash ^ c.unicode()) * 16777619u;
    return rgb(kColours[hash % kColours.size()]);
}

// A name's button wears the game's keyboard ring while it has the focus.
class NameButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        Image::paintRing(painter, rect(), Image::ringWidth(size()));
    }
};

int columnsFor(int names) {
    if (names <= 4)
        return std::max(names, 1);
    if (names <= 6)
        return 3;
    if (names <= 12)
        return 4;
    return names <= 20 ? 5 : 6;
}

QString buttonSheet(const QColor& fill, double scale) {
    const auto px = [scale](int design) { return scaledLength(design, scale); };
    return QStringLiteral("QPushButton{background-color:%1;color:black;border:%3px solid %2;border-radius:%4px;"
                          "padding:0 %5px;}"
                          "QPushButton:hover{background-color:%6;}"
                          "QPushButton:pressed{background-color:%2;}"
                          "QPushButton:focus{background-color:%6;}")
        .arg(fill.name(), fill.darker(135).name())
        .arg(px(kBorder))
        .arg(px(kRadius))
        .arg(px(10))
        .arg(fill.lighter(112).name());
}

} // namespace

NamePrompt::NamePrompt(const QString& text, const QStringList& names, double scale, QWidget* parent)
    : QDialog(parent) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("nameField"));
    // What is typed shows large, as the names below it.
    field_->setFont(host::font(QStringLiteral("Arial"), kFieldPoints * scale, true));
    label->setBuddy(field_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setText(tr("OK"));
    cancel->setText(tr("Annuleren"));
    // Right to left, Qt's style draws the word of a button with an icon
    // against the button's far edge, away from its icon (it aligns the word
    // right and the painter mirrors that): there the words stand alone, in
    // the middle, as on the other boxes' buttons.
    if (isRightToLeft()) {
        ok->setIcon(QIcon());
        cancel->setIcon(QIcon());
    }
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(field_);
    if (!names.isEmpty()) {
        layout->addSpacing(scaledLength(kGap, scale));
        layout->addWidget(makeNames(names, scale));
        layout->addSpacing(scaledLength(kGap, scale));
    }
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Field, names in reading order, then OK and Annuleren.
    QWidget* previous = field_;
    for (QPushButton* button : buttons_) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, ok);
    setTabOrder(ok, cancel);
    field_->installEventFilter(this);
    field_->setFocus();

    rest_ = new QTimer(this);
    rest_->setSingleShot(true);
    rest_->setInterval(kRestMs);
    connect(rest_, &QTimer::timeout, this, [this] {
        if (resting_)
            emit nameHighlighted(nameOf(resting_));
    });
}

QWidget* NamePrompt::makeNames(const QStringList& names, double scale) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("names"));
    grid_ = new QGridLayout(panel);
    grid_->setContentsMargins(0, 0, 0, 0);
    columns_ = columnsFor(int(names.size()));
    for (const QString& name : names) {
        const int i = int(buttons_.size());
        auto* button = new NameButton(panel);
        button->setObjectName(QStringLiteral("name%1").arg(i));
        button->setProperty("name", name);
        button->setAccessibleName(name);
        button->setCursor(Qt::PointingHandCursor);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, name] {
            picked_ = name;
            hasPicked_ = true;
            accept();
        });
        grid_->addWidget(button, i / columns_, i % columns_);
        buttons_.push_back(button);
    }
    sizeNames(scale);
    return panel;
}

void NamePrompt::sizeNames(double scale) {
    namesScale_ = scale;
    grid_->setSpacing(scaledLength(kGap, scale));
    const QFont nameFont = host::font(QStringLiteral("Arial"), kNamePoints * scale, true);
    const QFontMetrics metrics(nameFont);
    const int maxWidth = scaledLength(kButtonMaxWidth, scale);
    const int textRoom = maxWidth - 2 * scaledLength(kBorder + 10, scale);
    for (QPushButton* button : buttons_) {
        const QString name = nameOf(button);
        const QString shown = metrics.elidedText(name, Qt::ElideRight, textRoom);
        // Ampersands are shown as they are typed, not taken for a shortcut.
        button->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        button->setToolTip(shown == name ? QString() : name);
        button->setFont(nameFont);
        button->setStyleSheet(buttonSheet(colourFor(name), scale));
    }
    // Columns of one width: as wide as the widest name needs, within bounds.
    int width = scaledLength(kButtonWidth, scale);
    for (QPushButton* button : buttons_)
        width = std::max(width, std::min(button->sizeHint().width(), maxWidth));
    for (QPushButton* button : buttons_)
        button->setFixedSize(width, scaledLength(kButtonHeight, scale));
}

void NamePrompt::fitOnScreen(const QRect& free) {
    if (buttons_.empty())
        return;
    layout()->activate();
    const QSize whole = sizeHint();
    const QSize names = grid_->parentWidget()->sizeHint();
    // A class's many names shrink together until the box fits, title bar and all.
    const auto room = [](int free, int whole, int part) { return double(free - kWindowFrame - (whole - part)) / part; };
    const double fit = std::min(room(free.width(), whole.width(), names.width()),
                                room(free.height(), whole.height(), names.height()));
    if (fit >= 1.0)
        return;
    sizeNames(namesScale_ * std::max(fit, 0.2));
    grid_->parentWidget()->updateGeometry();
    layout()->invalidate();
    layout()->activate();
}

void NamePrompt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBackgroundGradient(painter, rect());
}

void NamePrompt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // In the middle of the screen the maximised main screen fills; it may
    // not be laid out at its full size yet.
    if (const QScreen* where = parentWidget() ? parentWidget()->screen() : screen()) {
        const QRect free = where->availableGeometry();
        fitOnScreen(free);
        QRect placed(QPoint(), frameGeometry().size());
        placed.moveCenter(free.center());
        move(placed.topLeft().x() < free.left() ? free.left() : placed.left(),
             placed.top() < free.top() ? free.top() : placed.top());
    }
}

QString NamePrompt::answer() const { return hasPicked_ ? picked_ : field_->text(); }

QString NamePrompt::nameOf(const QObject* button) const { return button->property("name").toString(); }

bool NamePrompt::moveFocus(int from, int key) {
    const int count = int(buttons_.size());
    if (count == 0)
        return false;
    int to = from;
    // The names stand right to left in a right-to-left language: the arrows
    // go where they point.
    if (isRightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    if (from < 0) {
        if (key != Qt::Key_Down)
            return false;
        to = 0;
    } else if (key == Qt::Key_Left) {
        to = std::max(from - 1, 0);
    } else if (key == Qt::Key_Right) {
        to = std::min(from + 1, count - 1);
    } else if (key == Qt::Key_Up) {
        if (from < columns_) {
            field_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        to = from - columns_;
    } else if (key == Qt::Key_Down) {
        // Below a name the last row lacks lies that row's last name.
        if (from + columns_ < count)
            to = from + columns_;
        else if (from / columns_ < (count - 1) / columns_)
            to = count - 1;
    } else {
        return false;
    }
    buttons_[size_t(to)]->setFocus(Qt::OtherFocusReason);
    return true;
}

bool NamePrompt::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
    const int index = found == buttons_.end() ? -1 : int(found - buttons_.begin());
    if (index < 0 && watched != field_)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        if (moveFocus(index, key->key()))
            return true;
        break;
    }
    case QEvent::FocusIn:
        // Not when the window merely comes back to the front.
        if (index >= 0 && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            emit nameHighlighted(nameOf(watched));
        break;
    case QEvent::Enter:
        if (index >= 0) {
            resting_ = buttons_[size_t(index)];
            rest_->start();
        }
        break;
    case QEvent::Leave:
        if (index >= 0 && resting_ == watched) {
            resting_ = nullptr;
            rest_->stop();
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace host
