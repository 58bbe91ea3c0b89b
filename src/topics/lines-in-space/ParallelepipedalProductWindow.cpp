// "Parallelepipedal product" calculator window.
#include "topics/lines-in-space/ParallelepipedalProductWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr PrintCommand kPrint[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportParallelepipedProduct, 2}};

// The layout and edit names are plain strings that must match the object names given in the
// constructor. The compiler can't check them, so a renamed edit has to be changed in both places.
// The numbering skips from Ed_6 to Ed_9.
constexpr VectorCalculatorMember kMember{
    .Unit = 19,
    .FormName = "Form19",
    .Caption = u"Parallelepipedal product",
    .StatusText = nullptr,
    .HelpContext = 6400,
    .Print = kPrint,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6 Ed_9 Ed_10 Ed_11",
    .EditNames = u"Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6 Ed_9 Ed_10 Ed_11",
    .Width = 422,
    .Height = 445,
    .SelectFirstOnActivate = true,
    .HelpPicture = "Image3",
};

// Each row lists a, b and c in the order of the edit names. The first has b x c = (-1, 4, -14) and
// the product -1 + 8 + 56 = 63; the second has b x c = (6, -10, 8) and the product -36, so its
// volume is 36.
constexpr int kExamples[2][9] = {{1, 2, -4, 2, 4, 1, 2, -3, -1}, {-6, 0, 0, 3, 1, -1, -8, 0, 6}};

}  // namespace

ParallelepipedalProductWindow::ParallelepipedalProductWindow(QWidget* parent) : VectorCalculatorFrame(kMember, parent) {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 406, 57},
                               QStringLiteral("Operation: Parallelepipedal product"));
    MakeText(GroupBox1, {130, 24, 200, 22},
             VectorName("a") + QStringLiteral(" * ( ") + VectorName("b") + QStringLiteral(" x ") + VectorName("c") +
                 QStringLiteral(" )"));

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 72, 406, 170}, QStringLiteral("Vector ordinates"));
    // The addresses of the member pointers are passed so that the call can set them; until then
    // they are null.
    MakeVectorColumn(GroupBox2, 40, 52, VectorName("a"), {&Ed_1, &Ed_2, &Ed_3}, {"Ed_1", "Ed_2", "Ed_3"});
    MakeVectorColumn(GroupBox2, 170, 52, VectorName("b"), {&Ed_4, &Ed_5, &Ed_6}, {"Ed_4", "Ed_5", "Ed_6"});
    MakeVectorColumn(GroupBox2, 300, 52, VectorName("c"), {&Ed_9, &Ed_10, &Ed_11}, {"Ed_9", "Ed_10", "Ed_11"});

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 250, 406, 132}, QStringLiteral("Results"));
    MakeText(GroupBox3, {16, 28, 300, 18},
             QStringLiteral("Absolute value of parallelepipedal product ") + VectorName("a") + QStringLiteral(" * (") +
                 VectorName("b") + QStringLiteral(" x ") + VectorName("c") + QStringLiteral(") :"));
    Lbl_Spat = MakeResult(GroupBox3, "Lbl_Spat", {316, 28, 84, 19});
    MakeText(GroupBox3, {16, 58, 290, 18}, QStringLiteral("Volume of parallelepiped:"));
    Lbl_Vol = MakeResult(GroupBox3, "Lbl_Vol", {316, 58, 84, 19});
    Lbl_Text = MakeResult(GroupBox3, "Lbl_Text", {16, 92, 380, 19});
    // Stays last, when all nine edits and the three result labels have been created.
    FinishEdits();
}

// Runs for the button and, through Calculate, for the base class, which passes no sender.
void ParallelepipedalProductWindow::Btn_SpatClick(QObject*) {
    // Hidden before the numbers are read, so a note from an earlier calculation can't stand beside
    // new results or after a failed reading.
    Lbl_Text->SetVisible(false);
    AlignMaskEditNumbers(Edits());
    try {
        // A ConvertError leaves this statement before a result label is touched: the earlier
        // numbers stay and the message is shown.
        const ParallelepipedOutcome out =
            ParallelepipedOf(VectorOf(Ed_1, Ed_2, Ed_3), VectorOf(Ed_4, Ed_5, Ed_6), VectorOf(Ed_9, Ed_10, Ed_11));
        SetControlsVisible(true, {Lbl_Spat, Lbl_Vol});
        // The product keeps its sign; the volume is its absolute value.
        Lbl_Spat->SetCaption(FixedResultText(out.Product, 8, 3));
        Lbl_Vol->SetCaption(FixedResultText(out.Volume, 8, 3));
        // The note depends on the flag of the outcome, not on the rounded text, so a product shown
        // as zero need not bring it up.
        if (out.Coplanar) {
            Lbl_Text->SetCaption(QStringLiteral("Vectors are coplanar"));
            Lbl_Text->SetVisible(true);
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// Example 1 takes the first row, any other number the second. The span refers to a constant with
// static lifetime and stays valid after the return.
std::span<const int> ParallelepipedalProductWindow::ExampleNumbers(int example) const { return kExamples[example == 1 ? 0 : 1]; }

void ParallelepipedalProductWindow::ResetFormVariable() {
    // Cleared only when it points to this window, so the end of another instance leaves the
    // pointer alone.
    if (gParallelepipedalProductWindow == this) gParallelepipedalProductWindow = nullptr;
}

}  // namespace kv
