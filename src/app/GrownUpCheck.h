// The question kiosk mode asks before it lets anyone out: a sum that a
// teacher does in the head and a child of five to eight cannot do yet.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace host {
class Random;
class ScaledLayout;
} // namespace host

namespace app {

// A two-digit number times a one-digit number: beyond the tables a young
// child may know, a moment's thought for a grown-up.
struct Sum {
    int left = 0;
    int right = 0;
    int product() const { return left * right; }
};
inline constexpr int kSumLeftLow = 12, kSumLeftHigh = 19;
inline constexpr int kSumRightLow = 3, kSumRightHigh = 9;
Sum drawSum(host::Random& random);

// "Hoeveel is 14 x 6 ?" with a field for the answer, on a panel in the
// screen's own window, over a veil that keeps clicks from the game beneath.
// In the window rather than a window of its own, so it stands above a full
// screen game on every desktop and has the keys at once. accepted() follows
// the right answer; "Terug" or Escape give rejected() and leave the game as it
// was. A wrong answer brings a new sum. It goes away by itself after either.
class GrownUpCheck : public QWidget {
    Q_OBJECT
public:
    // Over screen, at the scale of its layout.
    GrownUpCheck(QWidget* screen, host::ScaledLayout* layout, host::Random& random);

    const Sum& sum() const { return sum_; }
    // The sum as it stands on screen.
    QString question() const;

signals:
    void accepted();
    void rejected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void newSum();
    void check();
    void finish(bool right);
    void centrePanel();

    host::Random& random_;
    Sum sum_;
    QGroupBox* panel_;
    QLabel* questionLabel_;
    QLabel* wrongLabel_;
    QLineEdit* answerField_;
    // Where the keys were before the question came.
    QPointer<QWidget> previousFocus_;
    // The answer, OK and Terug: where Tab and Shift+Tab go round.
    std::array<QWidget*, 3> ring_{};
};

} // namespace app
