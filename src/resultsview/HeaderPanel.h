// The top of the grown-ups' view: its title, the child picker, the buttons
// to export and to delete, and under them one line that says what is shown,
// what went wrong, or how far an export is (with a way to stop it).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace resultsview {

class HeaderPanel : public QWidget {
    Q_OBJECT
public:
    explicit HeaderPanel(QWidget* parent);

    // The picker's names after "all children", the child among them chosen
    // (nothing: all children); says nothing back.
    void setNames(const QStringList& names, const std::optional<QString>& child);
    void setChild(const std::optional<QString>& child);
    // The child chosen; nothing for all children.
    std::optional<QString> child() const;

    // Buttons a source cannot use are left out.
    void showButtons(bool exportButton, bool forgetButton);
    // Whom the delete button would delete; nothing: it cannot be pressed.
    void setForgettable(const std::optional<QString>& child);

    // The line under the buttons.
    void showMessage(const QString& message); // something is wrong
    void showPeriod(const QString& text);     // what is shown
    void showReading();
    // While exporting the picker and the buttons rest and the line shows
    // the exercises written so far.
    void showExporting(bool exporting);
    void setExportTotal(qint64 total);
    void setExportWritten(qint64 written);

signals:
    void childPicked(const std::optional<QString>& child);
    void exportClicked();
    void forgetClicked();
    void cancelExportClicked();

private:
    static QString exportText();
    static QString writtenText(qint64 written);

    QComboBox* picker_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* forgetButton_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* period_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    qint64 progressScale_ = 1; // exercises per step of the bar
    bool exporting_ = false;
};

} // namespace resultsview
