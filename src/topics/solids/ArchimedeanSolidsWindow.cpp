// "Archimedean solids" topic window.
#include "topics/solids/ArchimedeanSolidsWindow.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextControls.h"
#include "topics/solids/ArchimedeanLayouts.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr int kHelpContext = 23300;

// The position in this list is the solid's index: ListBox1 is filled in this order, kDescriptions
// has its rows in the same order, and AfterFixedColours tests for row 11. Moving a name means
// moving its description and that test with it.
constexpr const char* kSolids[] = {"Snub Cube",
                                   "Snub Dodecahedron",
                                   "Truncated Cube",
                                   "Cuboctahedron",
                                   "Truncated Tetrahedron",
                                   "Rhombicuboctahedron",
                                   "Truncated Octahedron",
                                   "Icosidodecahedron",
                                   "Truncated Cuboctahedron",
                                   "Rhombicosidodecahedron",
                                   "Truncated Dodecahedron",
                                   "Truncated Icosahedron",
                                   "Truncated Icosidodecahedron"};

// Seven slots per solid, because rows 8, 9 and 12 have three kinds of face; the other rows name
// two kinds and leave the seventh pointer null. The counts obey Euler's formula, as in row 0: 24
// vertices + 38 faces - 60 edges = 2.
const char* const kDescriptions[13][7] = {
    {"32 triangles", "6 squares", "38 faces", "24 vertices", "60 edges", "(3,3,3,3,4)"},
    {"80 triangles", "12 pentagons", "92 faces", "60 vertices", "150 edges", "(3,3,3,3,5)"},
    {"8 triangles", "6 octagons", "14 faces", "24 vertices", "36 edges", "(3,8,8)"},
    {"8 triangles", "6 squares", "14 faces", "12 vertices", "24 edges", "(3,4,3,4)"},
    {"4 triangles", "4 hexagons", "8 faces", "12 vertices", "18 edges", "(3,6,6)"},
    {"8 triangles", "18 squares", "26 faces", "24 vertices", "48 edges", "(3,4,4,4)"},
    {"8 hexagons", "6 squares", "14 faces", "24 vertices", "36 edges", "(4,6,6)"},
    {"12 pentagons", "20 triangles", "32 faces", "30 vertices", "60 edges", "(3,5,3,5)"},
    {"6 octagons", "8 hexagons", "12 squares", "26 faces", "48 vertices", "72 edges", "(4,6,8)"},
    {"12 pentagons", "30 squares", "20 triangles", "62 faces", "60 vertices", "120 edges", "(3,4,5,4)"},
    {"12 decagons", "20 triangles", "32 faces", "60 vertices", "90 edges", "(3,10,10)"},
    {"20 hexagons", "12 pentagons", "32 faces", "60 vertices", "90 edges", "(5,6,6)"},
    {"12 decagons", "20 hexagons", "30 squares", "62 faces", "120 vertices", "180 edges", "(4,6,10)"},
};

// Built on the first call and kept until the program ends, so the reference handed to the base
// constructor stays valid for the window's whole life.
const PolyhedronFormValues& Values314() {
    static const PolyhedronFormValues values{
        .Frame = {.Unit = 314, .Caption = u"Archimedean solids", .HelpContext = kHelpContext, .Name = "Form314"},
        .PrintKind = kReportArchimedeanSolids,
        .FixedObjects = {0x0000FF, 0x808080, 0xFF0000, 0x7048D8, 0xC080FF, 0xC08000},
        .Examples = PolyhedronExamples({8, 8, 12, 8, 11, 12}),
        .Layouts = kArchimedeanLayouts,
    };
    return values;
}

}  // namespace

QStringList ArchimedeanDescription(int k) {
    QStringList lines;
    if (k < 0 || k >= 13) return lines;
    for (const char* line : kDescriptions[k]) {
        // Without this test a row of six texts would end in an empty line, since fromLatin1 makes
        // a null string of a null pointer.
        if (line) lines.append(QString::fromLatin1(line));
    }
    return lines;
}

ArchimedeanSolidsWindow::ArchimedeanSolidsWindow(QWidget* parent) : PolyhedronListForm(parent, Values314()) {
    SetClientSize(600, 420);
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 600, 372});
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, 250, 196}, QStringLiteral("Archimedean solids"));
    ListBox1 = Make<ListBox>(Groupbox1, "ListBox1", {8, 18, 234, 170});
    QFont bold = ListBox1->font();
    bold.setBold(true);
    ListBox1->setFont(bold);
    for (const char* solid : kSolids) ListBox1->Items().Add(QString::fromLatin1(solid));
    Memo1 = Make<Memo>(Pan_Oben, "Memo1", {268, 12, 148, 184});
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->SetColor(14606302);
    BuildDisplayGroup({424, 4, 168, 96});
    BuildPointsGroup({8, 204, 584, 164});
    BuildSpaceTopicButtons(false);
    Buttons.Btn_Fertig->SetCaption(QStringLiteral("&Close"));
    // The handlers are attached after the list is filled, so building the window runs none of
    // them. A double click in the list and the graph button share one handler.
    ListBox1->OnClick = [this](QObject* s) { ListBox1Click(s); };
    ListBox1->OnDblClick = [this](QObject* s) { Btn_GraphClick(s); };
    Buttons.Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Memo1->OnEnter = [this](QObject* s) { Memo1Enter(s); };
}

void ArchimedeanSolidsWindow::FormCreate() {
    PolyhedronListForm::FormCreate();
    // Calling the handler directly fills the coordinates and the description for the row the list
    // starts with, before anything is clicked.
    ListBox1Click(ListBox1);
}

std::uint8_t& ArchimedeanSolidsWindow::ListingFlag() { return PolyhedronListing; }

PolyhedronWindows ArchimedeanSolidsWindow::ListingWindows() const { return {.ArchimedeanOpen = true}; }

void ArchimedeanSolidsWindow::ListBox1Click(QObject* Sender) {
    (void)Sender;
    // The cast narrows to 0 .. 255: a row of -1 would become 255, for which ArchimedeanDescription
    // returns no lines. The index is stored before ListSolidVertices is called, as that takes no
    // argument.
    SolidIndex = static_cast<std::uint8_t>(ListBox1->ItemIndex());
    ListSolidVertices();
    Memo1->Clear();
    for (const QString& line : ArchimedeanDescription(SolidIndex)) Memo1->Lines().Add(line);
}

void ArchimedeanSolidsWindow::Memo1Enter(QObject* Sender) {
    (void)Sender;
    // Passes the focus on to the panel, so that the description does not keep it; a disabled or
    // hidden panel is not asked to take it.
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void ArchimedeanSolidsWindow::ChooseExampleSolid(int solid) { ListBox1->SetItemIndex(solid); }

// Reads the list itself, not SolidIndex, which this class sets only in ListBox1Click; a row set
// through ChooseExampleSolid therefore counts at once.
int ArchimedeanSolidsWindow::GraphSolidIndex() const { return ListBox1->ItemIndex(); }

void ArchimedeanSolidsWindow::AfterFixedColours() {
    // Goes by SolidIndex, the solid last listed. For the other solids both colours stay as they
    // are.
    if (SolidIndex == 11) {   // the truncated icosahedron: black and white faces
        Graph3DObjectColor3 = 0x000000;
        Graph3DObjectColor4 = 0xFFFFFF;
    }
}

}  // namespace kv
