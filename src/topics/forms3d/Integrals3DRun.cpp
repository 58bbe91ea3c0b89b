// "3D - Integrals": Calculate lists the integrals of the solid; Graph checks
// the input, writes what the 3D window and its solid builders read and opens
// the 3D window with the solid of rotation.
#include <QPointer>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/IntegralsScene.h"
#include "topics/forms3d/RotationIntegrals.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Turns the window's edits into numbers and formulas for two jobs that share the Busy lock.
// Calculate runs inside the click handler and keeps the window responsive by processing messages
// from the integrator's callback, so the window can be aborted or even destroyed in mid-run. Graph
// passes its data through global state instead of arguments: that state has to be complete before
// the 3D window is shown, and the formulas are stored only after the input has passed its checks.
constexpr int kMsgIncorrect = 74;       // "%s is defined incorrectly %s !"
constexpr int kMsgNoDisplay = 76;       // "Invalid function declaration. Display not possible !"
constexpr int kMsgLimits = 85;          // "Lower limit %s must be smaller then upper limit for %s  !"
constexpr int kMsgNoFunction = 133;     // "Representation without function not possible !"
constexpr int kMsgParameterRange = 186; // "The value range of %s must be within the range of 2*PI !"
constexpr int kResultTabWidth = 130;
constexpr long double kParameterLimit = 6.483185307179586L;   // 2*pi + 0.2
const QString kSection = QStringLiteral("Integ");

// The edit masks pad with blanks, which have to go before the conversion.
long double EditNumber(const Edit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

// Shows an error message and tells the caller to stop.
bool Refuse(int message, const QString& a = QString(), const QString& b = QString()) {
    ShowCatalogueMessage(message, {a, b}, MsgDlgType::Error);
    return false;
}

}  // namespace

// --- Calculate --------------------------------------------------------------------------------

void Integrals3DWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // The integration below processes messages, so a second click can arrive while the first call
    // is still running.
    if (Busy) return;
    Lb_Ausgabe->Clear();
    RotationCheck check;
    try {
        check = CheckRotationInput(Parametric(), Ed_Oben->Text(), Ed_Unten->Text(), Ed_Von->Text(), Ed_Bis->Text());
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // Done before the message test, so the edit shows the 0 even when the input is then refused.
    if (check.ZeroUpper) Ed_Oben->SetText(QStringLiteral("0"));
    if (check.ZeroLower) Ed_Unten->SetText(QStringLiteral("0"));
    if (check.Message != 0) {
        ShowCatalogueMessage(check.Message, check.Args, MsgDlgType::Error);
        return;
    }

    AbortRequested = 0;
    Busy = 1;
    ReuseBracketCount = 0;
    RadianMode = 1;
    const QString upper = Trim(Ed_Oben->Text()), lower = Trim(Ed_Unten->Text());
    // With both formulas present the second assignment wins and GraphFunctionTerm holds the lower
    // one. The list mode becomes 1 just for two explicit formulas.
    if (!StripBlanks(upper).isEmpty()) GraphFunctionTerm = upper;
    if (!StripBlanks(lower).isEmpty()) GraphFunctionTerm = lower;
    GraphFormulaListMode = !upper.isEmpty() && !lower.isEmpty() ? 1 : 0;
    if (Parametric()) GraphFormulaListMode = 0;
    SetScreenCursor(CursorShape::HourGlass);
    Lb_Ausgabe->SetTabWidth(kResultTabWidth);

    // ProcessMessages can run a close, and FormClose frees the window. The QPointer turns null
    // then, which the callback reports as a stop; a plain this would dangle.
    QPointer<Integrals3DWindow> self(this);
    RotationIntegrals result;
    const bool done = IntegrateRotation(check.Shape, check.First, check.Second, check.From, check.To,
                                        Scr_Bar_Int->Position(), [self] {
                                            ProcessMessages();
                                            return !self || self->AbortRequested != 0;
                                        },
                                        result);
    // Must come before any member is used again, Busy included.
    if (!self) return;
    Busy = 0;
    if (!done) {
        Lb_Ausgabe->Clear();
        Lb_Ausgabe->Items().Add(RotationAbortedLine());
        return;
    }
    SetScreenCursor(CursorShape::Default);
    for (const QString& line : RotationIntegralLines(check.Shape, result, Ed_Von->Text(), Ed_Bis->Text()))
        Lb_Ausgabe->Items().Add(line);
}

// --- Graph ------------------------------------------------------------------------------------

// What the 3D window builds the solid from: the axis, the functions, the
// range and the display interval, read once when the window opens.
IntegralsScene Integrals3DWindow::SceneOfWindow() const {
    IntegralsScene scene;
    scene.AboutY = Rb_Y->Checked();
    scene.Function = Rb_3->Checked() ? 3 : Rb_2->Checked() ? 2 : 1;
    scene.Range = static_cast<double>(EditNumber(Ed_Y_Von_Rot_X));
    // Parametric input has no interval switch, so the interval applies to kind 1 alone.
    scene.Interval = IntegralKind3D == 1 && Chb_Intervall->Checked();
    // Only the pair of the chosen axis is converted; unreadable text in the other pair cannot
    // raise an error here.
    if (scene.Interval && !scene.AboutY) {
        scene.XFrom = static_cast<double>(EditNumber(Ed_X_Von));
        scene.XTo = static_cast<double>(EditNumber(Ed_X_Bis));
    } else if (scene.Interval) {
        scene.YFrom = static_cast<double>(EditNumber(Ed_Y_Von));
        scene.YTo = static_cast<double>(EditNumber(Ed_Y_Bis));
    }
    return scene;
}

void Integrals3DWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    ReuseBracketCount = 0;
    try {
        if (Parametric()) {
            if (std::fabs(EditNumber(Ed_X_Von)) + std::fabs(EditNumber(Ed_X_Bis)) > kParameterLimit) {
                ShowCatalogueMessage(kMsgParameterRange, {QStringLiteral("k")}, MsgDlgType::Information);
                return;
            }
        }
        IntegralUnitFactor = 1.0;
        QString upper = Trim(Ed_Oben->Text()), lower = Trim(Ed_Unten->Text());
        if (Parametric()) {
            if (upper.isEmpty() && lower.isEmpty()) {
                Refuse(kMsgNoDisplay);
                return;
            }
            // One empty coordinate counts as the constant 0. The inner assignment updates the
            // local copy along with the edit, so the checks below see the same text.
            if (upper.isEmpty()) Ed_Oben->SetText(upper = QStringLiteral("0"));
            else if (lower.isEmpty()) Ed_Unten->SetText(lower = QStringLiteral("0"));
            if (EditNumber(Ed_X_Bis) <= EditNumber(Ed_X_Von)) return (void)Refuse(kMsgLimits, QStringLiteral("k"), QStringLiteral("k"));
            const QStringList vars = {QStringLiteral("X"), QStringLiteral("K")};
            if (!CheckFormula(vars, upper)) return (void)Refuse(kMsgIncorrect, QStringLiteral("Function f(k) = x"));
            if (!CheckFormula(vars, lower)) return (void)Refuse(kMsgIncorrect, QStringLiteral("Function f(k) = y"));
            // IntegralFormula1 and IntegralFormula2 are kept in X, so K is renamed once the check
            // has accepted it: SIN(K) becomes SIN(X).
            upper.replace(u'K', u'X');
            lower.replace(u'K', u'X');
        } else {
            const bool one = Rb_1->Checked(), two = Rb_2->Checked(), both = Rb_3->Checked();
            // Each display choice needs its own formula: Rb_1 the upper, Rb_2 the lower, Rb_3
            // both. A filled formula that is not displayed still has to pass the check below.
            if ((upper.isEmpty() && (one || both)) || (lower.isEmpty() && (two || both)))
                return (void)Refuse(kMsgNoFunction);
            const QStringList vars = {QStringLiteral("X")};
            if (!upper.isEmpty() && !CheckFormula(vars, upper))
                return (void)Refuse(kMsgIncorrect, QStringLiteral("Function f1(x)"));
            if (!lower.isEmpty() && !CheckFormula(vars, lower))
                return (void)Refuse(kMsgIncorrect, QStringLiteral("Function f2(x)"));
            const bool upperSet = !StripBlanks(upper).isEmpty(), lowerSet = !StripBlanks(lower).isEmpty();
            if (Rb_X->Checked() && upperSet && EditNumber(Ed_X_Bis) <= EditNumber(Ed_X_Von))
                return (void)Refuse(kMsgLimits, QStringLiteral("x"), QStringLiteral("x"));
            // These cases need rising limits in x and y alike. With x from -3 to 3 and y from 3 to
            // 3 the x test passes and the message names y; if both fail, x is named first.
            const bool pairTest = (Rb_Y->Checked() && upperSet && one) || (lowerSet && two) ||
                                  (upperSet && lowerSet && both);
            if (pairTest && !(EditNumber(Ed_X_Von) < EditNumber(Ed_X_Bis) &&
                              EditNumber(Ed_Y_Von) < EditNumber(Ed_Y_Bis))) {
                if (EditNumber(Ed_X_Bis) <= EditNumber(Ed_X_Von)) return (void)Refuse(kMsgLimits, QStringLiteral("x"), QStringLiteral("x"));
                return (void)Refuse(kMsgLimits, QStringLiteral("y"), QStringLiteral("y"));
            }
        }

        // Rb_3 leaves IntegralSecondFunction as it was, since IntegralBothFunctions then marks the
        // pair.
        if (Rb_1->Checked()) IntegralSecondFunction = 0;
        else if (Rb_2->Checked()) IntegralSecondFunction = 1;
        IntegralGridFineness = Rb_Grob->Checked() ? 1 : Rb_Mittel->Checked() ? 2 : Rb_Fein->Checked() ? 3 : 4;
        IntegralBothFunctions = Rb_3->Checked() ? 1 : 0;
        IntegralFormula1 = upper;
        IntegralFormula2 = lower;

        if (Graph3DFillColor == 0) LoadGraph3DSettings(kSection, {QStringLiteral("FillColor")});
        if (ExampleNumber == 0) {
            LoadSurfaceTopicSection(kSection,
                                    {.Object2 = 0xFFFF00, .FillHigh = 0x808080, .FillLow = 0x808080, .CoordAxes = 1,
                                     .FrameByStyle = false},
                                    false,
                                    {QStringLiteral("ObjektColor2"), QStringLiteral("FillColor"),
                                     QStringLiteral("FillColorLinie")});
        }
        // Inside the try because it converts edit text again; a ConvertError here ends the handler
        // before the 3D window opens.
        IntegralsSceneInput = SceneOfWindow();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    if (ForceScaling) Graph3DShowScaling = 1;
    // FormActivate copies Graph3DFill back into the check box on return from the 3D window.
    Graph3DFill = Chb_Fuellen->Checked() ? 1 : 0;
    SceneKind = kSceneIntegrals;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

}  // namespace kv
