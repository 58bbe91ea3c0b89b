// "Vector product" calculator window.
#include "topics/lines-in-space/VectorProductWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr PrintCommand kPrint[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportVectorProduct, 2}};

// The edit names are those the constructor gives its six edits, in the order a then b, so renaming
// or adding an edit means changing both places.
constexpr VectorCalculatorMember kMember{
    .Unit = 38,
    .FormName = "Form38",
    .Caption = u"Vector product",
    .StatusText = u" Vector product",
    .HelpContext = 6200,
    .Print = kPrint,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6",
    .EditNames = u"Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6",
    .Width = 470,
    .Height = 456,
    .SelectFirstOnActivate = true,
    .HelpPicture = "Image3",
};

// Each row holds the components of a, then those of b, in the order Ed_1 to Ed_6. The first row
// gives a X b = (-6, 6, -24) with length sqrt(648), about 25.456; a * b is 9 and the lengths are 9
// and 3, so the angle is arccos(9/27), about 70.53°.
constexpr int kExamples[2][6] = {{8, 4, -1, 2, -2, -1}, {-4, 1, 2, 2, 0, -8}};

}  // namespace

VectorProductWindow::VectorProductWindow(QWidget* parent) : VectorCalculatorFrame(kMember, parent) {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 454, 57}, QStringLiteral("Operation: Vector product "));
    MakeText(GroupBox1, {180, 24, 120, 22}, VectorName("a") + QStringLiteral("  X  ") + VectorName("b"));

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 72, 454, 170}, QStringLiteral("Ordinate values - Result"));
    // The addresses of the members are passed because the edits do not exist yet; the click
    // handler later reads the vectors through these pointers.
    MakeVectorColumn(GroupBox2, 40, 52, VectorName("a"), {&Ed_1, &Ed_2, &Ed_3}, {"Ed_1", "Ed_2", "Ed_3"});
    MakeText(GroupBox2, {128, 84, 16, 18}, QStringLiteral("X"));
    MakeVectorColumn(GroupBox2, 168, 52, VectorName("b"), {&Ed_4, &Ed_5, &Ed_6}, {"Ed_4", "Ed_5", "Ed_6"});
    MakeText(GroupBox2, {256, 84, 16, 18}, QStringLiteral("="));
    MakeText(GroupBox2, {296, 28, 100, 18}, VectorName("a") + QStringLiteral(" X ") + VectorName("b"));
    Lbl_X = MakeResult(GroupBox2, "Lbl_X", {296, 52, 150, 19});
    Lbl_Y = MakeResult(GroupBox2, "Lbl_Y", {296, 84, 150, 19});
    Lbl_Z = MakeResult(GroupBox2, "Lbl_Z", {296, 116, 150, 19});

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 250, 454, 140}, QStringLiteral("More results"));
    // Panels one pixel wide serve as the upright strokes on both sides of the text, at x = 16 and
    // x = 106, so that it reads as a length.
    Panel22 = MakeTopicPanel(GroupBox3, "Panel22", {16, 28, 1, 22});
    MakeText(GroupBox3, {22, 30, 84, 18}, VectorName("a") + QStringLiteral(" X ") + VectorName("b"));
    Panel24 = MakeTopicPanel(GroupBox3, "Panel24", {106, 28, 1, 22});
    MakeText(GroupBox3, {114, 30, 16, 18}, QStringLiteral("="));
    Lbl_A = MakeResult(GroupBox3, "Lbl_A", {136, 30, 200, 19});
    Label* angle = MakeText(GroupBox3, {16, 80, 200, 18}, QStringLiteral("Angle between these vectors:"));
    QFont underlined = angle->font();
    underlined.setUnderline(true);
    angle->setFont(underlined);
    Lbl_Winkel = MakeResult(GroupBox3, "Lbl_Winkel", {224, 80, 200, 19});
    FinishEdits();
}

void VectorProductWindow::FormCreate() {
    VectorCalculatorFrame::FormCreate();
    // The layout pass recolours the panels: the bars of |a x b| are black again.
    Panel22->SetColor(0);
    Panel24->SetColor(0);
}

void VectorProductWindow::Btn_VektorproduktClick(QObject*) {
    AlignMaskEditNumbers(Edits());
    try {
        // Parsing and calculation finish before the first label is touched, so a ConvertError
        // thrown here leaves the former results and their visibility as they were.
        const VectorProductOutcome out = VectorProductOf(VectorOf(Ed_1, Ed_2, Ed_3), VectorOf(Ed_4, Ed_5, Ed_6));
        SetControlsVisible(true, {Lbl_X, Lbl_Y, Lbl_Z, Lbl_A, Lbl_Winkel});
        Lbl_X->SetCaption(GeneralResultText(out.Product[0], 6, 6));
        Lbl_Y->SetCaption(GeneralResultText(out.Product[1], 6, 6));
        Lbl_Z->SetCaption(GeneralResultText(out.Product[2], 6, 6));
        // The length of the product is also the area of the parallelogram of a and b, so one
        // number serves for both.
        Lbl_A->SetCaption(GeneralResultText(out.Area, 6, 6) + QStringLiteral(" SU"));
        Lbl_Winkel->SetCaption(GeneralResultText(out.AngleDeg, 4, 4) + QStringLiteral(" \u00B0"));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// Every number other than 1 selects the second row, so the index stays inside the table. The span
// points into static data and stays valid after the call.
std::span<const int> VectorProductWindow::ExampleNumbers(int example) const { return kExamples[example == 1 ? 0 : 1]; }

void VectorProductWindow::ResetFormVariable() {
    // The comparison keeps the pointer intact when it already refers to another window.
    if (gVectorProductWindow == this) gVectorProductWindow = nullptr;
}

}  // namespace kv
