// The title that runs along the main screen's title bar, one character per tick.
#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;

namespace game {

class TitleMarquee : public QObject {
    Q_OBJECT
public:
    // Runs title through window's title bar from now on.
    TitleMarquee(QWidget* window, const QString& title);

    // The text as it stands now.
    const QString& text() const { return text_; }
    // Back to the start: the title after a run of blanks.
    void restart();

private:
    void tick();

    QWidget* window_;
    QString title_;
    QString text_;
    QTimer* timer_;
};

} // namespace game
