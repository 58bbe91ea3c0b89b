// "Statistical analysis of measured values": controls, menus, the value
// list, the calculation, the histogram hand-off, files and examples.
#include "topics/stochastics/MeasuredValuesWindow.h"

#include <QFileInfo>
#include <algorithm>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {

namespace {

// Both ways into the list keep to this limit: Add refuses a further value once 1000 are listed,
// and loading a file passes it on as the line limit.
constexpr int kMaxValues = 1000;
// The most a measured values file may hold: 1000 lines of up to a kilobyte,
// far more than the values the window writes.
constexpr qint64 kMaxValuesFileBytes = 1024 * 1024;
constexpr int kMessageTooManyValues = 63;
constexpr int kMessageNoValues = 78;
constexpr int kQuestionOverwrite = 26;
constexpr int kQuestionSaveChanged = 143;
constexpr int kQuestionSaveInputs = 144;
constexpr int kBarColour = 26;
constexpr std::uint16_t kEnterKey = 13;

constexpr const char16_t* kStatusText = u" Statistical analysis of measured values";
constexpr const char16_t* kFilter = u"Measured values file *.anf|*.anf";

// The order matters: BuildMenus takes the two menu items from PrintItems by position, and
// Ergebnissedrucken1Click previews entry 1. A new command belongs at the end unless those indices
// change too.
constexpr PrintCommand kPrint11[] = {
    {"Kennzahlendrucken1", u"Print measured values", ReportForm::Listing, kListingMeasuredValues, 1},
    {"Ergebnissedrucken1", u"Print results", ReportForm::Listing, kListingStatistics, 1},
};

constexpr TopicWindowValues kValues11{
    .Unit = 11,
    .Caption = u"Statistical analysis of measured values",
    .StatusText = kStatusText,
    .StatusWritten = TopicStatusMoment::FormActivate,
    .HelpContext = 5310,
    .StyleIndex = 33,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Ed_Eingabe Lb_Werte Ed_Klasse Chb_Normalverteil",
    .Print = kPrint11,
};

constexpr int kClientWidth = 640;
constexpr int kTopHeight = 404;
constexpr int kBottomHeight = 52;

// Number literals in this file are written with a point. They pass through here before they reach
// an edit or the list, so that they look like input typed under the current locale.
QString Decimal(const char* pointText) { return DecimalToLocale(QString::fromLatin1(pointText)); }

}  // namespace

// The menus come first because BuildControls ends by disabling M_Neu, which exists only after
// BuildMenus has run.
MeasuredValuesWindow::MeasuredValuesWindow(QWidget* parent) : TopicForm(parent, kValues11) {
    setObjectName(QStringLiteral("Form11"));
    BuildMenus();
    BuildControls();
}

void MeasuredValuesWindow::BuildMenus() {
    TopicMenuOptions menu;
    // The Close item is made by RebuildRecentItems instead, which puts it below the recent files
    // and makes it anew each time that list changes.
    menu.CloseItem = false;   // "&Close" ends the file menu
    menu.AddMenus = [this](MainMenu* bar) {
        M_Datei = Make<MenuItem>(bar, "M_Datei", {}, QStringLiteral("&File"));
        M_Neu = Make<MenuItem>(M_Datei, "M_Neu", {}, QStringLiteral("New"));
        ffnen1 = Make<MenuItem>(M_Datei, "ffnen1", {}, QStringLiteral("Open"));
        Speichern1 = Make<MenuItem>(M_Datei, "Speichern1", {}, QStringLiteral("Save"));
        Speichernunter1 = Make<MenuItem>(M_Datei, "Speichernunter1", {}, QStringLiteral("Save as ..."));
        N3 = Make<MenuItem>(M_Datei, "N3", {}, QStringLiteral("-"));
        M_Neu->OnClick = [this](QObject* s) { M_NeuClick(s); };
        ffnen1->OnClick = [this](QObject* s) { ffnen1Click(s); };
        Speichern1->OnClick = [this](QObject* s) { Speichern1Click(s); };
        Speichernunter1->OnClick = [this](QObject* s) { Speichernunter1Click(s); };
    };
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiell11 = Make<MenuItem>(examples, "Beispiell11", {}, QStringLiteral("Example &1 numerically"));
        Beispiel21 = Make<MenuItem>(examples, "Beispiel21", {}, QStringLiteral("Example &2 numerically"));
        N1 = Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        Beispiel31 = Make<MenuItem>(examples, "Beispiel31", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel41 = Make<MenuItem>(examples, "Beispiel41", {}, QStringLiteral("Example 2 g&raphically"));
        Beispiel_Var = Make<MenuItem>(examples, "Beispiel_Var", {}, QStringLiteral("Example with variable class width"));
        Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
        Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
        Beispiel31->OnClick = [this](QObject* s) { Beispiel31Click(s); };
        Beispiel41->OnClick = [this](QObject* s) { Beispiel41Click(s); };
        Beispiel_Var->OnClick = [this](QObject* s) { Beispiel_VarClick(s); };
    };
    // The two callbacks above fill the menu members while this call runs. The lines after it use
    // Beispiel31, Beispiel41, Beispiel_Var and PrintItems, so they cannot move in front of it.
    BuildStandardMenu(menu);
    AddGraphicExampleItems({Beispiel31, Beispiel41, Beispiel_Var});
    Kennzahlendrucken1 = PrintItems[0];
    Ergebnissedrucken1 = PrintItems[1];
    // Replaces the handler of the print item, because the results have to be calculated from the
    // present list before they can be printed.
    Ergebnissedrucken1->OnClick = [this](QObject* s) { Ergebnissedrucken1Click(s); };
}

void MeasuredValuesWindow::BuildControls() {
    // Creates Pan_Oben and Pan_Unten, the parents of the controls made below, so it has to stay
    // first.
    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    // Input: the edit and the list stand on the top panel over their group.
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 6, 232, 392}, QStringLiteral("Measured values"));
    Make<Label>(Groupbox1, "Label1", {10, 22, 120, 16}, QStringLiteral("Input:"));
    Ed_Eingabe = Make<MaskEdit>(Pan_Oben, "Ed_Eingabe", {18, 44, 212, 22});
    Lb_Werte = Make<ListBox>(Pan_Oben, "Lb_Werte", {18, 72, 212, 288});
    Lb_Werte->setUniformItemSizes(true);   // rows of one height
    Make<Label>(Groupbox1, "Label2", {10, 364, 120, 16}, QStringLiteral("Number of values:"));
    Lbl_Anzahl = Make<Label>(Groupbox1, "Lbl_Anzahl", {140, 364, 80, 16}, QStringLiteral("0"));

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {248, 6, 384, 268}, QStringLiteral("Results"));
    struct Row {
        const char* caption;
        Label** value;
        const char* name;
    };
    // The rows stand in the order of ResultLabels(). Each one holds the address of a label member,
    // so the loop both creates the value label and stores it. The captions are named Label3 to
    // Label13, which fits between Label2 above and Label14 in the next group. The tops run from 24
    // to 244, so the last row ends at 260 inside the 268 pixel group.
    const Row rows[] = {
        {"Minimum:", &Lbl_Min, "Lbl_Min"},
        {"Maximum:", &Lbl_Max, "Lbl_Max"},
        {"Mean:", &Lbl_Mittel, "Lbl_Mittel"},
        {"Median:", &Lbl_Median, "Lbl_Median"},
        {"Variance:", &Lbl_Varianz, "Lbl_Varianz"},
        {"Standard deviation:", &Lbl_Standard, "Lbl_Standard"},
        {"Mean error of mean value:", &Lbl_FehlerMittel, "Lbl_FehlerMittel"},
        {"Geometric mean:", &LbL_Geom, "LbL_Geom"},
        {"Harmonic mean:", &LbL_Harmon, "LbL_Harmon"},
        {"Quadratic mean:", &LbL_Quadrat, "LbL_Quadrat"},
        {"Coefficient of variation:", &LbL_Koeff, "LbL_Koeff"},
    };
    int top = 24;
    int k = 3;
    for (const Row& row : rows) {
        Make<Label>(Groupbox2, ("Label" + std::to_string(k++)).c_str(), {12, top, 180, 16},
                    QString::fromLatin1(row.caption));
        *row.value = Make<Label>(Groupbox2, row.name, {200, top, 176, 16}, QString());
        (*row.value)->setVisible(false);
        top += 22;
    }

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {248, 280, 384, 118}, QStringLiteral("Display"));
    Make<Label>(Groupbox3, "Label14", {12, 24, 90, 16}, QStringLiteral("Class width:"));
    Ed_Klasse = Make<MaskEdit>(Pan_Oben, "Ed_Klasse", {356, 302, 80, 22});
    Chb_Werte = Make<CheckBox>(Groupbox3, "Chb_Werte", {12, 50, 200, 18}, QStringLiteral("Show results"));
    Chb_Bedien = Make<CheckBox>(Groupbox3, "Chb_Bedien", {12, 72, 200, 18}, QStringLiteral("Class width variable"));
    Chb_Normalverteil =
        Make<CheckBox>(Pan_Oben, "Chb_Normalverteil", {260, 374, 220, 18}, QStringLiteral("Show normal distribution"));
    Image1 = Make<Image>(Groupbox3, "Image1", {240, 94, 60, 14});
    Image2 = Make<Image>(Groupbox3, "Image2", {240, 24, 60, 20});
    // The window starts with the variable class width chosen. The box is ticked before its handler
    // is bound further down, so Chb_BedienClick does not run during construction.
    Chb_Bedien->SetChecked(true);
    // This list is never shown. Btn_BerechnenClick fills it with the result lines on every
    // successful calculation, whether or not the labels get new texts.
    Lb_Ergebnisse = Make<ListBox>(Pan_Oben, "Lb_Ergebnisse", {0, 0, 10, 10});
    Lb_Ergebnisse->setVisible(false);

    struct ButtonRow {
        BitBtn** button;
        const char* name;
        const char* caption;
    };
    const ButtonRow buttons[] = {
        {&Btn_Uebernehmen, "Btn_Uebernehmen", "&Add"},     {&Btn_Loeschen, "Btn_Loeschen", "&Delete"},
        {&Btn_Ersetzen, "Btn_Ersetzen", "&Replace"},       {&Btn_Alles_Loesch, "Btn_Alles_Loesch", "D&elete all"},
        {&Btn_Berechnen, "Btn_Berechnen", "&Calculate"},   {&Btn_Graph, "Btn_Graph", "&Graph"},
        {&Btn_Fertig, "Btn_Fertig", "Cl&ose"},
    };
    int left = 8;
    // Seven buttons of 80 pixels at a pitch of 84 start at 8 and end at 592, just short of the
    // help picture at 600. An eighth button would need a wider window or a smaller pitch.
    for (const ButtonRow& b : buttons) {
        *b.button = Make<BitBtn>(Pan_Unten, b.name, {left, 12, 80, 28}, QString::fromLatin1(b.caption));
        left += 84;
    }
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 40, 12, 28, 28});

    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_Ersetzen->OnClick = [this](QObject* s) { Btn_ErsetzenClick(s); };
    Btn_Alles_Loesch->OnClick = [this](QObject* s) { Btn_Alles_LoeschClick(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    Ed_Eingabe->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    // Leaving the input aligns both edits; the focus stays where the user put it.
    Ed_Eingabe->OnExit = [this](QObject*) {
        WriteStatusText();
        AlignTypedNumberFields({Ed_Eingabe});
        AlignMaskEditNumbers({Ed_Klasse});
    };
    Ed_Klasse->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    Ed_Klasse->OnExit = [this](QObject*) { AlignMaskEditNumbers({Ed_Klasse}); };
    Lb_Werte->OnClick = [this](QObject* s) { Lb_WerteClick(s); };
    Lb_Werte->OnDblClick = [this](QObject* s) { Lb_WerteDblClick(s); };
    Chb_Werte->OnClick = [this](QObject* s) { Chb_WerteClick(s); };
    Chb_Bedien->OnClick = [this](QObject* s) { Chb_BedienClick(s); };
    // With an empty list there is nothing to calculate, draw or change, so only Add and Close stay
    // usable. New stays off until values have been saved to a file or loaded from one.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Berechnen, Btn_Graph, Btn_Loeschen, Btn_Ersetzen,
                                                       Btn_Alles_Loesch})
        w->setEnabled(false);
    M_Neu->SetEnabled(false);
}

// The order is a contract with MeasuredValuesResultLabels: Btn_BerechnenClick writes text k into
// label k. Adding or moving an entry means changing both, along with the array size.
std::array<Label*, 11> MeasuredValuesWindow::ResultLabels() const {
    return {Lbl_Min,      Lbl_Max,          Lbl_Mittel, Lbl_Median, Lbl_Varianz, Lbl_Standard,
            Lbl_FehlerMittel, LbL_Geom, LbL_Harmon, LbL_Quadrat, LbL_Koeff};
}

// --- form events ----------------------------------------------------------------------------

void MeasuredValuesWindow::FormCreate() {
    TopicForm::FormCreate();
    DrawPenPreview(*Image1, 1);
    Canvas& bar = Image2->Canvas();
    bar.Brush.SetColor(static_cast<TColor>(FillColours[kBarColour]));
    bar.FillRect(0, 0, Image2->Width(), Image2->Height());
    bar.End();
    // No file belongs to the window yet. FileKnown decides whether Save can write directly or has
    // to ask for a name, and CurrentFile holds the name it then uses.
    FileKnown = false;
    Modified = false;
    CurrentFile.clear();
    LoadRecentFiles();
    ShowResultLabels = true;
    // This mask is set again in Btn_Alles_LoeschClick and LoadMeasuredValuesFile, and the class
    // width mask in NumericExample. A changed format has to be changed in those places as well, or
    // it would return to the old one after the first of these actions.
    SetEditMasks({Ed_Eingabe}, QStringLiteral("#99999999,999999;1; "));
    SetEditMasks({Ed_Klasse}, QStringLiteral("999,999;1; "));
    Ed_Klasse->SetText(QStringLiteral("1"));
    AlignMaskEditNumbers({Ed_Klasse});
    Lbl_Anzahl->SetCaption(QStringLiteral("0"));
    NormalCurveShown = 0;
}

void MeasuredValuesWindow::FormActivate() {
    TopicForm::FormActivate();
    AlignTypedNumberFields({Ed_Eingabe});
    AlignMaskEditNumbers({Ed_Klasse});
    // With the whole text selected, the first typed character replaces the aligned default.
    Ed_Eingabe->selectAll();
}

void MeasuredValuesWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    // Enter adds the typed value as the Add button does. Setting the key to 0 marks it as used,
    // and the base class does not see it.
    if (key == kEnterKey) {
        key = 0;
        Btn_UebernehmenClick(Btn_Uebernehmen);
        return;
    }
    TopicForm::FormKeyDown(key, shift);
}

void MeasuredValuesWindow::FormClose(CloseAction& action) {
    bool save = false;
    // A changed list that belongs to a file raises the question even when it is now empty, since
    // the file would still hold the old values. Without a file an empty list has nothing to lose
    // and closes without a question.
    if (Modified && !CurrentFile.isEmpty()) {
        save = AskCatalogueMessage(kQuestionSaveChanged, {CurrentFile}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
    } else if (Modified && Lb_Werte->count() > 0) {
        save = AskCatalogueMessage(kQuestionSaveInputs, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
    }
    // Values the user wanted to keep are not dropped with the window when
    // their save failed: the window stays open with them.
    if (save && !SaveValues()) {
        action = CloseAction::None;
        return;
    }
    // The keys are "Datei 1" to "Datei 4" in section "Analyse", the same ones LoadRecentFiles
    // reads. They are written only when the window really closes, after the save, so that a file
    // just saved is among them.
    for (int k = 0; k < 4; ++k)
        IniWriteString(GlobalIni, QStringLiteral("Analyse"), QStringLiteral("Datei ") + QString::number(k + 1),
                       RecentFiles[static_cast<std::size_t>(k)]);
    TopicForm::FormClose(action);
}

// --- the value list -------------------------------------------------------------------------

void MeasuredValuesWindow::HideResultLabels() {
    // Called wherever the list changes, because the figures shown would no longer belong to the
    // values. The captions themselves stay; only a calculation or ClearResultLabels changes them.
    for (Label* l : ResultLabels()) l->setVisible(false);
}

// Empties the texts but leaves the visibility alone. Btn_GraphClick uses it when the class width
// or a value cannot be used.
void MeasuredValuesWindow::ClearResultLabels() {
    for (Label* l : ResultLabels()) l->SetCaption(QString());
}

void MeasuredValuesWindow::ResetInputEdit() {
    Ed_Eingabe->SetText(Decimal("0.0"));
    AlignTypedNumberFields({Ed_Eingabe});
}

void MeasuredValuesWindow::Btn_UebernehmenClick(QObject*) {
    // An empty field adds nothing (aligned, it would read as 0).
    if (!NumberFieldsFilled({Ed_Eingabe})) return;
    Modified = true;
    HideResultLabels();
    AlignTypedNumberFields({Ed_Eingabe});
    // The limit is tested before the value is added, so the list can reach exactly 1000 entries
    // and the next attempt brings the message.
    if (Lb_Werte->count() >= kMaxValues) {
        ShowCatalogueMessage(kMessageTooManyValues, {}, MsgDlgType::Information);
        return;
    }
    // A value that is missing or no number is not listed.
    if (ReadNumberText(Ed_Eingabe->Text()).State != NumberInputState::Valid) return;
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch})
        w->setEnabled(true);
    Drucken1->SetEnabled(true);
    // Lb_Werte and EnteredValues run in parallel: row k of the list shows entry k. The list holds
    // the aligned text that the calculation reads, EnteredValues the text without blanks that is
    // written to files. Code that adds, removes or replaces a row has to do so in both, or a saved
    // file would differ from what was calculated.
    AddAlignedNumber(Lb_Werte, 0, Ed_Eingabe->Text(), 10, 6);
    EnteredValues << StripBlanks(Ed_Eingabe->Text());
    Lbl_Anzahl->SetCaption(QString::number(Lb_Werte->count()));
    // Only now may the edit be reset, as both lists above take their text from it.
    ResetInputEdit();
    Lb_Werte->SetItemIndex(Lb_Werte->count() - 1);
    Ed_Eingabe->setFocus();
    Ed_Eingabe->selectAll();
    // Calculate and Graph become available with the second value; a single value can be listed but
    // not evaluated.
    const bool two = Lb_Werte->count() >= 2;
    Btn_Berechnen->setEnabled(two);
    Btn_Graph->setEnabled(two);
}

void MeasuredValuesWindow::Btn_LoeschenClick(QObject*) {
    Modified = true;
    AlignTypedNumberFields({Ed_Eingabe});
    HideResultLabels();
    const int index = Lb_Werte->ItemIndex();
    // Without a selected row nothing is removed, and the rest of the method merely refreshes the
    // count and the buttons.
    if (index >= 0 && index < Lb_Werte->count()) {
        Lb_Werte->Items().Delete(index);
        if (index < EnteredValues.size()) EnteredValues.removeAt(index);
        // The selection moves to the row before the deleted one, so repeated deleting works
        // upwards: after row 3 comes row 2. Deleting row 0 selects the new row 0.
        if (Lb_Werte->count() > 0) Lb_Werte->SetItemIndex(std::max(0, index - 1));
    }
    Lbl_Anzahl->SetCaption(QString::number(Lb_Werte->count()));
    const int n = Lb_Werte->count();
    if (n == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{Btn_Loeschen, Btn_Ersetzen}) w->setEnabled(false);
    }
    // With one value left, Delete and Replace stay enabled, while these three need at least two
    // values.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch})
        w->setEnabled(n >= 2);
    Ed_Eingabe->setFocus();
}

void MeasuredValuesWindow::Btn_ErsetzenClick(QObject*) {
    const int index = Lb_Werte->ItemIndex();
    // Has to come before the alignment, which would turn an empty field into 0 and overwrite the
    // selected value with it.
    if (index >= 0 && !NumberFieldsFilled({Ed_Eingabe})) return;
    AlignTypedNumberFields({Ed_Eingabe});
    if (index < 0 || ReadNumberText(Ed_Eingabe->Text()).State != NumberInputState::Valid) return;
    Modified = true;
    HideResultLabels();
    // The 1 asks for replacement where Add passes 0 to append. No row number is passed, so the
    // list's own selection decides which row is overwritten, and it must not change between
    // reading index and this call. The selection is set again afterwards.
    AddAlignedNumber(Lb_Werte, 1, Ed_Eingabe->Text(), 10, 6);
    if (index < EnteredValues.size()) EnteredValues[index] = StripBlanks(Ed_Eingabe->Text());
    ResetInputEdit();
    Lb_Werte->SetItemIndex(index);
    Ed_Eingabe->setFocus();
}

void MeasuredValuesWindow::Btn_Alles_LoeschClick(QObject*) {
    Modified = true;
    // CurrentFile and FileKnown are kept, so the emptied list still belongs to its file, and a
    // following Save writes that file without any values.
    EnteredValues.clear();
    HideResultLabels();
    Lbl_Anzahl->SetCaption(QStringLiteral("0"));
    Lb_Werte->Clear();
    Ed_Eingabe->SetText(QString());
    SetEditMasks({Ed_Eingabe}, QStringLiteral("#99999999,999999;1; "));
    AlignTypedNumberFields({Ed_Eingabe});
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch, Btn_Ersetzen,
                                                       Btn_Loeschen})
        w->setEnabled(false);
    Ed_Eingabe->setFocus();
}

void MeasuredValuesWindow::Lb_WerteClick(QObject*) { Ed_Eingabe->setFocus(); }

void MeasuredValuesWindow::Lb_WerteDblClick(QObject*) {
    const int index = Lb_Werte->ItemIndex();
    if (index < 0) return;
    // Copies the row into the input without removing it. The row stays selected, so after editing,
    // Replace puts the new value back in the same place.
    Ed_Eingabe->SetText(Lb_Werte->Items()[index].trimmed());
    AlignTypedNumberFields({Ed_Eingabe});
    Ed_Eingabe->setFocus();
    Ed_Eingabe->selectAll();
}

void MeasuredValuesWindow::Chb_WerteClick(QObject*) {
    // Results are written into the legend only with a fixed class width, so the two boxes exclude
    // each other. Each handler acts only on ticking: unticking the partner has no further effect,
    // the handlers cannot call each other endlessly, and both boxes may be off together.
    if (Chb_Werte->Checked()) Chb_Bedien->SetChecked(false);
}

void MeasuredValuesWindow::Chb_BedienClick(QObject*) {
    if (Chb_Bedien->Checked()) Chb_Werte->SetChecked(false);
}

// --- calculation and graph ------------------------------------------------------------------

std::vector<double> MeasuredValuesWindow::ListedValues() const {
    // The numbers come from the rows as listed, in list order and not sorted. StrToFloat raises an
    // error on text that is no number, which is why Add, Replace and loading check a value before
    // it gets into the list.
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(Lb_Werte->count()));
    for (int k = 0; k < Lb_Werte->count(); ++k)
        values.push_back(static_cast<double>(StrToFloat(Lb_Werte->Items()[k].trimmed())));
    return values;
}

void MeasuredValuesWindow::Btn_BerechnenClick(QObject* Sender) {
    // The sender decides whether the labels get new texts. Calculate switches them on and Graph
    // off; for any other sender the flag stays as the caller set it, which NumericExample and
    // Ergebnissedrucken1Click rely on.
    if (Sender == Btn_Berechnen) ShowResultLabels = true;
    if (Sender == Btn_Graph) ShowResultLabels = false;
    Lb_Ergebnisse->Clear();
    const std::vector<double> values = ListedValues();
    // Callers learn about a refused list only through CalculationValid, so they have to test it
    // before they use Statistics or SortedValues, which keep their earlier contents in this case.
    if (!MeasuredValuesDeclared(values)) {
        CalculationValid = false;
        ShowCatalogueMessage(kMessageNoValues, {}, MsgDlgType::Information);
        return;
    }
    Statistics = ComputeValueStatistics(values);
    // Kept as text for the histogram: Btn_GraphClick turns these sorted entries back into numbers
    // and does not sort again.
    SortedValues.clear();
    for (int k = 0; k < Lb_Werte->count(); ++k) SortedValues << Lb_Werte->Items()[k].trimmed();
    SortNumberStrings(SortedValues);
    for (const QString& line : MeasuredValuesResultLines(Statistics)) Lb_Ergebnisse->Items().Add(line);
    const std::array<Label*, 11> labels = ResultLabels();
    if (ShowResultLabels) {
        const QStringList texts = MeasuredValuesResultLabels(Statistics);
        for (std::size_t k = 0; k < labels.size(); ++k) labels[k]->SetCaption(texts[static_cast<int>(k)]);
    }
    for (Label* l : labels) l->setVisible(true);
    CalculationValid = true;
}

void MeasuredValuesWindow::Btn_GraphClick(QObject* Sender) {
    if (Busy) return;
    try {
        ShowResultLabels = false;
        // The calculation runs on every click, so the histogram cannot show results of an earlier
        // list. Passing Btn_Graph keeps the label texts untouched.
        Btn_BerechnenClick(Btn_Graph);
        // The example for the variable width arrives here with the box unticked, so it is ticked
        // before the branch below reads it.
        if (Sender == Beispiel_Var) Chb_Bedien->SetChecked(true);
        if (Chb_Bedien->Checked()) {
            GraphMode = kModeMeasuredValues;
            GraphShowText = 0;
            TopicRedrawByMausOperation = 0;
            TopicFormOpen = 1;
            // Has to follow the calculation above, which supplies the minimum.
            VariableWidthMinimum = Statistics.Minimum;
        } else {
            GraphMode = kModeNone;
        }
        // The user has already been told why by Btn_BerechnenClick, so nothing is drawn and no
        // second message appears.
        if (!CalculationValid) return;
        ClassUpperBounds.clear();
        ClassCounts.clear();
        ShowResultLabels = true;
        const NumberInput width = ReadNumberText(Ed_Klasse->Text());
        // A width that is no number is raised as an error, so that it ends in the handler below
        // together with a width the class count rejects. No graph is shown then, and the result
        // texts are cleared.
        if (width.State != NumberInputState::Valid) throw ConvertError(QStringLiteral("class width"));
        std::vector<double> sorted;
        for (const QString& text : SortedValues) sorted.push_back(static_cast<double>(StrToFloat(text)));
        // The first class starts half a width below the minimum, which puts the smallest value in
        // the middle of its class. In the first example the minimum is 0.4 and the width 0.5, so
        // the classes start at 0.4 - 0.25 = 0.15.
        const auto classes =
            CountHistogramClasses(sorted, Statistics.Minimum - width.Value / 2, Statistics.Maximum, width.Value);
        if (!classes) throw ConvertError(QStringLiteral("class width"));
        for (std::size_t k = 0; k < classes->UpperBounds.size(); ++k) {
            ClassUpperBounds << FloatToStr(classes->UpperBounds[k]);
            ClassCounts << FloatToStr(classes->Counts[k]);
        }
        // Entries 1 to 3 carry the lower edge of the first class, the variance and the mean, in
        // this order; entry 0 is not written here.
        StatisticsGraphValues[1] = classes->FirstClassLow;
        StatisticsGraphValues[2] = Statistics.Variance;
        StatisticsGraphValues[3] = Statistics.Mean;
        NormalCurveShown = Chb_Normalverteil->Checked() ? 1 : 0;
        // The hand-off itself carries only the flag's address and the angle setting. Everything
        // else for the drawing is shared state, so bounds, counts, statistics and the curve switch
        // have to be complete before ShowInGraphWindow is called.
        GraphHandOff handOff;
        handOff.Flag = &MeasuredValuesGraph;
        handOff.Radian = 1;
        ShowInGraphWindow(handOff);
    } catch (const Error&) {
        ClearResultLabels();
    }
}

void MeasuredValuesWindow::Ergebnissedrucken1Click(QObject* Sender) {
    if (Busy) return;
    // The sender is neither Calculate nor Graph, so this false survives the call. The result lines
    // in Lb_Ergebnisse are still renewed, and the preview opens only when the calculation
    // succeeded.
    ShowResultLabels = false;
    Btn_BerechnenClick(Sender);
    if (CalculationValid) PreviewPrintCommand(kPrint11[1]);
}

// --- files ----------------------------------------------------------------------------------

void MeasuredValuesWindow::LoadRecentFiles() {
    for (int k = 0; k < 4; ++k) {
        // Without an ini file, or without an entry, the place holds an empty name.
        RecentFiles[static_cast<std::size_t>(k)] =
            GlobalIni ? GlobalIni->ReadString(QStringLiteral("Analyse"), QStringLiteral("Datei ") + QString::number(k + 1),
                                              QString())
                      : QString();
    }
    RebuildRecentItems();
}

void MeasuredValuesWindow::RebuildRecentItems() {
    // The items are deleted and made again as a whole, Close included, because it has to stay last
    // below a list whose length can change. Beenden1 is set anew as well, since it would otherwise
    // point to the deleted item.
    for (MenuItem* item : RecentItems) delete item;
    RecentItems.clear();
    AddRecentFileItems(M_Datei, RecentFiles, "N4", [this](QObject* s) { RecentFileClick(s); }, RecentItems);
    MenuItem* close = Make<MenuItem>(M_Datei, "Beenden1", {}, QStringLiteral("&Close"));
    close->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Beenden1 = close;
    RecentItems.push_back(close);
}

void MeasuredValuesWindow::AddRecentFile(const QString& FileName) {
    PutRecentFileFirst(RecentFiles, FileName);
    RebuildRecentItems();
}

bool MeasuredValuesWindow::SaveMeasuredValuesFile(const QString& FileName) {
    // Writes EnteredValues, not the rows of the list. After a failed write nothing else changes:
    // Modified stays set, so the values still count as unsaved. CurrentFile and FileKnown are left
    // to the caller.
    if (!SaveListFileChecked(FileName, EnteredValues)) return false;
    AddRecentFile(FileName);
    Modified = false;
    M_Neu->SetEnabled(true);
    return true;
}

void MeasuredValuesWindow::RewriteLoadedFile(const QString& FileName) {
    SaveListFile(FileName, LoadedValues);
    AddRecentFile(FileName);
    Modified = false;
}

void MeasuredValuesWindow::ClearMeasuredValues() {
    // Forgets the file name too, so a caller that goes on with a new file has to set CurrentFile
    // and the caption after this call. The count label and the buttons are not refreshed here.
    CurrentFile.clear();
    SetCaption(QString::fromUtf16(kStatusText) + QStringLiteral("    "));
    EnteredValues.clear();
    LoadedValues.clear();
    Lb_Werte->Clear();
    Modified = false;
}

// The file is read into lists of its own, and the window's values are
// replaced only when the whole file is accepted: a file that cannot be read,
// holds more values than the window can list, or a line that is no value
// the list can show leaves the window as it was, with a message. A line
// longer than any value is such a line too: left out, it would be lost when
// the window writes the file back as it read it.
bool MeasuredValuesWindow::LoadMeasuredValuesFile(const QString& FileName) {
    ListReadLimit limit{kMaxValues, kMaxValuesFileBytes};
    QStringList values;
    if (!LoadCheckedListFile(FileName, values, &limit)) return false;
    // The reader stopped at the limit with more lines to come. The file is refused as a whole
    // instead of being cut to its first 1000 values.
    if (limit.More) {
        ShowCatalogueMessage(kMessageTooManyValues, {}, MsgDlgType::Information);
        return false;
    }
    QStringList entries;
    // Every entry must read as the number Calculate takes from the list.
    try {
        for (const QString& v : values) {
            // Uses the same 10 and 6 as Add, so loaded and typed rows look alike. The rows are
            // collected apart, because the loop may still fail at a later line.
            entries.append(AlignedNumberLine(v, 10, 6));
            (void)StrToFloat(entries.back().trimmed());
        }
    } catch (const ConvertError&) {
        ShowListFileDefect(FileName);
        return false;
    }
    // From here on nothing can refuse the file. Both lists are filled from the same source in the
    // same order, which keeps row k and entry k together.
    EnteredValues = values;
    LoadedValues = values;
    Lb_Werte->Clear();
    Lb_Werte->Items().AddStrings(entries);
    HideResultLabels();
    Lbl_Anzahl->SetCaption(IntToStr(Lb_Werte->count()));
    Ed_Eingabe->SetText(QString());
    SetEditMasks({Ed_Eingabe}, QStringLiteral("#99999999,999999;1; "));
    AlignTypedNumberFields({Ed_Eingabe});
    FocusTopPanel();
    AddRecentFile(FileName);
    UpdateValueButtons();
    // Save will now write without asking for a name. The name itself is set by the callers once
    // this method has returned true.
    FileKnown = true;
    M_Neu->SetEnabled(true);
    return true;
}

void MeasuredValuesWindow::UpdateValueButtons() {
    const int n = Lb_Werte->count();
    // An empty list allows only Add. From one value on, rows can be edited, and from two on, they
    // can be calculated and drawn; the first row is then selected so that Delete and Replace have
    // a target.
    if (n == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_Graph,
                                                           Btn_Berechnen})
            w->setEnabled(false);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Uebernehmen, Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch})
        w->setEnabled(true);
    Btn_Graph->setEnabled(n >= 2);
    Btn_Berechnen->setEnabled(n >= 2);
    Lb_Werte->SetItemIndex(0);
}

void MeasuredValuesWindow::SetFileCaption(const QString& FileName, bool newFile) {
    // A newly created file gets two blanks before the bracket, any other file three; the folder is
    // left out of the caption.
    SetCaption(QString::fromUtf16(kStatusText) + (newFile ? QStringLiteral("  ") : QStringLiteral("   ")) +
               QStringLiteral("[ ") + QFileInfo(FileName).fileName() + QStringLiteral(" ]"));
}

// Called before the values are replaced. True means the caller may go on; false is returned only
// when a save the user asked for could not be written, and the caller then has to leave the window
// untouched.
bool MeasuredValuesWindow::LeaveCurrentValues() {
    if (!Modified) return true;
    if (!CurrentFile.isEmpty()) {
        if (AskCatalogueMessage(kQuestionSaveChanged, {CurrentFile}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes)
            return SaveMeasuredValuesFile(CurrentFile);
        RewriteLoadedFile(CurrentFile);
    } else if (Lb_Werte->count() > 0) {
        if (AskCatalogueMessage(kQuestionSaveInputs, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes &&
            !SaveValuesAs())
            return false;
        Modified = false;
    }
    return true;
}

namespace {

void PrepareDialog(FileDialog& dialog, const QString& title) {
    dialog.Title = title;
    dialog.Filter = QString::fromUtf16(kFilter);
    dialog.DefaultExt = QStringLiteral("anf");
    dialog.InitialDir = ProgramFolder + QStringLiteral("/Files");
}

// The save dialog; an existing file only after Yes to question 26.
QString ChooseSaveFile(QWidget* owner, const QString& title) {
    SaveDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    PrepareDialog(dialog, title);
    if (!dialog.Execute()) return {};
    // The extension is completed before the test, so the question concerns the file that will
    // really be written: for a typed "data" that is data.anf. An empty result stands for both a
    // dismissed dialog and a declined overwrite.
    const QString file = dialog.WithDefaultExt(dialog.FileName);
    if (QFileInfo::exists(file) &&
        AskCatalogueMessage(kQuestionOverwrite, {file}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return {};
    return file;
}

}  // namespace

void MeasuredValuesWindow::ffnen1Click(QObject*) {
    // Values that were to be saved and could not be stay in the window.
    if (!LeaveCurrentValues()) return;
    OpenDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    PrepareDialog(dialog, QStringLiteral("Open measured values file"));
    if (!dialog.Execute()) {
        UpdateValueButtons();
        return;
    }
    const QString file = dialog.FileName;
    // The name and caption change only after the file has been accepted. A refused file leaves the
    // window tied to the one it had before.
    if (LoadMeasuredValuesFile(file)) {
        CurrentFile = file;
        SetFileCaption(file);
        UpdateValueButtons();
    }
}

void MeasuredValuesWindow::RecentFileClick(QObject* Sender) {
    auto* item = qobject_cast<MenuItem*>(Sender);
    if (!item || !LeaveCurrentValues()) return;
    // The path is the item's caption without its first three characters, so this number depends on
    // how AddRecentFileItems writes the captions.
    const QString path = item->Caption().mid(3);
    if (LoadMeasuredValuesFile(path)) {
        SetFileCaption(path);
        CurrentFile = path;
        Modified = false;
        M_Neu->SetEnabled(true);
    }
}

// FileKnown and not the file name makes the choice, so both have to be set together wherever a
// file is taken over.
bool MeasuredValuesWindow::SaveValues() { return FileKnown ? SaveMeasuredValuesFile(CurrentFile) : SaveValuesAs(); }

bool MeasuredValuesWindow::SaveValuesAs() {
    const QString file = ChooseSaveFile(this, QStringLiteral("Save measured values file"));
    // Choosing no file counts as true, not as a failure: false is kept for a write that went
    // wrong. Callers that stop on false therefore carry on when the dialog is dismissed.
    if (file.isEmpty()) return true;
    if (!SaveMeasuredValuesFile(file)) return false;
    CurrentFile = file;
    SetFileCaption(file);
    FileKnown = true;
    return true;
}

void MeasuredValuesWindow::Speichern1Click(QObject*) { SaveValues(); }

void MeasuredValuesWindow::Speichernunter1Click(QObject*) { SaveValuesAs(); }

void MeasuredValuesWindow::M_NeuClick(QObject*) {
    // When the values were to be saved and could not be, they stay: New
    // would clear them.
    bool left = true;
    if (!CurrentFile.isEmpty()) {
        if (Modified &&
            AskCatalogueMessage(kQuestionSaveChanged, {CurrentFile}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes)
            left = SaveMeasuredValuesFile(CurrentFile);
        else
            RewriteLoadedFile(CurrentFile);
    } else {
        left = LeaveCurrentValues();
    }
    // After a failed save the dialog is skipped. The empty name then passes over the block below,
    // just as a dismissed dialog does, and only the buttons are refreshed.
    const QString file = left ? ChooseSaveFile(this, QStringLiteral("New measured values file")) : QString();
    // The new file is created before the values are cleared, so that a file
    // that cannot be created leaves the window as it was.
    const bool existed = !file.isEmpty() && QFileInfo::exists(file);
    // Writing an empty list creates the file, or empties an existing one after the user has agreed
    // to overwrite it.
    if (!file.isEmpty() && SaveListFileChecked(file, {})) {
        FileKnown = true;
        // Has to come before the name and caption are set, because it clears both.
        ClearMeasuredValues();
        CurrentFile = file;
        AddRecentFile(file);
        M_Neu->SetEnabled(true);
        SetFileCaption(file, !existed);
        HideResultLabels();
        Lbl_Anzahl->SetCaption(QStringLiteral("0"));
    }
    UpdateValueButtons();
}

// --- examples -------------------------------------------------------------------------------

void MeasuredValuesWindow::NumericExample(const std::vector<const char*>& values, const char* width) {
    Lb_Werte->Clear();
    SetEditMasks({Ed_Klasse}, QStringLiteral("999,999;1; "));
    Ed_Klasse->SetText(Decimal(width));
    AlignTypedNumberFields({Ed_Eingabe});
    AlignMaskEditNumbers({Ed_Klasse});
    EnteredValues.clear();
    for (const char* v : values) {
        const QString text = Decimal(v);
        // Both lists are filled as in Btn_UebernehmenClick, so an example can be edited and saved
        // like typed values. Modified is not set, so running an example does not by itself lead to
        // a save question.
        AddAlignedNumber(Lb_Werte, 0, text, 10, 6);
        EnteredValues << text;
    }
    Lbl_Anzahl->SetCaption(QString::number(values.size()));
    // Switched on without looking at the count, which holds because the examples bring ten and
    // five values. A further example needs at least two.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Loeschen, Btn_Ersetzen, Btn_Berechnen, Btn_Graph,
                                                       Btn_Alles_Loesch})
        w->setEnabled(true);
    ShowResultLabels = true;
    // The window itself is passed as sender, which is neither of the two buttons, so the true set
    // just before stays and the labels receive their texts.
    Btn_BerechnenClick(this);
    Lb_Werte->SetItemIndex(0);
}

void MeasuredValuesWindow::Beispiell11Click(QObject*) {
    RunNumericExample([this] {
        // Handy for checking a change: the ten values add up to 14.57, which gives a mean of
        // 1.457, with 0.4 as minimum and 3.03 as maximum.
        NumericExample({"1.234000", "1.756000", "1.141000", "1.244000", "3.030000", "1.822000", "1.514000",
                        "1.318000", "1.111000", "0.400000"},
                       "0.5");
    });
}

void MeasuredValuesWindow::Beispiel21Click(QObject*) {
    RunNumericExample([this] {
        // With width 1 the classes start at 1 - 0.5 = 0.5, so the first bound lies at 1.5, exactly
        // on the largest value. That makes this example a test of how a value on a class bound is
        // counted.
        NumericExample({"1.000000", "1.200000", "1.100000", "1.300000", "1.500000"}, "1");
    });
}

void MeasuredValuesWindow::Beispiel31Click(QObject* Sender) {
    // Unticked so that Btn_GraphClick takes the branch for a fixed class width.
    Chb_Bedien->SetChecked(false);
    RunGraphicExample(Sender, true, [this, Sender] {
        Chb_Werte->SetChecked(true);
        Chb_Normalverteil->SetChecked(true);
        Beispiell11Click(Sender);
        // Set only around the graph call and taken back at once, so that a graph the user asks for
        // later is not treated as an example.
        ExampleGraphView = 1;
        Btn_GraphClick(Sender);
        ExampleGraphView = 0;
    });
}

void MeasuredValuesWindow::Beispiel41Click(QObject* Sender) {
    Chb_Bedien->SetChecked(false);
    RunGraphicExample(Sender, true, [this, Sender] {
        // Differs from the first graphic example in its values and in leaving the results out of
        // the legend; the normal curve is drawn in both.
        Chb_Werte->SetChecked(false);
        Chb_Normalverteil->SetChecked(true);
        Beispiel21Click(Sender);
        ExampleGraphView = 1;
        Btn_GraphClick(Sender);
        ExampleGraphView = 0;
    });
}

void MeasuredValuesWindow::Beispiel_VarClick(QObject* Sender) {
    // The box changes three times on this path: ticked here, unticked when the results box is
    // ticked, and ticked again in Btn_GraphClick, which recognises Beispiel_Var as the sender. The
    // sender therefore has to be passed through unchanged, or the example would draw a fixed class
    // width.
    Chb_Bedien->SetChecked(true);
    RunGraphicExample(Sender, true, [this, Sender] {
        Chb_Werte->SetChecked(true);   // unticks the variable class width
        Chb_Normalverteil->SetChecked(false);
        Beispiell11Click(Sender);
        ExampleGraphView = 1;
        Btn_GraphClick(Sender);        // ticks it again
        ExampleGraphView = 0;
    });
}

}  // namespace kv
