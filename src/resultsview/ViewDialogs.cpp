/*
 * Shows Qt's modal message and file dialogs for the view, each given an object name and a font
 * scaled by the parent's screen scale before it opens. confirm returns true only when the
 * destructive Yes button was clicked, tell waits for OK, and saveFileName returns the chosen path
 * or an empty string.
 */
#include "resultsview/ViewDialogs.h"

#include "host/Scale.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace resultsview {

namespace {

// The dialog's text as large as the view's, which follows the main screen's scale.
void scaleFont(QWidget* dialog, const QWidget* parent) {
    const double scale = host::screenScale(parent ? parent->screen() : nullptr);
    QFont f = dialog->font();
    // A font set in pixels has no point size (pointSizeF gives -1), so its pixel size is scaled
    // instead.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * scale);
    else
        f.setPixelSize(host::scaledLength(f.pixelSize(), scale));
    dialog->setFont(f);
}

} // namespace

bool QtViewDialogs::confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("confirmBox"));
    // Plain text keeps names in the message from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    scaleFont(&box, parent);
    QPushButton* yes = box.addButton(tr("&Ja, wissen"), QMessageBox::DestructiveRole);
    QPushButton* no = box.addButton(tr("&Nee"), QMessageBox::RejectRole);
    box.setDefaultButton(no);
    // No is both default and escape, so Enter, Escape and closing the window all answer no and
    // leave the results.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString QtViewDialogs::saveFileName(QWidget* parent, const QString& title, const QString& suggested) {
    QFileDialog dialog(parent, title, suggested, tr("CSV-bestanden (*.csv);;Alle bestanden (*)"));
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    scaleFont(&dialog, parent);
    // The suffix is added when the typed name has none.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setLabelText(QFileDialog::Accept, tr("Opslaan"));
    dialog.setLabelText(QFileDialog::Reject, tr("Annuleren"));
    dialog.setLabelText(QFileDialog::FileName, tr("Bestandsnaam:"));
    dialog.setLabelText(QFileDialog::LookIn, tr("Map:"));
    dialog.setLabelText(QFileDialog::FileType, tr("Soort:"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtViewDialogs::tell(QWidget* parent, const QString& title, const QString& text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("tellBox"));
    box.setTextFormat(Qt::PlainText);
    scaleFont(&box, parent);
    box.exec();
}

} // namespace resultsview
