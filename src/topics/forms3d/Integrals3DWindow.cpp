// "3D - Integrals" topic window: controls and menus of both function forms,
// the saved formula list and the small handlers.
#include "topics/forms3d/Integrals3DWindow.h"

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "topics/calculus/FormulaStore.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/Integral3DValuesWindow.h"
#include "topics/forms3d/CurveValuesWindow.h"
#include "topics/forms3d/RunningWindowKeys.h"
#include "topics/forms3d/FormulaListDeletion.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// Builds one window that serves two function forms, with IntegralKind3D choosing captions, masks,
// menus and checks. The constructor creates the controls and then binds them; FormCreate fills in
// the starting values and hides what the form does not need. Rg_Auswahl links the parts: it names
// the formula edit that a double click fills and the one that an explicit save takes. Handlers
// that open value tables leave their choice in global switches first, and most commands return at
// once while Busy is set.
constexpr int kHelpExplicit = 5010, kHelpParametric = 5020;
constexpr std::uint16_t kKeyEnter = 13;
constexpr int kMsgIncorrect = 74;       // "%s is defined incorrectly %s !"

// The name and caption build the menu item, and the same record goes to ReportKindBuilt and
// PreviewPrintCommand, so a menu entry and its preview stay tied together.
constexpr PrintCommand kPrintResults = {"NumerischeErgebnisse1", u"Print preview numerical results",
                                        ReportForm::Results, kReportIntegrals3D, 1};
constexpr PrintCommand kPrintFormulas = {"Formeln2", u"Print preview formulas",
                                         ReportForm::Results, kReportIntegrals3DFormulas, 1};

Label* MakeLabel(QWidget* parent, const char* name, QRect bounds, const char16_t* text) {
    return Make<Label>(parent, name, bounds, QString::fromUtf16(text));
}

// The window lists the stored formulas of the form it was opened in.
const StoreListWindowRegistration kStoreList{
    {[] { return gIntegrals3DWindow ? gIntegrals3DWindow->Lb_Formeln : nullptr; },
     [](FormulaLineClass& lines) {
         // Dereferences the window without a test, so it may be asked only while the lambda above
         // yields a list.
         lines = gIntegrals3DWindow->Parametric() ? FormulaLineClass::Parametric : FormulaLineClass::Explicit;
         return true;
     }}};

}  // namespace

// IntegralKind3D has to be set before construction, since the caption, help topic and group texts
// depend on it. BindHandlers comes last because it dereferences the menu items and controls that
// the two build steps create.
Integrals3DWindow::Integrals3DWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form90"));
    SetCaption(IntegralKind3D == 2 ? QStringLiteral("3D - Integrals of functions in parametric form")
                                   : QStringLiteral("3D - Integrals of functions in explicit form"));
    SetUpTopicWindow(*this, IntegralKind3D == 2 ? kHelpParametric : kHelpExplicit);
    BuildMenus();
    SetClientSize(640, 560);
    BuildInputs();
    BindHandlers();
}

// Reads the global on each call instead of a copy kept at construction. Changing IntegralKind3D
// while the window is open would therefore switch its checks and saving, but not the controls
// already built.
bool Integrals3DWindow::Parametric() const { return IntegralKind3D == 2; }

void Integrals3DWindow::BuildMenus() {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Schliessen1 = Make<MenuItem>(MainMenu1, "Schliessen1", {}, QStringLiteral("&Close"));
    Formeln1 = Make<MenuItem>(MainMenu1, "Formeln1", {}, QStringLiteral("&Formulae"));
    FormelSpeichern1 = Make<MenuItem>(Formeln1, "FormelSpeichern1", {}, QStringLiteral("Save formula"));
    Speichern_Aktuell1 = Make<MenuItem>(FormelSpeichern1, "Speichern_Aktuell1", {}, QStringLiteral("in current form"));
    Speichern_Zweit1 = Make<MenuItem>(FormelSpeichern1, "Speichern_Zweit1", {}, QStringLiteral("in parametric form"));
    Speichern_Polar1 = Make<MenuItem>(FormelSpeichern1, "Speichern_Polar1", {}, QStringLiteral("in polar form"));
    FormelLoeschen1 = Make<MenuItem>(Formeln1, "FormelLoeschen1", {}, QStringLiteral("Delete formula"));
    AlleFormeln1 = Make<MenuItem>(Formeln1, "AlleFormeln1", {}, QStringLiteral("All formulae"));

    M_Werte = Make<MenuItem>(MainMenu1, "M_Werte", {}, QStringLiteral("F&unction values"));
    M_Funk1 = Make<MenuItem>(M_Werte, "M_Funk1", {}, QStringLiteral("Radius at x-pos. f&1(x)"));
    M_Funk2 = Make<MenuItem>(M_Werte, "M_Funk2", {}, QStringLiteral("Radius a x-pos. f&2(x)"));
    NF1 = Make<MenuItem>(M_Werte, "NF1", {}, QStringLiteral("-"));
    M_Funk3 = Make<MenuItem>(M_Werte, "M_Funk3", {}, QStringLiteral("Local values at x-pos. f1(&x)   (rad)"));
    M_Funk4 = Make<MenuItem>(M_Werte, "M_Funk4", {}, QStringLiteral("Local values x-pos. f2(x)   (&rad)"));
    NF2 = Make<MenuItem>(M_Werte, "NF2", {}, QStringLiteral("-"));
    M_Funk5 = Make<MenuItem>(M_Werte, "M_Funk5", {}, QStringLiteral("Local values x-pos. f1(x)   (&Gradient)"));
    M_Funk6 = Make<MenuItem>(M_Werte, "M_Funk6", {}, QStringLiteral("Local values x-pos. f2(x)   (Gr&adient)"));

    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples I"));
    BeispielNum1 = Make<MenuItem>(Beispiele1, "BeispielNum1", {}, QStringLiteral("Example &1 numerically"));
    BeispielNum2 = Make<MenuItem>(Beispiele1, "BeispielNum2", {}, QStringLiteral("Example &2 numerically"));
    N3 = Make<MenuItem>(Beispiele1, "N3", {}, QStringLiteral("-"));
    static constexpr const char16_t* kGraphicCaptions[] = {
        u"Example 1 &graphically - Rotation by x-axis", u"Example 2 gr&aphically - Rotation by x-axis",
        u"Example &3 graphically - Rotation by x-axis", u"Example &4 graphically - Rotation by x-axis",
        u"Example &5 graphically - Rotation by y-axis", u"Example &6 graphically - Rotation by y-axis",
        u"Example &7 graphically - Rotation by y-axis", u"Example &8 graphically - Rotation by y-axis"};
    // Object names count from 1 while the index counts from 0: k = 0 gives BeispielGrafik1 and the
    // first caption. The vector keeps the menu order.
    for (int k = 0; k < 8; ++k) {
        const QByteArray name = "BeispielGrafik" + QByteArray::number(k + 1);
        GraphicExamples.push_back(
            Make<MenuItem>(Beispiele1, name.constData(), {}, QString::fromUtf16(kGraphicCaptions[k])));
    }
    N4 = Make<MenuItem>(Beispiele1, "N4", {}, QStringLiteral("-"));
    Beispiel5 = Make<MenuItem>(Beispiele1, "Beispiel5", {}, QStringLiteral("Example &Radius at x-pos. f1(x)"));
    Beispiel6 =
        Make<MenuItem>(Beispiele1, "Beispiel6", {}, QStringLiteral("Example &Local values at x-pos. f1(x)   (rad)"));
    Beispiel7 = Make<MenuItem>(Beispiele1, "Beispiel7", {},
                               QStringLiteral("Example L&ocal values at x-pos. f1(x)   (gradient)"));
    N5 = Make<MenuItem>(Beispiele1, "N5", {}, QStringLiteral("-"));
    Bibliothek1 = Make<MenuItem>(Beispiele1, "Bibliothek1", {}, QStringLiteral("Example - Load formula library"));
    Bibliothek2 =
        Make<MenuItem>(Beispiele1, "Bibliothek2", {}, QStringLiteral("Example - Load and save formula library"));
    for (MenuItem* item : {N5, Bibliothek1, Bibliothek2}) item->SetVisible(false);

    BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, QStringLiteral("E&xamples II"));
    static constexpr const char16_t* kLayoutCaptions[] = {
        u"Graph - Layout &1", u"Graph - Layout &2", u"Graph - Layout &3",  u"Graph - Layout &4",
        u"Graph - Layout &5", u"Graph - Layout &6 ", u"Graph - Layout &7 ", u"Graph - Layout &8"};
    for (int k = 0; k < 8; ++k) {
        const QByteArray name = "GraphLayout" + QByteArray::number(k + 1);
        GraphLayouts.push_back(Make<MenuItem>(BeispieleII1, name.constData(), {}, QString::fromUtf16(kLayoutCaptions[k])));
    }
    Simulation1 = Make<MenuItem>(BeispieleII1, "Simulation1", {}, QStringLiteral("Graph - &Simulation"));
    RelRotation1 = Make<MenuItem>(BeispieleII1, "RelRotation1", {}, QStringLiteral("Graph - &Rel. rotation"));
    AutoSimulation1 = Make<MenuItem>(BeispieleII1, "AutoSimulation1", {}, QStringLiteral("Graph - &Autosimulation"));
    AutoSimulation1->SetVisible(false);

    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    NumerischeErgebnisse1 = Make<MenuItem>(Drucken1, kPrintResults.Name, {}, QString::fromUtf16(kPrintResults.Caption));
    Formeln2 = Make<MenuItem>(Drucken1, kPrintFormulas.Name, {}, QString::fromUtf16(kPrintFormulas.Caption));
    // The entries follow ReportKindBuilt once, when the menu is made; nothing here updates them
    // later.
    NumerischeErgebnisse1->SetEnabled(ReportKindBuilt(kPrintResults));
    Formeln2->SetEnabled(ReportKindBuilt(kPrintFormulas));
    Kopieren1 = Make<MenuItem>(Drucken1, "Kopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterdrucken1 = Make<MenuItem>(Drucken1, "Fensterdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));

    // Repeats the save entries of the main menu for the formula edits. SaveFormulaClick and
    // FormelSpeichern1Popup treat the two sets as pairs, so an entry added to one belongs in the
    // other and in those methods.
    Pop_Speichern = new PopupMenu(this);
    Pop_Speichern->setObjectName(QStringLiteral("Pop_Speichern"));
    PopSpeichern1 = Make<MenuItem>(Pop_Speichern, "PopSpeichern1", {}, QStringLiteral("Save formula"));
    PopAktuell1 = Make<MenuItem>(PopSpeichern1, "PopAktuell1", {}, QStringLiteral("in current form"));
    PopZweit1 = Make<MenuItem>(PopSpeichern1, "PopZweit1", {}, QStringLiteral("in parametric form"));
    PopPolar1 = Make<MenuItem>(PopSpeichern1, "PopPolar1", {}, QStringLiteral("in polar form"));
    PopupPi = new PopupMenu(this);
    PopupPi->setObjectName(QStringLiteral("PopupPi"));
    NPi2 = Make<MenuItem>(PopupPi, "NPi2", {}, QStringLiteral("-Pi"));
    NPi3 = Make<MenuItem>(PopupPi, "NPi3", {}, QStringLiteral("0"));
    NPi4 = Make<MenuItem>(PopupPi, "NPi4", {}, QStringLiteral("Pi"));
}

void Integrals3DWindow::BuildInputs() {
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 4, 624, 82}, QStringLiteral("Functions"));
    Rg_Auswahl = Make<RadioGroup>(GroupBox1, "Rg_Auswahl", {8, 16, 104, 60}, QString());
    Rg_Auswahl->Items().Add(Parametric() ? QStringLiteral("x = f(k)") : QStringLiteral("f1(x) ="));
    Rg_Auswahl->Items().Add(Parametric() ? QStringLiteral("y = f(k)") : QStringLiteral("f2(x) ="));
    // Index 0 stands for Ed_Oben and 1 for Ed_Unten throughout the window. Starting at 0 means a
    // double click in the formula list has a target before either edit was clicked.
    Rg_Auswahl->SetItemIndex(0);
    Ed_Oben = Make<Edit>(GroupBox1, "Ed_Oben", {118, 22, 496, 22});
    Ed_Unten = Make<Edit>(GroupBox1, "Ed_Unten", {118, 50, 496, 22});
    StaticText5 = MakeLabel(GroupBox1, "StaticText5", {118, 4, 80, 14}, u"Funktionen");
    StaticText5->hide();

    Gb_AlleFormeln = Make<GroupBox>(c, "Gb_AlleFormeln", {8, 90, 220, 170}, QStringLiteral("Available functions"));
    Lb_Formeln = Make<ListBox>(Gb_AlleFormeln, "Lb_Formeln", {8, 18, 204, 144});
    Lb_Formeln->SetHint(QStringLiteral("Doubleclick to use formula"));
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {236, 90, 396, 170}, QStringLiteral("Numerical results"));
    Lb_Ausgabe = Make<ListBox>(GroupBox2, "Lb_Ausgabe", {8, 18, 380, 144});

    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 264, 300, 150}, QStringLiteral("Options"));
    Lbl_Num_links = MakeLabel(GroupBox3, "Lbl_Num_links", {8, 24, 150, 16}, u"Integration from x1 =");
    Ed_Von = Make<MaskEdit>(GroupBox3, "Ed_Von", {170, 20, 80, 22});
    Lbl_Num_Rechts = MakeLabel(GroupBox3, "Lbl_Num_Rechts", {8, 52, 150, 16}, u"to x2 =");
    Ed_Bis = Make<MaskEdit>(GroupBox3, "Ed_Bis", {170, 48, 80, 22});
    Lbl_Schritte = MakeLabel(GroupBox3, "Lbl_Schritte", {8, 88, 100, 16}, u"Iteration steps:");
    Lbl_Anz = MakeLabel(GroupBox3, "Lbl_Anz", {110, 88, 60, 16}, u"250");
    Scr_Bar_Int = Make<ScrollBar>(GroupBox3, "Scr_Bar_Int", {8, 112, 284, 18});
    // The handler that copies the position to Lbl_Anz is bound later, so the label is created with
    // the matching text 250.
    Scr_Bar_Int->SetParams(250, 250, 20000);
    Scr_Bar_Int->SetLargeChange(250);

    GroupBox4 = Make<GroupBox>(c, "GroupBox4", {316, 264, 316, 150}, QStringLiteral("Graph - Options"));
    Lbl_1 = MakeLabel(GroupBox4, "Lbl_1", {8, 24, 200, 16}, u"Absolute coordinate range");
    // Shares its place with Ed_Y_Von below, so one of the two has to be hidden at a time.
    // FormCreate, Rb_XClick and Rb_YClick see to that.
    Ed_Y_Von_Rot_X = Make<MaskEdit>(GroupBox4, "Ed_Y_Von_Rot_X", {230, 20, 76, 22});
    Ed_Y_Von = Make<MaskEdit>(GroupBox4, "Ed_Y_Von", {230, 20, 76, 22});
    // Occupies the same row as Lbl_2: the explicit form shows the check box, the parametric form
    // the plain label, because its interval is not optional.
    Chb_Intervall = Make<CheckBox>(GroupBox4, "Chb_Intervall", {8, 48, 214, 20}, QStringLiteral("Display interval from x1 ="));
    Lbl_2 = MakeLabel(GroupBox4, "Lbl_2", {8, 50, 214, 16}, u"Display interval from x1 =");
    Ed_X_Von = Make<MaskEdit>(GroupBox4, "Ed_X_Von", {230, 46, 76, 22});
    Lbl_3 = MakeLabel(GroupBox4, "Lbl_3", {8, 76, 214, 16}, u"to x2 =");
    Lbl_3->SetAlignment(Qt::AlignRight);
    Ed_X_Bis = Make<MaskEdit>(GroupBox4, "Ed_X_Bis", {230, 72, 76, 22});
    Label5 = MakeLabel(GroupBox4, "Label5", {0, 0, 30, 16}, u"von:");
    Label9 = MakeLabel(GroupBox4, "Label9", {0, 0, 30, 16}, u"bis:");
    Ed_Y_Bis = Make<MaskEdit>(GroupBox4, "Ed_Y_Bis", {0, 0, 60, 22});
    // Hidden edits still hold numbers. In the explicit form Btn_GraphClick can compare Ed_Y_Von
    // with Ed_Y_Bis, so both need readable text although the user does not see them.
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Y_Von, Ed_Y_Bis, Label5, Label9}) w->hide();
    Lbl_Aufloesung = MakeLabel(GroupBox4, "Lbl_Aufloesung", {8, 102, 70, 16}, u"Resolution:");
    Rb_Grob = Make<RadioButton>(GroupBox4, "Rb_Grob", {80, 100, 70, 20}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(GroupBox4, "Rb_Mittel", {150, 100, 74, 20}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(GroupBox4, "Rb_Fein", {226, 100, 60, 20}, QStringLiteral("Fine"));
    Rb_SehrFein = Make<RadioButton>(GroupBox4, "Rb_SehrFein", {80, 124, 90, 20}, QStringLiteral("Very fine"));
    // Chosen before the click handlers are bound, so ResolutionClick cannot record it; FormCreate
    // sets IntegralGridFineness to the matching 2.
    Rb_Mittel->SetChecked(true);
    Chb_Fuellen = Make<CheckBox>(GroupBox4, "Chb_Fuellen", {190, 124, 116, 20}, QStringLiteral("Fill surfaces"));
    Chb_Fuellen->SetChecked(true);

    GroupBox5 = Make<GroupBox>(c, "GroupBox5", {8, 418, 300, 84}, QStringLiteral("Display - Type of display"));
    Rb_X = Make<RadioButton>(GroupBox5, "Rb_X", {10, 24, 200, 20}, QStringLiteral("Rotation ar. x-axis"));
    Rb_Y = Make<RadioButton>(GroupBox5, "Rb_Y", {10, 50, 200, 20}, QStringLiteral("Rotation ar. y-axis"));
    GroupBox7 = Make<GroupBox>(c, "GroupBox7", {316, 418, 316, 84}, QStringLiteral("Display - Function"));
    Rb_1 = Make<RadioButton>(GroupBox7, "Rb_1", {10, 18, 200, 20}, QStringLiteral("Function f1(x)"));
    Rb_2 = Make<RadioButton>(GroupBox7, "Rb_2", {10, 38, 200, 20}, QStringLiteral("Function f2(x)"));
    Rb_3 = Make<RadioButton>(GroupBox7, "Rb_3", {10, 58, 240, 20}, QStringLiteral("Functions f1(x) and f2(x)"));
    // Lies exactly over GroupBox5; FormCreate hides it so that the choice of axis can be reached.
    GroupBox6 = Make<GroupBox>(c, "GroupBox6", {8, 418, 300, 84}, QStringLiteral("Function f(w)"));
    StaticText1 = MakeLabel(GroupBox6, "StaticText1", {10, 24, 100, 16}, u"r = f(w) =");

    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, 512, 640, 48});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetColor(kTopicFaceColor);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {8, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {126, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {244, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Image2 = Make<Image>(Pan_Unten, "Image2", {600, 10, 28, 28});
}

// Related controls share one handler that tells them apart by Sender, so a new entry needs both a
// binding here and a case in its handler. The lambdas capture this, and the pointers used must
// already be set.
void Integrals3DWindow::BindHandlers() {
    Schliessen1->OnClick = [this](QObject* s) { Schliessen1Click(s); };
    Btn_Fertig->OnClick = [this](QObject*) { Close(); };
    Formeln1->OnClick = [this](QObject* s) { Formeln1Popup(s); };
    FormelSpeichern1->OnClick = [this](QObject* s) { FormelSpeichern1Popup(s); };
    // The captions of the second save entries depend on the form, so they are refreshed on each of
    // these paths before the entries are seen.
    PopSpeichern1->OnClick = [this](QObject* s) { FormelSpeichern1Popup(s); };
    Pop_Speichern->OnPopup = [this](QObject* s) { FormelSpeichern1Popup(s); };
    for (MenuItem* item : {Speichern_Aktuell1, Speichern_Zweit1, Speichern_Polar1, PopAktuell1, PopZweit1, PopPolar1})
        item->OnClick = [this](QObject* s) { SaveFormulaClick(s); };
    FormelLoeschen1->OnClick = [this](QObject* s) { FormelLoeschen1Click(s); };
    AlleFormeln1->OnClick = [this](QObject* s) { AlleFormeln1Click(s); };
    Lb_Formeln->OnDblClick = [this](QObject* s) { Lb_FormelnDblClick(s); };
    for (MenuItem* item : {BeispielNum1, BeispielNum2})
        item->OnClick = [this](QObject* s) { NumericExampleClick(s); };
    for (MenuItem* item : GraphicExamples) item->OnClick = [this](QObject* s) { GraphicExampleClick(s); };
    for (MenuItem* item : GraphLayouts) item->OnClick = [this](QObject* s) { LayoutClick(s); };
    for (MenuItem* item : {M_Funk1, M_Funk2, M_Funk3, M_Funk4, M_Funk5, M_Funk6})
        item->OnClick = [this](QObject* s) { ValueTableClick(s); };
    for (MenuItem* item : {Beispiel5, Beispiel6, Beispiel7})
        item->OnClick = [this](QObject* s) { ValueExampleClick(s); };
    Simulation1->OnClick = [this](QObject* s) { Simulation1Click(s); };
    RelRotation1->OnClick = [this](QObject* s) { RelRotation1Click(s); };
    NumerischeErgebnisse1->OnClick = [this](QObject* s) { PrintPreviewClick(s); };
    Formeln2->OnClick = [this](QObject* s) { PrintPreviewClick(s); };
    Kopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Image2->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    for (MenuItem* item : {NPi2, NPi3, NPi4}) item->OnClick = [this](QObject* s) { PiClick(s); };
    Scr_Bar_Int->OnChange = [this](QObject* s) { Scr_Bar_IntChange(s); };
    for (RadioButton* rb : {Rb_Grob, Rb_Mittel, Rb_Fein, Rb_SehrFein})
        rb->OnClick = [this](QObject* s) { ResolutionClick(s); };
    for (RadioButton* rb : {Rb_1, Rb_2, Rb_3}) rb->OnClick = [this](QObject* s) { FunctionChoiceClick(s); };
    Rb_X->OnClick = [this](QObject* s) { Rb_XClick(s); };
    Rb_Y->OnClick = [this](QObject* s) { Rb_YClick(s); };

    for (Edit* e : {Ed_Oben, Ed_Unten}) {
        e->OnKeyPress = [this](QObject* s, char16_t& k) { FormulaKeyPress(s, k); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
    }
    // A click makes this edit the target of the formula list and of saving. It also gives both
    // edits the save menu, so they carry Pop_Speichern after the first click in either one.
    Ed_Oben->OnClick = [this](QObject*) {
        Rg_Auswahl->SetItemIndex(0);
        for (Edit* e : {Ed_Oben, Ed_Unten}) e->SetPopupMenu(Pop_Speichern);
    };
    Ed_Unten->OnClick = [this](QObject*) {
        Rg_Auswahl->SetItemIndex(1);
        for (Edit* e : {Ed_Oben, Ed_Unten}) e->SetPopupMenu(Pop_Speichern);
    };
    // Takes all seven range edits from RangeEdits, so an edit missing there would lose its
    // alignment on exit, its select-on-click and its Enter key.
    for (MaskEdit* e : RangeEdits()) {
        e->OnExit = [this](QObject* s) { RangeEditExit(s); };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
    }
}

std::vector<MaskEdit*> Integrals3DWindow::RangeEdits() const {
    return {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Von, Ed_Bis, Ed_Y_Von_Rot_X};
}

// The # position leaves room for a sign, as the starting value -3 needs. Ed_Y_Von_Rot_X has none,
// being an absolute range, and both masks give three decimals.
void Integrals3DWindow::SetExplicitMasks() {
    SetEditMasks({Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Von, Ed_Bis}, QStringLiteral("#9999,999;1; "));
    SetEditMasks({Ed_Y_Von_Rot_X}, QStringLiteral("9999,999;1; "));
}

// Five decimals let 3.14159 fit. Ed_Y_Von stands in both calls and the later one wins, so it ends
// with the unsigned mask of a range edit; swapping the calls would undo that.
void Integrals3DWindow::SetParametricMasks() {
    SetEditMasks({Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Von, Ed_Bis}, QStringLiteral("#9999,99999;1; "));
    SetEditMasks({Ed_Y_Von, Ed_Y_Von_Rot_X}, QStringLiteral("9999,999;1; "));
}

void Integrals3DWindow::FormCreate() {
    // The menu bar lies above the client area here, so the groups keep their
    // places: the layout only gives the controls the topic look.
    LayoutTopicForm(this, 0, 0, 0,
                    {"Gb_AlleFormeln", "Rg_Auswahl", "GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5",
                     "GroupBox6", "GroupBox7", "Lb_Formeln", "Lb_Ausgabe", "Ed_Oben", "Ed_Unten", "Ed_Von", "Ed_Bis",
                     "Ed_Y_Von", "Ed_Y_Bis", "Ed_X_Von", "Ed_X_Bis", "Ed_Y_Von_Rot_X", "Rb_Grob", "Rb_Mittel",
                     "Rb_Fein", "Rb_SehrFein"});
    // Tells the first FormActivate to keep the ticked fill box instead of copying Graph3DFill into
    // it.
    FirstActivation = 1;
    // These globals outlive the window, so values left by an earlier session of it are cleared. An
    // ExampleNumber other than 0 would make Btn_GraphClick skip loading the stored section.
    ExampleNumber = 0;
    ForceScaling = 0;
    Graph3DFillPass = 0;
    IntegralTableAutoCalc = 0;
    ShowTopicStatus(Parametric() ? QStringLiteral(" 3D - Integrals of functions in parametric form")
                                 : QStringLiteral(" 3D - Integrals of functions in explicit form"));
    GroupBox6->hide();
    // The starting choice is the x-axis and the first function. The visibility that goes with it
    // is set directly in the lines below, without relying on the click handlers.
    Rb_X->SetChecked(true);
    Rb_1->SetChecked(true);
    Lbl_2->hide();
    if (Parametric()) {
        Chb_Intervall->hide();
        Lbl_2->show();
        Lbl_2->SetCaption(QStringLiteral("Representation interval from k1 ="));
        Lbl_3->SetCaption(QStringLiteral("to k2 ="));
        Lbl_Num_links->SetCaption(QStringLiteral("Integration from  k1 ="));
        Lbl_Num_Rechts->SetCaption(QStringLiteral("to k2 ="));
        // Without the function choice the display group takes the whole width.
        GroupBox7->hide();
        GroupBox5->setGeometry(8, 418, 624, 84);
        // The parametric form has a single value table, so M_Funk1 and Beispiel5 stay visible and
        // are renamed below, while the other tables, their examples and the separators disappear.
        for (MenuItem* item : {M_Funk2, M_Funk3, M_Funk4, M_Funk5, M_Funk6, NF1, NF2, Beispiel6, Beispiel7})
            item->SetVisible(false);
        M_Funk1->SetCaption(QStringLiteral("Function values"));
        Beispiel5->SetCaption(QStringLiteral("Example &Function values"));
        // Just the four edits that hold limits of k get the menu; PiClick walks through the same
        // four.
        for (MaskEdit* e : {Ed_X_Von, Ed_X_Bis, Ed_Von, Ed_Bis}) e->SetPopupMenu(PopupPi);
    }
    LoadFormulaList();
    Ed_Y_Von_Rot_X->show();
    Ed_Y_Von->hide();
    // The masks go in before the texts, because the form decides how many decimals an edit takes,
    // and the alignment comes last, when the edits hold their numbers.
    if (Parametric()) {
        SetParametricMasks();
        // The text has to use the decimal sign in force, as the edits are later converted back to
        // numbers.
        const QString pi = DecimalComma ? QStringLiteral("3,14159") : QStringLiteral("3.14159");
        Ed_X_Von->SetText(u'-' + pi);
        Ed_Von->SetText(u'-' + pi);
        Ed_X_Bis->SetText(pi);
        Ed_Bis->SetText(pi);
        Ed_Y_Von->SetText(QStringLiteral("3"));
        Ed_Y_Von_Rot_X->SetText(QStringLiteral("3"));
    } else {
        SetExplicitMasks();
        for (MaskEdit* e : {Ed_X_Von, Ed_Y_Von, Ed_Von}) e->SetText(QStringLiteral("-3"));
        for (MaskEdit* e : {Ed_X_Bis, Ed_Y_Bis, Ed_Bis, Ed_Y_Von_Rot_X}) e->SetText(QStringLiteral("3"));
    }
    AlignMaskEditNumbers(RangeEdits());
    IntegralGridFineness = 2;
}

// Runs again whenever the window becomes active, so the formula selection goes back to the first
// line, and the run flags are cleared.
void Integrals3DWindow::FormActivate() {
    SetListScrollWidth();
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
    Busy = 0;
    AbortRequested = 0;
    // Back from the 3D window or a value table: the box shows whether the
    // picture was filled.
    if (!FirstActivation) Chb_Fuellen->SetChecked(Graph3DFill != 0);
    FirstActivation = 0;
}

// Clears the fill state shared with the 3D window and has the form freed, which is why
// Btn_BerechnenClick holds a QPointer to its window while it processes messages.
void Integrals3DWindow::FormClose(CloseAction& action) {
    Graph3DFill = 0;
    Graph3DFillPass = 0;
    action = CloseAction::Free;
}

void Integrals3DWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    RunningWindowKeyDown(*this, key, AbortRequested, Busy != 0, [this] { Hilfe1Click(this); });
}

void Integrals3DWindow::Schliessen1Click(QObject* Sender) {
    (void)Sender;
    // Raised before Close, so a running integration is told to stop at its next callback even if
    // the window still exists then.
    AbortRequested = 1;
    Close();
}

void Integrals3DWindow::EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    // Enter serves to move on, so the key is consumed. From Ed_X_Bis it jumps to the upper formula
    // and selects it; elsewhere the focus goes to the next control, and leaving Ed_Oben also moves
    // the choice to the lower formula.
    Key = 0;
    if (Sender == Ed_X_Bis) {
        Ed_Oben->SetFocus();
        Rg_Auswahl->SetItemIndex(0);
        return;
    }
    if (Sender == Ed_Oben) Rg_Auswahl->SetItemIndex(1);
    if (auto* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

void Integrals3DWindow::FormulaKeyPress(QObject* Sender, char16_t& Key) {
    (void)Sender;
    // The formula checks name their variables X and K in capitals, so typed letters a to z are
    // raised. With DecimalComma at 0, typing 1,5*x enters 1.5*X. Text set by code does not pass
    // through here.
    if (Key >= u'a' && Key <= u'z') Key = static_cast<char16_t>(Key - u'a' + u'A');
    if (Key == u',' && DecimalComma == 0) Key = u'.';
}

void Integrals3DWindow::RangeEditExit(QObject* Sender) {
    auto* e = qobject_cast<MaskEdit*>(Sender);
    if (!e) return;
    AlignMaskEditNumbers({e});
    // A coordinate range of 0 would leave nothing to display, so it is replaced by 1. Ed_Y_Von
    // counts as a range just in the parametric form; in the explicit form it is a lower limit,
    // where 0 is a valid entry.
    const bool rangeEdit = e == Ed_Y_Von_Rot_X || (e == Ed_Y_Von && Parametric());
    if (rangeEdit && StrToFloatLenient(e->Text()) == 0) {
        // The mask shows the 1 in the edit's aligned form.
        e->SetText(QStringLiteral("1"));
        AlignMaskEditNumbers({e});
    }
}

void Integrals3DWindow::PiClick(QObject* Sender) {
    // The edit whose context menu was opened; it also holds the focus.
    QObject* source = PopupPi->PopupComponent();
    // The menu's own component decides. Focus is consulted only when the menu reports none, so at
    // most one edit is changed in either case.
    for (MaskEdit* e : {Ed_Von, Ed_Bis, Ed_X_Von, Ed_X_Bis}) {
        if (e == source || (!source && e->hasFocus())) SetPiRangeFromMenu(e, Sender);
    }
}

void Integrals3DWindow::Scr_Bar_IntChange(QObject* Sender) {
    (void)Sender;
    Lbl_Anz->SetCaption(QString::number(Scr_Bar_Int->Position()));
}

// Keeps the fineness current between graphs, for example 3 after a click on Rb_Fein.
// Btn_GraphClick derives it again from the same buttons before drawing.
void Integrals3DWindow::ResolutionClick(QObject* Sender) {
    if (Sender == Rb_Grob) IntegralGridFineness = 1;
    else if (Sender == Rb_Mittel) IntegralGridFineness = 2;
    else if (Sender == Rb_Fein) IntegralGridFineness = 3;
    else if (Sender == Rb_SehrFein) IntegralGridFineness = 4;
}

// Showing both functions switches filling off and locks the box. Going back to one function
// unlocks it but does not tick it again, so the earlier choice is not restored.
void Integrals3DWindow::FunctionChoiceClick(QObject* Sender) {
    if (Sender == Rb_3 && Rb_3->Checked()) {
        Chb_Fuellen->SetChecked(false);
        Chb_Fuellen->SetEnabled(false);
    } else if ((Sender == Rb_1 && Rb_1->Checked()) || (Sender == Rb_2 && Rb_2->Checked())) {
        Chb_Fuellen->SetEnabled(true);
    }
}

void Integrals3DWindow::Rb_XClick(QObject* Sender) {
    (void)Sender;
    // Called for clicks and directly by ValueExampleClick, which checks the button first; without
    // the check mark nothing changes.
    if (!Rb_X->Checked()) return;
    M_Werte->SetEnabled(true);
    Chb_Fuellen->SetEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Y_Von_Rot_X, Ed_X_Von, Ed_X_Bis, Lbl_1}) w->show();
    Ed_Y_Von->hide();
    Ed_Y_Bis->hide();
    // The two share a row, so exactly one is made visible, depending on the form.
    Chb_Intervall->SetVisible(!Parametric());
    Lbl_2->SetVisible(Parametric());
}

// In the explicit form this leaves the same controls visible as the x-axis does. In the parametric
// form it disables the value tables and puts Ed_Y_Von in the place of Ed_Y_Von_Rot_X, which
// Rb_XClick reverses.
void Integrals3DWindow::Rb_YClick(QObject* Sender) {
    (void)Sender;
    if (!Rb_Y->Checked()) return;
    Chb_Fuellen->SetEnabled(true);
    if (!Parametric()) {
        for (QWidget* w : std::initializer_list<QWidget*>{Ed_Y_Von_Rot_X, Ed_X_Von, Ed_X_Bis, Lbl_1}) w->show();
        Ed_Y_Von->hide();
        Ed_Y_Bis->hide();
        Chb_Intervall->show();
        Lbl_2->hide();
        M_Werte->SetEnabled(true);
        return;
    }
    M_Werte->SetEnabled(false);
    Ed_Y_Von->show();
    Ed_Y_Von_Rot_X->hide();
    Ed_Y_Bis->hide();
}

void Integrals3DWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    HelpSystem::ShowContext(Parametric() ? kHelpParametric : kHelpExplicit);
}

void Integrals3DWindow::PrintPreviewClick(QObject* Sender) {
    if (Busy) return;
    // Any sender other than Formeln2 means the results, so a further print entry would need its
    // own case here.
    PreviewPrintCommand(Sender == Formeln2 ? kPrintFormulas : kPrintResults);
}

// --- the formula list ----------------------------------------------------------------

void Integrals3DWindow::SetListScrollWidth() { SetListBoxScrollWidth(true, {Lb_Formeln}); }

// Adds to the list without clearing it, so it suits the single call from FormCreate; a second call
// would show every line twice. Lines of other forms stay in the store and are not listed.
void Integrals3DWindow::LoadFormulaList() {
    const FormulaLineClass own = Parametric() ? FormulaLineClass::Parametric : FormulaLineClass::Explicit;
    for (const QString& line : LinesOfClass(ReadFormulaFileOrCreate(FormulaStorePath()), own))
        Lb_Formeln->Items().Add(line);
    SetListScrollWidth();
}

void Integrals3DWindow::Lb_FormelnDblClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    // A negative index means that no line is selected, and the edits stay as they are.
    if (index < 0) return;
    const QString line = Lb_Formeln->Items()[index];
    if (Rg_Auswahl->ItemIndex() == 0) Ed_Oben->SetText(line);
    else if (Rg_Auswahl->ItemIndex() == 1) Ed_Unten->SetText(line);
}

void Integrals3DWindow::FormelSpeichern1Popup(QObject* Sender) {
    (void)Sender;
    // The second entry offers the other form: explicit in the parametric window, parametric in the
    // explicit one. Menu and popup are set together so that they agree.
    const QString second = Parametric() ? QStringLiteral("in explicit form") : QStringLiteral("in parametric form");
    Speichern_Zweit1->SetCaption(second);
    PopZweit1->SetCaption(second);
}

void Integrals3DWindow::Formeln1Popup(QObject* Sender) {
    FormelSpeichern1Popup(Sender);
    // Checked each time the menu opens, since saving and deleting change the count.
    FormelLoeschen1->SetEnabled(Lb_Formeln->Items().Count() > 0);
}

void Integrals3DWindow::SaveFormulaClick(QObject* Sender) {
    if (Busy) return;
    SaveItem item = SaveItem::Current;
    // SaveItem::Parametric stands for the second entry in both windows. In the parametric window
    // that entry reads "in explicit form", and the item goes through ParametricTarget instead of
    // SingleTarget.
    if (Sender == Speichern_Zweit1 || Sender == PopZweit1) item = SaveItem::Parametric;
    else if (Sender == Speichern_Polar1 || Sender == PopPolar1) item = SaveItem::Polar;
    const int chosen = Rg_Auswahl->ItemIndex() == 1 ? 2 : 1;
    const StoreReader store = ReadFormulaStore;
    SavePlan plan;
    // A parametric save hands over both formulas along with the chosen number, whereas an explicit
    // save hands over just the selected edit: with Rg_Auswahl at 1, chosen is 2 and the text comes
    // from Ed_Unten.
    if (Parametric()) {
        plan = PlanSaveParametric(Ed_Oben->Text(), Ed_Unten->Text(), chosen, ParametricTarget(item), store);
    } else {
        plan = PlanSaveSingle(chosen == 1 ? Ed_Oben->Text() : Ed_Unten->Text(), {QStringLiteral("X")},
                              chosen == 1 ? QStringLiteral("Function f1(x)") : QStringLiteral("Function f2(x)"),
                              SingleTarget(item), store);
    }
    // When the plan does not go through, the list box is left unchanged, so it does not show lines
    // from a failed save.
    if (!RunSavePlan(plan)) return;
    const FormulaLineClass own = Parametric() ? FormulaLineClass::Parametric : FormulaLineClass::Explicit;
    for (const SaveStep& step : plan) {
        // The list shows one form only. Saving from the explicit window in polar form therefore
        // adds no line here unless the plan also appends an explicit one.
        if (step.What == SaveStep::Kind::Append && LineIsOfClass(step.Line, own)) Lb_Formeln->Items().Add(step.Line);
    }
    SetListScrollWidth();
    // Lines are added at the end, so the last index is the newest one when something was added.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(Lb_Formeln->Items().Count() - 1);
}

void Integrals3DWindow::FormelLoeschen1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    if (!DeleteSelectedFormulaLine(Lb_Formeln, FormulaStorePath())) return;
    SetListScrollWidth();
    // The old index may no longer exist after a deletion, so the selection restarts at the top; an
    // emptied list is left without one.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

// The parametric form's "Function values": at least one formula, each one
// given in X or K, then the value table of parametric curves.
void Integrals3DWindow::ParametricValueTable() {
    const QString x = Trim(Ed_Oben->Text()), y = Trim(Ed_Unten->Text());
    if (x.isEmpty() && y.isEmpty()) {
        ShowCatalogueMessage(kMsgIncorrect, {QStringLiteral("Function x = f(k)"), QString()}, MsgDlgType::Error);
        return;
    }
    // Either variable name is accepted, as in Btn_GraphClick. An empty formula is skipped here
    // because one of the two is enough; with both empty the method has already returned.
    const QStringList variables{QStringLiteral("X"), QStringLiteral("K")};
    if (!x.isEmpty() && !CheckFormula(variables, x)) {
        ShowCatalogueMessage(kMsgIncorrect, {QStringLiteral("Function x = f(k)"), QString()}, MsgDlgType::Error);
        return;
    }
    if (!y.isEmpty() && !CheckFormula(variables, y)) {
        ShowCatalogueMessage(kMsgIncorrect, {QStringLiteral("Function y = f(k)"), QString()}, MsgDlgType::Error);
        return;
    }
    CreateFormIfNeeded(gCurveValuesWindow);
    ShowFormModal(gCurveValuesWindow, 1);
}

void Integrals3DWindow::ValueTableClick(QObject* Sender) {
    if (Busy) return;
    if (Parametric()) {
        ParametricValueTable();
        return;
    }
    // The odd entries M_Funk1, M_Funk3 and M_Funk5 belong to the upper formula, the rest to the
    // lower one.
    const bool first = Sender == M_Funk1 || Sender == M_Funk3 || Sender == M_Funk5;
    const QString formula = Trim((first ? Ed_Oben : Ed_Unten)->Text());
    if (formula.isEmpty() || !CheckFormula({QStringLiteral("X")}, formula)) {
        ShowCatalogueMessage(kMsgIncorrect,
                             {first ? QStringLiteral("Function f1(x)") : QStringLiteral("Function f2(x)"), QString()},
                             MsgDlgType::Error);
        return;
    }
    // Both switches are written before the table window is created, so it can read them from the
    // start. M_Funk4, for example, takes Ed_Unten, sets IntegralTableOfF1 to 0 and the mode to 3;
    // M_Funk5 gives 1 and 2.
    IntegralTableOfF1 = first ? 1 : 0;
    IntegralTableMode = (Sender == M_Funk1 || Sender == M_Funk2) ? 1 : (Sender == M_Funk3 || Sender == M_Funk4) ? 3 : 2;
    CreateFormIfNeeded(gIntegral3DValuesWindow);
    ShowFormModal(gIntegral3DValuesWindow, 1);
}

void Integrals3DWindow::ValueExampleClick(QObject* Sender) {
    if (Busy) return;
    Rb_X->SetChecked(true);
    // Called directly so that the visible edits and menus match the button even if setting it by
    // code raises no click.
    Rb_XClick(Rb_X);
    Rb_1->SetChecked(true);
    FunctionChoiceClick(Rb_1);
    if (Parametric()) {
        const QString pi = DecimalComma ? QStringLiteral("3,14159") : QStringLiteral("3.14159");
        for (MaskEdit* e : {Ed_X_Von, Ed_Von}) e->SetText(u'-' + pi);
        for (MaskEdit* e : {Ed_X_Bis, Ed_Bis, Ed_Y_Bis}) e->SetText(pi);
        Ed_Y_Von->SetText(QStringLiteral("-3"));
        AlignMaskEditNumbers(RangeEdits());
        Ed_Oben->SetText(QStringLiteral("SIN(K)"));
        Ed_Unten->SetText(QStringLiteral("COS(K)"));
        IntegralGridFineness = 2;
        Rb_Mittel->SetChecked(true);
        // Holds just for the modal call that follows and is cleared afterwards, also when the
        // formula is refused, so a table opened later from the menu does not calculate by itself.
        IntegralTableAutoCalc = 1;
        ParametricValueTable();
        IntegralTableAutoCalc = 0;
        return;
    }
    // The masks are renewed before the sample limits are written, and the limits are aligned
    // afterwards, the same order as in FormCreate.
    SetExplicitMasks();
    for (MaskEdit* e : {Ed_X_Von, Ed_Y_Von, Ed_Von}) e->SetText(QStringLiteral("-3"));
    for (MaskEdit* e : {Ed_X_Bis, Ed_Y_Bis, Ed_Bis}) e->SetText(QStringLiteral("3"));
    AlignMaskEditNumbers(RangeEdits());
    Ed_Oben->SetText(QStringLiteral("1/2*TAN(X/2)^2-X-1"));
    Ed_Unten->Clear();
    // The global and the radio button are set as a pair, because Btn_GraphClick goes by the
    // button.
    IntegralGridFineness = 4;
    Rb_SehrFein->SetChecked(true);
    IntegralTableAutoCalc = 1;
    // Passes a menu item as Sender so the normal path picks formula and mode: Beispiel5 leads to
    // M_Funk1 and mode 1, Beispiel6 to M_Funk3 and mode 3, Beispiel7 to M_Funk5 and mode 2. All
    // three use the upper formula, the one filled above.
    ValueTableClick(Sender == Beispiel5 ? M_Funk1 : Sender == Beispiel6 ? M_Funk3 : M_Funk5);
    IntegralTableAutoCalc = 0;
}

void Integrals3DWindow::AlleFormeln1Click(QObject* Sender) {
    (void)Sender;
    // Keeps a modal window from opening on top of a running integration, which processes messages
    // and so lets menu clicks through.
    if (Busy) return;
    CreateFormIfNeeded(gFormulaListingWindow);
    ShowFormModal(gFormulaListingWindow, 1);
}

}  // namespace kv
