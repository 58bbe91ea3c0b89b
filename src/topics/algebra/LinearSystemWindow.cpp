// Linear set of equations window: the calculation and its results.
#include "topics/algebra/LinearSystemWindow.h"

#include "core/messages/MessageCatalogue.h"
#include "core/numeric/LinearSolvers.h"
#include "platform/ui/Controls.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/LinearSystemResultsWindow.h"

namespace kv {

namespace {

// The window solves the system in its two grids through the inherited SolveGridSystem and, when
// that succeeds, turns the solution into text lines for the inherited ShowSystemResultLines.
constexpr CalculusWindowValues kValues15{
    {.Unit = 15, .Caption = u"Linear set of equations", .StatusText = u" Linear set of equations",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 7600,
     .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts"}};
const CalculusWindowRegistration kValues15Registration{kValues15};

std::vector<SystemExample> Examples() {
    return {{"Beispiell11", u"Example &1", 3, {-3, -1, -4, 4, 3, 3, 2, 0, 4, 3, 5, 3}},
            {"Beispiel21", u"Example &2", 2, {-4, -2, 5, 1, 2, 1}}};
}

}  // namespace

LinearSystemWindow::LinearSystemWindow(QWidget* parent)
    : SquareSystemForm(parent, kValues15, kMaxUnknowns, QStringLiteral("Linear set of equations"), Examples(),
                       QStringLiteral("Save")) {
    setObjectName(QStringLiteral("Form15"));
}

void LinearSystemWindow::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    // A failed solve ends here, so no result lines are made from LinSysSolution in that case.
    if (!SolveGridSystem()) return;
    ShowSystemResults();
}

void LinearSystemWindow::ShowSystemResults() {
    QStringList lines;
    for (int k = 1; k <= LinSysSize; ++k) {
        if (k > 1) lines << QStringLiteral(" ");
        lines << SystemResultLine(k, LinSysSolution[static_cast<std::size_t>(k)]);
    }
    ShowSystemResultLines(lines);
}

}  // namespace kv
