// "Function values" of the surfaces: the window, its captions by the calling
// window and the Calculate command with its stop on a key.
#include "topics/forms3d/SurfaceValuesWindow.h"

#include <QPointer>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/SurfaceValueTable.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"
#include "topics/forms3d/RunningWindowKeys.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEnter = 13;
constexpr int kMsgIncorrect = 74, kMsgLimits = 85, kMsgTooManyValues = 185;
constexpr int kTabWidth = 100;
constexpr PrintCommand kPrintValues = {"Druckvorschau1", u"Print preview",
                                       ReportForm::Results, kReportSurfaceValues, 1};
constexpr char16_t kRangeMask[] = u"#9999,999;1; ";

// Blanks are stripped because the mask of the range fields ends in a blank and their text can be
// padded.
long double EditNumber(const Edit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

// Both arrays are indexed by Component(), as is FormulaEdits() of the parametric window, so all of
// them have to keep the order x, y, z.
const char16_t* const kComponentLabels[3] = {u"x(u,v) =", u"y(u,v) =", u"z(u,v) ="};
const char16_t* const kComponentHeads[3] = {u"x-value", u"y-value", u"z-value"};

// Turns the one-based function number into an index: 1, 2, 3 give 0, 1, 2. A number outside that
// range, such as 0 or 4, falls back to 0, the x component, so the array accesses stay in bounds.
int Component() { return ParamSurfaceValueFunction >= 1 && ParamSurfaceValueFunction <= 3 ? ParamSurfaceValueFunction - 1 : 0; }

}  // namespace

// Builds the controls and binds the handlers. Labels made with an empty QString() depend on the
// calling window and get their text in FormCreate, which also fills in the step widths and start
// values.
SurfaceValuesWindow::SurfaceValuesWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form182"));
    SetUpTopicWindow(*this, 0);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Schliessen1 = Make<MenuItem>(MainMenu1, "Schliessen1", {}, QStringLiteral("&Close"));
    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    Druckvorschau1 = Make<MenuItem>(Drucken1, kPrintValues.Name, {}, QString::fromUtf16(kPrintValues.Caption));
    N1 = Make<MenuItem>(Drucken1, "N1", {}, QStringLiteral("-"));
    Kopieren1 = Make<MenuItem>(Drucken1, "Kopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterdrucken1 = Make<MenuItem>(Drucken1, "Fensterdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    SetClientSize(440, 452);

    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 4, 424, 52}, QStringLiteral("Function"));
    Lbl_Oben = Make<Label>(GroupBox1, "Lbl_Oben", {8, 24, 80, 16}, QString());
    Ed_Formel = Make<Edit>(GroupBox1, "Ed_Formel", {90, 20, 326, 22});
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 60, 424, 84}, QStringLiteral("Value ranges"));
    Lbl_VonX = Make<Label>(GroupBox3, "Lbl_VonX", {8, 24, 30, 16}, QString());
    Ed_Von_X = Make<MaskEdit>(GroupBox3, "Ed_Von_X", {40, 20, 80, 22});
    Lbl_BisX = Make<Label>(GroupBox3, "Lbl_BisX", {130, 24, 30, 16}, QString());
    Ed_Bis_X = Make<MaskEdit>(GroupBox3, "Ed_Bis_X", {162, 20, 80, 22});
    Lbl_VonY = Make<Label>(GroupBox3, "Lbl_VonY", {8, 54, 30, 16}, QString());
    Ed_Von_Y = Make<MaskEdit>(GroupBox3, "Ed_Von_Y", {40, 50, 80, 22});
    Lbl_BisY = Make<Label>(GroupBox3, "Lbl_BisY", {130, 54, 30, 16}, QString());
    Ed_Bis_Y = Make<MaskEdit>(GroupBox3, "Ed_Bis_Y", {162, 50, 80, 22});
    Lbl_Schritt = Make<Label>(GroupBox3, "Lbl_Schritt", {260, 24, 80, 16}, QStringLiteral("Step width:"));
    Cb_Schrittweite = Make<ComboBox>(GroupBox3, "Cb_Schrittweite", {340, 20, 76, 22});
    Cb_Schrittweite->SetStyle(ComboStyle::DropDownList);
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 148, 424, 250}, QStringLiteral("Results"));
    Lbl_Links = Make<Label>(GroupBox2, "Lbl_Links", {14, 20, 120, 16}, QString());
    Lbl_Mitte = Make<Label>(GroupBox2, "Lbl_Mitte", {150, 20, 120, 16}, QString());
    Lbl_Rechts = Make<Label>(GroupBox2, "Lbl_Rechts", {290, 20, 120, 16}, QString());
    Lb_Werte = Make<ListBox>(GroupBox2, "Lb_Werte", {8, 40, 408, 200});
    Lb_Werte->setUniformItemSizes(true);   // rows of one height
    Btn_Berechnen = Make<BitBtn>(c, "Btn_Berechnen", {8, 410, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(c, "Btn_Fertig", {126, 410, 110, 28}, QStringLiteral("Cl&ose"));

    // Unlike Btn_FertigClick this closes even during a run. The walk sees the flag once
    // ProcessMessages returns and stops before it touches the lists that FormClose has freed.
    Schliessen1->OnClick = [this](QObject*) {
        ValueTableAbort = 1;
        Close();
    };
    // Ignored during a run, because the walk is still appending to the columns of the report.
    Druckvorschau1->OnClick = [this](QObject*) {
        if (!ValueTableBusy) PreviewPrintCommand(kPrintValues);
    };
    Kopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [this](QObject*) {
        if (!ValueTableBusy) HelpSystem::ShowContext(HelpContextOfCaller());
    };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Fertig->OnClick = [this](QObject* s) { Btn_FertigClick(s); };
    // Works on typed characters: 'x' becomes 'X', because the formula check is given the variables
    // as capitals, and a comma becomes a point when DecimalComma is 0.
    Ed_Formel->OnKeyPress = [](QObject*, char16_t& k) {
        if (k >= u'a' && k <= u'z') k = static_cast<char16_t>(k - u'a' + u'A');
        if (k == u',' && DecimalComma == 0) k = u'.';
    };
    for (MaskEdit* e : RangeEdits()) {
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        e->OnExit = [this](QObject* s) { RangeEditExit(s); };
    }
}

std::vector<MaskEdit*> SurfaceValuesWindow::RangeEdits() const { return {Ed_Von_X, Ed_Bis_X, Ed_Von_Y, Ed_Bis_Y}; }

// Goes by which window exists, not by who opened this one. If both exist the parametric window
// wins, as in HelpContextOfCaller and FormCreate, where its branch comes second and overwrites the
// first.
bool SurfaceValuesWindow::Parametric() const { return gParametricSurfacesWindow != nullptr; }

int SurfaceValuesWindow::HelpContextOfCaller() const {
    int context = 0;
    if (gExplicitSurfacesWindow) context = 5100;
    if (gParametricSurfacesWindow) context = 5110;
    return context;
}

// Fills the window in for its caller, then starts the example if one was asked for. With neither
// calling window present the formula stays empty and the help context is 0.
void SurfaceValuesWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4"});
    ValueTableBusy = ValueTableAbort = 0;
    // The items have to carry the decimal separator in use, because Btn_BerechnenClick reads the
    // chosen text back through StrToFloat.
    for (const char* step : {"0,5", "0,2", "0,1", "0,05", "0,02", "0,01", "0,005", "0,002", "0,001"})
        Cb_Schrittweite->Items().Add(DecimalComma ? QString::fromLatin1(step)
                                                  : QString::fromLatin1(step).replace(u',', u'.'));
    if (gExplicitSurfacesWindow) {
        SetCaption(QStringLiteral("Function values of surfaces in explicit form"));
        Lbl_Oben->SetCaption(QStringLiteral("z = f(x,y) ="));
        Lbl_VonX->SetCaption(QStringLiteral("x ="));
        Lbl_BisX->SetCaption(QStringLiteral("x ="));
        Lbl_VonY->SetCaption(QStringLiteral("y ="));
        Lbl_BisY->SetCaption(QStringLiteral("y ="));
        Lbl_Links->SetCaption(QStringLiteral("x-value"));
        Lbl_Mitte->SetCaption(QStringLiteral("y-value"));
        Lbl_Rechts->SetCaption(QStringLiteral("z-value"));
        Ed_Formel->SetText(gExplicitSurfacesWindow->Ed_Formel->Text().trimmed());
    }
    if (gParametricSurfacesWindow) {
        const int k = Component();
        SetCaption(QStringLiteral("Function values of surfaces in parameter form"));
        Lbl_Oben->SetCaption(QString::fromUtf16(kComponentLabels[k]));
        Lbl_VonX->SetCaption(QStringLiteral("u ="));
        Lbl_BisX->SetCaption(QStringLiteral("u ="));
        Lbl_VonY->SetCaption(QStringLiteral("v ="));
        Lbl_BisY->SetCaption(QStringLiteral("v ="));
        Lbl_Links->SetCaption(QStringLiteral("u-value"));
        Lbl_Mitte->SetCaption(QStringLiteral("v-value"));
        Lbl_Rechts->SetCaption(QString::fromUtf16(kComponentHeads[k]));
        Ed_Formel->SetText(gParametricSurfacesWindow->FormulaEdits()[static_cast<std::size_t>(k)]->Text().trimmed());
    }
    HelpContext = HelpContextOfCaller();
    Lb_Werte->Clear();
    // Has to come before the example run below: Btn_BerechnenClick dereferences these lists
    // without a test.
    ParamSurfaceValueArgs1 = std::make_unique<QStringList>();
    ParamSurfaceValueArgs2 = std::make_unique<QStringList>();
    ParamSurfaceValues = std::make_unique<QStringList>();
    SetEditMasks(RangeEdits(), QString::fromUtf16(kRangeMask));
    Ed_Von_X->SetText(QStringLiteral("-1"));
    Ed_Bis_X->SetText(QStringLiteral("1"));
    Ed_Von_Y->SetText(QStringLiteral("-1"));
    Ed_Bis_Y->SetText(QStringLiteral("1"));
    AlignMaskEditNumbers(RangeEdits());
    // Index 2 is the step 0.1. With the limits -1 and 1 that makes 20 steps each way and 21 x 21 =
    // 441 points, well under kMaxSurfaceValues.
    Cb_Schrittweite->SetItemIndex(2);
    const bool example = (gExplicitSurfacesWindow && SurfaceValueExample == 1) || (gParametricSurfacesWindow && ParamSurfaceValueExample == 1);
    if (gParametricSurfacesWindow && ParamSurfaceValueExample == 1) Ed_Formel->SetText(gParametricSurfacesWindow->Ed_X->Text().trimmed());
    // Runs the whole table inside FormCreate, so the limits, step width and lists must be ready by
    // this line.
    if (example) Btn_BerechnenClick(Btn_Berechnen);
}

// During a run this is reached from ProcessMessages inside keepGoing, while the walk still holds
// references to the three lists. The raised flag makes the walk return before its next append.
// CloseAction::Free gives up the window as well, which is why the run watches it through a
// QPointer.
void SurfaceValuesWindow::FormClose(CloseAction& action) {
    ValueTableAbort = 1;
    ParamSurfaceValueArgs1.reset();
    ParamSurfaceValueArgs2.reset();
    ParamSurfaceValues.reset();
    action = CloseAction::Free;
}

void SurfaceValuesWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    RunningWindowKeyDown(*this, key, ValueTableAbort, ValueTableBusy != 0, [this] { if (!ValueTableBusy) HelpSystem::ShowContext(HelpContextOfCaller()); });
}

void SurfaceValuesWindow::Btn_FertigClick(QObject* Sender) {
    (void)Sender;
    // While a table runs the window stays open; the run stops at its next grid point.
    RunningWindowClose(*this, ValueTableAbort, ValueTableBusy != 0);
}

// Enter moves on through the range fields and is swallowed by setting Key to 0; other keys pass
// unchanged. Ed_Bis_Y leads back to Ed_Von_X.
void SurfaceValuesWindow::EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    Key = 0;
    if (Sender == Ed_Bis_Y) Ed_Von_X->SetFocus();
    else if (auto* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

void SurfaceValuesWindow::RangeEditExit(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(RangeEdits());
}

// Checks the formula and limits, reads the grid, then walks it while messages are still processed,
// so keys, clicks and a close can arrive in the middle. Nothing is cleared until formula and
// limits have passed, so an input refused there leaves the previous table as it was.
void SurfaceValuesWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // A second click can arrive through ProcessMessages during a run; without this test it would
    // start a nested walk on the same lists.
    if (ValueTableBusy) return;
    QPointer<SurfaceValuesWindow> self(this);
    try {
        const bool parametric = Parametric();
        const QString typed = Ed_Formel->Text();
        // u and v are rewritten as X and Y, the names given to the check. The formula handed to
        // WalkSurfaceValues needs the same conversion.
        const QString checked = parametric ? ParametersAsXY(typed.trimmed()) : typed.trimmed();
        if (StripBlanks(typed).isEmpty() || !CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, checked)) {
            const QString name = parametric ? ParametricFunctionName(Component()) : QStringLiteral("Function z = f(x,y)");
            ShowCatalogueMessage(kMsgIncorrect, {name, QString()}, MsgDlgType::Error);
            return;
        }
        const QString first = parametric ? QStringLiteral("u") : QStringLiteral("x");
        const QString second = parametric ? QStringLiteral("v") : QStringLiteral("y");
        // Equal limits are refused too, so X1 - X0 is positive from here on.
        if (EditNumber(Ed_Von_X) >= EditNumber(Ed_Bis_X)) {
            ShowCatalogueMessage(kMsgLimits, {first, first}, MsgDlgType::Error);
            return;
        }
        if (EditNumber(Ed_Von_Y) >= EditNumber(Ed_Bis_Y)) {
            ShowCatalogueMessage(kMsgLimits, {second, second}, MsgDlgType::Error);
            return;
        }
        ParamSurfaceValueArgs1->clear();
        ParamSurfaceValueArgs2->clear();
        ParamSurfaceValues->clear();
        ReuseBracketCount = 0;
        RadianMode = 1;
        Lb_Werte->SetTabWidth(kTabWidth);
        const QString formula = Ed_Formel->Text().trimmed();
        // A stopped run leaves the flag at 1, which would end this run at its first point.
        ValueTableAbort = 0;
        ValueTableBusy = 1;
        SurfaceValueGrid grid;
        try {
            grid = {EditNumber(Ed_Von_X), EditNumber(Ed_Bis_X), EditNumber(Ed_Von_Y), EditNumber(Ed_Bis_Y),
                    StrToFloat(StripBlanks(Cb_Schrittweite->Text()))};
        } catch (...) {
            // Busy is already 1 here; left so, later clicks on Calculate would be ignored.
            ValueTableBusy = 0;
            throw;
        }
        // With -1 to 1 in both directions, step 0.05 gives 41 x 41 = 1681 points and passes, while
        // step 0.02 gives 101 x 101 = 10201 and is refused.
        if (grid.PointCount() > kMaxSurfaceValues) {
            ShowCatalogueMessage(kMsgTooManyValues, {}, MsgDlgType::Information);
            ValueTableBusy = 0;
            return;
        }
        SetScreenCursor(CursorShape::HourGlass);
        Lb_Werte->Clear();
        QStringList lines;
        const auto keepGoing = [self, &lines] {
            // The lines so far are shown while the window lets pending messages through.
            if (self && !lines.isEmpty()) {
                for (const QString& line : lines) self->Lb_Werte->Items().Add(line);
                lines.clear();
            }
            // Handlers of this window run in here and may raise the flag, free the lists or delete
            // the window, so self and then the flag are tested afterwards.
            ProcessMessages();
            return self && self->ValueTableAbort == 0;
        };
        const bool done = WalkSurfaceValues(parametric ? ParametersAsXY(formula) : formula, grid, keepGoing, lines,
                                            *ParamSurfaceValueArgs1, *ParamSurfaceValueArgs2, *ParamSurfaceValues);
        // With the window gone no member may be touched, not even to clear ValueTableBusy.
        if (!self) return;
        ValueTableBusy = 0;
        if (!done) {
            Lb_Werte->Clear();
            SetScreenCursor(CursorShape::Default);
            Lb_Werte->Items().Add(QStringLiteral("Calculation aborted"));
            return;
        }
        // keepGoing shows the finished lines before each further point, so the line of the last
        // point is still waiting here.
        for (const QString& line : lines) Lb_Werte->Items().Add(line);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
    // Reached after a conversion error as well, so the hourglass does not stay.
    SetScreenCursor(CursorShape::Default);
}

}  // namespace kv
