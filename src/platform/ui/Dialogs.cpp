#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/print/Printer.h"
#include "platform/ui/Form.h"
#include "platform/ui/HelpSystem.h"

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
    QFileDialog dialog(DialogParent(), d.Title, d.InitialDir);
    SetDialogHelpContext(dialog, d.HelpContext);
    KeepWithOwnerOf(dialog, dialog.parentWidget());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!(d.Options & ofOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (d.Options & ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filters, names;
    for (const auto& [name, patterns] : d.FilterPairs()) {
        filters.append(QtFilter(name, patterns));
        names.append(name);
    }
    // The number (from 1) of a filter the dialog names: with its details
    // hidden it gives the shown name only, not the whole filter.
    const auto numberOf = [&filters, &names](const QString& chosen) {
        qsizetype at = filters.indexOf(chosen);
        if (at < 0) at = names.indexOf(chosen);
        return static_cast<int>(at) + 1;
    };
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(std::clamp(d.FilterIndex, 1, static_cast<int>(filters.size())) - 1));
    }
    if (!d.FileName.isEmpty()) dialog.selectFile(d.FileName);
    // The dialog adds the kind's extension itself, so that its question
    // before replacing a file asks about the name that will be written.
    if (save) {
        const auto suffixOf = [&d, numberOf](const QString& chosen) {
            SaveDialog kind;
            kind.Filter = d.Filter;
            kind.DefaultExt = d.DefaultExt;
            kind.FilterIndex = numberOf(chosen);
            return kind.KindExtension();
        };
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    d.FilterIndex = numberOf(dialog.selectedNameFilter());
    d.Files.clear();
    for (const QString& f : dialog.selectedFiles()) d.Files.append(save ? d.WithDefaultExt(f) : f);
    d.FileName = d.Files.first();
    return true;
}
// The sixteen colours a font can take, as the font dialog lists them.
constexpr struct {
    const char* Name;
    TColor Color;
} kFontColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
};

// The font dialog with a colour list among its effects, which starts at the
// dialog's colour; a colour outside the list is offered as "Custom".
// A family that stands in for another starts the dialog at the installed
// face shown in its place, which the dialog's list holds.
bool ShowFontDialog(FontDialog& d, QWidget* parent) {
    QFont start = d.Font;
    start.setFamilies(QStringList{QFontInfo(d.Font).family()});
    QFontDialog box(start, parent);
    SetDialogHelpContext(box, d.HelpContext);
    KeepWithOwnerOf(box, box.parentWidget());
    box.setOption(QFontDialog::DontUseNativeDialog);
    if (!d.Title.isEmpty()) box.setWindowTitle(d.Title);
    auto* colors = new QComboBox();
    colors->setObjectName(QStringLiteral("FontColor"));
    for (const auto& entry : kFontColors) {
        QPixmap swatch(12, 12);
        swatch.fill(ToQColor(entry.Color));
        colors->addItem(QIcon(swatch), QString::fromLatin1(entry.Name), entry.Color);
    }
    const TColor startColor = FromQColor(ToQColor(d.FontColor));
    int index = colors->findData(startColor);
    if (index < 0) {
        colors->addItem(QStringLiteral("Custom"), startColor);
        index = colors->count() - 1;
    }
    colors->setCurrentIndex(index);
    for (QGroupBox* group : box.findChildren<QGroupBox*>()) {
        if (group->findChild<QCheckBox*>() == nullptr || group->layout() == nullptr) continue;
        group->layout()->addWidget(new QLabel(QStringLiteral("Colour:")));
        group->layout()->addWidget(colors);
        break;
    }
    if (colors->parent() == nullptr) delete colors;   // no effects group: the font alone
    if (box.exec() != QDialog::Accepted) return false;
    d.Font = box.selectedFont();
    if (auto* chosen = box.findChild<QComboBox*>(QStringLiteral("FontColor"))) d.FontColor = chosen->currentData().toInt();
    return true;
}

}  // namespace

QList<QPair<QString, QString>> FileDialog::FilterPairs() const {
    QList<QPair<QString, QString>> pairs;
    const QStringList parts = Filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) pairs.append({parts[i], parts[i + 1]});
    return pairs;
}

QString FileDialog::KindExtension() const {
    if (!DefaultExt.isEmpty()) return DefaultExt;
    const auto pairs = FilterPairs();
    if (FilterIndex < 1 || FilterIndex > pairs.size()) return QString();
    for (const QString& pattern : pairs[FilterIndex - 1].second.split(u';', Qt::SkipEmptyParts)) {
        const QString p = pattern.trimmed();
        if (!p.startsWith(QStringLiteral("*."))) continue;
        const QString extension = p.mid(2);
        const bool plain = !extension.isEmpty() && std::all_of(extension.cbegin(), extension.cend(), [](QChar c) {
            return c.isLetterOrNumber() || c == u'_' || c == u'-';
        });
        if (plain) return extension.toLower();
    }
    return QString();
}

QString FileDialog::WithDefaultExt(const QString& fileName) const {
    const QString extension = KindExtension();
    if (extension.isEmpty() || fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
    if (QFileInfo(fileName).fileName().isEmpty()) return fileName;   // a folder, no file name
    return fileName.endsWith(u'.') ? fileName + extension : fileName + u'.' + extension;
}

bool CommonDialog::Execute() {
    const DialogHandler handler = CurrentHandler();
    const bool confirmed = handler ? handler(*this) : ShowQtDialog(*this);
    // Every save dialog gives its names with the extension of the kind saved.
    if (confirmed && Kind() == DialogKind::Save) {
        auto& file = static_cast<FileDialog&>(*this);
        file.FileName = file.WithDefaultExt(file.FileName);
        for (QString& name : file.Files) name = file.WithDefaultExt(name);
    }
    return confirmed;
}

DialogHandler SetDialogHandler(DialogHandler handler) {
    DialogHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

bool ShowQtDialog(CommonDialog& dialog) {
    QWidget* parent = DialogParent();
    switch (dialog.Kind()) {
    case DialogKind::Open: return ShowFileDialog(static_cast<FileDialog&>(dialog), false);
    case DialogKind::Save: return ShowFileDialog(static_cast<FileDialog&>(dialog), true);
    case DialogKind::Color: {
        auto& d = static_cast<ColorDialog&>(dialog);
        QColorDialog box(ToQColor(d.Color), parent);
        if (!d.Title.isEmpty()) box.setWindowTitle(d.Title);
        SetDialogHelpContext(box, d.HelpContext);
        KeepWithOwnerOf(box, box.parentWidget());
        if (box.exec() != QDialog::Accepted || !box.selectedColor().isValid()) return false;
        d.Color = FromQColor(box.selectedColor());
        return true;
    }
    case DialogKind::Font: return ShowFontDialog(static_cast<FontDialog&>(dialog), parent);
    case DialogKind::Print: {
        auto& d = static_cast<PrintDialog&>(dialog);
        QPrinter& printer = ThePrinter().Device();
        printer.setCopyCount(d.Copies);
        // The printer keeps the choice, so the job that follows does not ask again.
        if (!ThePrinter().PrintDialog(d.HelpContext)) return false;
        d.Copies = printer.copyCount();
        return true;
    }
    case DialogKind::PrinterSetup: return ThePrinter().SetupDialog(dialog.HelpContext);
    }
    return false;
}

}  // namespace kv
