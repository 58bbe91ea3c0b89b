// "Circle - Straight line - Point": "&Calculate", "&Graph", "&Delete", the
// examples and the standard commands of the window.
#include "core/forms/PrintReport.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/HelpSystem.h"
#include "topics/conics/CircleLinePointWindow.h"

namespace kv {

// Runs the calculation from the window's fields and spreads its outcome over fields, labels,
// shared values and message boxes. Calculate gathers the inputs and passes the result of
// CalculateCircleLine straight to ApplyOutcome; Graph repeats that step before handing the figure
// to the graph window, and the examples fill the fields and then take the same two routes. Numbers
// too large for their field are remembered in Unshown, which ties the methods together:
// ApplyOutcome fills it, Calculate reads it, and whatever empties the fields must reset it.
void CircleLinePointWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    CircleLineInput input;
    const std::vector<MaskEdit*> fields = NumberFields();
    // A field left empty for a number too big stands for that number.
    for (std::size_t k = 0; k < fields.size(); ++k)
        input.Fields[k] = HoldsUnshown(k) ? FloatToStr(*Unshown[k]) : fields[k]->Text();
    // With neither of these two buttons checked the form stays Vectorial, the default of
    // CircleLineInput.
    if (Rb_Koord->Checked()) input.Form = CircleInputForm::Cartesic;
    if (Rb_3Punkte->Checked()) input.Form = CircleInputForm::ThreePoints;
    input.LinePointDirection = Chb_OP_Gerade->Checked();
    input.LineTwoPoints = Chb_2Punkte->Checked();
    // Point and second circle come from the shared flags, not from their boxes as the line forms
    // do, so flags and boxes have to agree before this runs.
    input.UsePoint = CircleLineShowPoint != 0;
    input.UseCircle2 = CircleLineShowCircle2 != 0;
    ApplyOutcome(CalculateCircleLine(input, CurrentCircleLineValues()));
}

void CircleLinePointWindow::ApplyOutcome(const CircleLineOutcome& out) {
    const std::vector<MaskEdit*> fields = NumberFields();
    std::vector<MaskEdit*> written;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // Fields the conversions did not touch are left alone, so the user's own entries keep
        // their text.
        if (!out.Align[k]) continue;
        // A field that could not hold its number the last time was left
        // without its mask: it gets it back, so that its number is placed
        // by the mask's rule.
        if (!fields[k]->IsMasked()) SetFieldMask(fields[k]);
        fields[k]->SetText(out.Fields[k]);
        written.push_back(fields[k]);
        // The old number goes first; otherwise a field that now shows a small result could still
        // be tied to an earlier large one.
        Unshown[k].reset();
        // A number was computed, yet the field reads back empty, so it did not fit. A squared
        // radius of 1000000, for instance, has seven digits before the comma where the mask offers
        // five. Keeping the number lets the next run work with it instead of with an empty field.
        if (fields[k]->Text().isEmpty() && out.Written[k]) Unshown[k] = out.Written[k];
    }
    if (out.CentreFieldsReset) {
        // The coordinate masks begin with #, which admits a sign; the masks for the squared radii
        // have digit places only.
        SetEditMasks({Ed_Koord_X, Ed_Koord_Y}, QStringLiteral("#99999,999;1; "));
        SetEditMasks({Ed_Koord_Rad, Ed_Kreis_Rad}, QStringLiteral("99999,999;1; "));
    }
    // Comes after the masks are set, because the numbers are placed within the mask in force.
    AlignMaskEditNumbers(written);
    const auto labels = ResultLabels();
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (k != kLabelTouchCaption) labels[k]->SetCaption(out.Labels[k]);
        // No value means that the run has no say about this label, and it stays shown or hidden as
        // it was.
        if (out.Visible[k]) labels[k]->setVisible(*out.Visible[k]);
    }
    // Stored before the message boxes open, and also when the run was stopped, so whatever reads
    // the shared values from then on finds this run's state.
    StoreCircleLineValues(out.Values);
    if (out.Message) {
        const MsgDlgType type = out.Message->Index == 101 ? MsgDlgType::Information : MsgDlgType::Error;
        ShowCatalogueMessage(out.Message->Index, {out.Message->Argument}, type);
    }
    if (!out.ConvertFailure.isEmpty())
        ShowErrorMessage(out.ConvertFailure);
}

void CircleLinePointWindow::Btn_GraphClick(QObject* Sender) {
    Btn_BerechnenClick(Sender);
    // ApplyOutcome has just stored this flag. Leaving here keeps the scaling and the graph window
    // unchanged when there is nothing valid to draw.
    if (CircleLineResultValid == 0) return;
    SetLinearScalingForGraph();
    GraphHandOff handOff;
    handOff.Flag = &CircleLinePointGraph;
    // The items name the parts to draw: 0 for the circle, always present, 3 for the point with its
    // tangents, 2 for the line, 1 for the second circle and 4 for the radical axis.
    handOff.Items = {QStringLiteral("0")};
    if (Chb_OP_Punkt->Checked()) handOff.Items.append(QStringLiteral("3"));
    if (Chb_OP_Gerade->Checked() || Chb_2Punkte->Checked()) handOff.Items.append(QStringLiteral("2"));
    if (Chb_OP_Kreis->Checked()) {
        handOff.Items.append(QStringLiteral("1"));
        // The axis is left out only when both cuts are missing; circles that touch in one point
        // still get it.
        if (!(CirclesNoCut1 == 1 && CirclesNoCut2 == 1)) handOff.Items.append(QStringLiteral("4"));
    }
    handOff.FormulaListMode = 0;
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
}

void CircleLinePointWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    const std::vector<MaskEdit*> fields = NumberFields();
    ClearFields(this, std::vector<QWidget*>(fields.begin(), fields.end()));
    // Without this an emptied field could still count as its remembered number in the next
    // calculation.
    Unshown = {};
    SetFieldMasks();
    AlignMaskEditNumbers(fields);
    // The labels are only hidden; they keep their captions until ApplyOutcome writes new ones.
    SetControlsVisible(false, {Lbl_Tangenten1, Lbl_Tangenten2, Lbl_Beruehrpkt1, Lbl_Beruehrpkt2, Lbl_Schnittpunkt,
                               Lbl_Punkt, Lbl_SP_KK});
}

// --- examples ---------------------------------------------------------------------------

namespace {

// One example: its display and use boxes, the circle form and the texts of
// its fields, numeric and graphical (null: the field stays empty).
struct CircleLineExample {
    // One flag for two boxes: RunExample sets both Chb_Chordale and Chb_Werte from it.
    bool chordaleAndValues;
    CircleInputForm form;
    bool point, pointDirection, twoPoints, circle2;
    // The index is the CircleLineField value, so a row needs an entry for each field in exactly
    // that order. Decimals are written with a point; RunExample adapts them to the setting.
    std::array<const char*, kCircleLineFieldCount> numeric;
    std::array<const char*, kCircleLineFieldCount> graphical;
};

// Fields in tab order: centre x, y, r²; a, b, c; A, B, C; P; g left, right; C2 and r2².
constexpr CircleLineExample kExamples[] = {
    {false, CircleInputForm::ThreePoints, true, false, false, false,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "0", "-2", "0", "2", "-1", "10", "8", nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "3", "0.6", "-1", "0.7", "1.5", "-4", "-10", "3",
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {true, CircleInputForm::Vectorial, false, true, false, true,
     {"4", "4", "16", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, "2", "1", "1", "2", "1", "0.5", "9"},
     {"1", "-0.5", "16", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, "2", "1", "1", "2", "1", "0.5", "9"}},
    {true, CircleInputForm::Cartesic, true, true, false, true,
     {nullptr, nullptr, nullptr, "-12", "-12", "68", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "1", "1",
      "4", "-4", "0", "-5", "0", "5", "30"},
     {nullptr, nullptr, nullptr, "-12", "-12", "56", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "1", "1",
      "10", "10", "1", "0", "0", "5", "30"}},
};

}  // namespace

void CircleLinePointWindow::RunExample(QObject* Sender, int example) {
    const CircleLineExample& e = kExamples[example];
    // The sender alone selects the texts: one of the three graphical menu items takes the
    // graphical set, anything else, null included, the numeric one.
    const bool graphical = Sender && (Sender == Beispiel1G || Sender == Beispiel2G || Sender == Beispiel3G);
    ExampleRunning = 1;
    // The first example is shown without the text block beside the figure.
    GraphShowText = example == 0 ? 0 : 1;
    Chb_Chordale->SetChecked(e.chordaleAndValues);
    Chb_Werte->SetChecked(e.chordaleAndValues);
    Chb_Punkte->SetChecked(true);
    Chb_Pkt->SetChecked(true);
    (e.form == CircleInputForm::ThreePoints ? Rb_3Punkte
     : e.form == CircleInputForm::Cartesic  ? Rb_Koord
                                            : Rb_Vektorform)
        ->SetChecked(true);
    const std::vector<MaskEdit*> fields = NumberFields();
    // The masks are restored before any text goes in, since a field that failed to hold a number
    // may have been left without one.
    SetFieldMasks();
    std::vector<QWidget*> emptied;
    for (MaskEdit* edit : fields) {
        if (edit != Ed_Koord_Rad) emptied.push_back(edit);
    }
    ClearFields(this, emptied);
    Unshown = {};
    Chb_OP_Punkt->SetChecked(e.point);
    Chb_OP_Gerade->SetChecked(e.pointDirection);
    Chb_2Punkte->SetChecked(e.twoPoints);
    Chb_OP_Kreis->SetChecked(e.circle2);
    const auto& texts = graphical ? e.graphical : e.numeric;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (!texts[k]) continue;
        QString text = QString::fromLatin1(texts[k]);
        // With the decimal comma set, "0.6" from the table is entered as "0,6".
        if (DecimalComma == 1) text.replace(u'.', u',');
        fields[k]->SetText(text);
    }
    AlignMaskEditNumbers(fields);
    Btn_BerechnenClick(Sender);
    // Btn_GraphClick calculates once more, this time on the fields as the first run left them,
    // including the values its conversions wrote.
    if (graphical) Btn_GraphClick(Sender);
    if (example != 0 && Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// The numeric set uses the points (0, 0), (-2, 0) and (2, -1). They lie on the circle about (-1,
// -4.5) with a squared radius of 21.25, which makes a handy check; P (10, 8) is outside, so it has
// two tangents.
void CircleLinePointWindow::Beispiell11Click(QObject* Sender) { RunExample(Sender, 0); }
// In the numeric set the line through (2, 1) with direction (1, 2) meets the circle about (4, 4)
// with squared radius 16 where 5t² - 16t - 3 = 0. D is 2.56 + 0.6 = 3.16, so there are two cuts.
void CircleLinePointWindow::Beispiel21Click(QObject* Sender) { RunExample(Sender, 1); }
void CircleLinePointWindow::Beispiel31Click(QObject* Sender) { RunExample(Sender, 2); }

void CircleLinePointWindow::Beispiel1GClick(QObject* Sender) {
    (void)Sender;
    ApplyExampleColours(Beispiel1G);
    // The menu item itself is passed on because RunExample recognises the graphical variant by it.
    // The example colours must be applied before this call, which hands over the graph, and the
    // topic's style is restored only afterwards.
    Beispiell11Click(Beispiel1G);
    RestoreTopicStyle();
}

void CircleLinePointWindow::Beispiel2GClick(QObject* Sender) {
    (void)Sender;
    ApplyExampleColours(Beispiel2G);
    Beispiel21Click(Beispiel2G);
    RestoreTopicStyle();
}

void CircleLinePointWindow::Beispiel3GClick(QObject* Sender) {
    (void)Sender;
    ApplyExampleColours(Beispiel3G);
    Beispiel31Click(Beispiel3G);
    RestoreTopicStyle();
}

// --- the standard commands --------------------------------------------------------------

void CircleLinePointWindow::GraphLayout11Click(QObject* Sender) {
    ApplyGraphLayout(Sender);
    RestoreTopicStyle();
}

void CircleLinePointWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    // One request serves both the check and the printing, so the sheet that was tested is the
    // sheet that is printed.
    constexpr ReportRequest kSheet{ReportForm::Results, kReportCircleLine, 2};
    if (!ReportBuilt(kSheet)) return;
    PrintReport(kSheet);
}

void CircleLinePointWindow::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void CircleLinePointWindow::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void CircleLinePointWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(HelpContext);
}

void CircleLinePointWindow::Beenden1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

}  // namespace kv
