/*
 * Builds the controls of the side panel and carries data both ways between them and the topic's
 * painting. A moved slider or a left edit is passed on to the graph window with its sender, and
 * nothing is computed here. The painting then reads the vectors and factors back through Figure,
 * or the wanted sum through GivenSum, and hands the finished texts to ShowTexts. Edits() fixes one
 * order of the six edits, on which the start values, the number alignment and the Enter key all
 * depend.
 */
#include "topics/vectors/LinearCombinationPanel.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

// The mask fills unused places with blanks, so these are stripped before the conversion. Text that
// is no number raises ConvertError, which Figure and GivenSum let through to their callers.
long double NumberIn(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

}  // namespace

LinearCombinationPanel::LinearCombinationPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form251", QStringLiteral("Vectorial linear combination"), 230, 252,
                     Escape::ClosesGraphWindow) {
    // The topic's painting code tests this pointer for null before it touches the panel.
    ClearOnClose(gLinearCombinationPanel);
    GroupBox1 = Make<GroupBox>(Panel1, "GroupBox1", {8, 6, 214, 78});
    GroupBox1->SetCaption(QStringLiteral("Vectors"));
    Label1 = Make<Label>(GroupBox1, "Label1", {10, 23, 28, 16}, QStringLiteral("a ="));
    Label2 = Make<Label>(GroupBox1, "Label2", {10, 49, 28, 16}, QStringLiteral("b ="));
    Ed_AX = Make<MaskEdit>(GroupBox1, "Ed_AX", {40, 20, 80, 22});
    Ed_AY = Make<MaskEdit>(GroupBox1, "Ed_AY", {124, 20, 80, 22});
    Ed_BX = Make<MaskEdit>(GroupBox1, "Ed_BX", {40, 46, 80, 22});
    Ed_BY = Make<MaskEdit>(GroupBox1, "Ed_BY", {124, 46, 80, 22});
    GroupBox2 = Make<GroupBox>(Panel1, "GroupBox2", {8, 90, 214, 100});
    GroupBox2->SetCaption(QStringLiteral("Factors"));
    // The given sum takes the place of the sliders while it is asked for.
    Label3 = Make<Label>(GroupBox2, "Label3", {10, 23, 28, 16}, QStringLiteral("s ="));
    Ed_CX = Make<MaskEdit>(GroupBox2, "Ed_CX", {40, 20, 80, 22});
    Ed_CY = Make<MaskEdit>(GroupBox2, "Ed_CY", {124, 20, 80, 22});
    // The mask is set before the start texts, so that these are entered into edits that already
    // have it.
    SetEditMasks(Edits(), QStringLiteral("#99999,999;1; "));
    // One text for each entry of Edits(), in the same order: a = (3, 10), b = (3, -6) and the
    // given sum (-4.8, -8). That sum belongs to lambda = -1.1 and mu = -0.5, as 3 * -1.1 + 3 *
    // -0.5 = -4.8. An edit added to Edits() needs a text here too, because the loop runs to the
    // size of Edits().
    const char16_t* starts[] = {u"3", u"10", u"3", u"-6", u"-4,8", u"-8"};
    const std::vector<MaskEdit*> edits = Edits();
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(QString::fromUtf16(starts[i]));
    AlignMaskEditNumbers(edits);
    SetControlsVisible(false, {Ed_CX, Ed_CY, Label3});

    // Makes one slider row and stores its controls in the panel's members through the reference
    // parameters. The symbol is a letter in the coding of the Symbol font: "l" becomes the Greek
    // lambda, "m" the Greek mu.
    auto factorRow = [this](int top, const char* n1, const char* n2, const char* n3, const char* bar, Label*& l1,
                            Label*& l2, Label*& l3, ScrollBar*& scroll, const char* symbol) {
        l1 = Make<Label>(GroupBox2, n1, {10, top, 50, 16}, QStringLiteral("Factor"));
        l2 = Make<Label>(GroupBox2, n2, {62, top, 30, 16}, SymbolToUnicode(QString::fromLatin1(symbol)));
        l3 = Make<Label>(GroupBox2, n3, {94, top, 60, 16}, QString());
        scroll = Make<ScrollBar>(GroupBox2, bar, {10, top + 18, 194, 17});
        scroll->SetVertical(false);
        // Position 195 stands for (195 - 200) / 10 = -0.5. With both sliders there, the start
        // vectors give the sum (-3, -2). One small step changes a factor by 0.1, a large one by
        // 1.0.
        scroll->SetParams(195, 0, 400);
        scroll->SetSmallChange(1);
        scroll->SetLargeChange(10);
    };
    factorRow(20, "Lbl_Scr_R_1", "Lbl_Scr_R_2", "Lbl_Scr_R_3", "Scr_Faktor_R", Lbl_Scr_R_1, Lbl_Scr_R_2, Lbl_Scr_R_3,
              Scr_Faktor_R, "l =");
    factorRow(58, "Lbl_Scr_S_1", "Lbl_Scr_S_2", "Lbl_Scr_S_3", "Scr_Faktor_S", Lbl_Scr_S_1, Lbl_Scr_S_2, Lbl_Scr_S_3,
              Scr_Faktor_S, "m =");

    // The combination in one line, and the sum's components under it.
    Lbl_S = Make<Label>(Panel1, "Lbl_S", {16, 198, 24, 16}, QStringLiteral("s ="));
    Lbl_Fakt_a = Make<Label>(Panel1, "Lbl_Fakt_a", {42, 198, 40, 16}, QString());
    Label4 = Make<Label>(Panel1, "Label4", {84, 198, 20, 16}, QStringLiteral("* a"));
    Lbl_Plus = Make<Label>(Panel1, "Lbl_Plus", {110, 198, 10, 16}, QString());
    Lbl_Fakt_b = Make<Label>(Panel1, "Lbl_Fakt_b", {122, 198, 38, 16}, QString());
    Label5 = Make<Label>(Panel1, "Label5", {162, 198, 20, 16}, QStringLiteral("* b"));
    Lbl_Pfeil = Make<Label>(Panel1, "Lbl_Pfeil", {16, 220, 24, 16}, QStringLiteral("s ="));
    Lbl_Vekt_CX = Make<Label>(Panel1, "Lbl_Vekt_CX", {42, 220, 80, 16}, QString());
    Lbl_Vekt_CY = Make<Label>(Panel1, "Lbl_Vekt_CY", {124, 220, 80, 16}, QString());
    for (Label* l : {Lbl_Fakt_a, Lbl_Fakt_b, Lbl_Vekt_CX, Lbl_Vekt_CY, Lbl_Scr_R_3, Lbl_Scr_S_3}) {
        // The font is changed in a copy, which has to be set on the label again to take effect.
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }
    Chb_Lin_Auswahl = Make<CheckBox>(Panel1, "Chb_Lin_Auswahl", {16, 240, 180, 19},
                                     QStringLiteral("Mit vorgeg. Summenvektor"));
    Btn_Vekt_Darst = Make<Button>(Panel1, "Btn_Vekt_Darst", {16, 240, 90, 25}, QStringLiteral("&Darstellen"));
    SetControlsVisible(false, {Chb_Lin_Auswahl, Btn_Vekt_Darst});
    MakeHideButton({124, 244, 86, 25});

    // Bound once the start state is set, so that building the panel paints nothing.
    Scr_Faktor_R->OnChange = [this](QObject* s) { Scr_Faktor_RChange(s); };
    Scr_Faktor_S->OnChange = [this](QObject* s) { Scr_Faktor_SChange(s); };
    // All six edits share the Ed_AX handlers, which tell the edits apart by their sender.
    for (MaskEdit* e : edits) {
        e->OnClick = [this](QObject* s) { Ed_AXClick(s); };
        e->OnExit = [this](QObject* s) { Ed_AXExit(s); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_AXKeyDown(s, key, shift); };
    }
    Chb_Lin_Auswahl->OnClick = [this](QObject* s) { Chb_Lin_AuswahlClick(s); };
    Btn_Vekt_Darst->OnClick = [this](QObject* s) { Btn_Vekt_DarstClick(s); };
}

// Takes the focus to the panel, if that is visible, before the window is asked to repaint. The new
// factor is not passed along: Figure reads it from the slider's position during the paint.
void LinearCombinationPanel::Scr_Faktor_RChange(QObject* Sender) {
    AlignMaskEditNumbers(Edits());
    if (Panel1->isVisible()) Panel1->SetFocus();
    if (gGraphWindow) gGraphWindow->Scr_Faktor_RChange(Sender);
}

// The same steps for mu, but through the window's own handler for that slider. Figure reads both
// positions, so lambda keeps its value.
void LinearCombinationPanel::Scr_Faktor_SChange(QObject* Sender) {
    AlignMaskEditNumbers(Edits());
    if (Panel1->isVisible()) Panel1->SetFocus();
    if (gGraphWindow) gGraphWindow->Scr_Faktor_SChange(Sender);
}

void LinearCombinationPanel::Ed_AXClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
}

// Aligns just the edit that was left, then uses the lambda slider's route to the repaint, with the
// edit as sender. If the edit holds no number, the error arises later, when the paint calls
// Figure.
void LinearCombinationPanel::Ed_AXExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
    if (gGraphWindow) gGraphWindow->Scr_Faktor_RChange(Sender);
}

void LinearCombinationPanel::Ed_AXKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    // Other keys keep their normal effect.
    if (Key != VK_RETURN) return;
    const std::vector<MaskEdit*> order = Edits();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != Sender) continue;
        // The next edit the user can reach, Ed_AX after Ed_CY.
        for (std::size_t k = 1; k <= order.size(); ++k) {
            // With the given sum hidden, Enter in Ed_BY (index 3) skips indexes 4 and 5 and
            // reaches (3 + 3) % 6 = 0, Ed_AX.
            MaskEdit* next = order[(i + k) % order.size()];
            if (next->Visible()) {
                next->SetFocus();
                break;
            }
        }
        break;
    }
    // Marks the key as used, so that Enter has no further effect.
    Key = 0;
}

void LinearCombinationPanel::Chb_Lin_AuswahlClick(QObject* Sender) {
    (void)Sender;
    Lbl_Scr_R_1->SetCaption(QStringLiteral("Factor"));
    Lbl_Scr_R_2->SetCaption(SymbolToUnicode(QStringLiteral("l =")));
    // CombFactorR and CombFactorS hold the factors of the last paint or solution, which need not
    // lie on a slider step.
    Lbl_Scr_R_3->SetCaption(FloatToStrF(CombFactorR, ffFixed, 10, 1));
    Lbl_Scr_S_1->SetCaption(QStringLiteral("Factor"));
    Lbl_Scr_S_2->SetCaption(SymbolToUnicode(QStringLiteral("m =")));
    Lbl_Scr_S_3->SetCaption(FloatToStrF(CombFactorS, ffFixed, 10, 1));
    const bool given = Chb_Lin_Auswahl->Checked();
    if (given) {
        for (auto [edit, label] : {std::pair{Ed_CX, Lbl_Vekt_CX}, std::pair{Ed_CY, Lbl_Vekt_CY}}) {
            long double v = 0;
            // The given sum starts from the sum shown so far. A label without a number, such as
            // one still empty before the first paint, leaves the edit's old text in place.
            if (TryStrToFloat(StripBlanks(label->Caption()), v)) edit->SetText(FloatToStrF(v, ffFixed, 10, 3));
        }
        AlignMaskEditNumbers({Ed_CX, Ed_CY});
    }
    // The two sets share the same area of GroupBox2, so exactly one of them may be visible. The
    // sum labels go with the sliders, since the edits show the sum in the other case.
    SetControlsVisible(given, {Ed_CX, Ed_CY, Label3});
    SetControlsVisible(!given, {Scr_Faktor_R, Scr_Faktor_S, Lbl_Vekt_CX, Lbl_Vekt_CY,
                                Lbl_Scr_R_1, Lbl_Scr_S_1, Lbl_Scr_R_2, Lbl_Scr_S_2, Lbl_Scr_R_3, Lbl_Scr_S_3});
}

void LinearCombinationPanel::Btn_Vekt_DarstClick(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->Btn_Vekt_DarstClick(Sender);
}

// Fills in only the vectors and factors; the equation texts, ShowEquation and SumArrowMinimum keep
// their defaults for the caller to set. The first edit without a number ends the call by
// exception, so no half-read figure is returned.
CombinationFigure LinearCombinationPanel::Figure() const {
    CombinationFigure f;
    f.Ax = NumberIn(Ed_AX);
    f.Ay = NumberIn(Ed_AY);
    f.Bx = NumberIn(Ed_BX);
    f.By = NumberIn(Ed_BY);
    f.Lambda = CombinationFactor(Scr_Faktor_R->Position());
    f.Mu = CombinationFactor(Scr_Faktor_S->Position());
    return f;
}

// Works on hidden edits as well. When Ed_CY holds no number, cx has already been overwritten, so
// neither value may be used after an exception.
void LinearCombinationPanel::GivenSum(long double& cx, long double& cy) const {
    cx = NumberIn(Ed_CX);
    cy = NumberIn(Ed_CY);
}

// Each factor text goes to two labels, in the combination line and beside its slider, so that both
// read alike. The painting takes the texts of the drawn equation from these captions, so this has
// to run before they are collected.
void LinearCombinationPanel::ShowTexts(const CombinationTexts& t) {
    Lbl_Fakt_a->SetCaption(t.FactorA);
    Lbl_Fakt_b->SetCaption(t.FactorB);
    Lbl_Plus->SetCaption(t.Plus);
    Lbl_Vekt_CX->SetCaption(t.SumX);
    Lbl_Vekt_CY->SetCaption(t.SumY);
    Lbl_Scr_R_1->SetCaption(QStringLiteral("Factor"));
    Lbl_Scr_R_2->SetCaption(SymbolToUnicode(QStringLiteral("l =")));
    Lbl_Scr_R_3->SetCaption(t.FactorA);
    Lbl_Scr_S_1->SetCaption(QStringLiteral("Factor"));
    Lbl_Scr_S_2->SetCaption(SymbolToUnicode(QStringLiteral("m =")));
    Lbl_Scr_S_3->SetCaption(t.FactorB);
}

}  // namespace kv
