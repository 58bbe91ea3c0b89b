// The 3D topic family on the topic frame: its menus, the formula list, the
// bottom panel, the shared handlers and the hand-over to the 3D window.
#include "topics/forms3d/TopicFrame3D.h"
#include "topics/forms3d/FormulaListDeletion.h"

#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaCheck.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Paths.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/FormulaStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

constexpr int kMsgIncorrect = 74, kMsgAlreadySaved = 75, kMsgDeleteAll = 71, kMsgLoadLibrary = 160,
              kMsgSaveLibrary = 161;

bool Confirmed(int message) {
    return AskCatalogueMessage(message, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
}

// The family's record of a window: its print command lives in the window.
TopicFrameValues FamilyValues(const Topic3DWindowValues& values, const PrintCommand* print) {
    return {.Caption = values.Caption,
            .HelpContext = values.HelpContext,
            // A window without a report of its own has no print command.
            .Print = values.Print.Name ? std::span(print, 1) : std::span<const PrintCommand>(),
            .FocusPanel = nullptr,
            .Name = values.Name,
            .Menu = {.Close = "Schliessen1", .Print = "Drucken1", .Copy = "Kopieren1", .PrintWindow = "Fensterdrucken1"},
            .PrintSeparator = false};
}

}  // namespace

Topic3DForm::Topic3DForm(QWidget* parent, const Topic3DWindowValues& values)
    : TopicFrame(parent, FamilyValues(values, &print_)), print_(values.Print) {}

void Topic3DForm::BuildStandardMenu(const Topic3DMenuOptions& options) {
    FrameMenu menu;
    menu.AddMenus = [this, &options](MainMenu* bar) {
        Formeln1 = Make<MenuItem>(bar, "Formeln1", {}, QStringLiteral("&Formulae"));
        FormelSpeichern1 = Make<MenuItem>(Formeln1, "FormelSpeichern1", {}, QStringLiteral("Save formula"));
        if (options.AddSaveItems) options.AddSaveItems(FormelSpeichern1);
        FormelLoeschen1 = Make<MenuItem>(Formeln1, "FormelLoeschen1", {}, QStringLiteral("Delete formula"));
        if (options.AddFormulaItems) options.AddFormulaItems(Formeln1);
        if (options.AddMenus) options.AddMenus(bar);
        std::tie(Beispiele1, BeispieleII1) = AddExampleMenus(bar);
        if (options.AddExamples) options.AddExamples(Beispiele1);
        N1 = Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
        BibliothekLaden1 =
            Make<MenuItem>(Beispiele1, "BibliothekLaden1", {}, QStringLiteral("Example - Load formula library"));
        BibliothekSpeichern1 = Make<MenuItem>(Beispiele1, "BibliothekSpeichern1", {}, options.LibrarySaveCaption);
        Simulation1 = Make<MenuItem>(BeispieleII1, "Simulation1", {}, QStringLiteral("Graph - &Simulation"));
        if (options.AddExamplesII) options.AddExamplesII(BeispieleII1);
        std::array<const char*, 8> names = kSceneLayoutItemNames;
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (options.LayoutNames[k]) names[k] = options.LayoutNames[k];
        }
        GraphLayouts = AddLayoutItems(BeispieleII1, names);
    };
    BuildFrameMenu(menu);
    Druckvorschau1 = PrintItems.empty() ? nullptr : PrintItems.front();
}

void Topic3DForm::BuildFormulaListPopup() {
    Pop_Loeschen = new PopupMenu(this);
    Pop_Loeschen->setObjectName(QStringLiteral("Pop_Loeschen"));
    FormelVerwenden1 = Make<MenuItem>(Pop_Loeschen, "FormelVerwenden1", {}, QStringLiteral("Use formula"));
    N2 = Make<MenuItem>(Pop_Loeschen, "N2", {}, QStringLiteral("-"));
    FormelLoeschen2 = Make<MenuItem>(Pop_Loeschen, "FormelLoeschen2", {}, QStringLiteral("Delete formula"));
}

void Topic3DForm::BuildFormulaList(QRect group, const QString& caption, QRect list) {
    Gb_AlleFormeln = Make<GroupBox>(Client(), "Gb_AlleFormeln", group, caption);
    Lb_Formeln = Make<ListBox>(Gb_AlleFormeln, "Lb_Formeln", list);
    Lb_Formeln->SetHint(QStringLiteral("Doubleclick to use formula"));
    Lb_Formeln->SetPopupMenu(Pop_Loeschen);
}

void Topic3DForm::BuildBottomPanel(int width, int height) {
    static constexpr FrameButton kButtons[] = {
        {"Btn_Graph", u"&Graph", 8, 10, 110, 28},
        {"Btn_Fertig", u"Cl&ose", 126, 10, 110, 28, mrAbort},
    };
    Pan_Unten = MakeTopicPanel(Client(), "Pan_Unten", {0, height - 48, width, 48}, Align::Bottom);
    const std::vector<BitBtn*> buttons =
        BuildPanelButtons(Pan_Unten, width, kButtons, {.Name = "Image3", .Left = -40, .Top = 10, .Width = 28,
                                                        .Height = 28, .Glyph = false}, &Image3);
    Btn_Graph = buttons[0];
    Btn_Fertig = buttons[1];
}

void Topic3DForm::BindStandardHandlers() {
    FormelLoeschen1->OnClick = [this](QObject* s) { FormelLoeschen1Click(s); };
    FormelLoeschen2->OnClick = [this](QObject* s) { FormelLoeschen1Click(s); };
    FormelVerwenden1->OnClick = [this](QObject* s) { Lb_FormelnDblClick(s); };
    Lb_Formeln->OnDblClick = [this](QObject* s) { Lb_FormelnDblClick(s); };
    Formeln1->OnClick = [this](QObject* s) { Formeln1Popup(s); };
    Pop_Loeschen->OnPopup = [this](QObject* s) { Pop_LoeschenPopup(s); };
    BibliothekLaden1->OnClick = [this](QObject* s) { BibliothekLaden1Click(s); };
    BibliothekSpeichern1->OnClick = [this](QObject* s) { BibliothekSpeichern1Click(s); };
    for (MenuItem* item : GraphLayouts) item->OnClick = [this](QObject* s) { LayoutClick(s); };
    Simulation1->OnClick = [this](QObject* s) { Simulation1Click(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
}

// --- the shared handlers ---------------------------------------------------------------

void Topic3DForm::Formeln1Popup(QObject* Sender) {
    (void)Sender;
    FormelLoeschen1->SetEnabled(Lb_Formeln->Items().Count() > 0);
}

void Topic3DForm::Pop_LoeschenPopup(QObject* Sender) {
    (void)Sender;
    const bool lines = Lb_Formeln->Items().Count() > 0;
    if (LibraryShown == 0) FormelVerwenden1->SetVisible(lines);
    N2->SetVisible(LibraryShown == 0 && lines);
    FormelLoeschen2->SetVisible(LibraryShown == 0 && lines);
}

// --- the formula list ---------------------------------------------------------------------

void Topic3DForm::SetListScrollWidth() { SetListBoxScrollWidth(true, {Lb_Formeln}); }

void Topic3DForm::AddListFileLines(const QString& file, bool (*shown)(const QString&)) {
    QStringList lines;
    // A missing file is made with the lines the list holds, so that formulas
    // can be stored in it; a file that is there but cannot be read, or holds
    // a line no window writes, keeps what it holds and lists nothing.
    if (!LoadCheckedListFile(file, lines) && !QFileInfo::exists(ExistingPath(file)))
        SaveListFileChecked(file, Lb_Formeln->Items().ToStringList());
    for (const QString& line : lines) {
        if (shown(line)) Lb_Formeln->Items().Add(line);
    }
}

void Topic3DForm::ShowLibraryLines(const QString& file, bool (*shown)(const QString&)) {
    Lb_Formeln->Clear();
    AddListFileLines(file, shown);
    SetListScrollWidth();
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

void Topic3DForm::AddFormulaToList(const QString& file, const QString& formula) {
    QStringList lines;
    // A list file that cannot be read, or holds a line no window writes (its
    // message is shown), is not written.
    if (!LoadCheckedListFile(file, lines)) return;
    if (lines.contains(formula)) {
        ShowCatalogueMessage(kMsgAlreadySaved, {}, MsgDlgType::Information);
        return;
    }
    // A formula that cannot be stored is not listed as stored.
    try {
        AppendLinesToFile(file, {formula});
    } catch (const Error& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    Lb_Formeln->Items().Add(formula);
    SetListScrollWidth();
    Lb_Formeln->SetItemIndex(Lb_Formeln->Items().Count() - 1);
}

void Topic3DForm::SaveXYFormula(const QString& file, const QString& formula, const QString& name) {
    if (formula.isEmpty() || !CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
        ShowCatalogueMessage(kMsgIncorrect, {name, QStringLiteral(". This formula cannot be saved")},
                             MsgDlgType::Error);
        return;
    }
    AddFormulaToList(file, formula);
}

void Topic3DForm::SaveCurveFormula(const QString& formula, const CurveRefusal& refusal, CurveSaveKind kind) {
    if (refusal.Message != 0) {
        ShowCatalogueMessage(refusal.Message, refusal.Args, MsgDlgType::Error);
        return;
    }
    QStringList lines;
    // A store that cannot be read (its message is shown) is not written.
    if (!ReadFormulaFile(FormulaStorePath(), lines)) return;
    const QString converted = ConvertedCurveFormula(formula, kind);
    if (lines.contains(converted)) {
        ShowCatalogueMessage(kMsgAlreadySaved, {}, MsgDlgType::Information);
        return;
    }
    if (!AppendToFormulaStore(converted)) return;
    // Normal and polar forms go to the windows of those kinds.
    if (converted.contains(u'X') || converted.contains(u'W')) return;
    Lb_Formeln->Items().Add(converted);
    SetListScrollWidth();
    Lb_Formeln->SetItemIndex(Lb_Formeln->Items().Count() - 1);
}

void Topic3DForm::DeleteSelectedFormula(const QString& file) {
    if (!DeleteSelectedFormulaLine(Lb_Formeln, file)) return;
    SetListScrollWidth();
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

void Topic3DForm::DeleteAllFormulas(const QString& file) {
    if (Confirmed(kMsgDeleteAll)) {
        // The list keeps the formulas from the first the file could not lose;
        // a file that is refused has been told.
        for (const QString& line : Lb_Formeln->Items().ToStringList()) {
            try {
                if (!DeleteListedLine(file, line)) break;
            } catch (const Error& error) {
                ShowErrorMessage(error.Message());
                break;
            }
            Lb_Formeln->Items().Delete(0);
        }
    }
    SetListScrollWidth();
}

void Topic3DForm::BibliothekLaden1Click(QObject* Sender) {
    (void)Sender;
    if (Lb_Formeln->Items().Count() > 0 && !Confirmed(kMsgLoadLibrary)) return;
    LoadExampleLibraryList();
    LibraryShown = 1;
    Formeln1->SetEnabled(false);
    BibliothekLaden1->SetEnabled(false);
}

void Topic3DForm::SaveLibraryAsFormulaList(const QString& file, const QString& library) {
    if (Lb_Formeln->Items().Count() > 0 && !Confirmed(kMsgSaveLibrary)) return;
    // The list shows the library only once it is the list file: a library
    // that cannot be read, or a list file that cannot be written, leaves the
    // window as it was.
    if (!CopyListFileChecked(library, file)) return;
    LoadExampleLibraryList();
    LibraryShown = 0;
    Formeln1->SetEnabled(true);
}

// --- the Graph command ------------------------------------------------------------------

void ShowRefusal(int message, const QStringList& args) { ShowCatalogueMessage(message, args, MsgDlgType::Error); }

bool HandOverTo3DWindow(std::uint8_t layoutVariant, const std::function<void()>& loadSection, double axisRange,
                        std::int32_t sceneKind, bool open) {
    if (layoutVariant == 0) {
        try {
            loadSection();
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return false;
        }
    }
    AxisLabelRange = axisRange;
    SceneKind = sceneKind;
    if (!open) return true;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
    return true;
}

void RunRelativeRotation(const std::function<void()>& run) {
    Graph3DRelRotation = 1;
    Graph3DStartSimulation = 1;
    run();
    Graph3DStartSimulation = 0;
    Graph3DKeepLayout = 0;
    Graph3DRelRotation = 0;
}

}  // namespace kv
