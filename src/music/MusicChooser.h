// The track chooser on the main screen: the frame fraMuziek with its seven
// option buttons and the "O.K." button.
#pragma once

#include <QObject>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace music {

class frmMuziek;

class MusicChooser : public QObject {
    Q_OBJECT
public:
    // Builds fraMuziek (hidden) inside the main screen. imgMuziek2 is the
    // picture that opens the chooser; it stays disabled while it is open.
    MusicChooser(QWidget* mainScreen, QWidget* imgMuziek2, frmMuziek& host);

    QGroupBox* frame() const { return fraMuziek_; }
    // optMuziek(index), index 0..6; its tag (the track number) is the
    // property "Tag".
    QRadioButton* option(int index) const { return optMuziek_.at(static_cast<size_t>(index)); }
    QPushButton* okButton() const { return cmdMuziekKeuze_; }

    // Click of imgMuziek2.
    void open();

private:
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();

    QWidget* imgMuziek2_;
    frmMuziek& host_;
    QGroupBox* fraMuziek_ = nullptr;
    std::array<QRadioButton*, 7> optMuziek_{};
    QPushButton* cmdMuziekKeuze_ = nullptr;
};

} // namespace music
