// The shared shape of the square linear system windows: controls, order
// change, keys, examples, loading and saving.
#include "topics/algebra/SquareSystemForm.h"

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/messages/MessageCatalogue.h"
#include "core/numeric/LinearSolvers.h"
#include "platform/base/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "topics/algebra/LinearSystemGrids.h"

namespace kv {

namespace {

constexpr int kClientWidth = 650;
constexpr int kClientHeight = 470;
// The virtual key codes of the Up and Down arrow keys.
constexpr std::uint16_t kKeyUp = 38;
constexpr std::uint16_t kKeyDown = 40;
constexpr int kMessageNoExactResult = 77;

}  // namespace

SquareSystemForm::SquareSystemForm(QWidget* parent, const CalculusWindowValues& values, int maxOrder,
                                   const QString& groupCaption, std::vector<SystemExample> examples,
                                   const QString& saveCaption)
    : CalculusTopicForm(parent, values), maxOrder_(maxOrder), examples_(std::move(examples)) {
    StandardMenuOptions menu;
    // The standard examples menu is switched off because AddMenus builds one with an item for each
    // entry of examples_.
    menu.Examples = false;
    menu.AddMenus = [this, saveCaption](MainMenu* bar) {
        Beispiele = Make<MenuItem>(bar, "Beispiele", {}, QStringLiteral("&Examples"));
        for (const SystemExample& example : examples_) {
            MenuItem* item = Make<MenuItem>(Beispiele, example.Item, {}, QString::fromUtf16(example.Caption));
            item->OnClick = [this](QObject* Sender) { ExampleClick(Sender); };
            // The items are kept in the order of examples_, so the same index finds the item and
            // its data. ExampleClick depends on this.
            ExampleItems.push_back(item);
        }
        BuildSystemFileMenu(
            bar, saveCaption, Datei1, Laden1, Speichern1, [this](QObject* Sender) { Laden1Click(Sender); },
            [this](QObject* Sender) { Speichern1Click(Sender); });
    };
    BuildStandardMenu(menu);
    BuildSystemWindowPanels(*this, kClientWidth, kClientHeight, 48, Pan_Oben, Pan_Unten);

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 4, kClientWidth - 16, 392}, groupCaption);
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {20, 24, 180, 52}, QStringLiteral("Option"));
    Label1 = Make<Label>(GroupBox1, "Label1", {12, 22, 50, 16}, QStringLiteral("Order:"));
    Sp_Anz_Unbekannt = Make<SpinEdit>(GroupBox1, "Sp_Anz_Unbekannt", {70, 18, 60, 24});
    Sp_Anz_Unbekannt->SetMinValue(2);
    Sp_Anz_Unbekannt->SetMaxValue(maxOrder_);
    Sp_Anz_Unbekannt->SetIncrement(1);
    // Must agree with the LinSysSize of 3 set in FormCreate, or the order shown would differ from
    // the size of the grids.
    Sp_Anz_Unbekannt->SetValue(3);
    Sp_Anz_Unbekannt->OnEnter = [this](QObject* Sender) { PassFocusToPanel(Sender); };

    Gb_Links = Make<GroupBox>(Pan_Oben, "Gb_Links", {20, 84, 440, 300}, QStringLiteral("Coefficients"));
    StGd_Links = Make<StringGrid>(Gb_Links, "StGd_Links", {10, 20, 420, 270});
    Lbl_Gleich = Make<Label>(Pan_Oben, "Lbl_Gleich", {470, 210, 12, 20}, QStringLiteral("="));
    Label2 = Make<Label>(Pan_Oben, "Label2", {470, 240, 12, 20}, QStringLiteral("="));
    Gb_Rechts = Make<GroupBox>(Pan_Oben, "Gb_Rechts", {490, 84, 140, 300}, QStringLiteral("Constant values"));
    StdG_Rechts = Make<StringGrid>(Gb_Rechts, "StdG_Rechts", {10, 20, 122, 270});
    for (StringGrid* grid : {StGd_Links, StdG_Rechts}) {
        SetUpSystemGrid(grid);
        grid->OnMouseUp = [this](QObject* Sender, MouseButton, ShiftState, int, int) {
            StGd_Links_oldMouseUp(Sender);
        };
        // a cell takes what a number of the cell layout can hold: a sign or
        // digit, six more digits, the separator and six decimals
        grid->OnGetEditMask = [](QObject*, int, int) { return MaskForSeparator(QStringLiteral("#999999,999999;1; ")); };
    }

    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 120, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {136, 10, 120, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 40, 10, 28, 28});
    Btn_Berechnen->OnClick = [this](QObject* Sender) { BitBtn1Click(Sender); };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);

    // The window is the parent of both dialogs and deletes them with itself.
    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Files *.lga|*.lga");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.lga|*.lga");
    SaveDialog1->FileName = QStringLiteral("*.lga");

    // Attached last, so that setting the limits and the value 3 above does not start an order
    // change before the grids are ready.
    Sp_Anz_Unbekannt->OnChange = [this](QObject* Sender) { Sp_Anz_UnbekanntChange(Sender); };
}

void SquareSystemForm::FormCreate() {
    CalculusTopicForm::FormCreate();
    fileLines_ = std::make_unique<QStringList>();
    // The size has to be set before the grids are built, since BuildSystemGrids reads it. The
    // cells get their zero texts later, at the first show.
    LinSysSize = 3;
    BuildSystemGrids();
}

void SquareSystemForm::FormShow() {
    // Every cell starts as the zero text when the window is first shown;
    // returning from the results window, a message or a dialog keeps what
    // the user typed.
    if (shown_) return;
    shown_ = true;
    ResetSystemGrids(StGd_Links, StdG_Rechts);
}

void SquareSystemForm::FormClose(CloseAction& action) {
    fileLines_.reset();
    CalculusTopicForm::FormClose(action);
}

void SquareSystemForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    // The grids are aligned first, then the key goes on to the base class unchanged.
    // AlignsOnUpDown decides whether a window takes part.
    if ((key == kKeyUp || key == kKeyDown) && AlignsOnUpDown()) AlignSystemGrids(StGd_Links, StdG_Rechts);
    CalculusTopicForm::FormKeyDown(key, shift);
}

void SquareSystemForm::StGd_Links_oldMouseUp(QObject* Sender) {
    (void)Sender;
    AlignSystemGrids(StGd_Links, StdG_Rechts);
}

void SquareSystemForm::BuildSystemGrids() { BuildSquareSystemGrids(StGd_Links, StdG_Rechts, LinSysSize); }

void SquareSystemForm::ClearSystemCells() {
    // Row 0 of both grids and column 0 of the left grid are passed over. The right grid has its
    // values in column 0. SetCells takes the column before the row.
    for (int i = 1; i < StGd_Links->RowCount(); ++i) {
        for (int j = 1; j < StGd_Links->ColCount(); ++j) StGd_Links->SetCells(j, i, QString());
        StdG_Rechts->SetCells(0, i, QString());
    }
}

void SquareSystemForm::ReadSystemGrids() {
    ReadSquareSystem(StGd_Links, StdG_Rechts, LinSysSize, LinSysMatrix, LinSysRhs);
}

// Reads the grids into the shared system and solves it there. The solution is left in
// LinSysSolution and may be used only after a true result; a singular system is reported to the
// user here, so the caller needs no message of its own.
bool SquareSystemForm::SolveGridSystem() {
    AlignSystemGrids(StGd_Links, StdG_Rechts);
    ReadSystemGrids();
    SolveLinearSystem(LinSysSize, LinSysMatrix, LinSysRhs, LinSysSolution);
    if (!LinSysSingular) return true;
    ShowCatalogueMessage(kMessageNoExactResult, {QStringLiteral("linear")}, MsgDlgType::Error);
    return false;
}

void SquareSystemForm::Sp_Anz_UnbekanntChange(QObject* Sender) {
    (void)Sender;
    const int v = Sp_Anz_Unbekannt->Value();
    // A value outside 1 to kMaxUnknowns is ignored, which leaves the size and the grids as they
    // were.
    if (v < 1 || v > kMaxUnknowns) return;
    try {
        // BuildSystemGrids works from LinSysSize, so the new size comes first. The reset
        // afterwards puts zero texts into the cells, and numbers typed for the old order are lost.
        LinSysSize = v;
        BuildSystemGrids();
        ResetSystemGrids(StGd_Links, StdG_Rechts);
    } catch (const ConvertError&) {
    }
}

void SquareSystemForm::ExampleClick(QObject* Sender) {
    for (std::size_t k = 0; k < ExampleItems.size(); ++k) {
        // The item is found by its address. A Sender that is no example item runs through the loop
        // without effect.
        if (ExampleItems[k] != Sender) continue;
        PutExampleIntoGrids(examples_[k]);
        BitBtn1Click(Btn_Berechnen);
        return;
    }
}

void SquareSystemForm::PutExampleIntoGrids(const SystemExample& example) {
    // A changed value runs the order change through OnChange, and LinSysSize then already matches
    // below. The explicit call is for a spin edit that shows the order while the size differs, for
    // example 3 shown with a size of 4.
    Sp_Anz_Unbekannt->SetValue(example.Order);
    // The same order again does not run the order change: reset here.
    if (LinSysSize != example.Order) Sp_Anz_UnbekanntChange(Sp_Anz_Unbekannt);
    // Written last, because an order change resets the cells and would wipe out the example.
    WriteSystemExample(StGd_Links, StdG_Rechts, example.Order, example.Rows);
}

QStringList SquareSystemForm::SystemFileLines() const { return SystemFileLinesOf(StGd_Links, StdG_Rechts, LinSysSize); }

bool SquareSystemForm::PutFileIntoGrids(const QString& fileName, const QStringList& lines) {
    // Passing maxOrder_ ties the file to the largest order of this window. The result tells
    // Laden1Click whether the grids took the lines.
    return PutSystemFileIntoGrids(fileName, lines, maxOrder_, Sp_Anz_Unbekannt, StGd_Links, StdG_Rechts);
}

void SquareSystemForm::Speichern1Click(QObject* Sender) {
    (void)Sender;
    AlignSystemGrids(StGd_Links, StdG_Rechts);
    SaveSystemFile(SaveDialog1, *fileLines_, SystemFileLines());
}

void SquareSystemForm::Laden1Click(QObject* Sender) {
    (void)Sender;
    AlignSystemGrids(StGd_Links, StdG_Rechts);
    OpenDialog1->InitialDir = SystemFilesFolder();
    // The file is read into lines of its own: a refused file leaves the
    // grids and the lines of the file last loaded or saved as they were.
    QStringList lines;
    // A chosen file that cannot be read ends the handler. After a cancel, a window with
    // ReloadsOnCancel puts the lines of the last file back into the grids, while the others change
    // nothing.
    if (OpenDialog1->Execute()) {
        if (!ReadSystemFile(OpenDialog1->FileName, kMaxSystemFileLines, false, lines)) return;
    } else if (!ReloadsOnCancel()) {
        return;
    } else {
        // A copy and not a move, since the kept lines must survive if the grids refuse them.
        lines = *fileLines_;
    }
    // Also covers a cancelled dialog before any file was loaded or saved: there are no lines to
    // put back.
    if (lines.isEmpty()) return;
    // The kept lines are replaced only after the grids have accepted the new ones, so they stay
    // those of the last file that was taken.
    if (PutFileIntoGrids(OpenDialog1->FileName, lines)) *fileLines_ = std::move(lines);
}

}  // namespace kv
