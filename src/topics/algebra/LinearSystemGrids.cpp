// The coefficient and constant grids of the square linear system windows.
#include "topics/algebra/LinearSystemGrids.h"

#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/RangeControls.h"
#include "topics/algebra/LinearSystemText.h"

namespace kv {

// The bounds already split the client area, so a height of 360 with bottomHeight 48 leaves 312 for
// the top panel; the alignments keep that split when the form is resized.
void BuildSystemWindowPanels(Form& form, int width, int height, int bottomHeight, Panel*& top, Panel*& bottom) {
    form.SetClientSize(width, height);
    bottom = Make<Panel>(&form, "Pan_Unten", {0, height - bottomHeight, width, bottomHeight});
    bottom->SetBevelOuter(BevelCut::None);
    bottom->SetAlign(Align::Bottom);
    top = Make<Panel>(&form, "Pan_Oben", {0, 0, width, height - bottomHeight});
    top->SetBevelOuter(BevelCut::None);
    top->SetAlign(Align::Client);
}

namespace {

constexpr int kMessageOverwrite = 26;

}  // namespace

QString SystemFilesFolder() { return ProgramFolder + QStringLiteral("/Files"); }

void SetUpSystemGrid(StringGrid* grid) {
    // Wide enough for a whole cell text ("     -4.000000") in the program's font.
    grid->SetDefaultColWidth(100);
    // A text wider than its column is not shortened with dots.
    grid->setTextElideMode(Qt::ElideNone);
    grid->SetDefaultRowHeight(20);
    grid->SetEditing(true);
}

// Order n needs n + 1 rows and columns because row 0 and column 0 of the coefficients hold the
// headers. The constants have a header row but no header column. Cells are addressed column first,
// then row, here and in the functions below.
void BuildSquareSystemGrids(StringGrid* coefficients, StringGrid* constants, int n) {
    coefficients->SetRowCount(n + 1);
    coefficients->SetColCount(n + 1);
    constants->SetRowCount(n + 1);
    constants->SetColCount(1);
    // The single column holds the values themselves, so it must not be a fixed header column.
    constants->SetFixedCols(0);
    for (int k = 1; k <= n; ++k) {
        coefficients->SetCells(k, 0, QStringLiteral(" a ") + IntToStr(k));
        coefficients->SetCells(0, k, IntToStr(k));
    }
    constants->SetCells(0, 0, QStringLiteral("b"));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) coefficients->SetCells(j, i, QString());
        constants->SetCells(0, i, QString());
    }
}

void AlignSystemGrids(StringGrid* coefficients, StringGrid* constants) {
    // The lists run in parallel with the grids: first rows {1, 1}, then first columns {1, 0}, each
    // for coefficients and constants in that order.
    AlignGridNumbers({1, 1}, {1, 0}, {coefficients, constants});
}

void ResetSystemGrids(StringGrid* coefficients, StringGrid* constants) {
    ResetGridNumbers({1, 1}, {1, 0}, {coefficients, constants});
    AlignSystemGrids(coefficients, constants);
}

// Fills indices 1 to n and leaves index 0 alone, so A and B must reach index n. A cell that is
// empty or no number enters the system as 0, because ReadSystemCell gives 0 for it.
void ReadSquareSystem(const StringGrid* coefficients, const StringGrid* constants, int n, TLinSysMatrix& A,
                      TLinSysVector& B) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) A[i][j] = ReadSystemCell(coefficients->Cells(j, i));
        B[i] = ReadSystemCell(constants->Cells(0, i));
    }
}

void WriteSystemExample(StringGrid* coefficients, StringGrid* constants, int n, const std::vector<double>& rows) {
    WriteGridExample(coefficients, constants, n, n, rows);
}

void WriteGridExample(StringGrid* coefficients, StringGrid* constants, int rows, int columns,
                      const std::vector<double>& values) {
    for (int i = 1; i <= rows; ++i) {
        // Each row takes columns + 1 values, the last being its constant. With 3 columns, row 2
        // starts at base 4: values 4 to 6 are coefficients and value 7 is the constant. Too short
        // a list makes at() throw std::out_of_range, with the cells before it already written.
        const auto base = static_cast<std::size_t>((i - 1) * (columns + 1));
        for (int j = 1; j <= columns; ++j)
            coefficients->SetCells(j, i, ExampleCellText(values.at(base + static_cast<std::size_t>(j - 1))));
        constants->SetCells(0, i, ExampleCellText(values.at(base + static_cast<std::size_t>(columns))));
    }
}

QStringList SystemFileLinesOf(const StringGrid* coefficients, const StringGrid* constants, int n) {
    return GridFileLinesOf(coefficients, constants, n, n);
}

// The grids' own sizes decide how many cells are written; the headers are passed on as given and
// not compared with them. The constants are read for the same rows as the coefficients, so both
// grids need equal row counts.
QStringList GridFileLinesOf(const StringGrid* coefficients, const StringGrid* constants, int header1, int header2) {
    std::vector<QStringList> rows;
    QStringList rhs;
    for (int i = 1; i < coefficients->RowCount(); ++i) {
        QStringList row;
        for (int j = 1; j < coefficients->ColCount(); ++j) row << coefficients->Cells(j, i);
        rows.push_back(row);
        rhs << constants->Cells(0, i);
    }
    return SystemFileLines(header1, header2, rows, rhs);
}

// Writes only the cells listed and neither sizes nor clears the grids, so they must already be
// built for the order of the content.
void PutFileCellsIntoGrids(const SystemFileContent& content, StringGrid* coefficients, StringGrid* constants) {
    for (const SystemFileCell& cell : content.Cells) {
        if (cell.Constant) constants->SetCells(0, cell.Row, cell.Text);
        else coefficients->SetCells(cell.Col, cell.Row, cell.Text);
    }
}

void SaveSystemFile(SaveDialog* dialog, QStringList& fileLines, const QStringList& lines) {
    dialog->Title = QStringLiteral("Save file");
    dialog->InitialDir = SystemFilesFolder();
    if (!dialog->Execute()) return;
    const QString path = dialog->FileName;
    // The question comes only for an existing file, and any answer but yes ends the save.
    if (QFileInfo::exists(path) &&
        AskCatalogueMessage(kMessageOverwrite, {path}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    // Reached only after the dialog and the question are passed, so a cancelled save leaves
    // fileLines as it was.
    fileLines = lines;
    SaveListFileChecked(path, fileLines);
}

bool ReadSystemFile(const QString& fileName, qsizetype maxLines, bool longerFiles, QStringList& lines) {
    // A file larger than any of these files is refused, also where only its
    // first lines would be read.
    ListReadLimit limit{maxLines, kMaxSystemFileBytes, false, true};
    // Reading goes into a local list, so a refused file leaves the caller's lines untouched.
    QStringList read;
    if (!LoadListFileQuiet(fileName, read, &limit) || read.isEmpty() || (limit.More && !longerFiles)) {
        ShowListFileDefect(fileName);
        return false;
    }
    lines = std::move(read);
    return true;
}

void ShowSystemFileFault(const QString& fileName, bool incomplete, const QString& error) {
    if (incomplete) ShowListFileDefect(fileName);
    else ShowErrorMessage(error);
}

void BuildSystemFileMenu(MainMenu* bar, const QString& saveCaption, MenuItem*& file, MenuItem*& load, MenuItem*& save,
                         NotifyEvent onLoad, NotifyEvent onSave) {
    file = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("&File"));
    load = Make<MenuItem>(file, "Laden1", {}, QStringLiteral("&Load"));
    save = Make<MenuItem>(file, "Speichern1", {}, saveCaption);
    load->OnClick = std::move(onLoad);
    save->OnClick = std::move(onSave);
}

// Handles faults of both kinds: a ConvertError thrown by read, and a fault that read notes in
// content. Other exceptions pass through to the caller. After false, content may be partly filled
// and must not be put into the grids.
bool ReadSystemFileContent(const QString& fileName, const std::function<void(SystemFileContent&)>& read,
                           SystemFileContent& content) {
    try {
        read(content);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());   // a header that is no whole number changes nothing
        return false;
    }
    // Order 0 without an error text means that no header was read, as ReadSquareSystemLines
    // returns for an empty list; it is reported like a damaged file because there is no error to
    // show.
    if (!content.Error.isEmpty() || content.Order == 0) {
        ShowSystemFileFault(fileName, content.Incomplete || content.Error.isEmpty(), content.Error);
        return false;
    }
    return true;
}

// All lines are parsed into content before a grid is touched, which is why a faulty file changes
// nothing.
bool PutSystemFileIntoGrids(const QString& fileName, const QStringList& fileLines, int maxOrder, SpinEdit* order,
                            StringGrid* coefficients, StringGrid* constants) {
    SystemFileContent content;
    const auto read = [&](SystemFileContent& c) { c = ReadSquareSystemLines(fileLines, maxOrder); };
    if (!ReadSystemFileContent(fileName, read, content)) return false;
    // Setting the order runs the order change, which resizes and resets
    // the grids; set the same order again it would not fire.
    if (order->Value() == content.Order) {
        BuildSquareSystemGrids(coefficients, constants, content.Order);
        ResetSystemGrids(coefficients, constants);
    } else {
        order->SetValue(content.Order);
    }
    // The cells come last, since either way of setting the order above empties the grids and would
    // wipe values written earlier.
    PutFileCellsIntoGrids(content, coefficients, constants);
    return true;
}

}  // namespace kv
