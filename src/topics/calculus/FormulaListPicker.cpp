// The formula pickers of the differential equation and equation system
// windows: controls, "&Use", the two delete commands, and the save runner
// of their callers.
#include "topics/calculus/FormulaListPicker.h"

#include <QFile>
#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Paths.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/CalculusMessages.h"

namespace kv {

namespace {

constexpr int kClientWidth = 380;
constexpr int kGroupHeight = 300;
constexpr int kBottomHeight = 48;
// 300 + 28 + 48 = 376. The 28 between group box and button panel holds the marking hint, which
// starts 6 below the box and is 16 high.
constexpr int kClientHeight = kGroupHeight + 28 + kBottomHeight;
constexpr int kMessageDeleteAll = 150;

// What differs between the two pickers.
struct FormulaListPickerTexts {
    const char* ObjectName;
    const char16_t* GroupCaption;   // "Formulas for ..."
    const char16_t* MarkHint;       // the hint about marking with the Ctrl key
    const char16_t* MenuCaption;    // "&Formulae" or "&Formula"
    const char16_t* DeleteAll;      // the caption of "Delete all ..."
    bool ListInGroup;               // the list lies in its group box, not over it on the window
};

// Object name, group caption, marking hint, menu caption, "Delete all ...", list in the group box.
constexpr FormulaListPickerTexts kPickerTexts[] = {
    {"Form23", u"Formulas for differential equations", u"For deletion mark range with Ctrl key", u"&Formulae",
     u"Delete all formulae", false},
    {"Form236", u"Formulas for non linear equation systems", u"For deletion mark with Ctrl key", u"&Formula",
     u"Delete all formulas", true},
};

}  // namespace

// The marked texts are collected before anything is asked or deleted, and the list itself is never
// changed here. The caller has to refill it from the file after true.
bool DeleteMarkedFormulaLines(ListBox& list, const QString& path) {
    QStringList marked;
    for (int i = 0; i < list.Items().Count(); ++i)
        if (list.Selected(i)) marked << list.Items()[i];
    if (marked.isEmpty()) return false;
    const int answer =
        marked.size() == 1
            ? AskCatalogueMessage(kMessageDeleteOne, {IntToStr(1)}, MsgDlgType::Confirmation, mbYes | mbNo)
            : AskCatalogueMessage(kMessageDeleteSeveral, {IntToStr(static_cast<int>(marked.size()))},
                                  MsgDlgType::Confirmation, mbYes | mbNo);
    if (answer != mrYes) return false;
    for (const QString& line : marked) {
        try {
            // A file that is refused has been told, and nothing is deleted.
            if (!DeleteListedLine(path, line)) return false;
        } catch (const Error& error) {
            ShowErrorMessage(error.Message());
            // Leaving the loop still ends in true, so the caller reads the file again. If the
            // second of three deletions fails, the first line is gone and the other two reappear
            // in the list.
            break;   // the file keeps what the failed write would have changed
        }
    }
    return true;
}

// Steps run in plan order, and each one that is not a message appends its line. A failed append is
// shown, and the remaining steps still run.
void RunFormulaListSavePlan(const SavePlan& plan, const QString& path) {
    for (const SaveStep& step : plan) {
        if (step.What == SaveStep::Kind::Message) {
            ShowCatalogueMessage(step.Message, step.Args, step.Type);
            continue;
        }
        try {
            AppendLinesToFile(path, {step.Line});
        } catch (const Error& error) {
            ShowErrorMessage(error.Message());
        }
    }
}

FormulaListPicker::FormulaListPicker(QWidget* parent, const CalculusWindowValues& values, FormulaListPickerKind kind,
                                     std::span<const FormulaListCaller> callers)
    : CalculusTopicForm(parent, values), callers_(callers) {
    // The enum value is the row number: DifferentialEquations is row 0 and EquationSystems row 1.
    // Both must be kept in the same order.
    const FormulaListPickerTexts& texts = kPickerTexts[static_cast<int>(kind)];
    StandardMenuOptions menu;
    menu.Examples = false;
    // The texts can be captured by reference because they name a row of a table with static
    // lifetime, not a local copy.
    menu.AddMenus = [this, &texts](MainMenu* bar) {
        Lschen1 = Make<MenuItem>(bar, "Lschen1", {}, QString::fromUtf16(texts.MenuCaption));
        Formelholen1 = Make<MenuItem>(Lschen1, "Formelholen1", {}, QStringLiteral("Use formula"));
        N1 = Make<MenuItem>(Lschen1, "N1", {}, QStringLiteral("-"));
        M_Bereich = Make<MenuItem>(Lschen1, "M_Bereich", {}, QStringLiteral("Delete formula"));
        M_Alle = Make<MenuItem>(Lschen1, "M_Alle", {}, QString::fromUtf16(texts.DeleteAll));
    };
    BuildStandardMenu(menu);
    Beenden1->SetCaption(QStringLiteral("&Cancel"));
    SetClientSize(kClientWidth, kClientHeight);

    Groupbox1 = Make<GroupBox>(this, "Groupbox1", {8, 0, kClientWidth - 16, kGroupHeight},
                               QString::fromUtf16(texts.GroupCaption));
    const QRect listBox(10, 20, kClientWidth - 36, kGroupHeight - 30);
    if (texts.ListInGroup) Lb_Formeln = Make<ListBox>(Groupbox1, "Lb_Formeln", listBox);
    else Lb_Formeln = Make<ListBox>(this, "Lb_Formeln", listBox.translated(8, 0));
    // With several lines markable, the current line need not be a marked one, so the commands test
    // Selected and do not rely on ItemIndex alone.
    Lb_Formeln->SetMultiSelect(true);
    Label3 = Make<Label>(this, "Label3", {16, kGroupHeight + 6, kClientWidth - 32, 16},
                         QString::fromUtf16(texts.MarkHint));
    PopupMenu2 = Make<PopupMenu>(this, "PopupMenu2");
    Formelholen2 = Make<MenuItem>(PopupMenu2, "Formelholen2", {}, QStringLiteral("Use formula"));
    M_Bereich2 = Make<MenuItem>(PopupMenu2, "M_Bereich2", {}, QStringLiteral("Delete formula"));
    Lb_Formeln->SetPopupMenu(PopupMenu2);

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 0, kClientWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Uebernehmen = Make<BitBtn>(Pan_Unten, "Btn_Uebernehmen", {8, 10, 110, 28}, QStringLiteral("&Use"));
    Btn_Form_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Form_Loeschen", {135, 10, 110, 28}, QStringLiteral("&Delete"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 118, 10, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);

    for (MenuItem* item : {Formelholen1, Formelholen2})
        item->OnClick = [this](QObject* Sender) { Btn_UebernehmenClick(Sender); };
    for (MenuItem* item : {M_Bereich, M_Bereich2})
        item->OnClick = [this](QObject* Sender) { Btn_Form_LoeschenClick(Sender); };
    M_Alle->OnClick = [this](QObject* Sender) { M_AlleClick(Sender); };
    Btn_Uebernehmen->OnClick = [this](QObject* Sender) { Btn_UebernehmenClick(Sender); };
    Btn_Form_Loeschen->OnClick = [this](QObject* Sender) { Btn_Form_LoeschenClick(Sender); };
    Lb_Formeln->OnDblClick = [this](QObject* Sender) { Btn_UebernehmenClick(Sender); };
    BindCloseButton(Btn_Fertig);
    setObjectName(QString::fromLatin1(texts.ObjectName));
}

void FormulaListPicker::FormClose(CloseAction& action) {
    CalculusTopicForm::FormClose(action);
    // The function is empty unless ClearOnClose was called, and calling an empty std::function
    // throws. The stored function resets the variable only if it still points to this picker.
    if (clearVariable_) clearVariable_();
}

// Without a caller the path is empty. The list is then empty as well, so no marked line can lead
// to a deletion with that path.
QString FormulaListPicker::FilePath() const { return caller_ ? caller_->File() : QString(); }

void FormulaListPicker::FormCreate() {
    CalculusTopicForm::FormCreate();
    // There is no break, so the last open caller in the table wins. caller_ points into the span,
    // which owns nothing; the caller table must outlive the window.
    for (const FormulaListCaller& caller : callers_)
        if (caller.Open()) caller_ = &caller;
    FillFromFile();
}

void FormulaListPicker::FillFromFile() {
    // Clearing comes first, so a picker without a caller shows an empty list and EnableCommands
    // then turns its commands off.
    Lb_Formeln->Clear();
    if (!caller_) return;
    Lb_Formeln->Items().AddStrings(ReadFormulaFileOrCreate(FilePath()));
}

void FormulaListPicker::FormActivate() {
    CalculusTopicForm::FormActivate();
    EnableCommands();
}

// Has to run after each change to the number of lines. An empty list also disables the formula
// menu and the print entry.
void FormulaListPicker::EnableCommands() {
    SetListBoxScrollWidth(false, {Lb_Formeln});
    SetControlsEnabled({Btn_Uebernehmen, Btn_Form_Loeschen}, {Lschen1, Drucken12}, Lb_Formeln->Items().Count() > 0);
}

void FormulaListPicker::Btn_UebernehmenClick(QObject* Sender) {
    (void)Sender;
    // The current line when it is marked, else the first marked one.
    int chosen = Lb_Formeln->ItemIndex();
    // A line can be current but unmarked, for example after Ctrl-click removes its mark. If rows 2
    // and 4 were marked and 4 is then unmarked, row 2 is used.
    if (chosen < 0 || !Lb_Formeln->Selected(chosen)) {
        chosen = -1;
        for (int i = 0; i < Lb_Formeln->Items().Count() && chosen < 0; ++i)
            if (Lb_Formeln->Selected(i)) chosen = i;
    }
    // With nothing marked the window stays open, so the user can still choose.
    if (chosen < 0) return;
    if (Edit* target = caller_ ? caller_->Target() : nullptr) target->SetText(Lb_Formeln->Items()[chosen]);
    Close();
}

void FormulaListPicker::Btn_Form_LoeschenClick(QObject* Sender) {
    (void)Sender;
    // The list is refilled only when a deletion was carried out; after a no or a refused file it
    // keeps its lines and marks.
    if (DeleteMarkedFormulaLines(*Lb_Formeln, FilePath())) FillFromFile();
    EnableCommands();
}

void FormulaListPicker::M_AlleClick(QObject* Sender) {
    (void)Sender;
    if (AskCatalogueMessage(kMessageDeleteAll, {}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes) return;
    // The list is emptied directly: a refill would go through ReadFormulaFileOrCreate, which could
    // bring the deleted file back.
    Lb_Formeln->Clear();
    const QString path = ExistingPath(FilePath());
    if (caller_ && QFileInfo::exists(path)) QFile::remove(path);
    EnableCommands();
}

}  // namespace kv
