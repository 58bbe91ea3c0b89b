// "Triple product" calculator window.
#include "topics/lines-in-space/TripleProductWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// Calculator for two triple products of three vectors, ( a X b ) X c and ( a X c ) X b, shown side
// by side. A constant description sets up the shared calculator frame, and the constructor places
// nine fields and six result labels. A calculation reads the three vectors, obtains both products
// from one call and writes them component by component.
constexpr PrintCommand kPrint[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportTripleProduct, 2}};

// The field names jump from Ed_6 to Ed_9, so vector c is Ed_9 to Ed_11. The constructor and the
// calculation rely on the same names.
constexpr VectorCalculatorMember kMember{
    .Unit = 83,
    .FormName = "Form83",
    .Caption = u"Triple product",
    .StatusText = u" Triple product",
    .HelpContext = 6600,
    .Print = kPrint,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6 Ed_9 Ed_10 Ed_11",
    .EditNames = u"Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6 Ed_9 Ed_10 Ed_11",
    .Width = 422,
    .Height = 493,
    .SelectFirstOnActivate = false,
    .HelpPicture = "Image11",
};

// Each row lists a, b and c in the order of EditNames. In the first row a X b is (18, -9, 0), so (
// a X b ) X c is (9, 18, -36), while ( a X c ) X b is (21, 0, -42).
constexpr int kExamples[2][9] = {{1, 2, -4, 2, 4, 1, 2, -3, -1}, {-1, -1, 5, 3, 1, 2, 3, -2, -1}};

// The order of the arguments matters, because a cross product changes with the order and the
// grouping of its factors.
QString Triple(const char* first, const char* second, const char* third) {
    return QStringLiteral("( ") + VectorName(first) + QStringLiteral(" X ") + VectorName(second) +
           QStringLiteral(" ) X ") + VectorName(third);
}

}  // namespace

TripleProductWindow::TripleProductWindow(QWidget* parent) : VectorCalculatorFrame(kMember, parent) {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 406, 57}, QStringLiteral("Operations: Triple products"));
    MakeText(GroupBox1, {40, 24, 150, 22}, Triple("a", "b", "c"));
    MakeText(GroupBox1, {220, 24, 150, 22}, Triple("a", "c", "b"));

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 72, 406, 170}, QStringLiteral("Vector ordinates"));
    MakeVectorColumn(GroupBox2, 40, 52, VectorName("a"), {&Ed_1, &Ed_2, &Ed_3}, {"Ed_1", "Ed_2", "Ed_3"});
    MakeVectorColumn(GroupBox2, 170, 52, VectorName("b"), {&Ed_4, &Ed_5, &Ed_6}, {"Ed_4", "Ed_5", "Ed_6"});
    MakeVectorColumn(GroupBox2, 300, 52, VectorName("c"), {&Ed_9, &Ed_10, &Ed_11}, {"Ed_9", "Ed_10", "Ed_11"});

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 250, 406, 176}, QStringLiteral("Results"));
    MakeText(GroupBox3, {30, 24, 150, 22}, Triple("a", "b", "c"));
    MakeText(GroupBox3, {220, 24, 150, 22}, Triple("a", "c", "b"));
    // Addresses of the member pointers, so that the loop below can set the six labels; the name
    // arrays must keep the same x, y, z order.
    Label** first[] = {&Lbl_X_1, &Lbl_Y_1, &Lbl_Z_1};
    Label** second[] = {&Lbl_X_2, &Lbl_Y_2, &Lbl_Z_2};
    static constexpr const char* kFirst[] = {"Lbl_X_1", "Lbl_Y_1", "Lbl_Z_1"};
    static constexpr const char* kSecond[] = {"Lbl_X_2", "Lbl_Y_2", "Lbl_Z_2"};
    for (int k = 0; k < 3; ++k) {
        *first[k] = MakeResult(GroupBox3, kFirst[k], {30, 56 + 32 * k, 150, 19});
        (*first[k])->SetAlignment(Qt::AlignHCenter);
        *second[k] = MakeResult(GroupBox3, kSecond[k], {220, 56 + 32 * k, 150, 19});
        (*second[k])->SetAlignment(Qt::AlignHCenter);
    }
    FinishEdits();
}

void TripleProductWindow::Btn_TripelClick(QObject*) {
    AlignMaskEditNumbers(Edits());
    try {
        // Conversion happens before the labels are shown or written, so a bad field leaves the
        // previous results in place.
        const TripleProductsOutcome out =
            TripleProductsOf(VectorOf(Ed_1, Ed_2, Ed_3), VectorOf(Ed_4, Ed_5, Ed_6), VectorOf(Ed_9, Ed_10, Ed_11));
        SetControlsVisible(true, {Lbl_X_1, Lbl_Y_1, Lbl_Z_1, Lbl_X_2, Lbl_Y_2, Lbl_Z_2});
        Label* labels[] = {Lbl_X_1, Lbl_Y_1, Lbl_Z_1, Lbl_X_2, Lbl_Y_2, Lbl_Z_2};
        for (std::size_t k = 0; k < 3; ++k) {
            labels[k]->SetCaption(GeneralResultText(out.First[k], 6, 6));
            // The array holds the first product at 0 to 2 and the second at 3 to 5, hence the
            // offset of 3 for the same component.
            labels[k + 3]->SetCaption(GeneralResultText(out.Second[k], 6, 6));
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// Any number other than 1 selects the second row; the span refers to static data.
std::span<const int> TripleProductWindow::ExampleNumbers(int example) const { return kExamples[example == 1 ? 0 : 1]; }

void TripleProductWindow::ResetFormVariable() {
    // Leaves the global alone when it already refers to another window.
    if (gTripleProductWindow == this) gTripleProductWindow = nullptr;
}

}  // namespace kv
