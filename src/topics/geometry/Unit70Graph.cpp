// "Ellipse - Regular polygon": "&Delete", the hand-off of the ellipse or the
// polygon to the graph window, and the six examples.
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphState.h"
#include "topics/geometry/Unit70.h"

namespace kv {

// Empties the inputs and results of both figures, whichever radio button is chosen, and locks the
// graph button. The examples call it before they fill in their own numbers, since it would wipe
// them afterwards.
void TForm70::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    ClearFields(this, {Ed_Halb_A, Ed_Halb_B, Ed_Lin_Exz, Ed_Num_Exz, Ed_Flaeche_Ellipse, Ed_HalbParam, Ed_Ru,
                       Ed_Ecken_n});
    SetEditMasks(RealignedEdits(), QString());   // the cleared fields end empty, not as the masks' blanks
    ClearEllipsePolygonResults();
    Btn_Graph->SetEnabled(false);
    EllipsePolygonValid = 0;
}

// EllipsePolygonValid acts as the go-ahead for the hand-off. It is raised before the figure's own
// button handler runs and tested after it, so the graph window gets the figure only if the flag is
// still 1 by then. It drops back to 0 at the end in either case.
void TForm70::Btn_GraphClick(QObject* Sender) {
    EllipsePolygonValid = 1;
    SetLinearScalingForGraph();
    if (Rb_Ellipse->Checked()) {
        Btn_EllipseClick(Sender);
        if (EllipsePolygonValid == 1) ShowFigureInGraphWindow(EllipseGraph, {QStringLiteral("0")});
    }
    if (Rb_N_Eck->Checked()) {
        SetLinearScalingForGraph();
        Btn_VieleckClick(Sender);
        // Taken from the box before the hand-off, so that the flag and the item list built below
        // agree on whether the circles are shown.
        PolygonCirclesShown = Chb_Alles->Checked() ? 1 : 0;
        if (EllipsePolygonValid == 1) {
            // The polygon is item "1" and its circles are item "2". With the box checked the list
            // is {"1", "2"}, otherwise just {"1"}.
            QStringList items{QStringLiteral("1")};
            if (Chb_Alles->Checked()) items.append(QStringLiteral("2"));
            ShowFigureInGraphWindow(RegularPolygonGraph, items);
        }
        Ed_Ecken_n->SetFocus();
    }
    EllipsePolygonValid = 0;
}

// --- examples --------------------------------------------------------------------------

void TForm70::Beispiel1Click(QObject* Sender) {
    // This example only calculates: it calls the ellipse button's handler directly and opens no
    // graph.
    Rb_Ellipse->SetChecked(true);
    Btn_LoeschenClick(Sender);
    Ed_Halb_A->SetText(QStringLiteral("8"));
    Ed_Halb_B->SetText(QStringLiteral("3"));
    Btn_EllipseClick(Sender);
    FocusTopPanel();
}

// The graphical examples share one order: example colours first, then switches, clearing, inputs
// and the hand-off. RestoreTopicStyle comes last, because the hand-off has to run while the
// example's colours are in force.
void TForm70::Beispiel3Click(QObject* Sender) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = 1;
    Chb_Werte->SetChecked(true);
    Chb_Color->SetChecked(true);
    Rb_Ellipse->SetChecked(true);
    // Clearing touches fields and results but no check box or radio button, so the switches set
    // above survive it.
    Btn_LoeschenClick(Sender);
    Ed_Halb_A->SetText(QStringLiteral("10"));
    Ed_Halb_B->SetText(QStringLiteral("5"));
    Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

void TForm70::Beispiel2Ellipsegraphisch1Click(QObject* Sender) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = 0;
    Chb_Werte->SetChecked(false);
    Chb_Color->SetChecked(false);
    Rb_Ellipse->SetChecked(true);
    Btn_LoeschenClick(Sender);
    Ed_Halb_A->SetText(QStringLiteral("12"));
    // The text is read back as typed input, so its separator has to follow the DecimalComma
    // setting.
    Ed_Halb_B->SetText(DecimalComma ? QStringLiteral("4,5") : QStringLiteral("4.5"));
    Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

void TForm70::Beispiel2Click(QObject* Sender) {
    Rb_N_Eck->SetChecked(true);
    Btn_LoeschenClick(Sender);
    Ed_Ecken_n->SetText(QStringLiteral("5"));
    Ed_Ru->SetText(QStringLiteral("5"));
    Btn_VieleckClick(Sender);
    FocusTopPanel();
}

void TForm70::Beispiel4Click(QObject* Sender) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = 1;
    Chb_Werte_Vieleck->SetChecked(true);
    Rb_N_Eck->SetChecked(true);
    Chb_Fuell->SetChecked(true);
    Btn_LoeschenClick(Sender);
    // Btn_GraphClick reads this box, so it must be set before that call. Here it makes
    // PolygonCirclesShown 1 and adds item "2".
    Chb_Alles->SetChecked(true);
    Ed_Ecken_n->SetText(QStringLiteral("8"));
    Ed_Ru->SetText(QStringLiteral("5"));
    Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

void TForm70::Beispiel2Vieleckgraphisch1Click(QObject* Sender) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = 1;
    Chb_Werte_Vieleck->SetChecked(false);
    Rb_N_Eck->SetChecked(true);
    Chb_Fuell->SetChecked(false);
    Btn_LoeschenClick(Sender);
    // Unchecked explicitly, since an earlier example or the user may have left it on. The decagon
    // then goes over as item "1" alone.
    Chb_Alles->SetChecked(false);
    Ed_Ecken_n->SetText(QStringLiteral("10"));
    Ed_Ru->SetText(QStringLiteral("7"));
    Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

}  // namespace kv
