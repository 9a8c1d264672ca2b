// The name prompt: its text, a field to type the name in and, below the
// field, names to pick as large buttons a child can click. The arrows move
// between the names (Down from the field to the first, Up from the first
// row back to the field); Enter or Space on a name picks it, Enter in the
// field confirms what was typed. Built at one scale, as the boxes around it.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QTimer;

namespace host {

class NamePrompt : public QDialog {
    Q_OBJECT
public:
    // How long the pointer rests on a name before it is told.
    static constexpr int kRestMs = 400;

    NamePrompt(const QString& text, const QStringList& names, double scale, QWidget* parent = nullptr);

    // The name picked, else the text typed; only meaningful once accepted.
    QString answer() const;
    QLineEdit* field() const { return field_; }
    const std::vector<QPushButton*>& nameButtons() const { return buttons_; }
    int columns() const { return columns_; }
    // The scale the names are drawn at: the box's, or less where many names must fit the screen.
    double namesScale() const { return namesScale_; }

signals:
    // A name's button took the keyboard focus, or the pointer rests on it.
    void nameHighlighted(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeNames(const QStringList& names, double scale);
    // The names' font, sizes and look at a scale.
    void sizeNames(double scale);
    // Shrinks the names when the box would not fit into free.
    void fitOnScreen(const QRect& free);
    // Moves the focus from button `from` (-1: the field) as the arrow key says.
    bool moveFocus(int from, int key);
    QString nameOf(const QObject* button) const;

    QLineEdit* field_ = nullptr;
    std::vector<QPushButton*> buttons_;
    int columns_ = 1;
    QGridLayout* grid_ = nullptr;
    double namesScale_ = 1.0;
    QString picked_;
    bool hasPicked_ = false;
    QTimer* rest_ = nullptr;
    QPushButton* resting_ = nullptr;
};

} // namespace host
