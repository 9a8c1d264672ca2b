/*
 * Builds the header's widgets at fixed design places and keeps their state in step. The picker
 * lists "all children" first, without data, then each name with the name itself as its data, so
 * child() reads nothing for the first entry. setNames and setChild change the picker with its
 * signals blocked, so only the user's own choice emits childPicked. showExporting swaps the period
 * or message line for a progress bar and a stop button, and setExportTotal and setExportWritten
 * then drive that bar.
 */
#include "resultsview/HeaderPanel.h"

#include "host/Controls.h"
#include "host/Scale.h"
#include "resultsview/Format.h"
#include "resultsview/Palette.h"
#include "resultsview/ViewControls.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace resultsview {

namespace {

} // namespace

// Shared by the constructor and by showExporting(false), which puts the button's text back.
QString HeaderPanel::exportText() { return tr("Exporteren (CSV)…"); }

// The plural form follows the count as capped by pluralCount, while the number shown is the full
// count in the view's locale.
QString HeaderPanel::writtenText(qint64 written) {
    return tr("%1 oefeningen geschreven", nullptr, pluralCount(written)).arg(countText(written));
}

HeaderPanel::HeaderPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("headerPanel"));
    host::setDesignPlace(this, QRect(0, 0, 817, 86));

    viewLabel(this, QStringLiteral("title"), QRect(12, 4, 162, 40), tr("Resultaten"), 21.75, true,
              palette::kText);
    QLabel* pickerLabel = viewLabel(this, QStringLiteral("childPickerLabel"), QRect(176, 11, 70, 28),
                                    tr("Kind:"), 12, true, palette::kText,
                                    // Beside the picker in either direction.
                                    Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    picker_ = new QComboBox(this);
    picker_->setObjectName(QStringLiteral("childPicker"));
    picker_->setFont(viewFont(12));
    picker_->setAccessibleName(tr("Kind"));
    picker_->setMaxVisibleItems(16);
    // A school has hundreds of children: a part of the name typed finds one.
    picker_->setEditable(true);
    // Typed text only searches: it never becomes a new entry in the list.
    picker_->setInsertPolicy(QComboBox::NoInsert);
    // Matches anywhere in the name and ignores case, offering the hits as a popup under the field.
    picker_->completer()->setFilterMode(Qt::MatchContains);
    picker_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    picker_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    picker_->lineEdit()->setPlaceholderText(tr("naam typen of kiezen"));
    // Typing that found nobody leaves the child shown as it was.
    connect(picker_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // If the edit text differs from the current item's text, the typed search matched nobody
        // and the current name is put back. An empty picker (index -1) is left alone.
        if (picker_->currentIndex() >= 0 && picker_->currentText() != picker_->itemText(picker_->currentIndex()))
            picker_->setEditText(picker_->itemText(picker_->currentIndex()));
    });
    host::setDesignPlace(picker_, QRect(252, 11, 204, 28));
    pickerLabel->setBuddy(picker_);
    // Sends child(), so choosing the first entry sends nothing, meaning all children.
    connect(picker_, &QComboBox::currentIndexChanged, this, [this] { emit childPicked(child()); });

    exportButton_ = viewButton(this, QStringLiteral("exportButton"), QRect(466, 10, 172, 30), exportText(),
                               host::rgb(0xC0FFFF));
    exportButton_->setToolTip(tr("Alle oefeningen van alle kinderen in één bestand, voor een rekenblad"));
    connect(exportButton_, &QPushButton::clicked, this, &HeaderPanel::exportClicked);

    forgetButton_ = viewButton(this, QStringLiteral("forgetButton"), QRect(646, 10, 163, 30),
                               tr("Resultaten wissen…"), host::rgb(0xFFD8C8));
    connect(forgetButton_, &QPushButton::clicked, this, &HeaderPanel::forgetClicked);

    message_ = viewLabel(this, QStringLiteral("statusMessage"), QRect(8, 48, 801, 34), QString(), 10.5, true,
                         palette::kFigure);
    message_->setWordWrap(true);
    host::setDesignStyleSheet(message_, QStringLiteral("QLabel{background-color:#FFF4D0;border:[[2]]px solid "
                                                       "#C00000;border-radius:[[4]]px;padding:0 [[6]]px;}"));
    message_->hide();
    // Takes the message's place: showMessage and showPeriod each show one of the two and hide the
    // other.
    period_ = viewLabel(this, QStringLiteral("period"), QRect(12, 48, 797, 34), QString(), 11.25, false, palette::kText);

    // In the period's place while an export runs: how far it is, and a way to stop it.
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("exportProgress"));
    progress_->setFont(viewFont(10.5));
    progress_->setAccessibleName(tr("Exporteren"));
    progress_->setTextVisible(true);
    progress_->setAlignment(Qt::AlignCenter);
    host::setDesignPlace(progress_, QRect(12, 52, 620, 26));
    progress_->hide();
    cancelButton_ = viewButton(this, QStringLiteral("cancelExportButton"), QRect(646, 50, 163, 30),
                               tr("Stoppen"), host::rgb(0xFFD8C8));
    cancelButton_->setToolTip(tr("Het exporteren stoppen; er blijft geen half bestand achter"));
    connect(cancelButton_, &QPushButton::clicked, this, &HeaderPanel::cancelExportClicked);
    cancelButton_->hide();
}

void HeaderPanel::setNames(const QStringList& names, const std::optional<QString>& child) {
    // Blocked so that refilling the list and restoring the choice emit no childPicked back to the
    // caller.
    const QSignalBlocker quiet(picker_);
    picker_->clear();
    // Added without data, so child() turns this entry into nothing.
    picker_->addItem(tr("Alle kinderen"));
    for (const QString& name : names)
        picker_->addItem(name, name);
    setChild(child);
}

void HeaderPanel::setChild(const std::optional<QString>& child) {
    const QSignalBlocker quiet(picker_);
    // findData gives -1 for a child no longer listed, and max turns that into 0, so a child that
    // has gone shows all children. Asking for nothing also gives 0.
    const int at = child ? picker_->findData(*child) : 0;
    picker_->setCurrentIndex(std::max(0, at));
}

std::optional<QString> HeaderPanel::child() const {
    const QVariant data = picker_->currentData();
    // Invalid on the first entry, which has no data, and on an empty picker, whose index is -1.
    if (!data.isValid())
        return std::nullopt;
    return data.toString();
}

void HeaderPanel::showButtons(bool exportButton, bool forgetButton) {
    exportButton_->setVisible(exportButton);
    forgetButton_->setVisible(forgetButton);
}

void HeaderPanel::setForgettable(const std::optional<QString>& child) {
    // Stays disabled during an export even when a child is chosen.
    forgetButton_->setEnabled(child.has_value() && !exporting_);
    forgetButton_->setToolTip(child ? tr("Alle resultaten van %1 wissen").arg(*child)
                                    : tr("Kies eerst een kind"));
}

void HeaderPanel::showMessage(const QString& message) {
    message_->setText(message);
    message_->show();
    period_->hide();
}

void HeaderPanel::showPeriod(const QString& text) {
    period_->setText(text);
    period_->show();
    message_->hide();
}

void HeaderPanel::showReading() { showPeriod(tr("Bezig met lezen…")); }

// Ending an export does not re-enable the delete button and does not bring back the message or
// period line. setForgettable and showPeriod or showMessage must be called after it.
void HeaderPanel::showExporting(bool exporting) {
    exporting_ = exporting;
    picker_->setEnabled(!exporting);
    exportButton_->setEnabled(!exporting);
    if (exporting)
        forgetButton_->setEnabled(false);
    exportButton_->setText(exporting ? tr("Bezig met exporteren…") : exportText());
    progress_->setVisible(exporting);
    cancelButton_->setVisible(exporting);
    if (exporting) {
        message_->hide();
        period_->hide();
        // A range of 0 to 0 shows a busy bar until setExportTotal gives the real total; until then
        // only the text counts.
        progress_->setRange(0, 0);
        progress_->setValue(0);
        progress_->setFormat(writtenText(0));
    }
}

void HeaderPanel::setExportTotal(qint64 total) {
    // A bar counts in int: a very large export counts in thousands.
    progressScale_ = total > std::numeric_limits<int>::max() / 2 ? 1000 : 1;
    progress_->setRange(0, int(std::max<qint64>(1, total / progressScale_)));
}

void HeaderPanel::setExportWritten(qint64 written) {
    // Skipped while the bar is still busy because no total came. The value is clamped so that a
    // count beyond the announced total stops at the bar's end, while the text keeps the exact
    // count.
    if (progress_->maximum() > 0)
        progress_->setValue(int(std::min<qint64>(written / progressScale_, progress_->maximum())));
    progress_->setFormat(writtenText(written));
}

} // namespace resultsview
