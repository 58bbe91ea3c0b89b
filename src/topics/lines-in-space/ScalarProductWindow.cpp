// "Scalar product" calculator window.
#include "topics/lines-in-space/ScalarProductWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// Calculator for the scalar product of two vectors, each with its own factor, plus both lengths
// and the angle between them. A constant description configures the shared calculator frame, and
// the constructor adds the fields and result labels. A calculation aligns the fields, reads them
// as numbers, and writes the four results in one go. The frame reaches the calculation and the
// example numbers through overridden methods.
constexpr PrintCommand kPrint[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportScalarProduct, 2}};

// EditNames puts each factor before its vector, Ed_7 before Ed_1 to Ed_3 and Ed_8 before Ed_4 to
// Ed_6. The rows of kExamples use the same order, so a change to one needs the same change to the
// other.
constexpr VectorCalculatorMember kMember{
    .Unit = 18,
    .FormName = "Form18",
    .Caption = u"Scalar product",
    .StatusText = u" Scalar product",
    .HelpContext = 6300,
    .Print = kPrint,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6 Ed_7 Ed_8",
    .EditNames = u"Ed_7 Ed_1 Ed_2 Ed_3 Ed_8 Ed_4 Ed_5 Ed_6",
    .Width = 464,
    .Height = 471,
    .SelectFirstOnActivate = false,
    .HelpPicture = "Image3",
};

// lambda 1, a, lambda 2, b
constexpr int kExamples[2][8] = {{1, -4, 1, 4, 1, -2, -3, 5}, {1, 2, -1, 1, 1, 2, -6, 1}};

const QString kLambda = QStringLiteral("\u03BB");

}  // namespace

ScalarProductWindow::ScalarProductWindow(QWidget* parent) : VectorCalculatorFrame(kMember, parent) {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 448, 57}, QStringLiteral("Operation: Scalar product"));
    MakeText(GroupBox1, {150, 24, 200, 22},
             kLambda + QStringLiteral("1 * ") + VectorName("a") + QStringLiteral(" * ") + kLambda +
                 QStringLiteral("2 * ") + VectorName("b"));

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 72, 448, 170}, QStringLiteral("Factors - Ordinate values"));
    MakeText(GroupBox2, {30, 60, 40, 18}, kLambda + QStringLiteral("1"));
    Ed_7 = MakeEdit(GroupBox2, "Ed_7", 14, 84);
    MakeText(GroupBox2, {86, 84, 12, 18}, QStringLiteral("*"));
    // The addresses of the member pointers are passed so that the helper can store the new edits
    // in them. Names and pointers must be listed in the same order.
    MakeVectorColumn(GroupBox2, 116, 52, VectorName("a"), {&Ed_1, &Ed_2, &Ed_3}, {"Ed_1", "Ed_2", "Ed_3"});
    MakeText(GroupBox2, {196, 84, 12, 18}, QStringLiteral("*"));
    MakeText(GroupBox2, {226, 60, 40, 18}, kLambda + QStringLiteral("2"));
    Ed_8 = MakeEdit(GroupBox2, "Ed_8", 210, 84);
    MakeText(GroupBox2, {282, 84, 12, 18}, QStringLiteral("*"));
    MakeVectorColumn(GroupBox2, 312, 52, VectorName("b"), {&Ed_4, &Ed_5, &Ed_6}, {"Ed_4", "Ed_5", "Ed_6"});

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 250, 448, 160}, QStringLiteral("Results"));
    // Each row holds the address of a member pointer, which lets the loop fill the four label
    // members. The rows land at 28, 58, 88 and 118.
    const struct {
        QString caption;
        Label** label;
        const char* name;
    } rows[] = {
        {QStringLiteral("Scalar product:"), &Lbl_Erg_Skalar, "Lbl_Erg_Skalar"},
        {QStringLiteral("Length vector ") + VectorName("a") + u':', &Lbl_Erg_Laeng_Vek_1, "Lbl_Erg_Laeng_Vek_1"},
        {QStringLiteral("Length vector ") + VectorName("b") + u':', &Lbl_Erg_Laeng_Vek_2, "Lbl_Erg_Laeng_Vek_2"},
        {QStringLiteral("Angle between these vectors:"), &Lbl_Erg_Winkel, "Lbl_Erg_Winkel"},
    };
    int top = 28;
    for (const auto& row : rows) {
        MakeText(GroupBox3, {16, top, 200, 18}, row.caption);
        *row.label = MakeResult(GroupBox3, row.name, {224, top, 200, 19});
        top += 30;
    }
    // Runs once the eight fields exist and before the factors receive their starting text.
    FinishEdits();
    // The factors start at 1.
    Ed_7->SetText(QStringLiteral("1"));
    Ed_8->SetText(QStringLiteral("1"));
    // The two texts were set by code after the fields were finished, so they are aligned here in
    // the same way as before a calculation.
    AlignMaskEditNumbers({Ed_7, Ed_8});
}

void ScalarProductWindow::Btn_BerechnenClick(QObject*) {
    AlignMaskEditNumbers(Edits());
    try {
        // Reading and calculating come before any label is touched. If a field does not convert,
        // the labels keep their earlier text and visibility and just the error message appears. In
        // the first example the product is (-4)(-2) + 1(-3) + 4*5 = 25, with both factors 1.
        const ScalarProductOutcome out =
            ScalarProductOf(NumberOf(Ed_7), VectorOf(Ed_1, Ed_2, Ed_3), NumberOf(Ed_8), VectorOf(Ed_4, Ed_5, Ed_6));
        SetControlsVisible(true, {Lbl_Erg_Skalar, Lbl_Erg_Laeng_Vek_1, Lbl_Erg_Laeng_Vek_2, Lbl_Erg_Winkel});
        Lbl_Erg_Skalar->SetCaption(GeneralResultText(out.Product, 4, 4));
        Lbl_Erg_Laeng_Vek_1->SetCaption(GeneralResultText(out.Length1, 4, 4));
        Lbl_Erg_Laeng_Vek_2->SetCaption(GeneralResultText(out.Length2, 4, 4));
        Lbl_Erg_Winkel->SetCaption(GeneralResultText(out.AngleDeg, 4, 4) + QStringLiteral(" \u00B0"));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// Example 1 takes the first row and any other number the second. The span points into constant
// static data, so it stays valid after the return.
std::span<const int> ScalarProductWindow::ExampleNumbers(int example) const { return kExamples[example == 1 ? 0 : 1]; }

void ScalarProductWindow::ResetFormVariable() {
    // The global is cleared only when it refers to this window, so the end of another instance
    // does not unregister the current one.
    if (gScalarProductWindow == this) gScalarProductWindow = nullptr;
}

}  // namespace kv
