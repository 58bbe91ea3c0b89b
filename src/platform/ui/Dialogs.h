// File, colour, font and printer dialogs as objects with their properties.
// Execute() goes through a replaceable handler (tests script it); the default
// shows the Qt dialog.
#pragma once
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "platform/gfx/Color.h"

class QWidget;

namespace kv {

enum class DialogKind : std::uint8_t { Open, Save, Color, Font, Print, PrinterSetup };

class CommonDialog : public QObject {
public:
    explicit CommonDialog(QObject* parent = nullptr) : QObject(parent) {}
    virtual DialogKind Kind() const = 0;
    QString Name() const { return objectName(); }
    QString Title;
    int HelpContext = 0;
    // True when the user confirmed the dialog.
    bool Execute();
};

using FileDialogOptions = std::uint32_t;
inline constexpr FileDialogOptions ofOverwritePrompt = 1, ofHideReadOnly = 2, ofAllowMultiSelect = 4,
                                    ofPathMustExist = 8, ofFileMustExist = 16, ofEnableSizing = 32;

// Open and save dialogs. Filter: "Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif",
// pairs of a shown name and patterns separated by ";". FilterIndex counts from 1.
class FileDialog : public CommonDialog {
public:
    using CommonDialog::CommonDialog;
    QString Filter;
    int FilterIndex = 1;
    QString FileName;
    QStringList Files;       // all chosen files (several with ofAllowMultiSelect)
    QString InitialDir;
    QString DefaultExt;      // without the point; added to a name without extension
    FileDialogOptions Options = ofHideReadOnly | ofEnableSizing;
    // The filter's (name, patterns) pairs.
    QList<QPair<QString, QString>> FilterPairs() const;
    // The extension of the file kind being saved: DefaultExt, else that of
    // the first pattern of the chosen filter that names one ("*.lma" gives
    // "lma"; "*.*" names none), in small letters.
    QString KindExtension() const;
    // A chosen file name with KindExtension added when it has none. A save
    // dialog applies it to the names it returns, so that a file saved as
    // "matA" is found again by the open dialog of its kind.
    QString WithDefaultExt(const QString& fileName) const;
};

class OpenDialog : public FileDialog {
public:
    using FileDialog::FileDialog;
    DialogKind Kind() const override { return DialogKind::Open; }
};

class SaveDialog : public FileDialog {
public:
    using FileDialog::FileDialog;
    DialogKind Kind() const override { return DialogKind::Save; }
};

class ColorDialog : public CommonDialog {
public:
    using CommonDialog::CommonDialog;
    DialogKind Kind() const override { return DialogKind::Color; }
    TColor Color = clBlack;
};

class FontDialog : public CommonDialog {
public:
    using CommonDialog::CommonDialog;
    DialogKind Kind() const override { return DialogKind::Font; }
    QFont Font;
    TColor FontColor = clBlack;
};

// Chooses the printer of the application's printer (or a PDF file).
class PrintDialog : public CommonDialog {
public:
    using CommonDialog::CommonDialog;
    DialogKind Kind() const override { return DialogKind::Print; }
    int Copies = 1;
};

class PrinterSetupDialog : public CommonDialog {
public:
    using CommonDialog::CommonDialog;
    DialogKind Kind() const override { return DialogKind::PrinterSetup; }
};

// Installs a dialog handler and returns the previous one; nullptr restores
// the Qt dialogs. The handler fills the dialog's properties and returns
// whether it was confirmed.
using DialogHandler = std::function<bool(CommonDialog& dialog)>;
DialogHandler SetDialogHandler(DialogHandler handler);
// The Qt dialogs.
bool ShowQtDialog(CommonDialog& dialog);

}  // namespace kv
