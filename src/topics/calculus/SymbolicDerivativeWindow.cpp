// Symbolic differentiation window.
#include "topics/calculus/SymbolicDerivativeWindow.h"

#include "core/messages/MessageCatalogue.h"
#include "core/symbolic/SymbolicPasses.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "topics/calculus/DifferentiationState.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/BevelledTopicPanels.h"
#include "topics/calculus/SymbolicNameLists.h"

namespace kv {

namespace {

constexpr PrintCommand kPrint184[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingDerivatives, 1}};
constexpr CalculusWindowValues kValues184{
    {.Unit = 184, .Caption = u"Symbolic differentiation", .HelpContext = 2210,
     .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Memo1", .Print = kPrint184}};
const CalculusWindowRegistration kValues184Registration{kValues184};

constexpr int kClientWidth = 560;
constexpr int kTopHeight = 330;
constexpr int kBottomHeight = 44;
// With the sizes set here the results group falls from 256 to 141 high and then ends at 207 on the
// panel, just below Memo1, which ends at 196. FormCreate takes the same 115 off the client height,
// 374 to 259.
constexpr int kPrimitiveShrink = 115;   // the results group without the second memo

}  // namespace

SymbolicDerivativeWindow::SymbolicDerivativeWindow(QWidget* parent) : CalculusTopicForm(parent, kValues184) {
    setObjectName(QStringLiteral("Form184"));
    StandardMenuOptions menu;
    menu.Examples = false;
    menu.GraphLayouts = false;
    BuildStandardMenu(menu);
    // The print entries have to pass through PrintPreviewClick, which writes the listing into
    // Memo_Druck before it calls Drucken1Click.
    for (MenuItem* item : PrintItems) {
        item->OnClick = [this](QObject* Sender) { PrintPreviewClick(Sender); };
    }
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);

    // Has to come before the controls below, which take Pan_Oben and Pan_Unten as their parents.
    BuildBevelledTopicPanels(Client(), kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 56}, QStringLiteral("Function"));
    Label17 = Make<Label>(GroupBox1, "Label17", {12, 25, 80, 16}, QStringLiteral("Y = f(x) ="));
    Ed_Formel = Make<Edit>(GroupBox1, "Ed_Formel", {96, 21, kClientWidth - 124, 22});

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 66, kClientWidth - 16, 256}, QStringLiteral("Results"));
    Label1 = Make<Label>(GroupBox2, "Label1", {12, 22, 300, 16}, QStringLiteral("First derivative f'(x)"));
    Label2 = Make<Label>(GroupBox2, "Label2", {12, 138, 300, 16}, QStringLiteral("Second derivative f''(x)"));
    // Positions count from the parent: Memo1 at 20, 106 on the panel lies 12, 40 inside the group
    // at 8, 66, so the left edges of both memos line up.
    Memo2 = Make<Memo>(GroupBox2, "Memo2", {12, 156, kClientWidth - 40, 90});
    // The first memo sits on the panel above the group, so that it moves
    // with the group when the layout shifts both.
    Memo1 = Make<Memo>(Pan_Oben, "Memo1", {20, 106, kClientWidth - 40, 90});
    for (Memo* memo : {Memo1, Memo2}) {
        memo->SetReadOnly(true);
        memo->SetWordWrap(true);
        memo->OnEnter = [this](QObject* Sender) { Memo1Enter(Sender); };
    }

    BuildSymbolicNameLists(Pan_Oben, Memo_Druck, Lb_Variable, Lb_Variable2);

    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {16, 9, 100, 27}, QStringLiteral("&Calculate"));
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Abbruch = Make<BitBtn>(Pan_Unten, "Btn_Abbruch", {kClientWidth - 116, 9, 100, 27}, QStringLiteral("Cl&ose"));
    Btn_Abbruch->SetModalResult(mrCancel);
}

// Works in three stages: settle the mode, let an open calling window fill in its function and
// calculate it, then fit captions and heights to the mode. The callers are tested one after
// another, not as alternatives; if several apply, the last one's function and results remain,
// since each calculation clears the memos first.
void SymbolicDerivativeWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    // Set before the first Btn_BerechnenClick below, which passes it on to the calculation. It
    // then stays fixed for the life of the window, whereas CurrentHelpContext looks at
    // gIntegralsWindow on each call.
    primitive_ = gIntegralsWindow != nullptr;
    HelpContext = CurrentHelpContext();
    // Just Open is tested for null, so whoever sets it must set Function as well.
    const bool handed = DerivativeFunctionOfCaller.Open && DerivativeFunctionOfCaller.Open();
    if (handed) {
        // The rational functions window calculates at once and offers no Calculate.
        Btn_Berechnen->SetVisible(false);
        Btn_Abbruch->SetLeft(247);
        Btn_Abbruch->SetCaption(QStringLiteral("&Close"));
    }
    // An open integrals window alone switches the mode but fills in nothing; the example flag must
    // be 1 too.
    if (gIntegralsWindow && PrimitiveExampleRunning == 1 && gIntegralsWindow->Ed_Oben) {
        // "Example Primitive" of the integrals window: its f1, at once.
        Ed_Formel->SetText(gIntegralsWindow->Ed_Oben->Text().trimmed());
        Btn_BerechnenClick(this);
    }
    if (gDifferentiationWindow && DifferentiationExampleRunning == 1 && gDifferentiationWindow->Ed_Formel) {
        Ed_Formel->SetText(gDifferentiationWindow->Ed_Formel->Text().trimmed());
        Btn_BerechnenClick(this);
    }
    // If Function() throws, the edit keeps its text and nothing is calculated; after the message
    // the rest of the setup still runs.
    if (handed) {
        // The rational function, derived at once.
        try {
            Ed_Formel->SetText(DerivativeFunctionOfCaller.Function().trimmed());
            Btn_BerechnenClick(this);
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
        }
    }
    if (gTangentNormalWindow && TangentExampleRunning == 1 && gTangentNormalWindow->Ed_Formel) {
        Ed_Formel->SetText(gTangentNormalWindow->Ed_Formel->Text().trimmed());
        Btn_BerechnenClick(this);
    }
    // Stands before the primitive branch, whose caption for Label1 replaces the one set here when
    // both windows exist.
    if (gFunctionsIIWindow) {
        // "Mathematical functions II" names the results after g while g is chosen.
        if (gFunctionsIIWindow->Rg_Auswahl && gFunctionsIIWindow->Rg_Auswahl->ItemIndex() == 1) {
            Label17->SetCaption(QStringLiteral("Y = g(x) ="));
            Label1->SetCaption(QStringLiteral("1st derivative g`(x)"));
            Label2->SetCaption(QStringLiteral("2nd derivative g``(x)"));
        }
        if (DerivativeExampleRunning == 1 && gFunctionsIIWindow->Ed_1) {
            Ed_Formel->SetText(gFunctionsIIWindow->Ed_1->Text().trimmed());
            Btn_BerechnenClick(this);
        }
    }
    if (primitive_) {
        GroupBox2->SetHeight(GroupBox2->Height() - kPrimitiveShrink);
        Memo2->SetVisible(false);
        Label2->SetVisible(false);
        Label1->SetCaption(QStringLiteral("Primitive F(x)"));
        SetCaption(QStringLiteral("Analytical analysis of a primitive"));
    } else if (gTangentNormalWindow) {
        // Beside the tangent window the second derivative is merely hidden: the calculation still
        // fills Memo2, and PrintPreviewClick leaves it out.
        GroupBox2->SetHeight(GroupBox2->Height() - kPrimitiveShrink);
        Memo2->SetVisible(false);
        Label2->SetVisible(false);
    }
    if (primitive_ || gTangentNormalWindow) SetClientSize(ClientWidth(), ClientHeight() - kPrimitiveShrink);
}

// The 2210 also stands in kValues184; change both together.
int SymbolicDerivativeWindow::CurrentHelpContext() const { return gIntegralsWindow ? 10100 : 2210; }

// Sender is not used, so FormCreate can call this directly. Both memos are emptied before the
// calculation, so a refused formula leaves no results of an earlier one on display.
void SymbolicDerivativeWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    Memo1->Clear();
    Memo2->Clear();
    SetScreenCursor(CursorShape::HourGlass);
    const SymbolicLines lines = CalculateSymbolicLines(Ed_Formel->Text(), primitive_);
    // Restored before the refusal is tested, so that the message does not appear under the
    // hourglass.
    SetScreenCursor(CursorShape::Default);
    if (lines.FormulaRefused) {
        ShowCatalogueMessage(74, {QStringLiteral("Function f(x)"), QString()}, MsgDlgType::Error, 0);
        return;
    }
    for (const QString& line : lines.First) Memo1->Lines().Add(line);
    for (const QString& line : lines.Second) Memo2->Lines().Add(line);
}

// Builds the listing from the memos as they stand, without calculating again. If Memo1 holds the
// lines A and B, the derivative listing starts with an empty line, "f`(x) = A", and B behind eight
// blanks, the width of "f`(x) = ". An empty memo adds no line, not even its lead.
void SymbolicDerivativeWindow::PrintPreviewClick(QObject* Sender) {
    QStringList out{QString()};
    const QString grave(QChar(96));
    for (int i = 0; i < Memo1->Lines().Count(); ++i) {
        const QString lead = i > 0 ? QString(8, u' ')
                             : primitive_ ? QStringLiteral("F(x) = ")
                                          : QStringLiteral("f") + grave + QStringLiteral("(x) = ");
        out.append(lead + Memo1->Lines()[i]);
    }
    if (primitive_) {
        out.append(QString());
    } else if (!gTangentNormalWindow) {
        out.append(QString());
        for (int i = 0; i < Memo2->Lines().Count(); ++i) {
            const QString lead = i > 0 ? QString(8, u' ') : QStringLiteral("f") + grave + grave + QStringLiteral("(x) = ");
            out.append(lead + Memo2->Lines()[i]);
        }
    }
    // Set as one text, each line ended by a line break: added line by line,
    // an empty memo would not keep a first empty line.
    Memo_Druck->SetText(out.join(u'\n') + u'\n');
    Drucken1Click(Sender);
}

// Serves both result memos: focus entering one is passed to the panel. Qt reports the panel as
// visible only once its window is shown, so nothing happens before that.
void SymbolicDerivativeWindow::Memo1Enter(QObject* Sender) {
    (void)Sender;
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void SymbolicDerivativeWindow::FormClose(CloseAction& action) {
    CalculusTopicForm::FormClose(action);
    // The comparison keeps the pointer intact if it already refers to another instance.
    if (gSymbolicDerivativeWindow == this) gSymbolicDerivativeWindow = nullptr;
}

}  // namespace kv
