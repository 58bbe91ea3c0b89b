// "Differential equations first order" topic window: controls, the
// calculation run point by point, the graph hand-off, the formula file and
// the examples. The Runge-Kutta steps come from RungeKutta.
#include "topics/algebra/FirstOrderOdeWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPointer>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Paths.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/OdeWindowSupport.h"
#include "topics/algebra/RungeKutta.h"
#include "topics/calculus/FormulaListPicker.h"
#include "topics/algebra/OdeFormulaPicker.h"

namespace kv {

namespace {

constexpr int kClientWidth = 560;
constexpr int kTopHeight = 382;
constexpr std::uint16_t kEnter = 13;
constexpr char16_t kEquationName[] = u"Differential equation dy";

constexpr PrintCommand kPrint116[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFirstOrderEquation, 1},
};

constexpr TopicWindowValues kValues116{
    .Unit = 116,
    .Caption = u"Differential equations first order",
    .StatusText = u" Differential equations first order",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4510,
    .StyleIndex = 32,
    .HasBusy = true,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Ed_Formel Ed_Start Ed_Von_Anz Ed_Bis_Anz "
                   u"Ed_Anz Lb_Ausgabe",
    .Print = kPrint116,
    .FocusPanel = "Pan_Oben",
};

// The inputs of the numeric examples, written with a decimal point.
struct FirstOrderExample {
    const char16_t* formula;
    const char16_t* start;
    const char16_t* from;
    const char16_t* to;
    const char16_t* steps;
};
constexpr FirstOrderExample kExamples[] = {
    {u"-0.4*X^2+0.4*Y", u"1", u"1", u"10", u"20"},
    {u"SIN(X*2+0.2*Y)", u"2", u"-1", u"5", u"50"},
};

// The formula in the locale's form: every decimal point a comma when the
// locale writes numbers with one.
QString LocaleFormula(const char16_t* formula) {
    QString text = QString::fromUtf16(formula);
    if (DecimalComma == 1) text.replace(u'.', u',');
    return text;
}

}  // namespace

QString FirstOrderFormulaFilePath() { return ProgramFolder + QStringLiteral("/Files/fordgl.fdd"); }

Edit* BuildFirstOrderFormulaGroup(Panel* panel, GroupBox*& group, int width, PopupMenu* popup) {
    return BuildFormulaGroup(panel, group, width, 54, QStringLiteral("Differential equation of form dy = f(x,y)"),
                             QStringLiteral("dy ="), 36, "Ed_Formel", popup);
}

void SaveFirstOrderFormula(const QString& text, bool createFile) {
    const QString path = FirstOrderFormulaFilePath();
    const SavePlan plan = PlanSaveSingle(text, {QStringLiteral("X"), QStringLiteral("Y")},
                                         QStringLiteral("Function dy"), u'X', [&path, createFile] {
                                             QStringList lines;
                                             // Only a missing list may be made; one that is
                                             // there but refused is not added to.
                                             if (!ReadFormulaFile(path, lines) &&
                                                 (!createFile || QFileInfo::exists(ExistingPath(path))))
                                                 return std::optional<QStringList>();
                                             return std::optional<QStringList>(lines);
                                         });
    RunFormulaListSavePlan(plan, path);
}

FirstOrderOdeWindow::FirstOrderOdeWindow(QWidget* parent) : OdeTopicForm(parent, kValues116, {false, true}) {
    setObjectName(QStringLiteral("Form116"));
    BuildOdeWindow(kClientWidth, kTopHeight, Image3);
}

void FirstOrderOdeWindow::BuildTopPanel() {
    // The edits and the result list stand on the panel over their groups: the
    // layout pass moves them by name, with the groups.
    constexpr int groupWidth = kClientWidth - 16;
    Ed_Formel = BuildFirstOrderFormulaGroup(Pan_Oben, Groupbox1, groupWidth, Pop_Speichern);

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 62, 170, 80}, QStringLiteral("Initial value"));
    Make<Label>(Groupbox2, "Label2", {12, 26, 70, 16}, QStringLiteral("y(x) = y ="));
    Ed_Start = Make<MaskEdit>(Pan_Oben, "Ed_Start", {8 + 76, 62 + 22, 84, 22});

    BuildRangeGroup(186, 62, kClientWidth - 194, 80, 3, QStringLiteral("Number of steps:"));

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {8, 146, 380, 230}, QStringLiteral("Results"));
    Make<Label>(Groupbox4, "Label6", {20, 20, 80, 16}, QStringLiteral("Position X"));
    Make<Label>(Groupbox4, "Label7", {176, 20, 40, 16}, QStringLiteral("Y"));
    Lb_Ausgabe = Make<ListBox>(Pan_Oben, "Lb_Ausgabe", {8 + 12, 146 + 40, 356, 180});
    Lb_Ausgabe->setUniformItemSizes(true);   // rows of one height
    Lb_Ausgabe->SetTabWidth(kOdeResultTabWidth);

    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {396, 146, kClientWidth - 404, 230}, QStringLiteral("Display"));
    Make<Label>(Groupbox5, "Label8", {12, 26, 120, 16}, QStringLiteral("Solution curve"));
    Image1 = Make<Image>(Groupbox5, "Image1", {12, 48, 42, 12});
    Chb_Bereich = Make<CheckBox>(Groupbox5, "Chb_Bereich", {12, 76, 130, 20}, QStringLiteral("Mark range"));
}

void FirstOrderOdeWindow::BindHandlers() {
    BindNumberEdits({Ed_Start, Ed_Von_Anz, Ed_Bis_Anz, Ed_Anz});
    ChainTabOrder({Ed_Formel, Ed_Start, Ed_Von_Anz, Ed_Bis_Anz, Ed_Anz});
    BindFormulaEdit(Ed_Formel);
    // Enter in the last edit goes back to the formula, in the others on.
    for (Edit* edit : {Ed_Formel, static_cast<Edit*>(Ed_Start), static_cast<Edit*>(Ed_Von_Anz),
                       static_cast<Edit*>(Ed_Bis_Anz), static_cast<Edit*>(Ed_Anz)})
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            Ed_FormelKeyDown(Sender, key, shift);
        };
    Btn_Fertig->OnClick = [this](QObject* Sender) { Btn_FertigClick(Sender); };
    Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    BindOdeCommands();
}

void FirstOrderOdeWindow::FormCreate() {
    OdeTopicForm::FormCreate();   // layout, style record 32
    DrawPenPreview(*Image1, 1);
    SetNumberMasks();
    Ed_Start->SetText(QStringLiteral("0"));
    SetRangeTexts(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"));
}

void FirstOrderOdeWindow::FormClose(CloseAction& action) {
    for (auto& list : OdeFirstOrderLists) list.reset();
    TopicForm::FormClose(action);
    if (gFirstOrderOdeWindow == this) gFirstOrderOdeWindow = nullptr;
}

void FirstOrderOdeWindow::Ed_FormelKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kEnter) return;
    key = 0;
    if (Sender == Ed_Anz) Ed_Formel->SetFocus();
    else if (auto* from = qobject_cast<QWidget*>(Sender)) SelectNext(from);
}

void FirstOrderOdeWindow::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    AbortRequested = true;
    SetScreenCursor(CursorShape::Default);
    // While a calculation runs the button has no modal result: the run
    // stops and the window stays open.
    if (!Busy) Close();
}

void FirstOrderOdeWindow::Beenden1Click(QObject* Sender) {
    (void)Sender;
    AbortRequested = true;
    Close();
}

void FirstOrderOdeWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    const QString formula = Trim(Ed_Formel->Text());
    if (!FormulaGiven(formula, QString::fromUtf16(kEquationName))) return;
    if (!CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QString::fromUtf16(kEquationName), QString()},
                             MsgDlgType::Error);
        GraphAllowed = 0;
        return;
    }
    long double a = 0, b = 0, y0 = 0, h = 0;
    int n = 0;
    // Every input is read before the list is touched: a value that is no
    // number, or no steps at all, leaves the last results in place.
    if (!ReadRange(a, b, n, [&] {
            y0 = FieldNumber(Ed_Start);
            h = CheckFinite(CheckedDiv(b - a, static_cast<long double>(n)));
        }))
        return;
    rangeStart_ = static_cast<double>(a);
    rangeEnd_ = static_cast<double>(b);

    for (auto& list : OdeFirstOrderLists) list = std::make_unique<QStringList>();
    ReuseBracketCount = 0;
    RadianMode = 1;
    Lb_Ausgabe->Clear();
    BeginRun();
    if (!RunPoints(a, y0, h, n)) {
        SetScreenCursor(CursorShape::Default);
        return;
    }
    EndRun();
}

bool FirstOrderOdeWindow::RunPoints(long double a, long double y0, long double h, int n) {
    const QPointer<FirstOrderOdeWindow> self(this);
    FirstOrderRungeKutta solver([this] { return Trim(Ed_Formel->Text()); }, a, y0, h);
    try {
        for (int k = 0; k <= n; ++k) {
            ProcessMessages();
            if (!self) return false;
            if (AbortRequested) {
                Lb_Ausgabe->Items().Add(QStringLiteral("Calculation aborted"));
                return true;
            }
            const OdePointTexts point = FirstOrderPointTexts(solver.X(), solver.Y());
            OdeFirstOrderLists[0]->append(point.X);
            OdeFirstOrderLists[1]->append(point.Y);
            // The list shows the row itself, with the rows that follow it
            // within its pace: a repaint of its own at every point would cost
            // more than the point.
            Lb_Ausgabe->Items().Add(FirstOrderRow(point));
            solver.Step();
        }
    } catch (const Error& error) {
        // A value beyond the number range ends the run; the points so far stay.
        ShowErrorMessage(error.Message());
    }
    return true;
}

bool FirstOrderOdeWindow::GraphInputGiven() { return FormulaGiven(Ed_Formel->Text(), QString::fromUtf16(kEquationName)); }

void FirstOrderOdeWindow::CompleteGraphHandOff(GraphHandOff& handOff) { handOff.Flag = &DiffEquationGraph; }

void FirstOrderOdeWindow::Formelspeichern1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    SaveFirstOrderFormula(Ed_Formel->Text(), true);
}

void FirstOrderOdeWindow::FillExample(int n) {
    const FirstOrderExample& e = kExamples[n - 1];
    Chb_Bereich->SetChecked(false);
    SetNumberMasks();
    Lb_Ausgabe->Clear();
    Ed_Formel->SetText(LocaleFormula(e.formula));
    Ed_Start->SetText(DecimalToLocale(QString::fromUtf16(e.start)));
    SetRangeTexts(DecimalToLocale(QString::fromUtf16(e.from)), DecimalToLocale(QString::fromUtf16(e.to)),
                  QString::fromUtf16(e.steps));
    Btn_BerechnenClick(Btn_Berechnen);
}

}  // namespace kv
