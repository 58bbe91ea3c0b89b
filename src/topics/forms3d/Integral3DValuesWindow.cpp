// "Function values" window of the 3D integrals: controls per table mode and
// the Calculate command with its stop on a key.
#include "topics/forms3d/Integral3DValuesWindow.h"

#include <QPointer>
#include <numbers>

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
#include "platform/base/Strings.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/RotationValueTables.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "topics/forms3d/RunningWindowKeys.h"

namespace kv {

namespace {

constexpr int kHelpContext = 5010;
constexpr std::uint16_t kKeyEnter = 13;
constexpr int kMsgIncorrect = 74, kMsgLimits = 85, kMsgTooManyValues = 185;
constexpr int kTabWidth = 100;
// In the coordinates of BuildControls the list starts at 40, so this height ends it at 185, above
// the radius line at 196. With its full height of 200 it reaches 240 and covers that line, which
// is why the radius table hides the line instead.
constexpr int kShortListHeight = 145;
constexpr long double kPi = std::numbers::pi_v<long double>;
// Describes the preview command once, for both the menu item and the click that runs it.
constexpr PrintCommand kPrintValues = {"Druckvorschau1", u"Print preview",
                                       ReportForm::Results, kReportIntegrals3DValues, 1};

// The number texts in this file are written with a decimal comma. Without DecimalComma "0,05"
// becomes "0.05", the form in which the step is read back when a table is calculated.
QString Localised(const char* text) {
    QString s = QString::fromLatin1(text);
    if (!DecimalComma) s.replace(u',', u'.');
    return s;
}

// The mask fills unused positions with blanks, so they are removed before the conversion. Callers
// stay inside the try block of Btn_BerechnenClick, where a ConvertError is caught.
long double EditNumber(const Edit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

}  // namespace

Integral3DValuesWindow::Integral3DValuesWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form181"));
    SetCaption(QStringLiteral("Function values"));
    SetUpTopicWindow(*this, kHelpContext);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Schliessen1 = Make<MenuItem>(MainMenu1, "Schliessen1", {}, QStringLiteral("&Close"));
    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    Druckvorschau1 = Make<MenuItem>(Drucken1, kPrintValues.Name, {}, QString::fromUtf16(kPrintValues.Caption));
    // The item can be chosen only if the report kind behind it is built.
    Druckvorschau1->SetEnabled(ReportKindBuilt(kPrintValues));
    Kopieren1 = Make<MenuItem>(Drucken1, "Kopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterdrucken1 = Make<MenuItem>(Drucken1, "Fensterdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    SetClientSize(520, 452);
    BuildControls();
}

void Integral3DValuesWindow::BuildControls() {
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 4, 504, 52}, QStringLiteral("Function"));
    Lbl_Funktion = Make<Label>(GroupBox1, "Lbl_Funktion", {8, 24, 50, 16}, QStringLiteral("f(x) ="));
    Ed_Formel = Make<Edit>(GroupBox1, "Ed_Formel", {60, 20, 436, 22});
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 60, 320, 84}, QStringLiteral("Analysis section"));
    Lbl_Von = Make<Label>(GroupBox2, "Lbl_Von", {8, 24, 40, 16}, QStringLiteral("from"));
    // Lbl_Phi1 and Lbl_Phi2 overlap the limit edits here. FormCreate hides both and, for the two
    // angle tables, moves them to their final places and shows them.
    Lbl_Phi1 = Make<Label>(GroupBox2, "Lbl_Phi1", {50, 24, 90, 16}, QString());
    Ed_Von = Make<MaskEdit>(GroupBox2, "Ed_Von", {60, 20, 96, 22});
    Lbl_Bis = Make<Label>(GroupBox2, "Lbl_Bis", {166, 24, 24, 16}, QStringLiteral("to"));
    Lbl_Phi2 = Make<Label>(GroupBox2, "Lbl_Phi2", {190, 24, 90, 16}, QString());
    Ed_Bis = Make<MaskEdit>(GroupBox2, "Ed_Bis", {196, 20, 96, 22});
    Lbl_Schritt = Make<Label>(GroupBox2, "Lbl_Schritt", {60, 56, 130, 16}, QStringLiteral("Step width"));
    Cb_Schrittweite = Make<ComboBox>(GroupBox2, "Cb_Schrittweite", {196, 52, 70, 22});
    Cb_Schrittweite->SetStyle(ComboStyle::DropDownList);
    Lbl_Klammer = Make<Label>(GroupBox2, "Lbl_Klammer", {268, 56, 50, 16}, QString());
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {336, 60, 176, 84}, QStringLiteral("Values at position"));
    Lbl_X = Make<Label>(GroupBox3, "Lbl_X", {8, 24, 30, 16}, QStringLiteral("x ="));
    Ed_X = Make<MaskEdit>(GroupBox3, "Ed_X", {40, 20, 100, 22});
    GroupBox4 = Make<GroupBox>(c, "GroupBox4", {8, 148, 504, 250}, QStringLiteral("Results"));
    Lbl_Links = Make<Label>(GroupBox4, "Lbl_Links", {14, 20, 150, 16}, QString());
    Lbl_Mitte = Make<Label>(GroupBox4, "Lbl_Mitte", {180, 20, 150, 16}, QString());
    Lbl_Rechts = Make<Label>(GroupBox4, "Lbl_Rechts", {340, 20, 150, 16}, QString());
    // In the Symbol character set the letter f stands for phi, so the label shows the Greek
    // letter.
    Lbl_Phi_Oben = Make<Label>(GroupBox4, "Lbl_Phi_Oben", {4, 20, 10, 16}, SymbolToUnicode(QStringLiteral("f")));
    Lb_Werte = Make<ListBox>(GroupBox4, "Lb_Werte", {8, 40, 488, 200});
    Lb_Werte->setUniformItemSizes(true);   // rows of one height
    Lbl_Radius = Make<Label>(GroupBox4, "Lbl_Radius", {8, 196, 170, 16}, QStringLiteral("Radius at pos. x :   r = "));
    Lbl_Rad = Make<Label>(GroupBox4, "Lbl_Rad", {180, 196, 120, 16}, QString());
    Btn_Berechnen = Make<BitBtn>(c, "Btn_Berechnen", {8, 410, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(c, "Btn_Fertig", {126, 410, 110, 28}, QStringLiteral("Cl&ose"));

    Schliessen1->OnClick = [this](QObject*) {
        // The flag goes up before Close, so that a table still running further down the call stack
        // ends at its next check of stop.
        AbortRequested = 1;
        Close();
    };
    Druckvorschau1->OnClick = [this](QObject*) {
        // During a run the value columns have been cleared and are not filled yet, so there would
        // be nothing to preview.
        if (!Busy) PreviewPrintCommand(kPrintValues);
    };
    Kopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kHelpContext); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Fertig->OnClick = [this](QObject* s) { Btn_FertigClick(s); };
    Ed_Formel->OnKeyPress = [](QObject*, char16_t& k) {
        // The formula check knows the variable as a capital X, so typed letters a to z become
        // capitals: "sin(x)" arrives as "SIN(X)". A comma becomes a point where the locale uses
        // one.
        if (k >= u'a' && k <= u'z') k = static_cast<char16_t>(k - u'a' + u'A');
        if (k == u',' && DecimalComma == 0) k = u'.';
    };
    for (MaskEdit* e : {Ed_Von, Ed_Bis, Ed_X}) {
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        e->OnExit = [this](QObject* s) { NumberEditExit(s); };
    }
}

// Sets the window up for one of three tables. IntegralTableMode has to be set before the window is
// created: 1 is the radius along x, 3 the circle at one x by an angle in radians, and any other
// value the same circle in degrees. The shared parts follow after the switch.
void Integral3DValuesWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0, {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "Cb_Schrittweite"});
    Lb_Werte->Clear();
    for (const char* step : {"0,5", "0,2", "0,1", "0,05", "0,02", "0,01", "0,005", "0,002", "0,001"})
        Cb_Schrittweite->Items().Add(Localised(step));
    Lbl_Phi_Oben->hide();
    Lbl_Phi1->hide();
    Lbl_Phi2->hide();
    const QString phi = SymbolToUnicode(QStringLiteral("f"));
    switch (IntegralTableMode) {
    case 1:
        GroupBox3->hide();
        // Index 2 of the steps added above is 0,1, so the start range from -5 to 5 makes a hundred
        // steps.
        Cb_Schrittweite->SetItemIndex(2);
        // GroupBox3 is hidden for this table, so the section group takes over its width up to the
        // right edge at 8 + 504 = 512.
        GroupBox2->setGeometry(8, 60, 504, 84);
        Lbl_Links->SetCaption(QStringLiteral("Pos. x"));
        Lbl_Mitte->SetCaption(QStringLiteral("Radius r"));
        Lbl_Rechts->hide();
        Lbl_Radius->hide();
        Lbl_Rad->hide();
        SetEditMasks({Ed_Von, Ed_Bis, Ed_X}, QStringLiteral("#99999,999;1; "));
        Ed_Von->SetText(QStringLiteral("-5"));
        Ed_Bis->SetText(QStringLiteral("5"));
        AlignMaskEditNumbers({Ed_Von, Ed_Bis});
        SetCaption(QStringLiteral("Values of function in explicit form at rotation by x-axis - Radius at pos. x"));
        break;
    case 3:
        // Index 2 is 0,1 again, here in radians: the full circle of about 6,283 makes some 63
        // steps.
        Cb_Schrittweite->SetItemIndex(2);
        Lbl_Links->SetCaption(QStringLiteral("Angle pos."));
        Lbl_Mitte->SetCaption(QStringLiteral("Y-Value"));
        Lbl_Rechts->SetCaption(QStringLiteral("Z-Value"));
        Lbl_Schritt->SetCaption(QStringLiteral("    Angle step width"));
        // The caption is longer than the one it replaces, so it starts further left to stay clear
        // of the combo box.
        Lbl_Schritt->SetLeft(Lbl_Schritt->Left() - 45);
        SetEditMasks({Ed_Von, Ed_Bis, Ed_X}, QStringLiteral("#99999,99999;1; "));
        Ed_Von->SetText(Localised("-3,141593"));
        Ed_Bis->SetText(Localised("3,141593"));
        AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_X});
        SetCaption(QStringLiteral("Values of function in explicit form at rotation by x-axis - Local values at pos. x"));
        Lb_Werte->SetHeight(kShortListHeight);
        Lbl_Rad->SetCaption(QString());
        Lbl_Von->hide();
        Lbl_Bis->hide();
        Lbl_Phi1->SetCaption(phi + QStringLiteral(" ="));
        Lbl_Phi2->SetCaption(phi + QStringLiteral(" ="));
        // The phi labels replace "from" and "to": the first ends at 20 + 36 = 56, before Ed_Von at
        // 60, and the second at 164 + 30 = 194, before Ed_Bis at 196.
        Lbl_Phi1->setGeometry(20, 24, 36, 16);
        Lbl_Phi2->setGeometry(164, 24, 30, 16);
        Lbl_Phi1->show();
        Lbl_Phi2->show();
        Lbl_Phi_Oben->show();
        Lbl_Klammer->SetCaption(QStringLiteral(" (rad)"));
        break;
    default:   // 2: the angle in degrees over the whole circle
        // Whole degrees replace the decimal steps. Each of them divides 360, so the circle closes
        // on a full step. The 1 has to stay first, because Btn_BerechnenClick picks its upper
        // limit by index 0.
        Cb_Schrittweite->Items().Clear();
        for (const char* step : {"1", "4", "6", "15", "30", "45", "60", "90", "180", "360"})
            Cb_Schrittweite->Items().Add(QString::fromLatin1(step));
        Cb_Schrittweite->SetItemIndex(2);
        Lbl_Links->SetCaption(QStringLiteral("Angle pos.."));
        Lbl_Mitte->SetCaption(QStringLiteral("Y-Value"));
        Lbl_Rechts->SetCaption(QStringLiteral("Z-Value"));
        Lbl_Schritt->SetCaption(QStringLiteral("Angle step width in °"));
        // Hiding Ed_Von also steers the code: Btn_BerechnenClick then skips the comparison of the
        // limits, and NumberEditExit leaves the two limit edits alone.
        Ed_Von->hide();
        Ed_Bis->hide();
        Lbl_Bis->hide();
        Lbl_Von->SetCaption(QStringLiteral("Angle step width from "));
        Lbl_Von->setGeometry(8, 24, 130, 16);
        Lbl_Phi1->SetCaption(phi + QStringLiteral(" = -180 °"));
        Lbl_Phi2->SetCaption(phi + QStringLiteral(" = 180°"));
        Lbl_Phi1->setGeometry(140, 24, 70, 16);
        Lbl_Phi2->setGeometry(214, 24, 70, 16);
        Lbl_Phi1->show();
        Lbl_Phi2->show();
        Lbl_Phi_Oben->show();
        Lbl_Klammer->SetCaption(QStringLiteral(" (Grad)"));
        SetEditMasks({Ed_X}, QStringLiteral("#99999,999;1; "));
        AlignMaskEditNumbers({Ed_X});
        SetCaption(QStringLiteral("Values of function in explicit form at rotation by x-axis - Local values at pos. x"));
        Lb_Werte->SetHeight(kShortListHeight);
        Lbl_Rad->SetCaption(QString());
        break;
    }
    if (IntegralTableMode != 1) {
        Ed_X->SetText(QStringLiteral("1"));
        AlignMaskEditNumbers({Ed_X});
    }
    Busy = 0;
    AbortRequested = 0;
    // The columns are shared with code outside the window. They exist from here until FormClose
    // and are null at other times.
    for (auto& column : IntegralValueColumns) column = std::make_unique<QStringList>();
    // Takes a copy of the chosen function from the main window; later changes to this edit do not
    // go back there. Without the main window the edit is left as it is.
    if (gIntegrals3DWindow) Ed_Formel->SetText(Trim((IntegralTableOfF1 ? gIntegrals3DWindow->Ed_Oben : gIntegrals3DWindow->Ed_Unten)->Text()));
    // Has to come last, because the calculation reads the mode, step, limits, formula and columns
    // prepared above.
    if (IntegralTableAutoCalc == 1) Btn_BerechnenClick(this);
}

void Integral3DValuesWindow::FormClose(CloseAction& action) {
    // Releases what FormCreate allocated and leaves null pointers behind, which is why
    // Btn_BerechnenClick tests each column before using it.
    for (auto& column : IntegralValueColumns) column.reset();
    action = CloseAction::Free;
}

void Integral3DValuesWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    RunningWindowKeyDown(*this, key, AbortRequested, Busy != 0, [this] { HelpSystem::ShowContext(kHelpContext); });
}

void Integral3DValuesWindow::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    // While a table runs the window stays open; the run stops at its next row.
    RunningWindowClose(*this, AbortRequested, Busy != 0);
}

void Integral3DValuesWindow::EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    // Clearing the key marks Enter as handled. From Ed_Bis the focus returns to Ed_Von, so that
    // Enter moves back and forth between the limits.
    Key = 0;
    if (Sender == Ed_Bis) Ed_Von->SetFocus();
    else if (auto* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

void Integral3DValuesWindow::NumberEditExit(QObject* Sender) {
    (void)Sender;
    if (Ed_Von->isVisibleTo(this)) AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_X});
    else AlignMaskEditNumbers({Ed_X});
}

void Integral3DValuesWindow::ShowRows(const QStringList& lines) {
    for (const QString& line : lines) Lb_Werte->Items().Add(line);
}

void Integral3DValuesWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // The stop check processes messages while a table is being built, so a second click can arrive
    // during the run. It must not start a table inside the first one.
    if (Busy) return;
    // Becomes null when the window is destroyed. The messages processed during a run can close the
    // window, and FormClose asks for it to be freed.
    QPointer<Integral3DValuesWindow> self(this);
    // Messages are processed first and the result is read afterwards: a key or click handled here
    // counts at once, and a window destroyed here shows up as a null self.
    const auto stop = [self] {
        ProcessMessages();
        return !self || self->AbortRequested != 0;
    };
    try {
        // isVisibleTo asks whether the edit itself is hidden, so the answer also holds while the
        // window is not on the screen yet. Equal limits are accepted.
        if (Ed_Von->isVisibleTo(this) && EditNumber(Ed_Bis) < EditNumber(Ed_Von)) {
            if (Ed_Von->isEnabled()) Ed_Von->SetFocus();
            Lb_Werte->Clear();
            ShowCatalogueMessage(kMsgLimits, {QStringLiteral("x"), QStringLiteral("x")}, MsgDlgType::Error);
            return;
        }
        const QString formula = Trim(Ed_Formel->Text());
        if (formula.isEmpty() || !CheckFormula({QStringLiteral("X")}, formula)) {
            ShowCatalogueMessage(kMsgIncorrect, {QStringLiteral("Function f(x)"), QString()}, MsgDlgType::Error);
            return;
        }
        // An earlier run without a defined radius may have hidden the label.
        if (IntegralTableMode != 1) Lbl_Rad->show();
        // These are global settings of the formula evaluation. They are set for each run, so that
        // values left by another window do not carry over.
        ReuseBracketCount = 0;
        RadianMode = 1;
        for (auto& column : IntegralValueColumns) {
            if (column) column->clear();
        }
        Lb_Werte->Clear();
        Lb_Werte->SetTabWidth(kTabWidth);
        SetScreenCursor(CursorShape::HourGlass);
        const long double step = StrToFloat(StripBlanks(Cb_Schrittweite->Text()));
        ValueTableRows rows;
        bool done = true;
        if (IntegralTableMode == 1) {
            const long double a = EditNumber(Ed_Von);
            const long long count = RadiusRowCount(a, EditNumber(Ed_Bis), step);
            // Tested before Busy is set and before a row is calculated. The mask allows -99999 to
            // 99999, and with step 0,001 that would ask for about 200 million rows.
            if (count > kMaxValueRows) {
                ShowCatalogueMessage(kMsgTooManyValues, {}, MsgDlgType::Information);
                SetScreenCursor(CursorShape::Default);
                return;
            }
            // A stop request left from an earlier run would end this one at its first check.
            AbortRequested = 0;
            Busy = 1;
            done = RadiusTable(formula, a, count, step, stop, rows);
        } else {
            AbortRequested = 0;
            Busy = 1;
            const bool degrees = IntegralTableMode == 2;
            const long double from = degrees ? -kPi : EditNumber(Ed_Von);
            // The extra 0.05 keeps rounding in the summed angle from losing the last row at 180
            // degrees. It equals about 2.9 degrees, less than the next larger step of 4, so no
            // further row fits in. At a step of 1 degree two more would fit, so index 0 uses pi
            // itself.
            const long double to = degrees ? (Cb_Schrittweite->ItemIndex() == 0 ? kPi : kPi + 0.05L) : EditNumber(Ed_Bis);
            CircleTable circle;
            // Degree steps are converted for the table: 6 becomes 6 * pi / 180, about 0.1047. The
            // step in radians is passed on unchanged.
            done = CircleValueTable(formula, EditNumber(Ed_X), from, to, degrees ? step * kPi / 180 : step, degrees, stop,
                                    rows, circle);
            // The window may have gone during the table, so self is tested before the label is
            // touched; circle is a local variable and still valid.
            if (self && circle.Defined) Lbl_Rad->SetCaption(circle.RadiusText);
            if (self && !circle.Defined && degrees) Lbl_Rad->hide();
        }
        if (!self) return;
        Busy = 0;
        // After a stop the columns stay empty, as they were cleared before the run, and the list
        // shows one line instead of a partial table.
        if (!done) {
            Lb_Werte->Clear();
            SetScreenCursor(CursorShape::Default);
            Lb_Werte->Items().Add(QStringLiteral("Calculation aborted"));
            return;
        }
        // Copied only after a complete run, so the preview gets either a whole table or empty
        // columns. A column is null if FormClose has already released it.
        for (int k = 0; k < 3; ++k) {
            if (IntegralValueColumns[static_cast<std::size_t>(k)]) *IntegralValueColumns[static_cast<std::size_t>(k)] = rows.Columns[k];
        }
        ShowRows(rows.Lines);
    } catch (const ConvertError& error) {
        // Without this reset a number that cannot be read would leave Calculate blocked for good.
        Busy = 0;
        ShowErrorMessage(error.Message());
    }
    SetScreenCursor(CursorShape::Default);
}

}  // namespace kv
