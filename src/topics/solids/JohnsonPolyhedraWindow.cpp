// "Special Polyhedrons" topic window.
#include "topics/solids/JohnsonPolyhedraWindow.h"

#include "platform/base/NumberText.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "topics/solids/ArchimedeanLayouts.h"

namespace kv {

namespace {

// Shows two lists side by side, 92 numbered Johnson polyhedra and 16 named ones, with exactly one
// of them active at a time. Two invisible radio buttons hold which list that is, and the click
// handlers keep them in step with the selections by clearing the other list. The base form does
// the listing and drawing and asks back through the overridden methods, which read this state from
// the controls. A handler must therefore update the controls before it calls ListSolidVertices.
constexpr int kHelpContext = 23400;

constexpr const char* kFurther[] = {"Deltoid 24 surfaces",        "Deltoid 60 surfaces",
                                    "Disdyakis Dodecahedron", "Disdyakis Triacontahedron",
                                    "Pentagonal antiprism",       "Hexagonal double pyramid",
                                    "Pentagon 24 surfaces",       "Pentagon 60 surfaces",
                                    "Pyramid dodecahedron",       "Pyramid icosahedron",
                                    "Pyramid octahedron",         "Pyramid tetrahedron",
                                    "Pyramid cube",               "Quadratic antiprism",
                                    "Rhombus 30 surfaces",        "Rhombicdodecahedron"};

// The static local is built on the first call and lives until the program ends, so the returned
// reference stays valid after the base constructor has run.
const PolyhedronFormValues& Values315() {
    static const PolyhedronFormValues values{
        .Frame = {.Unit = 315, .Caption = u"Special Polyhedrons", .HelpContext = kHelpContext, .Name = "Form315"},
        .PrintKind = kReportSpecialPolyhedra,
        .FixedObjects = {0x0000FF, 0x808080, 0xFF0000, 0x7048D8, 0xC08000, 0x808080},
        .Examples = PolyhedronExamples({12, 8, 68, 34, 81, 68}),
        .Layouts = kSpecialPolyhedronLayouts,
    };
    return values;
}

}  // namespace

JohnsonPolyhedraWindow::JohnsonPolyhedraWindow(QWidget* parent) : PolyhedronListForm(parent, Values315()) {
    SetClientSize(600, 420);
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 600, 372});
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, 408, 196}, QStringLiteral("Special polyhedrons"));
    ListBox1 = Make<ListBox>(Groupbox1, "ListBox1", {8, 18, 190, 170});
    QFont bold = ListBox1->font();
    bold.setBold(true);
    ListBox1->setFont(bold);
    // Row and number differ by one: No. 1 is row 0 and No. 92 is row 91.
    for (int k = 1; k <= 92; ++k) ListBox1->Items().Add(QStringLiteral("Johnson polyhedron No. ") + IntToStr(k));
    ListBox2 = Make<ListBox>(Groupbox1, "ListBox2", {206, 18, 194, 170});
    for (const char* item : kFurther) ListBox2->Items().Add(QString::fromLatin1(item));
    RadioButton1 = Make<RadioButton>(Groupbox1, "RadioButton1", {8, 0, 10, 10});
    RadioButton2 = Make<RadioButton>(Groupbox1, "RadioButton2", {20, 0, 10, 10});
    // Never seen by the user, the pair only stores the active list; the Johnson list is the
    // starting state.
    RadioButton1->SetChecked(true);
    RadioButton1->SetVisible(false);
    RadioButton2->SetVisible(false);
    BuildDisplayGroup({424, 4, 168, 96});
    BuildPointsGroup({8, 204, 584, 164});
    BuildSpaceTopicButtons(false);
    Buttons.Btn_Fertig->SetCaption(QStringLiteral("&Cl&ose"));
    ListBox1->OnClick = [this](QObject* s) { ListBox1Click(s); };
    ListBox2->OnClick = [this](QObject* s) { ListBox2Click(s); };
    // A double click on either list takes the same path as the Graph button, and GraphSolidIndex
    // finds the active list.
    ListBox1->OnDblClick = [this](QObject* s) { Btn_GraphClick(s); };
    ListBox2->OnDblClick = [this](QObject* s) { Btn_GraphClick(s); };
    Buttons.Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
}

void JohnsonPolyhedraWindow::FormCreate() {
    PolyhedronListForm::FormCreate();
    ListBox2->SetItemIndex(-1);
    ListBox1Click(ListBox1);
}

std::uint8_t& JohnsonPolyhedraWindow::ListingFlag() { return SpecialPolyhedronListing; }

PolyhedronWindows JohnsonPolyhedraWindow::Windows() const {
    return {.SpecialOpen = true,
            .JohnsonActive = RadioButton1->Checked(),
            .FurtherActive = RadioButton2->Checked(),
            .FurtherIndex = ListBox2->ItemIndex()};
}

void JohnsonPolyhedraWindow::ListBox1Click(QObject* Sender) {
    (void)Sender;
    // The rows 0 to 91 fit into the byte.
    SolidIndex = static_cast<std::uint8_t>(ListBox1->ItemIndex());
    RadioButton1->SetChecked(true);
    ListBox2->SetItemIndex(-1);
    ListSolidVertices();
}

void JohnsonPolyhedraWindow::ListBox2Click(QObject* Sender) {
    (void)Sender;
    // SolidIndex is not touched here; the chosen row travels as FurtherIndex in Windows(), which
    // must already see RadioButton2 checked when the listing starts.
    RadioButton2->SetChecked(true);
    ListBox1->SetItemIndex(-1);
    ListSolidVertices();
}

void JohnsonPolyhedraWindow::ChooseExampleSolid(int solid) {
    // Leaves the controls as a click in the first list would; solid is a row, so 12 selects No.
    // 13.
    RadioButton1->SetChecked(true);
    ListBox2->SetItemIndex(-1);
    ListBox1->SetItemIndex(solid);
}

int JohnsonPolyhedraWindow::GraphSolidIndex() const {
    // The row alone is ambiguous: 0 is Johnson No. 1 or "Deltoid 24 surfaces", depending on the
    // radio buttons.
    if (RadioButton2->Checked()) return ListBox2->ItemIndex();
    return ListBox1->ItemIndex();
}

}  // namespace kv
