#include "game/SettingsPanel.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "language/Languages.h"
#include "settings/GameSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace game {

using host::rectTw;
using host::rgb;

namespace {
QFont frameFont() { return host::font(QStringLiteral("Arial"), 14.25); }
QFont choiceFont() { return host::font(QStringLiteral("Arial"), 15.75, true); }
const QColor kPanel = rgb(0xFFFFC0), kCaption = rgb(0x0000C0), kChoice = rgb(0xFF0000);

// "welk getal ?", one row per level, top to bottom: another level is one row more.
struct LevelRow {
    const char* name;
    int top, width;
    const char* text;
    const char* toolTip;
    Level level;
};
// The third lets the game choose the sums; the frame grows by it and still
// ends above the icon bar.
const LevelRow kLevelRows[] = {
    {"opt1", 420, 2655, QT_TRANSLATE_NOOP("game::SettingsPanel", "tussen 1 en 10"), nullptr, Level::UpTo10},
    {"opt2", 810, 2775, QT_TRANSLATE_NOOP("game::SettingsPanel", "tussen 10 en 20"), nullptr, Level::From10To20},
    {"opt3", 1200, 2775, QT_TRANSLATE_NOOP("game::SettingsPanel", "op jouw niveau"),
     QT_TRANSLATE_NOOP("game::SettingsPanel", "Het spel kiest de sommen"), Level::Adaptive},
};
} // namespace

SettingsPanel::SettingsPanel(QWidget* screen, settings::GameSettings& settings)
    : QObject(screen), settings_(settings) {
    buildClockAndVoice(screen);
    buildLevels(screen);
    buildLanguage(screen);
    hide();
    connectSettings();
}

void SettingsPanel::buildClockAndVoice(QWidget* screen) {
    // Both frames end where "welk getal ?" begins, and each box fills its
    // frame below the caption: an Arabic tail or a mark above a letter
    // reaches well past the Latin letters, and the level frame, stacked
    // above these two, would hide what hangs into it.
    auto* timedFrame = host::makeFrame(screen, QStringLiteral("fraInstellen"), rectTw(1680, 4305, 3015, 855),
                                       tr("tegen de tijd "), frameFont(), kPanel, kCaption);
    timedCheck_ = host::makeCheck(timedFrame, QStringLiteral("chkTijd"), rectTw(120, 330, 2415, 510), tr("10 seconden"),
                                  choiceFont(), kChoice, kPanel);
    // Reading aloud, in the panel's look beside "tegen de tijd"; below
    // "welk getal ?" as that one is.
    voiceFrame_ = host::makeFrame(screen, QStringLiteral("fraVoorlezen"), rectTw(4815, 4305, 2535, 855), tr("de stem "),
                                  frameFont(), kPanel, kCaption);
    readAloudCheck_ = host::makeCheck(voiceFrame_, QStringLiteral("chkVoorlezen"), rectTw(120, 330, 2295, 510),
                                      tr("voorlezen"), choiceFont(), kChoice, kPanel);
    frames_.push_back(timedFrame);
    frames_.push_back(voiceFrame_);
}

void SettingsPanel::buildLevels(QWidget* screen) {
    auto* rangeFrame = host::makeFrame(screen, QStringLiteral("fraInstellen2"), rectTw(3000, 5160, 3015, 2235),
                                       tr("welk getal ? "), frameFont(), kPanel, kCaption);
    for (const LevelRow& row : kLevelRows) {
        QRadioButton* option = host::makeOption(rangeFrame, QString::fromLatin1(row.name),
                                                rectTw(120, row.top, row.width, 390), tr(row.text), choiceFont(),
                                                kChoice, kPanel);
        if (row.toolTip)
            option->setToolTip(tr(row.toolTip));
        levelOptions_.push_back({option, row.level});
    }
    closeButton_ = host::makeButton(rangeFrame, QStringLiteral("cmdInstellen"), rectTw(960, 1650, 1095, 495),
                                    tr("Sluiten"), host::font(QStringLiteral("Arial"), 15.75), rgb(0x00FF00));
    connect(closeButton_, &QPushButton::clicked, this, &SettingsPanel::closeClicked);
    frames_.push_back(rangeFrame);
}

void SettingsPanel::buildLanguage(QWidget* screen) {
    // The language, each by its own name: a child finds theirs without
    // reading the others.
    auto* languageFrame = host::makeFrame(screen, QStringLiteral("fraTaal"), rectTw(6135, 5160, 2535, 855),
                                          tr("de taal "), frameFont(), kPanel, kCaption);
    languageChoice_ = new QComboBox(languageFrame);
    languageChoice_->setObjectName(QStringLiteral("cboTaal"));
    languageChoice_->setGeometry(rectTw(120, 360, 2295, 390));
    languageChoice_->setFont(choiceFont());
    host::setDesignPlace(languageChoice_, languageChoice_->geometry());
    languageChoice_->setAccessibleName(tr("de taal "));
    for (const language::Language& l : language::all())
        languageChoice_->addItem(QString::fromUtf8(l.ownName), QString::fromLatin1(l.code));
    frames_.push_back(languageFrame);
}

void SettingsPanel::show() {
    for (QGroupBox* frame : frames_)
        frame->show();
}

void SettingsPanel::hide() {
    for (QGroupBox* frame : frames_)
        frame->hide();
}

void SettingsPanel::connectSettings() {
    // Greyed out where it cannot be changed: no voice, or locked.
    std::vector<QWidget*> choices{timedCheck_, readAloudCheck_};
    for (const LevelOption& option : levelOptions_)
        choices.push_back(option.button);
    for (QWidget* choice : choices)
        host::addDesignStyleSheet(choice,
                                  QStringLiteral("%1#%2:disabled{color:#909090;}")
                                      .arg(QLatin1String(choice->metaObject()->className()), choice->objectName()));
    // The player's clicks go to the settings, which the panel then shows; a
    // refused change (a locked setting) puts the control back.
    connect(timedCheck_, &QCheckBox::toggled, this, [this](bool on) {
        settings_.setTimed(on);
        showSettings();
    });
    connect(languageChoice_, &QComboBox::activated, this, [this](int index) {
        settings_.setLanguage(languageChoice_->itemData(index).toString());
        showSettings();
    });
    connect(readAloudCheck_, &QCheckBox::toggled, this, [this](bool on) {
        // Unchecked for want of a voice is not the player's choice.
        if (voiceAvailable_)
            settings_.setReadAloud(on);
        showSettings();
    });
    for (const LevelOption& option : levelOptions_) {
        // The option switched off by another's click has nothing to say.
        connect(option.button, &QRadioButton::toggled, this, [this, level = option.level](bool on) {
            if (!on)
                return;
            settings_.setLevel(level);
            showSettings();
        });
    }
    connect(&settings_, &settings::GameSettings::levelChanged, this, &SettingsPanel::showSettings);
    connect(&settings_, &settings::GameSettings::timedChanged, this, &SettingsPanel::showSettings);
    connect(&settings_, &settings::GameSettings::readAloudChanged, this, &SettingsPanel::showSettings);
    connect(&settings_, &settings::GameSettings::lockChanged, this, &SettingsPanel::showSettings);
    showSettings();
}

void SettingsPanel::showSettings() {
    using settings::Setting;
    const QSignalBlocker timedQuiet(timedCheck_), voiceQuiet(readAloudCheck_), languageQuiet(languageChoice_);
    timedCheck_->setChecked(settings_.timed());
    timedCheck_->setEnabled(!settings_.isLocked(Setting::Timed));
    // Checking one option unchecks the others; a level without a row of its
    // own shows as the first.
    const bool levelFree = !settings_.isLocked(Setting::Level);
    QRadioButton* chosen = levelOptions_.front().button;
    for (const LevelOption& option : levelOptions_) {
        if (option.level == settings_.level())
            chosen = option.button;
        option.button->setEnabled(levelFree);
    }
    {
        std::vector<QSignalBlocker> quiet;
        quiet.reserve(levelOptions_.size());
        for (const LevelOption& option : levelOptions_)
            quiet.emplace_back(option.button);
        chosen->setChecked(true);
    }
    readAloudCheck_->setChecked(voiceAvailable_ && settings_.readAloud());
    readAloudCheck_->setEnabled(voiceAvailable_ && !settings_.isLocked(Setting::ReadAloud));
    languageChoice_->setCurrentIndex(languageChoice_->findData(settings_.language()));
    languageChoice_->setEnabled(!settings_.isLocked(Setting::Language));
}

void SettingsPanel::setVoiceAvailable(bool available, const QString& reason) {
    voiceAvailable_ = available;
    readAloudCheck_->setToolTip(available ? QString() : reason);
    // The frame tells it too, to a pointer beside the box.
    voiceFrame_->setToolTip(readAloudCheck_->toolTip());
    showSettings();
}

} // namespace game
