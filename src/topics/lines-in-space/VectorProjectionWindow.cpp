// "Vector projection" calculator window.
#include "topics/lines-in-space/VectorProjectionWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr PrintCommand kPrint[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportVectorProjection, 2}};

// The caption and the names are passed to the shared frame, while the constructor below builds the
// controls these names refer to.
constexpr VectorCalculatorMember kMember{
    .Unit = 43,
    .FormName = "Form43",
    .Caption = u"Vector projection",
    .StatusText = u" Vector projection",
    .HelpContext = 6500,
    .Print = kPrint,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6",
    .EditNames = u"Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6",
    .Width = 479,
    .Height = 398,
    .SelectFirstOnActivate = false,
    .HelpPicture = "Image3",
};

// b, then a
constexpr int kExamples[2][6] = {{8, 4, -1, 2, 1, -1}, {-4, 1, 2, 2, 0, -8}};

}  // namespace

VectorProjectionWindow::VectorProjectionWindow(QWidget* parent) : VectorCalculatorFrame(kMember, parent) {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 463, 97}, QStringLiteral("Operation: Projection"));
    // Built once because the same symbol stands before the formula and above the result column.
    const QString ba = VectorName("b") + QStringLiteral("a");
    MakeText(GroupBox1, {96, 44, 40, 20}, ba + QStringLiteral(" ="));
    MakeText(GroupBox1, {150, 24, 90, 18}, VectorName("a") + QStringLiteral(" * ") + VectorName("b"));
    // The dashes are the fraction bar between a * b at y = 24 and the squared length at y = 56;
    // the texts at y = 44 stand level with the bar.
    MakeText(GroupBox1, {140, 40, 100, 14}, QStringLiteral("----------"));
    MakeText(GroupBox1, {160, 56, 80, 18}, QStringLiteral("| ") + VectorName("a") + QStringLiteral(" |\u00B2"));
    MakeText(GroupBox1, {218, 44, 60, 20}, QStringLiteral("* ") + VectorName("a"));

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 112, 463, 170},
                               QStringLiteral("Vector ordinates - Result "));
    // The projected vector b comes first here, so Ed_1 to Ed_3 belong to b and Ed_4 to Ed_6 to a.
    // The example rows and the click handler rely on the same order.
    MakeVectorColumn(GroupBox2, 40, 52, VectorName("b"), {&Ed_1, &Ed_2, &Ed_3}, {"Ed_1", "Ed_2", "Ed_3"});
    MakeVectorColumn(GroupBox2, 170, 52, VectorName("a"), {&Ed_4, &Ed_5, &Ed_6}, {"Ed_4", "Ed_5", "Ed_6"});
    MakeText(GroupBox2, {262, 84, 24, 18}, QStringLiteral("\u2192"));
    MakeText(GroupBox2, {316, 28, 60, 18}, ba);
    Lbl_X = MakeResult(GroupBox2, "Lbl_X", {300, 52, 150, 19});
    Lbl_Y = MakeResult(GroupBox2, "Lbl_Y", {300, 84, 150, 19});
    Lbl_Z = MakeResult(GroupBox2, "Lbl_Z", {300, 116, 150, 19});
    FinishEdits();
}

// The edits are read as they stand, without aligning them first: a number
// typed half-way (a lone sign, a lone separator) is refused with the number
// parser's message, and no result changes.
void VectorProjectionWindow::Btn_ProjektionClick(QObject*) {
    try {
        const Vector3 b = VectorOf(Ed_1, Ed_2, Ed_3);
        const Vector3 a = VectorOf(Ed_4, Ed_5, Ed_6);
        // The order of the arguments matters: b is projected onto a. For the first example b * a =
        // 21 and the squared length of a is 6, so a = (2, 1, -1) is scaled by 3.5 to (7, 3.5,
        // -3.5).
        const Vector3 p = ProjectionOf(b, a);
        // The labels are shown only after both vectors were read and the projection is known.
        SetControlsVisible(true, {Lbl_X, Lbl_Y, Lbl_Z});
        Lbl_X->SetCaption(GeneralResultText(p[0], 6, 6));
        Lbl_Y->SetCaption(GeneralResultText(p[1], 6, 6));
        Lbl_Z->SetCaption(GeneralResultText(p[2], 6, 6));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// An example number other than 1 gives the second row, so no value reads past the table.
std::span<const int> VectorProjectionWindow::ExampleNumbers(int example) const { return kExamples[example == 1 ? 0 : 1]; }

void VectorProjectionWindow::ResetFormVariable() {
    // A pointer that refers to a different window is left alone.
    if (gVectorProjectionWindow == this) gVectorProjectionWindow = nullptr;
}

}  // namespace kv
