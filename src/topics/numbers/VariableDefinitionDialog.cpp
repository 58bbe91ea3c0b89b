// "Definition of variables" dialog: the three fields, their keys and "&Use".
#include "topics/numbers/VariableDefinitionDialog.h"

#include <QFont>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/FormulaLibrary.h"
#include "topics/numbers/FormulaLibraryFiles.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"

namespace kv {

namespace {

constexpr std::uint16_t kEnter = 13;
constexpr int kMessageReservedName = 149;
constexpr int kMessageNameDefined = 152;
// One leading place, seven digits, a comma and six decimals. Unfilled places are blanks, which is
// why Btn_UebernehmenClick strips blanks before it stores the value.
constexpr char16_t kValueMask[] = u"#9999999,999999;1; ";

}  // namespace

VariableDefinitionDialog::VariableDefinitionDialog(QWidget* parent)
    : FormulaLibraryDialog(parent, "Form126", QStringLiteral("Definition of variables"), 384, 224,
                           QStringLiteral("&Use")) {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 368, 152}, QStringLiteral("Variable"));
    Label1 = Make<Label>(GroupBox1, "Label1", {14, 30, 80, 16}, QStringLiteral("Designation:"));
    Ed_Bez = Make<MaskEdit>(GroupBox1, "Ed_Bez", {100, 26, 90, 22});
    Ed_Bez->SetEditMask(QStringLiteral("llllllll;0; "));
    Label2 = Make<Label>(GroupBox1, "Label2", {14, 70, 80, 16}, QStringLiteral("Value:"));
    Ed_Wert = Make<MaskEdit>(GroupBox1, "Ed_Wert", {100, 66, 140, 22});
    Label3 = Make<Label>(GroupBox1, "Label3", {14, 110, 80, 16}, QStringLiteral("Text:"));
    Ed_Text = Make<Edit>(GroupBox1, "Ed_Text", {100, 106, 252, 22});

    // The name is shown in capitals.
    Ed_Bez->OnChange = [this](QObject*) {
        const QString text = Ed_Bez->Text(), upper = UpperCase(text);
        // Setting the text below can raise OnChange again; that second call finds the text already
        // in capitals and ends here.
        if (upper == text) return;
        // Replacing the text moves the cursor to the end, so its place is kept and restored.
        // Otherwise a letter typed in the middle of a name would throw the cursor out of position.
        const int cursor = Ed_Bez->cursorPosition();
        Ed_Bez->SetText(upper);
        Ed_Bez->setCursorPosition(cursor);
    };
    // The element type is spelled out because the list mixes MaskEdit and Edit pointers, from
    // which no common type could be deduced.
    for (Edit* field : std::initializer_list<Edit*>{Ed_Bez, Ed_Wert, Ed_Text}) {
        field->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState) { FieldKeyDown(Sender, key); };
    }
    Ed_Bez->OnClick = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
    Ed_Wert->OnClick = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
    Ed_Text->OnClick = [this](QObject*) { Ed_Text->SelectAll(); };
    Ed_Wert->OnExit = [this](QObject*) { AlignMaskEditNumbers({Ed_Wert}); };
    // A field entered by a key or by code has its whole text selected, so
    // that typing replaces it; while a variable is changed its name cannot
    // be edited.
    Ed_Bez->OnEnter = [this](QObject*) {
        // Mode 0 means that an existing variable is changed. The name field then passes the focus
        // straight on to the panel.
        if (DefineVariableMode == 0) FocusUpperPanel();
        else Ed_Bez->SelectAll();
    };
    Ed_Wert->OnEnter = [this](QObject*) { Ed_Wert->SelectAll(); };
    Ed_Text->OnEnter = [this](QObject*) { Ed_Text->SelectAll(); };
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };
}

// DefineVariableMode has to be set before this runs: 0 changes the selected variable, any other
// value defines a new one and leaves the name field as an ordinary input.
void VariableDefinitionDialog::FormCreate() {
    LayoutDialog({QStringLiteral("Groupbox1")});
    if (DefineVariableMode != 0) return;
    // The name becomes a display: no border, the face colour, bold maroon.
    Ed_Bez->setFrame(false);
    Ed_Bez->setStyleSheet(QStringLiteral("QLineEdit { border: none; background-color: %1; color: %2; }")
                              .arg(ToQColor(kTopicFaceColor).name(), ToQColor(clMaroon).name()));
    QFont font = Ed_Bez->font();
    font.setBold(true);
    font.setPointSize(10);
    Ed_Bez->setFont(font);
    Ed_Bez->SetTop(26);
}

// The mask is set before any value is put into the field or aligned. A new variable starts in the
// name field; for a change the three fields are loaded from the row selected in the library
// window, whose lists share one index.
void VariableDefinitionDialog::FormActivate() {
    SetEditMasks({Ed_Wert}, QString::fromUtf16(kValueMask));
    if (DefineVariableMode != 0) {
        AlignMaskEditNumbers({Ed_Wert});
        Ed_Bez->SetFocus();
        return;
    }
    if (SelfDefinedLibraryWindow* library = gSelfDefinedLibraryWindow) {
        const int index = library->Lb_Variable->ItemIndex();
        // Gives an empty text if nothing is selected (index -1) or if a list is shorter than the
        // list of names.
        auto item = [index](ListBox* list) {
            return index >= 0 && index < list->Items().Count() ? Trim(list->Items()[index]) : QString();
        };
        Ed_Bez->SetText(item(library->Lb_Variable));
        Ed_Wert->SetText(item(library->Lb_Wert));
        Ed_Text->SetText(item(library->Lb_Variable_Text));
    }
    AlignMaskEditNumbers({Ed_Wert});
    FocusUpperPanel();
}

// Enter walks round the fields: name, value, text and back to the name for a new variable, but
// only value and text in turn for a change, since the name cannot be edited there. Other keys pass
// through unchanged.
void VariableDefinitionDialog::FieldKeyDown(QObject* Sender, std::uint16_t& key) {
    if (key != kEnter) return;
    key = 0;
    if (Sender == Ed_Bez) Ed_Wert->SetFocus();
    else if (Sender == Ed_Wert) Ed_Text->SetFocus();
    else if (DefineVariableMode != 0) Ed_Bez->SetFocus();
    else Ed_Wert->SetFocus();
}

// Uses the library window's pointer without a check, so it may be called only while that window
// exists; Btn_UebernehmenClick makes sure of this.
void VariableDefinitionDialog::WriteVariableFiles() {
    // The paths are indexed by LibraryList. Only the three files of the variables are written
    // here; the other two of the library stay untouched.
    const std::array<QString, 5> paths = LibraryFilePaths(FormulaLibraryFile);
    const std::pair<LibraryList, ListBox*> files[] = {{kLibNames, gSelfDefinedLibraryWindow->Lb_Variable},
                                                      {kLibValues, gSelfDefinedLibraryWindow->Lb_Wert},
                                                      {kLibVariableTexts, gSelfDefinedLibraryWindow->Lb_Variable_Text}};
    // The first file that cannot be saved is told and ends the writing; the
    // window keeps the variable in its lists. So does a library with a file
    // that is there but refused (told), whose files all stay as they are.
    if (!LibraryFilesReadable(FormulaLibraryFile)) {
        gSelfDefinedLibraryWindow->DialogSaveFailed = true;
        return;
    }
    for (const auto& [file, list] : files) {
        if (!SaveListFileChecked(paths[file], list->Items().ToStringList())) {
            gSelfDefinedLibraryWindow->DialogSaveFailed = true;
            return;
        }
    }
}

// Stores the input in the library window's lists, saves the files and closes the dialog. Input
// that is refused returns before Accept, so the dialog stays open with its fields as typed.
void VariableDefinitionDialog::Btn_UebernehmenClick(QObject*) {
    const QString name = UpperCase(Trim(Ed_Bez->Text()));
    // The name is already trimmed and in capitals, so " pi" is refused just like "PI".
    if (name == QStringLiteral("E") || name == QStringLiteral("PI")) {
        ShowCatalogueMessage(kMessageReservedName, {}, MsgDlgType::Error);
        return;
    }
    SelfDefinedLibraryWindow* library = gSelfDefinedLibraryWindow;
    if (!library) {
        Close();
        return;
    }
    // These are references to the lists' own contents, so every change below takes effect in the
    // library window at once.
    Strings& names = library->Lb_Variable->Items();
    Strings& values = library->Lb_Wert->Items();
    Strings& texts = library->Lb_Variable_Text->Items();
    // The value as the field shows it once left: with all six decimals.
    AlignMaskEditNumbers({Ed_Wert});
    const QString value = StripBlanks(Ed_Wert->Text());
    if (DefineVariableMode != 0) {
        for (int k = 0; k < names.Count(); ++k) {
            if (Trim(names[k]) == name) {
                ShowCatalogueMessage(kMessageNameDefined, {name}, MsgDlgType::Information);
                return;
            }
        }
        if (name.isEmpty()) {
            Ed_Bez->SetFocus();
            return;
        }
        // The new name goes to its sorted place, and value and text go to the same index, because
        // a variable is one row across three lists. If a list is shorter, the entry is appended:
        // index 4 with only 2 values inserts at 2.
        const int index = SortedNameIndex(names.ToStringList(), name);
        names.Insert(index, name);
        values.Insert(std::min(index, values.Count()), value);
        texts.Insert(std::min(index, texts.Count()), Ed_Text->Text());
        WriteVariableFiles();
        library->Lb_Variable->SetItemIndex(names.Count() - 1);
    } else {
        const int index = library->Lb_Variable->ItemIndex();
        // Without a valid selection nothing is changed or written, and the dialog still closes.
        if (index >= 0 && index < names.Count()) {
            const QString text = Trim(Ed_Text->Text());
            if (index < values.Count()) values.Put(index, value);
            if (index < texts.Count()) texts.Put(index, text);
            WriteVariableFiles();
            // The library window shows the selected variable in two labels of its own, which are
            // brought up to date along with the lists.
            library->Lbl_Text->SetCaption(text);
            library->Lbl_Wert->SetCaption(names[index] + QStringLiteral(" = ") + value);
        }
    }
    // Reached after a failed save too; the failure is then recorded in the library window's
    // DialogSaveFailed.
    Accept();
}

}  // namespace kv
