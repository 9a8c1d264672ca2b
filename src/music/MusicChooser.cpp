#include "music/MusicChooser.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "music/MusicPlayer.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace music {

namespace {
// Substituted at start-up (host::substituteFonts) by a narrow sans that
// keeps the captions inside their option boxes.
QFont optionFont() { return host::font(QStringLiteral("MS Sans Serif"), 12); }
// The smallest a caption gets to fit its frame.
constexpr int kLeastOptionPixels = 11;
constexpr int kOptionLeft = 120;

int designedWidth(int index) { return host::px((index == 0 || index == 2) ? 1935 : 1815); }

struct OptionLayout {
    int top;
    int index;
    const char* caption; // translated in the context "music::MusicChooser"
    int track;
};
// Top to bottom; the indexes are not in order.
constexpr OptionLayout kOptions[] = {
    {360, 0, QT_TRANSLATE_NOOP("music::MusicChooser", "even dansen ?"), 5},
    {720, 1, QT_TRANSLATE_NOOP("music::MusicChooser", "Iers deuntje 1"), 1},
    {1080, 2, QT_TRANSLATE_NOOP("music::MusicChooser", "kleine symfonie"), 2},
    {1440, 3, QT_TRANSLATE_NOOP("music::MusicChooser", "Iers deuntje 2"), 7},
    {1800, 4, QT_TRANSLATE_NOOP("music::MusicChooser", "piano-muziek"), 4},
    {2160, 6, QT_TRANSLATE_NOOP("music::MusicChooser", "regendansje"), 6},
    {2520, 5, QT_TRANSLATE_NOOP("music::MusicChooser", "Iers deuntje 3"), 3},
};
} // namespace

MusicChooser::MusicChooser(QWidget* mainScreen, host::ScaledLayout* layout, QWidget* opener, MusicPlayer& music)
    : QObject(mainScreen), opener_(opener), music_(music) {
    const QColor back = host::rgb(0xFFFFC0);
    frame_ = host::makeFrame(mainScreen, QStringLiteral("fraMuziek"), host::rectTw(240, 3840, 2295, 3495),
                             tr(" Kies de muziek :"), host::font(QStringLiteral("Arial"), 12, true), back,
                             host::rgb(0x000080));
    // The frame's style sheet would otherwise paint the options in the default grey.
    frame_->setStyleSheet(frame_->styleSheet() +
                          QStringLiteral("QGroupBox#fraMuziek QRadioButton{background-color:%1;color:#000000;}")
                              .arg(back.name()));
    for (const OptionLayout& layout : kOptions) {
        QRadioButton* option =
            host::makeOption(frame_, QStringLiteral("optMuziek(%1)").arg(layout.index),
                             host::rectTw(kOptionLeft, layout.top, 1815, 345), tr(layout.caption), optionFont(),
                             host::rgb(0x000000), back);
        option->setChecked(false);
        const int track = layout.track;
        connect(option, &QRadioButton::clicked, this, [this, option, track] {
            option->setChecked(true);
            music_.setChosenTrack(track);
        });
        options_[static_cast<size_t>(layout.index)] = option;
    }
    fitCaptions();
    okButton_ = host::makeButton(frame_, QStringLiteral("cmdMuziekKeuze"), host::rectTw(720, 3000, 855, 375),
                                 tr("O.K."), optionFont());
    // The language can change while the main screen is open.
    frame_->installEventFilter(this);
    connect(okButton_, &QPushButton::clicked, this, &MusicChooser::confirm);
    frame_->setVisible(false);
    // Laid out at the main screen's scale with the rest of it.
    if (layout)
        layout->relayout();
}

void MusicChooser::fitCaptions() {
    // In design pixels: the frame's inside, the options' margin on both sides.
    const int room = host::designPlace(frame_).width() - 2 * host::px(kOptionLeft);
    const auto widest = [this](const QFont& font) {
        int need = 0;
        for (QRadioButton* option : options_) {
            option->setFont(font);
            need = std::max(need, option->sizeHint().width());
        }
        return need;
    };
    QFont font = optionFont();
    while (font.pixelSize() > kLeastOptionPixels && widest(font) > room)
        font.setPixelSize(font.pixelSize() - 1);
    for (size_t index = 0; index < options_.size(); ++index) {
        QRadioButton* option = options_[index];
        option->setFont(font);
        host::setDesignFont(option, font);
        // The designed width is the least: with the metric twin of the old
        // font a caption can need a pixel more, and must not lose its last letter.
        const QRect place = host::designPlace(option);
        const int width = std::min(std::max(designedWidth(static_cast<int>(index)), option->sizeHint().width()),
                                   room);
        option->resize(width, place.height());
        host::setDesignPlace(option, QRect(place.topLeft(), QSize(width, place.height())));
    }
}

void MusicChooser::retranslate() {
    frame_->setTitle(tr(" Kies de muziek :"));
    for (const OptionLayout& layout : kOptions) {
        QRadioButton* option = options_[static_cast<size_t>(layout.index)];
        option->setText(tr(layout.caption));
    }
    okButton_->setText(tr("O.K."));
}

bool MusicChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_ && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void MusicChooser::open() {
    opener_->setEnabled(false);
    frame_->setVisible(true);
}

void MusicChooser::confirm() {
    frame_->setVisible(false);
    opener_->setEnabled(true);
    music_.playChosenTrack();
}

} // namespace music
