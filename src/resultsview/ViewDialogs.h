// The grown-ups' view's dialogs behind one seam, so tests answer them.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace resultsview {

class ViewDialogs {
public:
    virtual ~ViewDialogs() = default;
    // A yes/no question whose safe answer, No, is the default.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;
    // The file to write; empty when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& suggested) = 0;
    virtual void tell(QWidget* parent, const QString& title, const QString& text, bool warning) = 0;
};

// Qt's dialogs, their text at the view's scale.
class QtViewDialogs final : public ViewDialogs {
    Q_DECLARE_TR_FUNCTIONS(resultsview::QtViewDialogs)

public:
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested) override;
    void tell(QWidget* parent, const QString& title, const QString& text, bool warning) override;
};

} // namespace resultsview
