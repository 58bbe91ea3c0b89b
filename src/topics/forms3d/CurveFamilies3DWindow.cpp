// "3D - Curve families of parametric curves" topic window: controls, menus
// and the stored formula list.
#include "topics/forms3d/CurveFamilies3DWindow.h"

#include <algorithm>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/FormulaStore.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/forms3d/CurveFamilyLegend.h"
#include "view3d/builders/ParamCurveState.h"

namespace kv {

namespace {

// The family prints no report of its own: "&Print" holds "Copy to clipboard" and "Print window".
constexpr Topic3DWindowValues kValues{"Form221", u"3D - Curve families of parametric curves", 5130,
                                      {nullptr, nullptr, ReportForm::Results, 0, 1}};
// One to three places after the comma are enough for the range; the k bounds below get five, as
// many as their start texts -3.14159 and 3.14159 have.
constexpr char16_t kRangeMask[] = u"#9999,999;1; ";
constexpr char16_t kBoundMask[] = u"#9999,99999;1; ";
constexpr char16_t kFamilyMask[] = u"#999,999;1; ";

// The order x, y, z gives the rows 0, 1 and 2, the same numbering by which the formula checks pick
// the name for a message.
const char16_t* const kRows[3] = {u"x = f(p,k) =", u"y = f(p,k) =", u"z = f(p,k) ="};

// The store lines the list shows: none of W, X and Y (P and K allowed).
bool FamilyListLine(const QString& line) { return CurveListLine(line, true); }

}  // namespace

// The steps depend on each other: BindHandlers dereferences the menu items and edits that
// BuildMenus and BuildInputs create, so it has to come last. Masks, most start texts and the
// formula list follow later in FormCreate. CurveFamilyOpen stays 1 from here until the destructor.
CurveFamilies3DWindow::CurveFamilies3DWindow(QWidget* parent) : SpaceCurveWindow(parent, kValues) {
    BuildMenus();
    SetClientSize(600, 418);
    BuildInputs();
    BindHandlers();
    CurveFamilyOpen = 1;
}

// The legend writer set in FormCreate reads this window's edits, so it is taken out together with
// the window.
CurveFamilies3DWindow::~CurveFamilies3DWindow() {
    CurveFamilyOpen = 0;
    SetCurveFamilyLegend(false);
}

void CurveFamilies3DWindow::BuildMenus() {
    Topic3DMenuOptions menu;
    menu.AddExamples = [this](MenuItem* examples) {
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 "));
        // Names and captions cross here: Beispiel3 is the second entry and Beispiel2 the third.
        // BindHandlers lists the items in the same order.
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example &2 "));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example &3"));
        Beispiel4 = Make<MenuItem>(examples, "Beispiel4", {}, QStringLiteral("Example &4"));
    };
    BuildCurveMenus(menu);
}

// The three groups stand side by side in the 600 wide client area: 8 to 184, 190 to 386 and 392 to
// 592, with gaps of 6. They end at 110 + 150 = 260, and the formula list starts 6 below that.
void CurveFamilies3DWindow::BuildInputs() {
    QWidget* c = Client();
    BuildFunctionsGroup();

    Groupbox2 = Make<GroupBox>(c, "Groupbox2", {8, 110, 176, 150}, QStringLiteral("Display"));
    StaticText1 = Make<Label>(Groupbox2, "StaticText1", QRect{8, 24, 112, 16}, QStringLiteral("Coordinate range:"));
    Ed_Faktor = Make<MaskEdit>(Groupbox2, "Ed_Faktor", {120, 20, 50, 22});
    Make<Label>(Groupbox2, "Label6", QRect{10, 54, 150, 16}, QStringLiteral("Resolution:"));
    Rb_1 = Make<RadioButton>(Groupbox2, "Rb_1", {10, 74, 150, 20}, QStringLiteral("Normal"));
    Rb_2 = Make<RadioButton>(Groupbox2, "Rb_2", {10, 96, 150, 20}, QStringLiteral("Fine"));
    Rb_1->SetChecked(true);

    Groupbox3 = Make<GroupBox>(c, "Groupbox3", {190, 110, 196, 150}, QStringLiteral("Function parameter k"));
    Make<Label>(Groupbox3, "Label1", QRect{8, 22, 180, 16}, QStringLiteral("Function parameter from k ="));
    Ed_Von = Make<MaskEdit>(Groupbox3, "Ed_Von", {114, 42, 74, 22});
    Make<Label>(Groupbox3, "Label2", QRect{8, 78, 100, 16}, QStringLiteral("to k ="));
    Ed_Bis = Make<MaskEdit>(Groupbox3, "Ed_Bis", {114, 74, 74, 22});
    AttachPiPopup();

    Groupbox4 = Make<GroupBox>(c, "Groupbox4", {392, 110, 200, 150}, QStringLiteral("Parameter"));
    Make<Label>(Groupbox4, "Label3", QRect{8, 24, 110, 16}, QStringLiteral("Parameter p from"));
    Ed_Von_Norm = Make<MaskEdit>(Groupbox4, "Ed_Von_Norm", {120, 20, 70, 22});
    Make<Label>(Groupbox4, "Label4", QRect{8, 50, 110, 16}, QStringLiteral("to"));
    Ed_Bis_Norm = Make<MaskEdit>(Groupbox4, "Ed_Bis_Norm", {120, 46, 70, 22});
    Make<Label>(Groupbox4, "Label5", QRect{8, 76, 110, 16}, QStringLiteral("with step width:"));
    Ed_SW = Make<MaskEdit>(Groupbox4, "Ed_SW", {120, 72, 70, 22});
    // The design texts of the family parameter.
    Ed_Von_Norm->SetText(QStringLiteral("-3"));
    // With -3, 3 and step 1 the family starts with the seven members -3, -2, -1, 0, 1, 2 and 3,
    // well under the limit of 20.
    Ed_Bis_Norm->SetText(QStringLiteral("3"));
    Ed_SW->SetText(QStringLiteral("1"));

    BuildFormulaList({8, 266, 584, 100}, QStringLiteral("Displayable functions"), {8, 18, 568, 74});
    // The same 600 by 418 as in the constructor's SetClientSize; change both together.
    BuildBottomPanel(600, 418);
    DrawTopicHelpGlyph(*Image3);
}

void CurveFamilies3DWindow::BindHandlers() {
    BindCurveHandlers();
    // One handler serves the four examples and has to tell them apart by the item it receives as
    // sender.
    for (MenuItem* item : {Beispiel1, Beispiel3, Beispiel2, Beispiel4})
        item->OnClick = [this](QObject* s) { ExampleClick(s); };
    BindNumberEdits({Ed_Faktor, Ed_Von, Ed_Bis});
    // The jump leads from the end bound of k to the x formula, out of the number edits.
    AddEnterJump(Ed_Bis, Ed_X);
    // The family parameter's edits select their text on a click and are aligned on exit; Enter stays in them.
    for (MaskEdit* e : {Ed_Von_Norm, Ed_Bis_Norm, Ed_SW}) {
        // The edit is captured by value because the handler runs long after the loop variable is
        // gone.
        e->OnClick = [e](QObject*) { e->SelectAll(); };
        // Leaving one edit aligns all six, not just the one left.
        e->OnExit = [this](QObject*) { AlignMaskEditNumbers(NumberEdits()); };
    }
}

// Both FormCreate and the exit handlers align through this list, so a new numeric edit has to be
// added here to be aligned with the rest.
std::vector<MaskEdit*> CurveFamilies3DWindow::NumberEdits() const {
    return {Ed_Faktor, Ed_Von, Ed_Bis, Ed_Von_Norm, Ed_Bis_Norm, Ed_SW};
}

// The values are matched to the fields of CurveFamilyFormInput by position alone: three formulas,
// then p from, to and step, then the k bounds. All are strings, so the compiler would accept a
// swapped pair, and the checks would then read p as k.
CurveFamilyFormInput CurveFamilies3DWindow::Input() const {
    return {Ed_X->Text(),       Ed_Y->Text(),        Ed_z->Text(),  Ed_Von_Norm->Text(),
            Ed_Bis_Norm->Text(), Ed_SW->Text(),       Ed_Von->Text(), Ed_Bis->Text()};
}

// Gives the finished controls their contents. Rows and list lines are added before one of them is
// selected, and the legend writer is set last, when the edits it reads are filled.
void CurveFamilies3DWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln", "Rg_Param", "Ed_Von",
                     "Ed_Bis", "Ed_X", "Ed_Y", "Ed_z", "StaticText1", "Ed_Faktor"});
    LayoutVariant = ExampleScaling = LibraryShown = 0;
    for (const char16_t* row : kRows) Rg_Param->Items().Add(QString::fromUtf16(row));
    Rg_Param->SetItemIndex(0);
    SetEditMasks({Ed_Faktor}, QString::fromUtf16(kRangeMask));
    SetEditMasks({Ed_Von, Ed_Bis}, QString::fromUtf16(kBoundMask));
    SetEditMasks({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW}, QString::fromUtf16(kFamilyMask));
    Ed_Faktor->SetText(QStringLiteral("3"));
    // The literal is written with a point and goes through DecimalToLocale; the plain 3 above has
    // no decimal separator to adapt.
    Ed_Von->SetText(DecimalToLocale(QStringLiteral("-3.14159")));
    Ed_Bis->SetText(DecimalToLocale(QStringLiteral("3.14159")));
    // Comes after the masks and texts of all six edits are set; the p edits got their texts
    // earlier, in BuildInputs.
    AlignMaskEditNumbers(NumberEdits());
    FillFormulaList();
    // An empty list has no row 0 to select.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
    SetCurveFamilyLegend(true);
}

void CurveFamilies3DWindow::FormActivate() { ShowTopicStatus(QStringLiteral(" 3D - Curve families of parametric curves")); }

// --- the formula list ----------------------------------------------------------------

bool CurveFamilies3DWindow::ListsFormulaLine(const QString& line) const { return FamilyListLine(line); }

// The one difference to the parametric curves: the family's own check, with
// the parameter P always allowed and its own names in message 74.
CurveRefusal CurveFamilies3DWindow::CheckFormulaToSave(const QString& formula, int row) const {
    return CheckCurveFamilyFormulaToSave(formula, row);
}

// Uses the same filter as ListsFormulaLine, so a line of the library is shown under the same rule
// as a stored one.
void CurveFamilies3DWindow::LoadExampleLibraryList() { ShowLibraryLines(ExampleLibraryPath(), &FamilyListLine); }

}  // namespace kv
