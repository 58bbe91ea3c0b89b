// Gaussian algorithm window: the calculation and the elimination listing.
#include "topics/algebra/GaussianAlgorithmWindow.h"

#include "core/messages/MessageCatalogue.h"
#include "core/numeric/LinearSolvers.h"
#include "platform/base/MessageBox.h"
#include "topics/algebra/GaussSteps.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/GaussianStepsWindow.h"

namespace kv {

namespace {

// Connects the equation grids with the step listing. A click solves the system first, then copies
// it into 1-based arrays, has it eliminated and keeps the lines in GaussStepLines, from which the
// step window fills itself. That list exists from FormCreate to FormClose, and the click depends
// on it.
constexpr CalculusWindowValues kValues234{
    {.Unit = 234, .Caption = u"Gaussian algorithm", .StatusText = u" Gaussian algorithm",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 7620,
     .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts"}};
const CalculusWindowRegistration kValues234Registration{kValues234};

// The number lists hold n(n + 1) values, room for n coefficients and a constant per equation: 12
// for n = 3, 30 for n = 5 and 72 for n = 8. A changed order needs a list of matching length.
std::vector<SystemExample> Examples() {
    return {
        {"Beispiell11", u"Example &1", 3, {-3, -1, -4, 4, 3, 3, 2, 0, 4, 3, 5, 3}},
        {"Beispiel21", u"Example &2", 5, {2, 0, -5, 0, 4, 4, 7, 3, 0, 2, 5, 3, 5, 4, 7, 0, 6, 4,
                                          0, 3, 0, 6, 1, -5, -2, 0, -4, 0, 2, 6}},
        {"dsafdsgfd1", u"Example &3", 8, {2, 0, -5, 0, 4, 1, 1, 0, 4,  7, 3, 0, 2, 5, 1, 2, 1, 3,
                                          5, 4, 7, 0, 6, 1, 3, 0, 4,  0, 3, 0, 6, 1, 1, 4, 1, -5,
                                          -2, 0, -4, 0, 2, 5, 5, 4, 6, 2, 1, 4, 1, 1, 7, 6, 0, 1,
                                          0, 1, 4, 1, 7, 2, 7, 6, -1, -6, 1, -8, 1, 3, 3, 8, 2, 4}},
    };
}

}  // namespace

GaussianAlgorithmWindow::GaussianAlgorithmWindow(QWidget* parent)
    : SquareSystemForm(parent, kValues234, kGaussMaxOrder, QStringLiteral("Gaussian algorithm"), Examples(),
                       QStringLiteral("Save")) {
    setObjectName(QStringLiteral("Form234"));
}

void GaussianAlgorithmWindow::FormCreate() {
    SquareSystemForm::FormCreate();
    // Deleting first keeps a repeated FormCreate from leaking the earlier list; on a null pointer
    // the delete does nothing.
    delete GaussStepLines;
    GaussStepLines = new QStringList;
}

void GaussianAlgorithmWindow::FormClose(CloseAction& action) {
    delete GaussStepLines;
    // The step window tests this pointer and shows an empty list when it is null, so it must not
    // keep pointing at the deleted list.
    GaussStepLines = nullptr;
    SquareSystemForm::FormClose(action);
}

void GaussianAlgorithmWindow::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    GaussSize = static_cast<std::uint8_t>(LinSysSize);
    // The order counts: a system the solver rejects is not eliminated, and the lines must be
    // stored before the step window is created, because its FormCreate reads them.
    if (!SolveGridSystem()) return;
    if (!GaussEliminationSteps()) return;
    CreateFormIfNeeded(gGaussianStepsWindow);
    ShowFormModal(gGaussianStepsWindow, 1);
}

bool GaussianAlgorithmWindow::GaussEliminationSteps() {
    TGaussMatrix a{};
    TGaussVector b{};
    for (int i = 1; i <= LinSysSize; ++i) {
        for (int j = 1; j <= LinSysSize; ++j) a[std::size_t(i)][std::size_t(j)] = LinSysMatrix[std::size_t(i)][std::size_t(j)];
        b[std::size_t(i)] = LinSysRhs[std::size_t(i)];
    }
    // The kv:: is needed, since the member function of the same name hides the free one. The
    // elimination changes its own store, so LinSysMatrix and LinSysRhs keep the system as entered.
    const GaussListing listing = kv::GaussEliminationSteps(LinSysSize, a, b);
    *GaussStepLines = listing.Lines;
    if (listing.PivotMissing) {
        // Only rounding can leave a solvable system without a pivot: the
        // listing ends with the steps made and no step window opens.
        ShowMessage(QStringLiteral("error"));
        return false;
    }
    return true;
}

}  // namespace kv
