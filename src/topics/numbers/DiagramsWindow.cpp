// "Diagrams" window: the table of values and designations, its size, the
// examples and the buttons and menu items that open the diagram windows.
#include "topics/numbers/DiagramsWindow.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/TopicStatus.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MoreControls.h"
#include "topics/numbers/DiagramState.h"
#include "topics/numbers/DiagramWindows.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// Takes a table of numbers with row and column names, typed in or loaded as an example, and hands
// it to one of six diagram windows through shared globals such as DiagramRowCount, DiagramRowNames
// and DiagramValues. The constructor builds the controls of both modes; FormCreate then fixes pie_
// and hides what that mode does not use, and FormShow sets the starting grid size. Menu items,
// buttons and examples all end in OpenDiagram, which checks the counts, copies the grids and shows
// the diagram modally. The grids follow the two count edits through Ed_ZeileExit and SetGridSizes.
constexpr int kClientWidth = 700;
constexpr int kClientHeight = 400;
constexpr int kBottomHeight = 48;

// The window's global pointer is itself the template argument, so CreateFormIfNeeded works on that
// global and one function serves all six window classes. The pointer must be filled before
// ShowFormModal uses it.
template <class W, W*& Variable>
void ShowDiagram() {
    CreateFormIfNeeded(Variable);
    ShowFormModal(Variable, 1);
}

}  // namespace

DiagramsWindow::DiagramsWindow(QWidget* parent) : TopicWindow(parent, 10000, u" Diagrams") {
    setObjectName(QStringLiteral("Form134"));
    SetCaption(QStringLiteral("Diagrams"));
    struct Item {
        MenuItem** item;
        const char* name;
        const char16_t* caption;
        DiagramKind kind;
    };
    // These tables live only as long as the constructor runs. The click handlers below therefore
    // copy `kind` by value instead of holding a reference to the table entry.
    const Item types[] = {
        {&M_Torte, "M_Torte", u"Pie", DiagramKind::Pie},
        {&M_Balken, "M_Balken", u"Bar", DiagramKind::Bar},
        {&M_Flaeche, "M_Flaeche", u"Area", DiagramKind::Area},
        {&M_Linie, "M_Linie", u"Line", DiagramKind::Line},
        {&M_Punkt, "M_Punkt", u"Point", DiagramKind::Point},
        {&M_HorizBalken, "M_HorizBalken", u"&Horiz. bar", DiagramKind::HorizontalBar},
    };
    const Item examples[] = {
        {&M_Bsp_Torte, "M_Bsp_Torte", u"Example &Pie", DiagramKind::Pie},
        {&M_Bsp_Balken, "M_Bsp_Balken", u"Example &Bar", DiagramKind::Bar},
        {&M_Bsp_Flaeche, "M_Bsp_Flaeche", u"Example Area", DiagramKind::Area},
        {&M_Bsp_Linie, "M_Bsp_Linie", u"Example &Line", DiagramKind::Line},
        {&M_Bsp_Punkt, "M_Bsp_Punkt", u"Example &Point", DiagramKind::Point},
        {&M_Bsp_HorizBalken, "M_Bsp_HorizBalken", u"Example &Horiz. bar", DiagramKind::HorizontalBar},
    };
    // The extra menus are built inside a callback because they hang on MainMenu1, which
    // BuildStandardMenu has to provide first.
    BuildStandardMenu([&] {
        Typ1 = Make<MenuItem>(MainMenu1, "Typ1", {}, QStringLiteral("&Type"));
        for (const Item& i : types) {
            *i.item = Make<MenuItem>(Typ1, i.name, {}, QString::fromUtf16(i.caption));
            (*i.item)->OnClick = [this, kind = i.kind](QObject*) { OpenDiagram(kind); };
        }
        Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples"));
        for (const Item& i : examples) {
            *i.item = Make<MenuItem>(Beispiele1, i.name, {}, QString::fromUtf16(i.caption));
            (*i.item)->OnClick = [this, kind = i.kind](QObject*) { ExampleClick(kind); };
        }
    });

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten, false);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 70, 130, 270}, QStringLiteral("Columns designation"));
    StringGrid2 = Make<StringGrid>(GroupBox1, "StringGrid2", {8, 20, 114, 242});
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {146, 8, 546, 56}, QStringLiteral("Row designation"));
    StringGrid3 = Make<StringGrid>(GroupBox3, "StringGrid3", {8, 20, 530, 28});
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {146, 70, 546, 200}, QStringLiteral("Values"));
    Stringgrid1 = Make<StringGrid>(GroupBox2, "Stringgrid1", {8, 20, 530, 172});
    for (StringGrid* g : {Stringgrid1, StringGrid2, StringGrid3}) {
        // Without fixed cells, indices start at the first editable cell, so OpenDiagram can read
        // column c, row r as Cells(c, r) with no offset.
        g->SetFixedCols(0);
        g->SetFixedRows(0);
        g->SetDefaultRowHeight(20);
        g->SetDefaultColWidth(80);
        g->SetEditing(true);
        g->setTextElideMode(Qt::ElideNone);
    }
    StringGrid2->SetDefaultColWidth(100);
    // StringGrid2 is a single column whose cell (0, r) names row r; StringGrid3 is a single row
    // whose cell (c, 0) names column c. SetGridSizes changes only the other dimension of each.
    StringGrid2->SetColCount(1);
    StringGrid2->SetRowCount(5);
    StringGrid3->SetRowCount(1);
    StringGrid3->SetColCount(5);
    // A typed number is lined up once the user clicks in the grid or leaves it; FormKeyDown covers
    // moving up or down by key.
    Stringgrid1->OnMouseUp = [this](QObject*, MouseButton, ShiftState, int, int) { AlignValues(); };
    Stringgrid1->OnExit = [this](QObject*) { AlignValues(); };

    Label1 = Make<Label>(Pan_Oben, "Label1", {16, 16, 50, 16}, QStringLiteral("Rows:"));
    Ed_Zeile = Make<MaskEdit>(Pan_Oben, "Ed_Zeile", {82, 12, 50, 22});
    Label2 = Make<Label>(Pan_Oben, "Label2", {16, 44, 64, 16}, QStringLiteral("Columns:"));
    Ed_Spalte = Make<MaskEdit>(Pan_Oben, "Ed_Spalte", {82, 40, 50, 22});
    for (MaskEdit* e : {Ed_Zeile, Ed_Spalte}) {
        e->SetEditMask(QStringLiteral("9999;1; "));
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        // The result is dropped here: a bad count shows its message, and the grids keep their
        // size. Only OpenDiagram acts on the returned false.
        e->OnExit = [this](QObject* s) { Ed_ZeileExit(s); };
    }

    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {146, 278, 546, 62}, QStringLiteral("Display"));
    struct Tool {
        SpeedButton** button;
        const char* name;
        const char16_t* caption;
        DiagramKind kind;
    };
    const Tool tools[] = {
        {&Button4, "Button4", u"&Bar", DiagramKind::Bar},
        {&Button5, "Button5", u"&Area", DiagramKind::Area},
        {&Button6, "Button6", u"Li&ne", DiagramKind::Line},
        {&Button7, "Button7", u"&Point", DiagramKind::Point},
        {&Button8, "Button8", u"&Hor. bar", DiagramKind::HorizontalBar},
    };
    // The step of 106 is the button width of 100 plus a gap of 6. The five buttons start at 10,
    // 116, 222, 328 and 434, so the last one ends at 534, inside the 546 wide group.
    int left = 10;
    for (const Tool& t : tools) {
        *t.button = Make<SpeedButton>(GroupBox6, t.name, {left, 22, 100, 30}, QString::fromUtf16(t.caption));
        (*t.button)->setFocusPolicy(Qt::NoFocus);
        (*t.button)->OnClick = [this, kind = t.kind](QObject*) { OpenDiagram(kind); };
        left += 106;
    }

    Btn_Loeschen = Make<Button>(Pan_Unten, "Btn_Loeschen", {8, 10, 100, 28}, QStringLiteral("&Delete"));
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Button3 = Make<Button>(Pan_Unten, "Button3", {116, 10, 100, 28}, QStringLiteral("&Pie"));
    Button3->OnClick = [this](QObject*) { OpenDiagram(DiagramKind::Pie); };
    // Hidden until FormCreate finds pie mode, where it stands in for the hidden tool buttons of
    // GroupBox6.
    Button3->SetVisible(false);
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {224, 10, 100, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

// Depends on pie_, so the answer is right for pie mode only after FormCreate has set that flag;
// until then it is 10000.
int DiagramsWindow::CurrentHelpContext() const { return pie_ ? 9000 : 10000; }

void DiagramsWindow::FormCreate() {
    TopicWindow::FormCreate();
    // The global mode is read once, here. A later change of PieDiagramMode does not alter a window
    // that already exists, and the layout, status text and grid sizes all rely on pie_ staying the
    // same.
    pie_ = PieDiagramMode == 1;
    // F1 opens the page the window's own Help command opens.
    HelpContext = CurrentHelpContext();
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"),
                     QStringLiteral("Ed_Zeile"), QStringLiteral("Ed_Spalte")});
    // The labels are not in the list given to LayoutTopicForm, so they are placed afterwards from
    // the edits' final positions, 3 pixels lower than each edit's top.
    Label1->move(16, Ed_Zeile->y() + 3);
    Label2->move(16, Ed_Spalte->y() + 3);
    if (pie_) {
        GroupBox1->SetVisible(false);
        Label1->SetVisible(false);
        Ed_Zeile->SetVisible(false);
        Label2->SetCaption(QStringLiteral("Count:"));
        // The count edit takes the place of the hidden row edit; its label has to follow after
        // this move, since it reads the new y.
        Ed_Spalte->move(Ed_Spalte->x(), Ed_Zeile->y());
        Label2->move(16, Ed_Spalte->y() + 3);
        // The one row of values where the row designations stood, its
        // designations directly below.
        GroupBox2->setGeometry(8, GroupBox1->y(), kClientWidth - 16, 56);
        Stringgrid1->setGeometry(8, 20, kClientWidth - 32, 25);
        // 62 is the height of GroupBox2, 56, plus a gap of 6.
        GroupBox3->setGeometry(8, GroupBox2->y() + 62, kClientWidth - 16, 56);
        GroupBox3->SetCaption(QStringLiteral("Designation"));
        StringGrid3->setGeometry(8, 20, kClientWidth - 32, 28);
        GroupBox6->SetVisible(false);
        Button3->SetVisible(true);
        for (MenuItem* m : {M_Balken, M_Flaeche, M_Linie, M_Punkt, M_HorizBalken, M_Bsp_Balken, M_Bsp_Flaeche,
                            M_Bsp_Linie, M_Bsp_Punkt, M_Bsp_HorizBalken})
            m->SetVisible(false);
        SetCaption(QStringLiteral("Pie diagram"));
        SetClientSize(kClientWidth, 355 - 40);
    } else {
        M_Torte->SetVisible(false);
        M_Bsp_Torte->SetVisible(false);
    }
    // Ed_Zeile needs a readable number in pie mode too, although it is hidden there, because
    // Ed_ZeileExit and OpenDiagram parse both edits.
    Ed_Zeile->SetText(QStringLiteral("5"));
    Ed_Spalte->SetText(QStringLiteral("5"));
    // This full size lasts only until FormShow cuts the grid to five columns and to five rows, or
    // one for a pie.
    Stringgrid1->SetRowCount(kDiagramMaxCount);
    Stringgrid1->SetColCount(kDiagramMaxCount);
}

void DiagramsWindow::FormShow() {
    StringGrid2->SetCells(0, 0, QString());
    StringGrid3->SetCells(0, 0, QString());
    // The numbers are reset while the grid still has its former size; the starting size is set
    // after that.
    ResetGridNumbersShort({0}, {0}, {Stringgrid1});
    if (pie_) {
        Stringgrid1->SetRowCount(1);
        Stringgrid1->SetColCount(5);
    } else {
        Stringgrid1->SetRowCount(5);
        Stringgrid1->SetColCount(5);
    }
    AlignValues();
}

void DiagramsWindow::FormPaint() {
    TopicWindow::FormPaint();
    ShowTopicStatus(pie_ ? QStringLiteral(" Pie Diagram") : QStringLiteral(" Diagrams"));
}

void DiagramsWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    // Aligns before the base class handles the key, so the number just typed is lined up as the
    // user moves to another row.
    if (key == VK_UP || key == VK_DOWN) AlignValues();
    TopicWindow::FormKeyDown(key, shift);
}

// Common last step of whatever changes the value cells or their grid's size: FormShow,
// SetGridSizes, the delete button and the examples all come through here.
void DiagramsWindow::AlignValues() { AlignGridNumbers({0}, {0}, {Stringgrid1}); }

// Keeps the designation grids as long as the value grid. With rows 5 and columns 7 the values
// become 5 by 7, with 5 row names and 7 column names. In pie mode `rows` is ignored and the same
// call gives one row of 7 values.
void DiagramsWindow::SetGridSizes(int rows, int columns) {
    if (pie_) {
        Stringgrid1->SetRowCount(1);
        Stringgrid1->SetColCount(columns);
        StringGrid2->SetRowCount(1);
        StringGrid3->SetColCount(columns);
    } else {
        Stringgrid1->SetRowCount(rows);
        Stringgrid1->SetColCount(columns);
        StringGrid2->SetRowCount(rows);
        StringGrid3->SetColCount(columns);
    }
    Stringgrid1->update();
    StringGrid2->update();
    StringGrid3->update();
    AlignValues();
}

bool DiagramsWindow::Ed_ZeileExit(QObject*) {
    try {
        // Both counts are parsed before anything is changed, so a ConvertError from either one
        // leaves both edits and all grids as they were.
        const int rows = DiagramCountOf(Ed_Zeile->Text());
        const int columns = DiagramCountOf(Ed_Spalte->Text());
        // The parsed counts are written back, so the edits show the numbers that the grids really
        // use and a later parse starts from them.
        Ed_Zeile->SetText(IntToStr(rows));
        Ed_Spalte->SetText(IntToStr(columns));
        SetGridSizes(rows, columns);
        return true;
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
}

void DiagramsWindow::OpenDiagram(DiagramKind kind) {
    // The tool buttons take no focus, so clicking one does not make a count edit run its OnExit.
    // Applying the rule here brings the grids to the typed counts before they are read.
    if (!Ed_ZeileExit(nullptr)) return;
    try {
        const int rows = DiagramCountOf(Ed_Zeile->Text());
        const int columns = DiagramCountOf(Ed_Spalte->Text());
        // The diagram windows draw from these globals, so the table has to be copied completely
        // before one opens. If a cell throws, the copy stops there: the new counts and the cells
        // before it are already stored, and the return below keeps the diagram closed.
        DiagramRowCount = rows;
        DiagramColumnCount = columns;
        for (int r = 0; r < rows; ++r) {
            DiagramRowNames[r] = StringGrid2->Cells(0, r);
            for (int c = 0; c < columns; ++c) {
                // Column names are needed once, so they are taken along on the pass over the first
                // row.
                if (r == 0) DiagramColumnNames[c] = StringGrid3->Cells(c, 0);
                // The grid is addressed column first, the shared table row first: Cells(3, 1) goes
                // to DiagramValues[1][3].
                DiagramValues[r][c] = DiagramCellValue(Stringgrid1->Cells(c, r));
            }
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    switch (kind) {
        case DiagramKind::Pie: ShowDiagram<PieDiagramWindow, gPieDiagramWindow>(); break;
        case DiagramKind::Bar: ShowDiagram<BarDiagramWindow, gBarDiagramWindow>(); break;
        case DiagramKind::Area: ShowDiagram<AreaDiagramWindow, gAreaDiagramWindow>(); break;
        case DiagramKind::Line: ShowDiagram<LineDiagramWindow, gLineDiagramWindow>(); break;
        case DiagramKind::Point: ShowDiagram<PointDiagramWindow, gPointDiagramWindow>(); break;
        case DiagramKind::HorizontalBar: ShowDiagram<HorizontalBarDiagramWindow, gHorizontalBarDiagramWindow>(); break;
    }
}

void DiagramsWindow::Btn_LoeschenClick(QObject*) {
    // Clears just the cells within the present grid sizes.
    for (StringGrid* g : {Stringgrid1, StringGrid2, StringGrid3})
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c) g->SetCells(c, r, QString());
    ResetGridNumbersShort({0}, {0}, {Stringgrid1});
    AlignValues();
}

void DiagramsWindow::ExampleClick(DiagramKind kind) {
    Btn_LoeschenClick(nullptr);
    if (kind == DiagramKind::Pie) {
        Stringgrid1->SetRowCount(1);
        Stringgrid1->SetColCount(5);
        StringGrid2->SetRowCount(1);
    } else {
        Stringgrid1->SetRowCount(5);
        Stringgrid1->SetColCount(5);
        StringGrid2->SetRowCount(5);
    }
    StringGrid3->SetColCount(5);
    // The edits must agree with the grid sizes set above, because OpenDiagram resizes the grids
    // from these texts. A leftover 8 would enlarge the example table to eight rows or columns.
    Ed_Zeile->SetText(QStringLiteral("5"));
    Ed_Spalte->SetText(QStringLiteral("5"));
    const DiagramExample& example = TheDiagramExample();
    // The grid of the pie holds the first row only.
    for (int r = 0; r < Stringgrid1->RowCount(); ++r)
        for (int c = 0; c < 5; ++c) {
            const double v = example.Values[r][c];
            const QString text = FloatToStrF(v, ffFixed, 8, 3);
            // Pads to a common width of 11 characters for values from 0 to below 100: 7.5 becomes
            // six blanks and "7.500", 12.5 becomes five blanks and "12.500".
            Stringgrid1->SetCells(c, r, QString(v < 10 ? 6 : 5, u' ') + text);
        }
    // A pie has a single row, so it gets only the first row name.
    for (int r = 0; r < std::min(5, StringGrid2->RowCount()); ++r)
        StringGrid2->SetCells(0, r, QString::fromUtf16(example.RowNames[r]));
    for (int c = 0; c < 5; ++c) StringGrid3->SetCells(c, 0, QString::fromUtf16(example.ColumnNames[c]));
    AlignValues();
    OpenDiagram(kind);
}

}  // namespace kv
