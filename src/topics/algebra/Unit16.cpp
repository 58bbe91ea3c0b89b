// Results window of the linear system windows: controls, caption and print
// rule by the calling window, and the print preview of system and results.
#include "topics/algebra/Unit16.h"

#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/algebra/Unit15.h"
#include "topics/algebra/Unit202.h"
#include "topics/algebra/Unit232.h"

namespace kv {

namespace {

// Binds the print menu item to the linear system listing; the constructor afterwards gives the
// item its own click handler.
constexpr PrintCommand kPrint16[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingLinearSystem, 1}};
constexpr CalculusWindowValues kValues16{
    {.Unit = 16, .Caption = u"Results linear set of equations", .HelpContext = 7600,
     .LayoutNames = u"Groupbox1 Lb_Varwerte Groupbox3 Groupbox4", .Print = kPrint16}};
// The registration is a namespace-scope object, so it is made during static initialization and not
// by a call from the window; kValues16 is constexpr and therefore complete before it.
const CalculusWindowRegistration kValues16Registration{kValues16};

constexpr int kClientWidth = 420;
constexpr int kClientHeight = 360;
constexpr std::uint16_t kF1 = 112;
constexpr int kPrintableOrder = 8;   // the report has eight coefficient columns

}  // namespace

// Builds the menu without examples, the results list and the Ok button. Each print item is pointed
// at Drucken1Click, because the listing needs its columns collected from the calling window before
// the report starts.
TForm16::TForm16(QWidget* parent) : CalculusTopicForm(parent, kValues16) {
    setObjectName(QStringLiteral("Form16"));
    StandardMenuOptions menu;
    menu.Examples = false;
    BuildStandardMenu(menu);
    for (MenuItem* item : PrintItems) item->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    BuildSystemWindowPanels(*this, kClientWidth, kClientHeight, 48, Pan_Oben, Pan_Unten);
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 280}, QStringLiteral("Results"));
    Lb_Varwerte = Make<ListBox>(GroupBox1, "Lb_Varwerte", {10, 20, kClientWidth - 36, 250});
    QFont bold = Lb_Varwerte->font();
    bold.setBold(true);
    Lb_Varwerte->setFont(bold);
    Lb_Varwerte->OnEnter = [this](QObject* Sender) { Lb_VarwerteEnter(Sender); };
    Btn_Ok = Make<BitBtn>(Pan_Unten, "Btn_Ok", {(kClientWidth - 100) / 2, 10, 100, 28}, QStringLiteral("&Ok"));
    Btn_Ok->SetModalResult(mrOk);
}

void TForm16::FormCreate() {
    CalculusTopicForm::FormCreate();
    // Stays false when no calling window is open. An overdetermined system needs both counts
    // within the limit: 3 unknowns with 9 equations cannot be printed, although its three columns
    // would fit.
    bool printable = false;
    if (IsFormAssigned(Form15)) printable = Form15->Sp_Anz_Unbekannt->Value() <= kPrintableOrder;
    else if (IsFormAssigned(Form202)) printable = Form202->Sp_Anz_Unbekannt->Value() <= kPrintableOrder;
    else if (IsFormAssigned(Form232))
        printable = Form232->Sp_Anz_Links->Value() <= kPrintableOrder &&
                    Form232->Sp_Anz_Rechts->Value() <= kPrintableOrder;
    Drucken12->SetEnabled(printable);
    // Form15 needs no branch, since the caption from kValues16 already suits it.
    if (IsFormAssigned(Form202)) SetCaption(QStringLiteral("Results - Complex set of equations"));
    else if (IsFormAssigned(Form232)) SetCaption(QStringLiteral("Results - Overdetermined linear set of equations"));
}

void TForm16::FormActivate() {
    CalculusTopicForm::FormActivate();
    // ShowSystemResultLines adds the lines before it shows the window, so the list is already
    // filled when its scroll width is set here.
    SetListBoxScrollWidth(true, {Lb_Varwerte});
}

void TForm16::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    if (key == kF1) Hilfe1Click(this);
    CalculusTopicForm::FormKeyDown(key, shift);
}

void TForm16::Lb_VarwerteEnter(QObject* Sender) { PassFocusToPanel(Sender); }

// The help page follows the calling window, tested in the same order as in Drucken1Click: with
// only Form232 open the result is 7630, with none of the three the 7600 of kValues16.
int TForm16::CurrentHelpContext() const {
    if (IsFormAssigned(Form15)) return 7600;
    if (IsFormAssigned(Form202)) return 7610;
    if (IsFormAssigned(Form232)) return 7630;
    return Values().HelpContext;
}

// Collects the system from the calling window's grids and the results from this window's list,
// turns them into print columns and runs the listing report on them.
void TForm16::Drucken1Click(QObject* Sender) {
    (void)Sender;
    // The pointer to the common base lets one piece of code below read the grids of whichever
    // window called.
    const SquareSystemForm* caller = nullptr;
    SystemPrintout printout;
    printout.Relation = QStringLiteral(" = ");
    if (IsFormAssigned(Form15)) {
        caller = Form15;
        printout.Title = QStringLiteral("LINEAR SET OF EQUATIONS");
    } else if (IsFormAssigned(Form202)) {
        caller = Form202;
        printout.Title = QStringLiteral("COMPLEX SET OF EQUATIONS");
    } else if (IsFormAssigned(Form232)) {
        caller = Form232;
        // Only this branch sets SizeLine, as two counts are needed; the others leave it empty and
        // get the "Order of the system" line further down.
        printout.SizeLine = QStringLiteral("Count of unknowns : ") + IntToStr(Form232->Sp_Anz_Links->Value()) +
                            QStringLiteral("    Count of equations : ") + IntToStr(Form232->Sp_Anz_Rechts->Value());
        printout.Title = QStringLiteral("OVERDETERMINED LINEAR SET OF EQUATIONS");
        printout.Relation = QStringLiteral(" ~ ");
    }
    if (!caller) return;   // no calling window: nothing to print
    if (printout.SizeLine.isEmpty())
        printout.SizeLine = QStringLiteral("Order of the system : ") + IntToStr(caller->Sp_Anz_Unbekannt->Value());
    // Row 0 and column 0 of the left grid are skipped. The constants sit in column 0 of the right
    // grid at the same row number, so a RowCount of 4 gives three equations, r = 1 to 3.
    for (int r = 1; r < caller->StGd_Links->RowCount(); ++r) {
        QStringList cells;
        // Eight cells are taken whatever the order of the system, to match the report's fixed
        // columns.
        for (int c = 1; c <= 8; ++c) cells << caller->StGd_Links->Cells(c, r);
        printout.Coefficients.push_back(cells);
        printout.Constants << caller->StdG_Rechts->Cells(0, r);
    }
    for (int k = 0; k < Lb_Varwerte->Items().Count(); ++k) printout.ResultLines << Lb_Varwerte->Items()[k];

    // The rows must be in LinSysPrintColumns before PrintReport starts, and they are released once
    // it returns.
    LinSysPrintColumns = std::make_unique<PrintColumns10>(SystemPrintRows(printout));
    PrintReport({ReportForm::Listing, kListingLinearSystem, 3});
    LinSysPrintColumns.reset();
}

// Form16 may still exist from an earlier call, so the list is emptied first: three lines shown
// after five leave three, not eight.
void ShowSystemResultLines(const QStringList& lines) {
    CreateFormIfNeeded(Form16);
    ListBox* list = Form16->Lb_Varwerte;
    list->Clear();
    for (const QString& line : lines) list->Items().Add(line);
    ShowFormModal(Form16, 1);
}

}  // namespace kv
