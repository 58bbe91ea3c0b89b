// Step window of the Gaussian algorithm: the listing with its column
// headers, the hyphen rules as wide as the list, and the print columns.
#include "topics/algebra/GaussianStepsWindow.h"

#include <QFontMetrics>

#include "core/forms/PrintReport.h"
#include "topics/algebra/GaussSteps.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/algebra/GaussianAlgorithmWindow.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RangeControls.h"

namespace kv {

namespace {

// Shows the stored step lines in a list box whose tab stops line up with the labels x1 to x8, and
// prepares the same lines for printing. The constructor builds the controls; FormCreate then
// places the labels, fills the list and builds GaussPrintColumns, which needs the list's font and
// tab width to be set already. FormClose releases the print columns, so they last as long as the
// window is open.
constexpr PrintCommand kPrint235[] = {{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingGauss, 1}};
constexpr CalculusWindowValues kValues235{
    {.Unit = 235, .Caption = u"Gaussian algorithm", .HelpContext = 7620, .LayoutNames = u"Groupbox2",
     .Print = kPrint235}};
const CalculusWindowRegistration kValues235Registration{kValues235};

constexpr int kClientWidth = 780;
constexpr int kClientHeight = 480;
constexpr int kListLeft = 10;
constexpr int kListTop = 40;
constexpr int kTabWidth = 40;               // dialog units between the columns
constexpr int kWideScrollExtent = 750;     // orders above 6 scroll sideways

}  // namespace

GaussianStepsWindow::GaussianStepsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues235) {
    setObjectName(QStringLiteral("Form235"));
    StandardMenuOptions menu;
    menu.Examples = false;
    // Beenden1 and PrintItems are used right below, so the menu has to be built first.
    BuildStandardMenu(menu);
    Beenden1->setObjectName(QStringLiteral("Abbrechen1"));
    for (MenuItem* item : PrintItems) item->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    BuildSystemWindowPanels(*this, kClientWidth, kClientHeight, 48, Pan_Oben, Pan_Unten);
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 4, kClientWidth - 16, kClientHeight - 60},
                               QStringLiteral("Creation of the trapezoidal form of matrix"));
    ListBox1 = Make<ListBox>(GroupBox2, "ListBox1",
                             {kListLeft, kListTop, kClientWidth - 36, kClientHeight - 60 - kListTop - 10});
    QFont bold = ListBox1->font();
    bold.setBold(true);
    ListBox1->setFont(bold);
    ListBox1->SetTabWidth(kTabWidth);
    static constexpr const char* kNames[] = {"Label1", "Label2", "Label3", "Label4",
                                             "Label9", "Label5", "Label6", "Label7"};
    // Runs parallel to kNames and matches UnknownLabels: Label9 stands fifth, over x5. A change of
    // order must be made in all three places.
    Label** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label9, &Label5, &Label6, &Label7};
    for (int k = 0; k < 8; ++k) {
        *labels[k] = Make<Label>(GroupBox2, kNames[k], {0, 20, 40, 16}, QStringLiteral("x%1").arg(k + 1));
        (*labels[k])->setFont(bold);
    }
    Btn_Ok = Make<BitBtn>(Pan_Unten, "Btn_Ok", {(kClientWidth - 100) / 2, 10, 100, 28}, QStringLiteral("&OK"));
    Btn_Ok->SetModalResult(mrOk);
}

std::array<Label*, 8> GaussianStepsWindow::UnknownLabels() const {
    return {Label1, Label2, Label3, Label4, Label9, Label5, Label6, Label7};
}

void GaussianStepsWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    // The order comes from the input window's spin control while that window exists, otherwise
    // from the last elimination.
    const int n = gGaussianAlgorithmWindow ? gGaussianAlgorithmWindow->Sp_Anz_Unbekannt->Value() : GaussSize;
    const std::array<Label*, 8> labels = UnknownLabels();
    const qreal tab = ListBox1->TabStopPixels();
    const int frame = ListBox1->frameWidth() + 4;   // where an item's text begins
    for (int k = 0; k < 8; ++k) {
        // A row text begins with a tab, so the value of unknown k + 1 starts at tab stop k + 1,
        // not at the left edge. With stops of 60 pixels, x1 stands 60 and x2 120 pixels right of
        // the text start.
        labels[std::size_t(k)]->move(kListLeft + frame + static_cast<int>((k + 1) * tab), 20);
        labels[std::size_t(k)]->setVisible(k < n);
    }

    // A line of hyphens just wider than the list stands for every rule.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QString hyphens;
    while (metrics.horizontalAdvance(hyphens) <= ListBox1->width()) hyphens += u'-';
    hyphens += u'-';

    const QStringList lines = GaussStepLines ? *GaussStepLines : QStringList();
    // The short rules are exchanged while filling the list; GaussStepLines keeps them. The print
    // rows are made from the same unchanged lines and get the long hyphen line as an argument.
    for (const QString& line : lines) ListBox1->Items().Add(line.contains(QStringLiteral("--")) ? hyphens : line);
    GaussPrintColumns = std::make_unique<PrintColumns9>(GaussPrintRows(lines, hyphens));
    if (n > 6) ListBox1->SetHorizontalExtent(kWideScrollExtent);
}

void GaussianStepsWindow::FormClose(CloseAction& action) {
    // Released before the base class closes the form; the next FormCreate builds the columns anew.
    GaussPrintColumns.reset();
    CalculusTopicForm::FormClose(action);
}

void GaussianStepsWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    PrintReport({ReportForm::Listing, kListingGauss, 3});
}

}  // namespace kv
