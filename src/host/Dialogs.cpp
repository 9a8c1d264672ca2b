#include "host/Dialogs.h"

#include "host/Fatal.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace host {
namespace {
DialogProvider*& current() {
    static QtDialogProvider real;
    static DialogProvider* provider = &real;
    return provider;
}

QString toDisplay(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
} // namespace

int messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    // After a fatal error the program is on its way out: no more boxes.
    if (fatalRaised())
        return buttons == MsgButtons::YesNo ? kAnswerNo : kAnswerOk;
    return current()->messageBox(parent, text, title, icon, buttons);
}

QString prompt(QWidget* parent, const QString& text, const QString& title) {
    if (fatalRaised())
        return QString();
    return current()->prompt(parent, text, title);
}

void setDialogProvider(DialogProvider* provider) {
    static QtDialogProvider real;
    current() = provider ? provider : &real;
}

DialogProvider* dialogProvider() { return current(); }

int QtDialogProvider::messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                                 MsgButtons buttons) {
    QMessageBox box(icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::Information, title,
                    toDisplay(text), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    if (buttons == MsgButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes ? kAnswerYes : kAnswerNo;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return kAnswerOk;
}

QString QtDialogProvider::prompt(QWidget* parent, const QString& text, const QString& title) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("prompt"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(toDisplay(text));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuleren"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

} // namespace host
