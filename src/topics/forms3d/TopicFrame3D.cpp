// The 3D topic frame: the standard menu, the formula list, the bottom panel,
// the shared handlers and the hand-over to the 3D window.
#include "topics/forms3d/TopicFrame3D.h"

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/Unit42.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEnter = 13, kKeyEscape = 27;
constexpr int kMsgIncorrect = 74, kMsgAlreadySaved = 75, kMsgDeleteFormula = 10, kMsgDeleteAll = 71, kMsgLoadLibrary = 160,
              kMsgSaveLibrary = 161;

bool Confirmed(int message) {
    return AskCatalogueMessage(message, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
}

}  // namespace

Topic3DForm::Topic3DForm(QWidget* parent, const Topic3DWindowValues& values) : Form(parent), values_(values) {
    setObjectName(QString::fromLatin1(values_.Name));
    SetCaption(QString::fromUtf16(values_.Caption));
    SetUpTopicWindow(*this, values_.HelpContext);
}

void Topic3DForm::BuildStandardMenu(const Topic3DMenuOptions& options) {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Schliessen1 = Make<MenuItem>(MainMenu1, "Schliessen1", {}, QStringLiteral("&Close"));
    Formeln1 = Make<MenuItem>(MainMenu1, "Formeln1", {}, QStringLiteral("&Formulae"));
    FormelSpeichern1 = Make<MenuItem>(Formeln1, "FormelSpeichern1", {}, QStringLiteral("Save formula"));
    if (options.AddSaveItems) options.AddSaveItems(FormelSpeichern1);
    FormelLoeschen1 = Make<MenuItem>(Formeln1, "FormelLoeschen1", {}, QStringLiteral("Delete formula"));
    if (options.AddFormulaItems) options.AddFormulaItems(Formeln1);
    if (options.AddMenus) options.AddMenus(MainMenu1);
    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples I"));
    if (options.AddExamples) options.AddExamples(Beispiele1);
    N1 = Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
    BibliothekLaden1 =
        Make<MenuItem>(Beispiele1, "BibliothekLaden1", {}, QStringLiteral("Example - Load formula library"));
    BibliothekSpeichern1 = Make<MenuItem>(Beispiele1, "BibliothekSpeichern1", {}, options.LibrarySaveCaption);
    BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, QStringLiteral("E&xamples II"));
    Simulation1 = Make<MenuItem>(BeispieleII1, "Simulation1", {}, QStringLiteral("Graph - &Simulation"));
    if (options.AddExamplesII) options.AddExamplesII(BeispieleII1);
    for (int k = 1; k <= 8; ++k) {
        const char* given = options.LayoutNames[static_cast<std::size_t>(k - 1)];
        const QByteArray name = given ? QByteArray(given) : "GraphLayout" + QByteArray::number(k) + "1";
        GraphLayouts.push_back(Make<MenuItem>(BeispieleII1, name.constData(), {},
                                              QStringLiteral("Graph - Layout &") + QString::number(k)));
    }
    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    Druckvorschau1 = Make<MenuItem>(Drucken1, values_.Print.Name, {}, QString::fromUtf16(values_.Print.Caption));
    // A listing the report form cannot print yet stays disabled.
    Druckvorschau1->SetEnabled(ReportKindBuilt(values_.Print));
    Kopieren1 = Make<MenuItem>(Drucken1, "Kopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterdrucken1 = Make<MenuItem>(Drucken1, "Fensterdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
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
    Pan_Unten = Make<Panel>(Client(), "Pan_Unten", {0, height - 48, width, 48});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetColor(kTopicFaceColor);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {8, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {126, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrAbort);
    Image3 = Make<Image>(Pan_Unten, "Image3", {width - 40, 10, 28, 28});
}

void Topic3DForm::BindStandardHandlers() {
    Schliessen1->OnClick = [this](QObject*) { Close(); };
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
    Druckvorschau1->OnClick = [this](QObject*) { PreviewPrintCommand(values_.Print); };
    Kopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
}

void Topic3DForm::BindNumberEdits(const std::vector<MaskEdit*>& edits) {
    for (MaskEdit* e : edits) {
        e->OnExit = [this](QObject* s) { NumberEditExit(s); };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
    }
}

void Topic3DForm::AddEnterJump(QWidget* from, QWidget* to) { enterJumps_.emplace_back(from, to); }

// --- form events and the shared handlers ----------------------------------------------

void Topic3DForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Topic3DForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    key = 0;
    Close();
}

void Topic3DForm::EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    Key = 0;
    for (const auto& [from, to] : enterJumps_) {
        if (Sender != from) continue;
        to->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (auto* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

void Topic3DForm::FormulaKeyPress(QObject* Sender, char16_t& Key) {
    (void)Sender;
    if (Key >= u'a' && Key <= u'z') Key = static_cast<char16_t>(Key - u'a' + u'A');
    if (Key == u',' && DecimalComma == 0) Key = u'.';
}

void Topic3DForm::NumberEditExit(QObject* Sender) {
    if (auto* e = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({e});
}

void Topic3DForm::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(values_.HelpContext);
}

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
    if (!LoadListFile(file, lines)) SaveListFile(file, Lb_Formeln->Items().ToStringList());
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
    LoadListFile(file, lines);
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

void Topic3DForm::DeleteSelectedFormula(const QString& file) {
    const int index = Lb_Formeln->ItemIndex();
    if (index < 0) return;
    const QString line = Lb_Formeln->Items()[index];
    if (AskCatalogueMessage(kMsgDeleteFormula, {QStringLiteral("[ ") + line + QStringLiteral(" ]")},
                            MsgDlgType::Confirmation, mbYes | mbNo) == mrYes) {
        // The list keeps a formula the file could not lose.
        try {
            DeleteLineFromFile(file, line);
            Lb_Formeln->Items().Delete(index);
        } catch (const Error& error) {
            ShowErrorMessage(error.Message());
        }
    }
    SetListScrollWidth();
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

void Topic3DForm::DeleteAllFormulas(const QString& file) {
    if (Confirmed(kMsgDeleteAll)) {
        // The list keeps the formulas from the first the file could not lose.
        for (const QString& line : Lb_Formeln->Items().ToStringList()) {
            try {
                DeleteLineFromFile(file, line);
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
    LoadExampleLibraryList();
    QStringList lines;
    LoadListFileQuiet(library, lines);
    SaveListFile(file, lines);
    LibraryShown = 0;
    Formeln1->SetEnabled(true);
}

// --- the Graph command ------------------------------------------------------------------

void ShowRefusal(int message, const QStringList& args) { ShowCatalogueMessage(message, args, MsgDlgType::Error); }

void HandOverTo3DWindow(std::uint8_t layoutVariant, const std::function<void()>& loadSection, double axisRange,
                        std::int32_t sceneKind, bool open) {
    if (layoutVariant == 0) {
        try {
            loadSection();
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return;
        }
    }
    AxisLabelRange = axisRange;
    SceneKind = sceneKind;
    if (!open) return;
    CreateFormIfNeeded(Form42);
    ShowFormModal(Form42, 1);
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
