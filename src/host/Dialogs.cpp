#include "host/Dialogs.h"

#include "host/Fatal.h"
#include "host/Scale.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace host {
namespace {
DialogProvider*& current() {
    static QtDialogProvider real;
    static DialogProvider* provider = &real;
    return provider;
}

QString toDisplay(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The scale of the main screen on the screen the dialog comes up on.
double dialogScale(const QWidget* parent) {
    return screenScale(parent && parent->window() ? parent->window()->screen() : QGuiApplication::primaryScreen());
}

// The dialog's text at the scale, as the screens around it.
void scaleFont(QWidget* dialog, double scale) {
    if (scale == 1.0)
        return;
    QFont f = dialog->font();
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * scale);
    else
        f.setPixelSize(scaledLength(f.pixelSize(), scale));
    dialog->setFont(f);
}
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
    const double scale = dialogScale(parent);
    if (scale != 1.0) {
        scaleFont(&box, scale);
        const int side = scaledLength(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box), scale);
        const QIcon picture = box.style()->standardIcon(
            icon == MsgIcon::Warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation, nullptr, &box);
        box.setIconPixmap(picture.pixmap(QSize(side, side), box.devicePixelRatio()));
    }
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
    scaleFont(&dialog, dialogScale(parent));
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
