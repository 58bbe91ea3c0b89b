// "Property analysis".
#include "objects2d/analysis/PropertyAnalysisWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/analysis/DerivationChain.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/analysis/ObjectAnalysisWindow.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/GroupProperties.h"
#include "objects2d/management/ObjectListView.h"
#include "objects2d/management/GroupPropertiesDialog.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

// Builds the controls and connects their events; the object lists stay empty until FormCreate.
// Lb_Ident and Lb_Objekte share one rectangle and one row numbering, the hidden list supplying the
// name for each painted row.
PropertyAnalysisWindow::PropertyAnalysisWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form176"));
    SetCaption(QStringLiteral("Property analysis"));
    SetUpTopicWindow(*this, kPropertyAnalysisHelpContext);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken1, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken1, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));

    QWidget* c = Client();
    Lb_Ident = Make<ListBox>(c, "Lb_Ident", {8, 8, 737, 241});
    Lb_Ident->SetVisible(false);
    Lb_Objekte = Make<ListBox>(c, "Lb_Objekte", {8, 8, 737, 241});
    // FillObjectList empties Lb_Ident before Lb_Objekte, so a visible row can briefly have no
    // name; the bounds test answers such a row with an empty string.
    MakeObjectList(Lb_Objekte, ObjectListVariant::Analysis,
                   [this](int row) { return row < Lb_Ident->Items().Count() ? Lb_Ident->Items()[row] : QString(); });
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 254, 737, 46}, QStringLiteral("Options"));
    Chb_Detail = Make<CheckBox>(GroupBox2, "Chb_Detail", {16, 20, 170, 17}, QStringLiteral("Detailed analysis"));
    Chb_Detail->SetChecked(true);
    Chb_Zurueck = Make<CheckBox>(GroupBox2, "Chb_Zurueck", {200, 20, 290, 17},
                                 QStringLiteral("Set the properties of other objects back"));
    // This box and Chb_Ausblend stay disabled until a graphical analysis has gone through.
    // Btn_OkClick reads their enabled state as the sign that one has, so enabling them elsewhere
    // would change what OK does.
    Chb_Zurueck->SetEnabled(false);
    Chb_Ausblend = Make<CheckBox>(GroupBox2, "Chb_Ausblend", {510, 20, 210, 17},
                                  QStringLiteral("Hide all other objects"));
    Chb_Ausblend->SetChecked(true);
    Chb_Ausblend->SetEnabled(false);
    Btn_Herkunft = Make<BitBtn>(c, "Btn_Herkunft", {130, 335, 120, 25}, QStringLiteral("&Graph. analysis"));
    Btn_Eigenschaft = Make<BitBtn>(c, "Btn_Eigenschaft", {260, 335, 120, 25}, QStringLiteral("&Num. analysis"));
    Btn_Ok = Make<BitBtn>(c, "Btn_Ok", {390, 335, 120, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(c, "Btn_Abbruch", {520, 335, 120, 25}, QStringLiteral("C&ancel"));
    SetClientSize(757, 379);

    Lb_Objekte->OnClick = [this](QObject* s) { Lb_ObjekteClick(s); };
    // A double click calls the handler directly, whatever the state of the button, so the handler
    // has to test that state itself.
    Lb_Objekte->OnDblClick = [this](QObject* s) { Btn_EigenschaftClick(s); };
    Btn_Eigenschaft->OnClick = [this](QObject* s) { Btn_EigenschaftClick(s); };
    Btn_Herkunft->OnClick = [this](QObject* s) { Btn_HerkunftClick(s); };
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Beenden1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
}

void PropertyAnalysisWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Lb_Objekte"), QStringLiteral("Groupbox2")});
    Lb_Ident->SetTop(Lb_Objekte->Top());
    Lb_Objekte->SetHorizontalExtent(1500);   // the entries scroll sideways up to 1500 pixels
    // Without auxiliary objects there is no graphical analysis, and its button and both options
    // disappear. The other three buttons close the gap by moving 60 to the left: from the
    // constructor's positions 260, 390 and 520 to 200, 330 and 460.
    if (!AuxObjectsMode) {
        for (QWidget* w : {static_cast<QWidget*>(Chb_Zurueck), static_cast<QWidget*>(Btn_Herkunft),
                           static_cast<QWidget*>(Chb_Ausblend)})
            w->setVisible(false);
        for (BitBtn* b : {Btn_Eigenschaft, Btn_Ok, Btn_Abbruch}) b->SetLeft(b->Left() - 60);
    }
    GroupPropsCancelled = 0;
    // Has to come before any analysis can change an object, as both Cancel here and a cancelled
    // graphical analysis return to this copy.
    SaveObjectState(Snapshot);
    FillObjectList();
    UpdateButtons();
}

// Both lists grow in step, so that a row number means the same object in each. The visible entry
// is an empty string because its content is drawn from Lb_Ident. Each call moves the selection
// back to the first row; with no names both lists stay empty.
void PropertyAnalysisWindow::FillObjectList() {
    Lb_Ident->Clear();
    Lb_Objekte->Clear();
    if (ObjectNames) {
        for (const QString& name : *ObjectNames) {
            // A name without a known kind code in its first three characters is left out of both
            // lists, which keeps the rows aligned.
            if (ObjectKindOfCode(QStringView(name).left(3)) < 0) continue;
            Lb_Ident->Items().Add(name);
            Lb_Objekte->Items().Add(QString());
        }
    }
    if (Lb_Ident->Items().Count() > 0) {
        Lb_Ident->SetItemIndex(0);
        Lb_Objekte->SetItemIndex(0);
    }
}

void PropertyAnalysisWindow::UpdateButtons() {
    const int row = Lb_Ident->ItemIndex();
    // The range tests come first so that Items()[row] is not read without a selection, when the
    // row is negative.
    const bool analysable = row >= 0 && row < Lb_Ident->Items().Count() &&
                            IsAnalysableKind(ObjectKindOfCode(QStringView(Lb_Ident->Items()[row]).left(3)));
    Chb_Detail->SetEnabled(analysable);
    Btn_Eigenschaft->SetEnabled(analysable);
    Btn_Herkunft->SetEnabled(analysable);
}

// The output values may be used only after a true result; callers preset the kind to -1 and leave
// on false.
bool PropertyAnalysisWindow::SelectedObject(int& kind, std::int32_t& index) const {
    const int row = Lb_Ident->ItemIndex();
    return row >= 0 && row < Lb_Ident->Items().Count() && ParseObjectEntry(Lb_Ident->Items()[row], kind, index);
}

void PropertyAnalysisWindow::Lb_ObjekteClick(QObject* Sender) {
    (void)Sender;
    // UpdateButtons and SelectedObject look at the hidden list only, so the visible selection must
    // be copied before either runs.
    Lb_Ident->SetItemIndex(Lb_Objekte->ItemIndex());
    UpdateButtons();
}

void PropertyAnalysisWindow::Btn_EigenschaftClick(QObject* Sender) {
    (void)Sender;
    // UpdateButtons gives both buttons the same state, so this stops a double click on an object
    // that cannot be analysed.
    if (!Btn_Herkunft->Enabled() && !Btn_Eigenschaft->Enabled()) return;
    int kind = -1;
    std::int32_t index = 0;
    if (!SelectedObject(kind, index)) return;
    // The analysis window reads these globals once, while it fills its list, so they are set
    // before the form is created.
    AnalysisDetailed = Chb_Detail->Checked() ? 1 : 0;
    AnalysisObjectKind = QString::fromLatin1(kObjectKinds[kind].Code);
    AnalysisObjectIndex = index;
    CreateFormIfNeeded(gObjectAnalysisWindow);
    ShowFormModal(gObjectAnalysisWindow, 1);
}

void PropertyAnalysisWindow::Btn_HerkunftClick(QObject* Sender) {
    (void)Sender;
    int kind = -1;
    std::int32_t index = 0;
    if (!SelectedObject(kind, index) || !IsAnalysableKind(kind)) return;
    AnalysisObjectKind = QString::fromLatin1(kObjectKinds[kind].Code);
    AnalysisObjectIndex = index;
    // Cleared before the dialog opens, so that a value left from an earlier run is not taken for a
    // cancelled choice below.
    GroupPropsCancelled = 0;
    CreateFormIfNeeded(gGroupPropertiesDialog);
    ShowFormModal(gGroupPropertiesDialog, 1);
    // A cancelled choice undoes everything since the opening, earlier
    // analyses included.
    if (GroupPropsCancelled) {
        RestoreObjectState(Snapshot);
        FillObjectList();
        UpdateButtons();
        return;
    }
    Chb_Zurueck->SetEnabled(true);
    Chb_Ausblend->SetEnabled(true);
    // The chain is rebuilt for each analysis, so OK later works on the last one only, while
    // properties given by earlier analyses stay in the objects.
    DerivationChain.clear();
    DerivationKind = kind;
    const ChainProperties chosen = GroupChainProperties();
    const std::vector<std::int32_t> chain = DerivationChainOf(kind, index);
    // DerivationChainOf begins with the chosen object; walking it backwards handles and records
    // the root first. A chain of 7, 4, 1 is stored as "1", "4", "7".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GiveChainProperties(kind, *it, chosen);
        DerivationChain.append(IntToStr(*it));
    }
    FillObjectList();
    UpdateButtons();
}

void PropertyAnalysisWindow::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // Without a graphical analysis since the opening nothing was changed:
    // the graph window has nothing to bring up to date.
    if (!Chb_Zurueck->Enabled() && !Chb_Ausblend->Enabled()) {
        ObjectDialogCancelled = 1;
    } else {
        ObjectDialogCancelled = 0;
        const ChainProperties chosen = GroupChainProperties();
        std::vector<std::int32_t> rootFirst;
        // The texts were written by IntToStr from indexes, so the default 0 is only a formal
        // fallback.
        for (const QString& member : DerivationChain) rootFirst.push_back(StrToIntDef(member, 0));
        // The reset covers the chain's members too, so they are given the chosen properties again
        // afterwards; in the other order the chain would lose them.
        if (Chb_Zurueck->Checked()) {
            ResetPropertiesOfAllObjects();
            for (std::int32_t member : rootFirst) GiveChainProperties(DerivationKind, member, chosen);
        }
        if (Chb_Ausblend->Checked()) ShowChainAlone(DerivationKind, rootFirst, chosen);
    }
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

// Puts back the copy taken in FormCreate, undoing all graphical analyses since then, and reports
// the cancel through ObjectDialogCancelled. The menu item and Escape come here as well.
void PropertyAnalysisWindow::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    RestoreObjectState(Snapshot);
    ObjectDialogCancelled = 1;
    if (Modal()) SetModalResult(mrCancel);
    else Close();
}

void PropertyAnalysisWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(kPropertyAnalysisHelpContext);
}

void PropertyAnalysisWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    key = 0;
    // Escape takes the path of the Cancel button rather than a bare Close, which would leave the
    // changed properties in place.
    Btn_AbbruchClick(this);
}

void PropertyAnalysisWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    if (gPropertyAnalysisWindow == this) gPropertyAnalysisWindow = nullptr;
}

}  // namespace kv
