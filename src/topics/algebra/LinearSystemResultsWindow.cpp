// Results window of the linear system windows: controls, caption and print
// rule by the calling window, and the print preview of system and results.
#include "topics/algebra/LinearSystemResultsWindow.h"

#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/algebra/LinearSystemWindow.h"
#include "topics/algebra/ComplexSystemWindow.h"
#include "topics/algebra/OverdeterminedSystemWindow.h"

namespace kv {

namespace {

// Names the print item's object, caption and listing; the click handler set in the constructor
// takes the place of whatever action the item had.
constexpr PrintCommand kPrint16[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingLinearSystem, 1}};
constexpr CalculusWindowValues kValues16{
    {.Unit = 16, .Caption = u"Results linear set of equations", .HelpContext = 7600,
     .LayoutNames = u"Groupbox1 Lb_Varwerte Groupbox3 Groupbox4", .Print = kPrint16}};
const CalculusWindowRegistration kValues16Registration{kValues16};

constexpr int kClientWidth = 420;
constexpr int kClientHeight = 360;
constexpr std::uint16_t kF1 = 112;
// FormCreate uses this limit to enable printing, while Drucken1Click and SystemPrintRows work with
// a literal 8; the three must agree.
constexpr int kPrintableOrder = 8;   // the report has eight coefficient columns

}  // namespace

LinearSystemResultsWindow::LinearSystemResultsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues16) {
    setObjectName(QStringLiteral("Form16"));
    StandardMenuOptions menu;
    menu.Examples = false;
    BuildStandardMenu(menu);
    // The items exist only once BuildStandardMenu has run, so they are redirected here and not
    // earlier.
    for (MenuItem* item : PrintItems) item->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    BuildSystemWindowPanels(*this, kClientWidth, kClientHeight, 48, Pan_Oben, Pan_Unten);
    // The box spans 8 to 412 across and 4 to 284 down; the list takes 18 to 402 and 24 to 274, so
    // it stays inside the frame.
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 280}, QStringLiteral("Results"));
    // The list lies on the panel over the group box, not inside it: the
    // layout moves both down by the menu's height, and a list inside the box
    // would move twice as far and end below the box's frame.
    Lb_Varwerte = Make<ListBox>(Pan_Oben, "Lb_Varwerte",
                                {GroupBox1->Left() + 10, GroupBox1->Top() + 20, kClientWidth - 36, 250});
    QFont bold = Lb_Varwerte->font();
    bold.setBold(true);
    Lb_Varwerte->setFont(bold);
    Lb_Varwerte->OnEnter = [this](QObject* Sender) { Lb_VarwerteEnter(Sender); };
    Btn_Ok = Make<BitBtn>(Pan_Unten, "Btn_Ok", {(kClientWidth - 100) / 2, 10, 100, 28}, QStringLiteral("&OK"));
    // The button has no click handler; its modal result ends the modal display started by
    // ShowSystemResultLines.
    Btn_Ok->SetModalResult(mrOk);
}

// Finds the calling window by asking which system window is assigned, in the order linear,
// complex, overdetermined; the first one found decides. The other methods ask in the same order,
// so caption, help and printout agree. The calling window must therefore exist before this form is
// created.
void LinearSystemResultsWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    // Stays false without a calling window, so the print item is then disabled.
    bool printable = false;
    if (IsFormAssigned(gLinearSystemWindow)) printable = gLinearSystemWindow->Sp_Anz_Unbekannt->Value() <= kPrintableOrder;
    else if (IsFormAssigned(gComplexSystemWindow)) printable = gComplexSystemWindow->Sp_Anz_Unbekannt->Value() <= kPrintableOrder;
    else if (IsFormAssigned(gOverdeterminedSystemWindow))
        printable = gOverdeterminedSystemWindow->Sp_Anz_Links->Value() <= kPrintableOrder &&
                    gOverdeterminedSystemWindow->Sp_Anz_Rechts->Value() <= kPrintableOrder;
    Drucken12->SetEnabled(printable);
    // The linear window needs no branch, as the caption in kValues16 is already the one for it.
    if (IsFormAssigned(gComplexSystemWindow)) SetCaption(QStringLiteral("Results - Complex set of equations"));
    else if (IsFormAssigned(gOverdeterminedSystemWindow)) SetCaption(QStringLiteral("Results - Overdetermined linear set of equations"));
}

void LinearSystemResultsWindow::FormActivate() {
    CalculusTopicForm::FormActivate();
    // Measured on activation and not on creation, because the list is filled only after the form
    // has been created.
    SetListBoxScrollWidth(true, {Lb_Varwerte});
}

void LinearSystemResultsWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    if (key == kF1) Hilfe1Click(this);
    CalculusTopicForm::FormKeyDown(key, shift);
}

void LinearSystemResultsWindow::Lb_VarwerteEnter(QObject* Sender) { PassFocusToPanel(Sender); }

// Asked anew at each call, so the help page follows the system window assigned at that moment;
// without one the registered value applies.
int LinearSystemResultsWindow::CurrentHelpContext() const {
    if (IsFormAssigned(gLinearSystemWindow)) return 7600;
    if (IsFormAssigned(gComplexSystemWindow)) return 7610;
    if (IsFormAssigned(gOverdeterminedSystemWindow)) return 7630;
    return Values().HelpContext;
}

// Gathers the texts of the calling window's grids and of the result list, turns them into print
// columns and opens the report. The cells are taken as displayed, without being read as numbers.
// All three windows are used through SquareSystemForm, which gives access to their grids and order
// control.
void LinearSystemResultsWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    const SquareSystemForm* caller = nullptr;
    SystemPrintout printout;
    printout.Relation = QStringLiteral(" = ");
    if (IsFormAssigned(gLinearSystemWindow)) {
        caller = gLinearSystemWindow;
        printout.Title = QStringLiteral("LINEAR SET OF EQUATIONS");
    } else if (IsFormAssigned(gComplexSystemWindow)) {
        caller = gComplexSystemWindow;
        printout.Title = QStringLiteral("COMPLEX SET OF EQUATIONS");
    } else if (IsFormAssigned(gOverdeterminedSystemWindow)) {
        caller = gOverdeterminedSystemWindow;
        printout.SizeLine = QStringLiteral("Count of unknowns : ") + IntToStr(gOverdeterminedSystemWindow->Sp_Anz_Links->Value()) +
                            QStringLiteral("    Count of equations : ") + IntToStr(gOverdeterminedSystemWindow->Sp_Anz_Rechts->Value());
        printout.Title = QStringLiteral("OVERDETERMINED LINEAR SET OF EQUATIONS");
        // The overdetermined system is solved only approximately, so its rows print " ~ " between
        // the two sides.
        printout.Relation = QStringLiteral(" ~ ");
    }
    if (!caller) return;   // no calling window: nothing to print
    // Only the overdetermined branch has set a size line, with two counts; the square systems get
    // their single order here.
    if (printout.SizeLine.isEmpty())
        printout.SizeLine = QStringLiteral("Order of the system : ") + IntToStr(caller->Sp_Anz_Unbekannt->Value());
    for (int r = 1; r < caller->StGd_Links->RowCount(); ++r) {
        QStringList cells;
        // Asks for eight cells whatever the order is, matching the report's coefficient columns;
        // columns beyond the eighth would not be printed.
        for (int c = 1; c <= 8; ++c) cells << caller->StGd_Links->Cells(c, r);
        printout.Coefficients.push_back(cells);
        printout.Constants << caller->StdG_Rechts->Cells(0, r);
    }
    for (int k = 0; k < Lb_Varwerte->Items().Count(); ++k) printout.ResultLines << Lb_Varwerte->Items()[k];

    // PrintReport receives only the command, so the rows are handed over through the shared
    // LinSysPrintColumns. It must be filled before the call and kept until the call returns, then
    // it is released.
    LinSysPrintColumns = std::make_unique<PrintColumns10>(SystemPrintRows(printout));
    PrintReport({ReportForm::Listing, kListingLinearSystem, 3});
    LinSysPrintColumns.reset();
}

void ShowSystemResultLines(const QStringList& lines) {
    CreateFormIfNeeded(gLinearSystemResultsWindow);
    ListBox* list = gLinearSystemResultsWindow->Lb_Varwerte;
    // The window may still exist from an earlier result, so old lines are removed before the new
    // ones are added.
    list->Clear();
    for (const QString& line : lines) list->Items().Add(line);
    ShowFormModal(gLinearSystemResultsWindow, 1);
}

}  // namespace kv
