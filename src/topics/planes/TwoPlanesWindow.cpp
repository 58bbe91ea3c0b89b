// Chooser of the two-plane windows.
#include "topics/planes/TwoPlanesWindow.h"

#include <utility>

#include "core/messages/TopicStatus.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "topics/planes/PlanesNormalNormalWindow.h"
#include "topics/planes/PlanesCoordinateCoordinateWindow.h"
#include "topics/planes/PlanesPointDirectionWindow.h"
#include "topics/planes/PlanesNormalPointDirectionWindow.h"
#include "topics/planes/PlanesNormalCoordinateWindow.h"
#include "topics/planes/PlanesPointDirectionCoordinateWindow.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEscape = 27;
constexpr int kHelpContext = 7300;

// The window of each pair by its number; opening creates it and shows it modally.
struct PairWindow {
    int form;
    void (*open)();
};
// The form numbers must match the entries of kTable in PlanePairForm; a pair whose number has no
// row here leaves the Next button disabled.
constexpr PairWindow kPairWindows[] = {
    {58, [] { CreateFormIfNeeded(gPlanesNormalNormalWindow); ShowFormModal(gPlanesNormalNormalWindow, 1); }},
    {59, [] { CreateFormIfNeeded(gPlanesCoordinateCoordinateWindow); ShowFormModal(gPlanesCoordinateCoordinateWindow, 1); }},
    {60, [] { CreateFormIfNeeded(gPlanesPointDirectionWindow); ShowFormModal(gPlanesPointDirectionWindow, 1); }},
    {61, [] { CreateFormIfNeeded(gPlanesNormalPointDirectionWindow); ShowFormModal(gPlanesNormalPointDirectionWindow, 1); }},
    {62, [] { CreateFormIfNeeded(gPlanesNormalCoordinateWindow); ShowFormModal(gPlanesNormalCoordinateWindow, 1); }},
    {63, [] { CreateFormIfNeeded(gPlanesPointDirectionCoordinateWindow); ShowFormModal(gPlanesPointDirectionCoordinateWindow, 1); }},
};

// Returns null for a number without a row, including the 0 that PlanePairForm gives for an index
// out of range, so callers test the pointer first.
const PairWindow* WindowOf(int form) {
    for (const PairWindow& w : kPairWindows)
        if (w.form == form) return &w;
    return nullptr;
}

}  // namespace

// Sorting the two indices makes the pair independent of order: (2, 1) becomes (1, 2) and gives 63,
// the same as (1, 2) itself. Two equal forms lie on the diagonal: 58, 60 and 59.
int PlanePairForm(int first, int second) {
    if (first > second) std::swap(first, second);
    static constexpr int kTable[3][3] = {{58, 61, 62}, {61, 60, 63}, {62, 63, 59}};
    // After the swap first is the smaller index, so these two comparisons cover both ends of the
    // range for both arguments. A radio group without a selection, index -1, ends here.
    if (first < 0 || second > 2) return 0;
    return kTable[first][second];
}

TwoPlanesWindow::TwoPlanesWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form53"));
    SetCaption(QStringLiteral("Operations with two planes"));
    SetUpTopicWindow(*this, kHelpContext);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    SetClientSize(380, 200);
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 178, 130}, QStringLiteral("Plane 1"));
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {194, 8, 178, 130}, QStringLiteral("Plane 2"));
    Rg_Ebene1 = Make<RadioGroup>(GroupBox1, "Rg_Ebene1", {8, 20, 162, 100}, QStringLiteral("Type of first plane"));
    Rg_Ebene2 = Make<RadioGroup>(GroupBox2, "Rg_Ebene2", {8, 20, 162, 100}, QStringLiteral("Type of second plane"));
    for (RadioGroup* g : {Rg_Ebene1, Rg_Ebene2}) {
        g->Items().Add(QStringLiteral("Normal-Form"));
        g->Items().Add(QStringLiteral("Point-Direction-Form"));
        g->Items().Add(QStringLiteral("Coordinate-Form"));
        // The index is set before OnClick is bound, so this selection cannot reach UpdateNext
        // while Btn_Weiter is still null.
        g->SetItemIndex(0);
        g->OnClick = [this](QObject*) { UpdateNext(); };
    }
    Btn_Weiter = Make<Button>(c, "Btn_Weiter", {60, 150, 110, 28}, QStringLiteral("&Next"));
    Btn_Fertig = Make<Button>(c, "Btn_Fertig", {210, 150, 110, 28}, QStringLiteral("&Cancel"));
    // This button has no OnClick; it closes the window through its modal result, while the Cancel
    // menu item calls Close.
    Btn_Fertig->SetModalResult(mrAbort);
    Image3 = Make<Image>(c, "Image3", {340, 148, 32, 32});
    Image3->SetHint(QStringLiteral("Help"));
    Btn_Weiter->OnClick = [this](QObject* s) { Btn_WeiterClick(s); };
    Beenden1->OnClick = [this](QObject*) { Close(); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void TwoPlanesWindow::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down.
    LayoutTopicForm(this, 0, 0, 0, {"Groupbox1", "Groupbox2", "Rg_Ebene1", "Rg_Ebene2"});
    // Sets the button for the preselected pair, since no radio group has been clicked yet.
    UpdateNext();
}

// Uses the same lookup as Btn_WeiterClick, so the button is enabled exactly for the pairs that the
// click can open.
void TwoPlanesWindow::UpdateNext() {
    const PairWindow* w = WindowOf(PlanePairForm(Rg_Ebene1->ItemIndex(), Rg_Ebene2->ItemIndex()));
    Btn_Weiter->SetEnabled(w && w->open);
}

void TwoPlanesWindow::Btn_WeiterClick(QObject* Sender) {
    (void)Sender;
    const PairWindow* w = WindowOf(PlanePairForm(Rg_Ebene1->ItemIndex(), Rg_Ebene2->ItemIndex()));
    if (!w || !w->open) return;
    w->open();
    // The pair's window writes its own caption to the status while it is open, so the chooser's
    // text is put back once the modal call returns.
    ShowTopicStatus(QStringLiteral(" Operations with two planes"));
}

void TwoPlanesWindow::FormPaint() {
    ShowTopicStatus(QStringLiteral(" Operations with two planes"));
}

// The global is cleared only if it still points to this window, so closing another instance does
// not lose the current one. The 3D scene's help context tests this pointer.
void TwoPlanesWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    if (gTwoPlanesWindow == this) gTwoPlanesWindow = nullptr;
}

void TwoPlanesWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    // A zero key marks the key press as handled.
    key = 0;
    Close();
}

void TwoPlanesWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(kHelpContext);
}

}  // namespace kv
