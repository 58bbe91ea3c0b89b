// "Function values" window of the parametric curves: the Calculate command
// with its stop on any key or on "Cl&ose".
#include "topics/forms3d/CurveValuesWindow.h"

#include <QPointer>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "topics/forms3d/CurveValueTable.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/SpaceCurveWindow.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/RunningWindowKeys.h"

namespace kv {

namespace {

constexpr int kHelpContext = 5120;
constexpr int kHelpContextOfSolid = 5020;

// Opened by the 3D integrals window for the solid of rotation of a curve in
// parametric form: x(k), y(k) and the radius |y(k)|.
bool OfSolidOfRotation() { return gIntegrals3DWindow && IntegralKind3D == 2; }
constexpr std::uint16_t kKeyEnter = 13;
constexpr int kMsgIncorrect = 74, kMsgLimits = 85, kMsgTooManyValues = 185;
constexpr int kTabWidth = 100;
constexpr PrintCommand kPrintValues = {"Druckvorschau1", u"Print preview",
                                       ReportForm::Results, kReportParametricCurveValues, 1};

// Wide enough for the value list to show its four columns at the list's tab
// stops (kTabWidth dialog units apart), the last one whole.
constexpr int kClientWidth = 720;
// Leaves a margin of 8 on each side: 720 - 16 = 704.
constexpr int kGroupWidth = kClientWidth - 16;

// Blanks are stripped because the masks of the bounds use them for unfilled places. A text that is
// still no number throws ConvertError, which Btn_BerechnenClick catches.
long double EditNumber(const Edit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

}  // namespace

// Builds the menus first and the controls after them, because BuildControls binds the menu items
// and hangs the popup on the two bounds. Formulas, bounds and steps are filled in later by
// FormCreate.
CurveValuesWindow::CurveValuesWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form183"));
    SetCaption(QStringLiteral("Function values"));
    SetUpTopicWindow(*this, kHelpContext);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    Druckvorschau1 = Make<MenuItem>(Drucken1, kPrintValues.Name, {}, QString::fromUtf16(kPrintValues.Caption));
    // The table's report is not built yet.
    Druckvorschau1->SetEnabled(ReportKindBuilt(kPrintValues));
    N1 = Make<MenuItem>(Drucken1, "N1", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken1, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken1, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    // The five item pointers are filled through their addresses; BuildControls dereferences them.
    PopupPi = MakePiPopup(this, {&NPi1, &NPi2, &NPi3, &NPi4, &NPi5});
    SetClientSize(kClientWidth, 470);
    BuildControls();
}

// Stacks the three groups with gaps of 4: 4 to 108, 112 to 196 and 200 to 420. The buttons follow
// from 430 to 458 in a client height of 470. FormCreate shifts this layout when the z row is not
// needed.
void CurveValuesWindow::BuildControls() {
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 4, kGroupWidth, 104}, QStringLiteral("Functions"));
    Lbl_Oben = Make<Label>(GroupBox1, "Lbl_Oben", {8, 24, 70, 16}, QStringLiteral("f(k) = x ="));
    Ed_X = Make<Edit>(GroupBox1, "Ed_X", {80, 20, kGroupWidth - 88, 22});
    Lbl_Y_Text = Make<Label>(GroupBox1, "Lbl_Y_Text", {8, 50, 70, 16}, QStringLiteral("f(k) = y ="));
    Ed_Y = Make<Edit>(GroupBox1, "Ed_Y", {80, 46, kGroupWidth - 88, 22});
    Lbl_Z_Text = Make<Label>(GroupBox1, "Lbl_Z_Text", {8, 76, 70, 16}, QStringLiteral("f(k) = z ="));
    Ed_Z = Make<Edit>(GroupBox1, "Ed_Z", {80, 72, kGroupWidth - 88, 22});
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 112, kGroupWidth, 84}, QStringLiteral("Value range"));
    Make<Label>(GroupBox2, "Label1", {8, 24, 34, 16}, QStringLiteral("from"));
    Make<Label>(GroupBox2, "Label2", {44, 24, 26, 16}, QStringLiteral("k ="));
    Ed_Von_X = Make<MaskEdit>(GroupBox2, "Ed_Von_X", {72, 20, 110, 22});
    Make<Label>(GroupBox2, "Label3", {200, 24, 20, 16}, QStringLiteral("to"));
    Make<Label>(GroupBox2, "Label4", {222, 24, 26, 16}, QStringLiteral("k ="));
    Ed_Bis_X = Make<MaskEdit>(GroupBox2, "Ed_Bis_X", {250, 20, 110, 22});
    Make<Label>(GroupBox2, "Label5", {8, 56, 80, 16}, QStringLiteral("Step width:"));
    Cb_Schrittweite = Make<ComboBox>(GroupBox2, "Cb_Schrittweite", {72, 52, 90, 22});
    // Only a listed step can be chosen, which keeps it above 0; CurveValueStepCount divides by it.
    Cb_Schrittweite->SetStyle(ComboStyle::DropDownList);
    Ed_Von_X->SetPopupMenu(PopupPi);
    Ed_Bis_X->SetPopupMenu(PopupPi);
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 200, kGroupWidth, 220}, QStringLiteral("Results"));
    Lbl_Links = Make<Label>(GroupBox3, "Lbl_Links", {14, 20, 60, 16}, QStringLiteral("k"));
    Lbl_Klammer = Make<Label>(GroupBox3, "Lbl_Klammer", {140, 20, 80, 16}, QStringLiteral("x-value"));
    Lbl_Rechts = Make<Label>(GroupBox3, "Lbl_Rechts", {266, 20, 80, 16}, QStringLiteral("y-value"));
    Lbl_Z = Make<Label>(GroupBox3, "Lbl_Z", {392, 20, 80, 16}, QStringLiteral("z-value"));
    Lb_Werte_Param = Make<ListBox>(GroupBox3, "Lb_Werte_Param", {8, 40, kGroupWidth - 16, 172});
    Lb_Werte_Param->setUniformItemSizes(true);   // rows of one height
    Btn_Berechnen = Make<BitBtn>(c, "Btn_Berechnen", {8, 430, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(c, "Btn_Fertig", {126, 430, 110, 28}, QStringLiteral("Cl&ose"));

    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Druckvorschau1->OnClick = [this](QObject* s) { Drucken1Click(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Fertig->OnClick = [this](QObject* s) { Btn_FertigClick(s); };
    // The five entries share one handler, which passes the clicked item on as the choice.
    for (MenuItem* item : {NPi1, NPi2, NPi3, NPi4, NPi5}) item->OnClick = [this](QObject* s) { NPi2Click(s); };
    for (Edit* e : {Ed_X, Ed_Y, Ed_Z}) {
        e->OnKeyPress = [](QObject*, char16_t& k) {
            // Typed letters a to z become capitals, so k arrives as K, the spelling in which
            // CheckFormula gets its variable names. Other characters pass unchanged.
            if (k >= u'a' && k <= u'z') k = static_cast<char16_t>(k - u'a' + u'A');
            // With DecimalComma at 0 a typed comma is turned into a point.
            if (k == u',' && DecimalComma == 0) k = u'.';
        };
    }
    for (MaskEdit* e : {Ed_Von_X, Ed_Bis_X}) {
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { Ed_Von_XKeyDown(s, k, sh); };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        e->OnExit = [this](QObject* s) { Ed_Von_XExit(s); };
    }
}

// Fills the controls in the order later steps rely on: layout, step list, formulas, bounds,
// headings, and at the very end a first calculation if one is wanted. The formulas come from the
// parametric curves window or, for a solid of rotation, from the 3D integrals window.
void CurveValuesWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0, {"GroupBox1", "GroupBox2", "GroupBox3"});
    ValueTableBusy = 0;
    ValueTableAbort = 0;
    for (const char* step : {"0.5", "0.2", "0.1", "0.05", "0.02", "0.01", "0.005", "0.002", "0.001"})
        Cb_Schrittweite->Items().Add(DecimalToLocale(QString::fromLatin1(step)));
    if (gParametricCurvesWindow) {
        Ed_X->SetText(gParametricCurvesWindow->Ed_X->Text().trimmed());
        Ed_Y->SetText(gParametricCurvesWindow->Ed_Y->Text().trimmed());
        Ed_Z->SetText(gParametricCurvesWindow->Ed_z->Text().trimmed());
        SetCaption(QStringLiteral("Values of function in parameter form "));
    }
    // Stands after the block above so that the solid of rotation wins when both windows are open:
    // its texts and caption replace those just set.
    if (OfSolidOfRotation()) {
        Ed_X->SetText(gIntegrals3DWindow->Ed_Oben->Text().trimmed());
        Ed_Y->SetText(gIntegrals3DWindow->Ed_Unten->Text().trimmed());
        Lbl_Z_Text->hide();
        Ed_Z->hide();
        Lbl_Z->SetCaption(QStringLiteral("Radius"));
        // The hidden z row frees 30 units. The group shrinks by that much, and the groups and
        // buttons below it and the client height follow by the same amount, so the gaps stay as
        // they were.
        GroupBox1->setFixedHeight(GroupBox1->height() - 30);
        // The element type is spelled out because the four pointers have different types and none
        // could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{GroupBox2, GroupBox3, Btn_Berechnen, Btn_Fertig})
            w->move(w->x(), w->y() - 30);
        SetClientSize(ClientWidth(), ClientHeight() - 30);
        SetCaption(QStringLiteral("Values of functions in parameter form at rotation around x-axes"));
    }
    Lb_Werte_Param->Clear();
    // Each opening starts with four new, empty columns for k and the three values; FormClose
    // releases them again.
    for (auto& column : ParamCurveValueColumns) column = std::make_unique<QStringList>();
    // Six places after the comma, matching the start bounds and the six decimals of the table.
    SetEditMasks({Ed_Von_X, Ed_Bis_X}, QStringLiteral("#9999,999999;1; "));
    Ed_Von_X->SetText(DecimalToLocale(QStringLiteral("-3.141593")));
    Ed_Bis_X->SetText(DecimalToLocale(QStringLiteral("3.141593")));
    AlignMaskEditNumbers({Ed_Von_X, Ed_Bis_X});
    // Index 2 is the step 0.1. With the start bounds that gives 6.283186 / 0.1 = 62.83, rounded to
    // 63 steps, hence 64 rows.
    Cb_Schrittweite->SetItemIndex(2);
    Lb_Werte_Param->SetTabWidth(kTabWidth);
    // the headings stand over the tab stops of the rows
    const qreal tab = Lb_Werte_Param->TabStopPixels();
    Label* headings[4] = {Lbl_Links, Lbl_Klammer, Lbl_Rechts, Lbl_Z};
    // The product is cut to whole pixels only after the multiplication, so fractions do not add
    // up: with a tab of 150.5 the third heading stands 301 to the right of the first, not 300.
    for (int k = 0; k < 4; ++k) headings[k]->SetLeft(Lb_Werte_Param->Left() + 4 + static_cast<int>(k * tab));
    // Has to stay last, since the calculation reads the formulas, bounds and step set above.
    if (ParamCurveValueExample == 1 || (OfSolidOfRotation() && IntegralTableAutoCalc == 1)) Btn_BerechnenClick(this);
}

// The columns are shared and outlive the window, so they are released here; Btn_BerechnenClick
// tests each one before using it. CloseAction::Free gives up the window itself, which is why a
// running table watches it through a QPointer.
void CurveValuesWindow::FormClose(CloseAction& action) {
    for (auto& column : ParamCurveValueColumns) column.reset();
    action = CloseAction::Free;
}

void CurveValuesWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Keys get here during a run because the stop test of Btn_BerechnenClick processes messages
    // before each row. The abort flag is handed over for the helper to raise.
    RunningWindowKeyDown(*this, key, ValueTableAbort, ValueTableBusy != 0, [this] { Hilfe1Click(this); });
}

void CurveValuesWindow::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    // While the table runs the window stays open; the run ends at its next row.
    RunningWindowClose(*this, ValueTableAbort, ValueTableBusy != 0);
}

// Unlike the button, this command closes the window even when a table is running, only later: the
// run is told to stop, closeRequested_ remembers the wish, and Btn_BerechnenClick closes at its
// end. With no run the raised abort flag does no harm, since the next calculation resets it.
void CurveValuesWindow::Beenden1Click(QObject* Sender) {
    (void)Sender;
    ValueTableAbort = 1;
    if (ValueTableBusy) closeRequested_ = true;
    else Close();
}

void CurveValuesWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    // No help while a table is running; otherwise the page depends on which window the values
    // belong to.
    if (!ValueTableBusy) HelpSystem::ShowContext(OfSolidOfRotation() ? kHelpContextOfSolid : kHelpContext);
}

void CurveValuesWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    // The printed columns are filled only when a run has ended, so a preview during the run would
    // find them empty.
    if (!ValueTableBusy) PreviewPrintCommand(kPrintValues);
}

// Puts the chosen pi value into the edit the popup was opened on. When the popup names no source,
// the bound that has the focus takes it, and if neither has it nothing happens.
void CurveValuesWindow::NPi2Click(QObject* Sender) {
    QObject* source = PopupPi->PopupComponent();
    for (MaskEdit* e : {Ed_Von_X, Ed_Bis_X}) {
        if (e == source || (!source && e->hasFocus())) SetPiRangeFromMenu(e, Sender);
    }
}

void CurveValuesWindow::Ed_Von_XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    // Clearing the key uses Enter up, so nothing else acts on it.
    Key = 0;
    // Enter in the end bound leads back to the start bound; from there it moves on to the next
    // control.
    if (Sender == Ed_Bis_X) Ed_Von_X->SetFocus();
    else if (auto* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

void CurveValuesWindow::Ed_Von_XExit(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers({Ed_Von_X, Ed_Bis_X});
}

// Checks formulas, bounds and row count in turn and stops at the first refusal with its message.
// Only then does it mark the window busy and build the table, which lands in the list and in the
// printed columns. Messages are processed during the run, so the window can receive clicks, be
// told to stop or even vanish before the table returns.
void CurveValuesWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // A second click can arrive while the first run processes messages; it must not start a table
    // inside the table.
    if (ValueTableBusy) return;
    // Emptied before the checks, so refused input leaves no old values for printing.
    for (auto& column : ParamCurveValueColumns) {
        if (column) column->clear();
    }
    const bool solid = OfSolidOfRotation();
    // For a solid of rotation the third formula stays empty; the table then derives its third
    // column from y and does not read it.
    const std::array<QString, 3> formulas = {Ed_X->Text().trimmed(), Ed_Y->Text().trimmed(),
                                             solid ? QString() : Ed_Z->Text().trimmed()};
    if (formulas[0].isEmpty() || formulas[1].isEmpty() || (!solid && formulas[2].isEmpty())) {
        ShowCatalogueMessage(kMsgIncorrect, {solid ? QStringLiteral("Function x = f(k)") : QStringLiteral("Function f(x)"), QString()},
                             MsgDlgType::Error);
        return;
    }
    static const char16_t* const names[3] = {u"Function x = f(k)", u"Function y = f(k)", u"Function z = f(k)"};
    // Two formulas are checked for the solid and three otherwise, in the order of the names above,
    // so the message names the first wrong one.
    for (int row = 0; row < (solid ? 2 : 3); ++row) {
        if (!CheckFormula({QStringLiteral("X"), QStringLiteral("K")}, formulas[static_cast<std::size_t>(row)])) {
            ShowCatalogueMessage(kMsgIncorrect, {QString::fromUtf16(names[row]), QString()}, MsgDlgType::Error);
            return;
        }
    }
    // Becomes null when the window is destroyed during the run, which a plain this could not show.
    QPointer<CurveValuesWindow> self(this);
    try {
        const long double a = EditNumber(Ed_Von_X), b = EditNumber(Ed_Bis_X);
        // Equal bounds are refused too, so the difference divided by the step is above 0 from here
        // on.
        if (b <= a) {
            ShowCatalogueMessage(kMsgLimits, {QStringLiteral("k"), QStringLiteral("k")}, MsgDlgType::Error);
            return;
        }
        ReuseBracketCount = 0;
        RadianMode = 1;
        SetScreenCursor(CursorShape::HourGlass);
        Lb_Werte_Param->Clear();
        const long double step = StrToFloat(StripBlanks(Cb_Schrittweite->Text()));
        const long long steps = CurveValueStepCount(a, b, step);
        // The limit of 10000 steps bounds the range for each step: with 0.001, k from 0 to 10 just
        // passes, while 0 to 11 would need 11000 and is refused.
        if (steps > kMaxCurveValueSteps) {
            ShowCatalogueMessage(kMsgTooManyValues, {}, MsgDlgType::Information);
            SetScreenCursor(CursorShape::Default);
            return;
        }
        // An abort left over from an earlier run or close command would end the new table before
        // its first row.
        ValueTableAbort = 0;
        ValueTableBusy = 1;
        CurveValueRows rows;
        // Messages are processed first and the flags tested afterwards, because handling them is
        // what may raise the abort or destroy the window. The pointer is captured by value and
        // tested before the flag is read through it.
        const auto stop = [self] {
            ProcessMessages();
            return !self || self->ValueTableAbort != 0;
        };
        const bool done = CurveValueTable(formulas, static_cast<double>(a), steps, static_cast<double>(step), stop, rows, solid);
        // With the window gone, the members used below no longer exist.
        if (!self) return;
        ValueTableBusy = 0;
        // The columns are copied after an abort as well and then hold the rows computed so far,
        // while the list shows nothing but the note.
        for (std::size_t k = 0; k < 4; ++k) {
            if (ParamCurveValueColumns[k]) *ParamCurveValueColumns[k] = rows.Columns[k];
        }
        if (!done) {
            Lb_Werte_Param->Clear();
            Lb_Werte_Param->Items().Add(QStringLiteral("Calculation aborted"));
        } else {
            Lb_Werte_Param->Items().AddStrings(rows.Lines);
        }
    } catch (const ConvertError& error) {
        // If the flag stayed set, the next Calculate would return at once.
        ValueTableBusy = 0;
        ShowErrorMessage(error.Message());
    }
    SetScreenCursor(CursorShape::Default);
    // Carries out a close that Beenden1Click put off. The pointer is tested first because
    // closeRequested_ is a member, and nothing may follow Close, which can release the window.
    if (self && closeRequested_) Close();
}

}  // namespace kv
