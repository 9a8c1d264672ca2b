// The tune chooser on the main screen: the frame "fraMuziek" with its seven
// option buttons and the "O.K." button. The chosen tune is kept in the music
// player; "O.K." plays it.
#pragma once

#include <QObject>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace host {
class ScaledLayout;
}

namespace music {

class MusicPlayer;

class MusicChooser : public QObject {
    Q_OBJECT
public:
    // Builds the frame (hidden) inside the main screen, laid out at the
    // screen's scale by its layout (when it has one). opener is the icon
    // that opens the chooser; it stays disabled while the chooser is open.
    MusicChooser(QWidget* mainScreen, host::ScaledLayout* layout, QWidget* opener, MusicPlayer& music);

    QGroupBox* frame() const { return frame_; }
    // The option named optMuziek(index), index 0..6.
    QRadioButton* option(int index) const { return options_.at(static_cast<size_t>(index)); }
    QPushButton* okButton() const { return okButton_; }

    // Shows the chooser.
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each option at least as wide as designed and as wide as its caption
    // needs, within the frame; where a language's captions do not fit in
    // it, all of them a little smaller. At the design scale, before the
    // chooser is laid out.
    void fitCaptions();
    // The captions in the language now in use.
    void retranslate();
    // "O.K.": hides the chooser and plays the chosen tune.
    void confirm();

    QWidget* opener_;
    MusicPlayer& music_;
    QGroupBox* frame_ = nullptr;
    std::array<QRadioButton*, 7> options_{};
    QPushButton* okButton_ = nullptr;
};

} // namespace music
