#include "host/Dialogs.h"

#include "host/Controls.h"
#include "host/Fatal.h"
#include "host/NamePrompt.h"
#include "host/Scale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace host {
namespace {
QString toDisplay(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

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

// After a fatal error the program is on its way out: no more boxes, the
// answer that closes them at once comes as an answer would.
template <typename Handler, typename Value>
void answerUnseen(QWidget* parent, Handler handler, Value value) {
    QObject* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    QTimer::singleShot(0, context, [handler = std::move(handler), value] { handler(value); });
}

// Shown without exec(): the caller's stack unwinds and the event loop it
// returns to delivers the answer. Modal for the whole application, as exec()
// made it.
void showModal(QDialog* dialog) {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}
} // namespace

double QtDialogProvider::scaleFor(const QWidget* parent) const {
    const QScreen* screen = parent && parent->window() ? parent->window()->screen() : QGuiApplication::primaryScreen();
    return scales_ ? scales_->on(screen) : screenScale(screen);
}

void QtDialogProvider::messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                                  MsgButtons buttons, AnswerHandler onAnswer) {
    if (fatalRaised()) {
        answerUnseen(parent, std::move(onAnswer), buttons == MsgButtons::YesNo ? Answer::No : Answer::Ok);
        return;
    }
    auto* box = new QMessageBox(icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::Information, title,
                                toDisplay(text), QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setTextFormat(Qt::PlainText);
    const double scale = scaleFor(parent);
    if (scale != 1.0) {
        scaleFont(box, scale);
        const int side = scaledLength(box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box), scale);
        const QIcon picture = box->style()->standardIcon(
            icon == MsgIcon::Warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation, nullptr, box);
        box->setIconPixmap(picture.pixmap(QSize(side, side), box->devicePixelRatio()));
    }
    // Room above the text for marks that rise over its line (Arabic).
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        if (const int rise = textRise(label->text(), label->font()))
            label->setContentsMargins(0, rise, 0, 0);
    }
    QPushButton* yes = nullptr;
    if (buttons == MsgButtons::YesNo) {
        yes = box->addButton(QCoreApplication::translate("host::Dialogs", "&Ja"), QMessageBox::YesRole);
        box->addButton(QCoreApplication::translate("host::Dialogs", "&Nee"), QMessageBox::NoRole);
        box->setDefaultButton(yes);
    } else {
        QPushButton* ok = box->addButton(QCoreApplication::translate("host::Dialogs", "OK"), QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    // The box is the context: gone with its parent, it answers nothing.
    // Queued, so the key or click that answered is handled in full before
    // the game goes on (windows open and close in its wake).
    QObject::connect(
        box, &QDialog::finished, box,
        [box, yes, buttons, onAnswer = std::move(onAnswer)]() mutable {
            const Answer answer = buttons == MsgButtons::Ok ? Answer::Ok
                                  : box->clickedButton() == yes ? Answer::Yes
                                                                : Answer::No;
            // Gone before the game goes on, as a box closed by exec() was.
            const AnswerHandler handler = std::move(onAnswer);
            delete box;
            handler(answer);
        },
        Qt::QueuedConnection);
    showModal(box);
}

void QtDialogProvider::prompt(QWidget* parent, const QString& text, const QString& title, const PromptNames& names,
                              TextHandler onText) {
    if (fatalRaised()) {
        answerUnseen(parent, std::move(onText), QString());
        return;
    }
    const double scale = scaleFor(parent);
    auto* dialog = new NamePrompt(toDisplay(text), names.names, scale, parent);
    dialog->setObjectName(QStringLiteral("prompt"));
    scaleFont(dialog, scale);
    dialog->setWindowTitle(title);
    if (names.onHighlighted)
        QObject::connect(dialog, &NamePrompt::nameHighlighted, dialog, names.onHighlighted);
    QObject::connect(
        dialog, &QDialog::finished, dialog,
        [dialog, onText = std::move(onText)](int result) mutable {
            const QString typed = result == QDialog::Accepted ? dialog->answer() : QString();
            const TextHandler handler = std::move(onText);
            delete dialog;
            handler(typed);
        },
        Qt::QueuedConnection);
    showModal(dialog);
}

} // namespace host
