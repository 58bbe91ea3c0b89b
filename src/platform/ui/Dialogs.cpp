#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/print/Printer.h"

namespace kv {

namespace {
DialogHandler& CurrentHandler() {
    static DialogHandler handler;
    return handler;
}

// A Qt name filter for one pair; the patterns match in either case.
QString QtFilter(const QString& name, const QString& patterns) {
    QStringList all;
    for (const QString& p : patterns.split(u';', Qt::SkipEmptyParts)) {
        for (const QString& v : {p.trimmed(), p.trimmed().toLower(), p.trimmed().toUpper()}) {
            if (!all.contains(v)) all.append(v);
        }
    }
    return name + QStringLiteral(" (") + all.join(u' ') + u')';
}

bool ShowFileDialog(FileDialog& d, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), d.Title, d.InitialDir);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!(d.Options & ofOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (d.Options & ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& [name, patterns] : d.FilterPairs()) filters.append(QtFilter(name, patterns));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(std::clamp(d.FilterIndex, 1, static_cast<int>(filters.size())) - 1));
    }
    if (!d.FileName.isEmpty()) dialog.selectFile(d.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    d.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    d.Files.clear();
    for (const QString& f : dialog.selectedFiles()) d.Files.append(save ? d.WithDefaultExt(f) : f);
    d.FileName = d.Files.first();
    return true;
}
}  // namespace

QList<QPair<QString, QString>> FileDialog::FilterPairs() const {
    QList<QPair<QString, QString>> pairs;
    const QStringList parts = Filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) pairs.append({parts[i], parts[i + 1]});
    return pairs;
}

QString FileDialog::WithDefaultExt(const QString& fileName) const {
    if (DefaultExt.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
    return fileName + u'.' + DefaultExt;
}

bool CommonDialog::Execute() {
    const DialogHandler handler = CurrentHandler();
    return handler ? handler(*this) : ShowQtDialog(*this);
}

DialogHandler SetDialogHandler(DialogHandler handler) {
    DialogHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

bool ShowQtDialog(CommonDialog& dialog) {
    QWidget* parent = QApplication::activeWindow();
    switch (dialog.Kind()) {
    case DialogKind::Open: return ShowFileDialog(static_cast<FileDialog&>(dialog), false);
    case DialogKind::Save: return ShowFileDialog(static_cast<FileDialog&>(dialog), true);
    case DialogKind::Color: {
        auto& d = static_cast<ColorDialog&>(dialog);
        const QColor c = QColorDialog::getColor(ToQColor(d.Color), parent, d.Title);
        if (!c.isValid()) return false;
        d.Color = FromQColor(c);
        return true;
    }
    case DialogKind::Font: {
        auto& d = static_cast<FontDialog&>(dialog);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, d.Font, parent, d.Title);
        if (ok) d.Font = f;
        return ok;
    }
    case DialogKind::Print: {
        auto& d = static_cast<PrintDialog&>(dialog);
        QPrinter& printer = ThePrinter().Device();
        printer.setCopyCount(d.Copies);
        if (!ExecutePrintDialog(printer)) return false;
        d.Copies = printer.copyCount();
        return true;
    }
    case DialogKind::PrinterSetup: return ThePrinter().SetupDialog();
    }
    return false;
}

}  // namespace kv
