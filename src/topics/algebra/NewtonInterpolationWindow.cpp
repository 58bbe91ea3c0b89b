// "Newton interpolation": the window, the calculation and its analysis, the
// graph hand-off and the examples.
#include "topics/algebra/NewtonInterpolationWindow.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/ExampleMenuItems.h"

namespace kv {

namespace {

// Runs the interpolation window from input to graph. The constructor builds and wires the
// controls; FormCreate then makes the shared lists and sets masks and start values. Calculate
// reads the pairs, shows the polynomial, stores it in shared variables and ends with Analyse,
// which fills the three result boxes. Graph repeats the calculation and goes on only if
// InterpolationValid is still true. The window can be closed during the analysis, so code that
// follows a calculation first compares the global window pointer with this.
constexpr PrintCommand kPrint86[] = {
    {"Interpolation1", u"Print preview &interpolation", ReportForm::Results, kReportNewtonInterpolation, 1},
    {"Funtionsanalyse1", u"Print preview &function analysis", ReportForm::Results, kReportNewtonAnalysis, 1},
};
// The names are the object names given in the constructor, and the mask is the same text as
// kPairMask; a change to one needs the same change to the other.
constexpr EditMaskRow kMasks86[] = {
    {u"Ed_X_0 Ed_X_1 Ed_X_2 Ed_X_3 Ed_X_4 Ed_X_5 Ed_Y_0 Ed_Y_1 Ed_Y_2 Ed_Y_3 Ed_Y_4 Ed_Y_5 Ed_Von Ed_Bis",
     u"#9999,999;1; "}};
// Refers to the two tables above, so they must stay ahead of it. Designated initialisers have to
// follow the order of the struct's members.
constexpr CalculusWindowValues kValues86{
    {.Unit = 86, .Caption = u"Newton interpolation", .StatusText = u" Newton interpolation",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2710, .StyleIndex = 9, .HasBusy = true,
     .LayoutMode = 1, .LayoutExtra = 15,
     .LayoutNames =
       u"bsSkinMainMenuBar1 Btn_Graph Btn_Berechnen Btn_Fertig Btn_Loeschen Label1 Label2 Label3 Label4 Label5 "
       u"Label6 Label7 Label8 Label9 Label21 Label22 Label23 Label24 Label25 Label26 Label27 Label28 Label29 Label30 "
       u"Label31 Label32 Chb_Mark Chb_0 Image1 Image2 Image3 Lbl_Funktion Sp_Anz", .Print = kPrint86,
     .Masks = kMasks86}};
const CalculusWindowRegistration kValues86Registration{kValues86};

constexpr int kClientWidth = 960;
// The bottom panel starts at this height, and the client area is 452 + 44 = 496 high.
constexpr int kTopHeight = 452;
constexpr int kBottomHeight = 44;
constexpr int kMessageNoExactResult = 104;
constexpr std::uint16_t kEnterKey = 13;
const QString kPairMask = QStringLiteral("#9999,999;1; ");

// Only the first n entries of pairs are set; the rest are null pointers, so a loop must stop at n.
// The numbers are texts with a decimal point and are turned into the locale's form when they are
// filled in.
struct Example {
    int n;
    const char* pairs[6][2];
};

// Index 0 serves Beispiel1 and Beispiel2, index 1 serves Beispiel3 and Beispiel4.
constexpr Example kExamples[] = {
    {4, {{"-1", "-1"}, {"2", "3"}, {"4", "2"}, {"-0.6", "-0.5"}}},
    {3, {{"-5", "-2"}, {"2", "3"}, {"1", "4"}}},
};

// The bound of what the edits' mask can hold.
constexpr long double kEditLimit = 10000;

// A number edit's text; one that holds no number, or a number beyond what
// the mask can hold (typed there by other means), throws ConvertError.
long double EditNumber(const MaskEdit* edit) {
    const QString text = StripBlanks(edit->Text());
    long double v = 0;
    // Written as "not below the limit" so that a NaN, for which each comparison is false, is
    // refused as well. 9999.999 passes, 10000 does not.
    if (!TryStrToFloat(text, v) || !(std::fabs(v) < kEditLimit))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

// Empties the shared lists but keeps the list objects. They exist only from FormCreate to
// FormClose, hence the null test.
void ClearAnalysisLists() {
    for (auto& list : NewtonLists)
        if (list) list->clear();
}

}  // namespace

// The x edits take places 0 to 5 and the y edits 6 to 11, so Y3 is at index 9. All six pairs are
// returned, whatever PairCount says.
std::array<MaskEdit*, 12> NewtonInterpolationWindow::PairEdits() const {
    std::array<MaskEdit*, 12> edits{};
    for (std::size_t k = 0; k < 6; ++k) {
        edits[k] = Ed_X[k];
        edits[6 + k] = Ed_Y[k];
    }
    return edits;
}

NewtonInterpolationWindow::NewtonInterpolationWindow(QWidget* parent) : CalculusTopicForm(parent, kValues86) {
    setObjectName(QStringLiteral("Form86"));
    StandardMenuOptions menu;
    // The handlers are attached inside this callback because the four items do not exist before
    // AddNumericAndGraphicExamples has made them. Note the order of its arguments: 1 and 3 are
    // numeric, 2 and 4 go on to the graph.
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        AddNumericAndGraphicExamples(examples, Beispiel1, Beispiel3, Beispiel2, Beispiel4);
        for (MenuItem* item : {Beispiel1, Beispiel3})
            item->OnClick = [this](QObject* Sender) { NumericExampleClick(Sender); };
        for (MenuItem* item : {Beispiel2, Beispiel4})
            item->OnClick = [this](QObject* Sender) { GraphicExampleClick(Sender); };
    };
    BuildStandardMenu(menu);
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);

    Pan_Oben = Make<Panel>(Client(), "Pan_Oben", {0, 0, kClientWidth, kTopHeight});
    Pan_Unten = Make<Panel>(Client(), "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight});

    // The data pairs, pair 5 on top: Tab and Enter run X5, Y5, X4, ... Y0.
    GroupBox* pairs = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, 300, 236}, QStringLiteral("Data pairs"));
    int labelNumber = 1;
    for (int row = 0; row < 6; ++row) {
        // Row 0 holds pair 5 at top 24, row 5 holds pair 0 at top 174. The array index stays the
        // pair number, whatever the place on screen.
        const int k = 5 - row;
        const int top = 24 + row * 30;
        const QString x = QStringLiteral("X") + IntToStr(k), y = QStringLiteral("Y") + IntToStr(k);
        Make<Label>(pairs, ("Label" + std::to_string(labelNumber++)).c_str(), {12, top + 4, 24, 16}, x);
        Ed_X[static_cast<std::size_t>(k)] =
            Make<MaskEdit>(pairs, ("Ed_X_" + std::to_string(k)).c_str(), {38, top, 100, 22});
        Make<Label>(pairs, ("Label" + std::to_string(labelNumber++)).c_str(), {152, top + 4, 24, 16}, y);
        Ed_Y[static_cast<std::size_t>(k)] =
            Make<MaskEdit>(pairs, ("Ed_Y_" + std::to_string(k)).c_str(), {178, top, 100, 22});
    }
    Make<Label>(pairs, "Label21", {12, 208, 150, 16}, QStringLiteral("Count of data pairs n:"));
    Sp_Anz = Make<SpinEdit>(pairs, "Sp_Anz", {178, 204, 60, 24});
    Sp_Anz->SetMinValue(2);
    // The control itself accepts up to 10; Sp_AnzxChange sets a value above 6 back to 6, the
    // number of edit pairs.
    Sp_Anz->SetMaxValue(10);
    Sp_Anz->SetIncrement(1);
    Sp_Anz->SetValue(3);
    // The inner line edit is read-only, so the count is stepped and not typed.
    if (QLineEdit* line = Sp_Anz->findChild<QLineEdit*>()) line->setReadOnly(true);
    // Attached after SetValue, so the start value does not run the handler while the window is
    // still being built. FormCreate calls it once instead.
    Sp_Anz->OnChange = [this](QObject* Sender) { Sp_AnzxChange(Sender); };
    Sp_Anz->OnEnter = [this](QObject* Sender) { PassFocusToPanel(Sender); };
    // Hidden carrier of the polynomial: Calculate puts the joined terms into its caption, and the
    // paths without a result, as well as Delete, empty it.
    Lbl_Funktion = Make<Label>(pairs, "Lbl_Funktion", {12, 230, 10, 4});
    Lbl_Funktion->SetVisible(false);

    // The polynomial.
    GroupBox* result = Make<GroupBox>(Pan_Oben, "GroupBox2", {316, 4, kClientWidth - 324, 96}, QStringLiteral("Result"));
    Make<Label>(result, "Label22", {12, 28, 30, 16}, QStringLiteral("Y ="));
    Memo1 = Make<Memo>(result, "Memo1", {44, 22, kClientWidth - 384, 64});
    Memo1->SetReadOnly(true);
    // The memo must not wrap, because Calculate breaks the lines between terms itself and the
    // reports print the memo line by line.
    Memo1->SetWordWrap(false);
    Memo1->OnEnter = [this](QObject* Sender) { PassFocusToPanel(Sender); };

    // The analysis.
    GroupBox* analysis =
        Make<GroupBox>(Pan_Oben, "GroupBox4", {316, 104, kClientWidth - 324, 236}, QStringLiteral("Function analysis"));
    // (960 - 324 - 32) / 3 gives 201, so the boxes start at 8, 217 and 426 and end within the
    // group's width of 636.
    const int listWidth = (kClientWidth - 324 - 32) / 3;
    const char* captions[] = {"Zeros", "Extrema", "Inflection points"};
    // Addresses of the member pointers, so the loop can store each new box in its member.
    ListBox** boxes[] = {&Lb_Nullstellen, &Lb_Hochpunkte, &Lb_Wendepunkte};
    const char* boxNames[] = {"Lb_Nullstellen", "Lb_Hochpunkte", "Lb_Wendepunkte"};
    for (int k = 0; k < 3; ++k) {
        const int left = 8 + k * (listWidth + 8);
        Make<Label>(analysis, ("Label" + std::to_string(23 + k)).c_str(), {left, 18, listWidth, 16},
                    QString::fromLatin1(captions[k]));
        *boxes[k] = Make<ListBox>(analysis, boxNames[k], {left, 36, listWidth, 120});
    }
    Make<Label>(analysis, "Label26", {8, 168, 70, 16}, QStringLiteral("From x = "));
    Ed_Von = Make<MaskEdit>(analysis, "Ed_Von", {80, 164, 90, 22});
    Make<Label>(analysis, "Label27", {184, 168, 50, 16}, QStringLiteral("to x="));
    Ed_Bis = Make<MaskEdit>(analysis, "Ed_Bis", {236, 164, 90, 22});
    Rb_Grob = Make<RadioButton>(analysis, "Rb_Grob", {8, 200, 90, 20}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(analysis, "Rb_Mittel", {100, 200, 90, 20}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(analysis, "Rb_Fein", {192, 200, 90, 20}, QStringLiteral("Fine"));
    Rb_Sehrfein = Make<RadioButton>(analysis, "Rb_Sehrfein", {284, 200, 100, 20}, QStringLiteral("Very fine"));
    // The start choice matches accuracy 0 in Analyse.
    Rb_Grob->SetChecked(true);

    // The display.
    GroupBox* display = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 244, 300, 96}, QStringLiteral("Display"));
    Make<Label>(display, "Label28", {12, 24, 60, 16}, QStringLiteral("Function"));
    Image1 = Make<Image>(display, "Image1", {80, 27, 40, 10});
    Chb_Mark = Make<CheckBox>(display, "Chb_Mark", {12, 46, 280, 18}, QStringLiteral("Mark analysis range"));
    Chb_0 = Make<CheckBox>(display, "Chb_0", {12, 68, 280, 18}, QStringLiteral("Mark analysis range brushed"));

    Chb_Punkte = Make<CheckBox>(Pan_Oben, "Chb_Punkte", {16, 350, 280, 18}, QStringLiteral("Show data pairs"));
    Chb_Stellen = Make<CheckBox>(Pan_Oben, "Chb_Stellen", {16, 372, 280, 18}, QStringLiteral("Mark data pairs"));
    Chb_Extrema = Make<CheckBox>(Pan_Oben, "Chb_Extrema", {324, 350, 280, 18}, QStringLiteral("Show analysis points"));
    Chb_Pkt = Make<CheckBox>(Pan_Oben, "Chb_Pkt", {324, 372, 280, 18}, QStringLiteral("Mark analysis points"));

    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {16, 9, 100, 27}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {124, 9, 100, 27}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {232, 9, 100, 27}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 150, 9, 100, 27}, QStringLiteral("Cl&ose"));
    Image4 = Make<Image>(Pan_Unten, "Image4", {kClientWidth - 40, 9, 27, 27});
    // Stays off until a calculation has produced a polynomial.
    Btn_Graph->SetEnabled(false);
    Btn_Loeschen->OnClick = [this](QObject* Sender) { BitBtn1Click(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };

    std::vector<MaskEdit*> numbers;
    // Collected in the order in which the edits were created, X5, Y5 down to X0, Y0, then the
    // range.
    for (int k = 5; k >= 0; --k) {
        numbers.push_back(Ed_X[static_cast<std::size_t>(k)]);
        numbers.push_back(Ed_Y[static_cast<std::size_t>(k)]);
    }
    numbers.push_back(Ed_Von);
    numbers.push_back(Ed_Bis);
    TopicFrame::BindNumberEdits(std::span<MaskEdit* const>(numbers.data(), numbers.size()));
    AddEnterJump(Ed_Bis, Ed_Von);
    // Enter in Y0 goes back to the x of the highest pair in use.
    Ed_Y[0]->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        if (key == kEnterKey) {
            // The key is passed by reference; zero marks it as used up.
            key = 0;
            // With 3 pairs this is X2. The edits above it are disabled and could not take the
            // focus.
            Ed_X[static_cast<std::size_t>(PairCount - 1)]->setFocus(Qt::TabFocusReason);
            return;
        }
        NumberEditKeyDown(Sender, key, shift);
    };

    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image4);
}

// Second stage of the set-up, after the constructor has made the controls it relies on.
void NewtonInterpolationWindow::FormCreate() {
    RaiseNestedControlsBeforeLayout();
    CalculusTopicForm::FormCreate();
    DrawPenPreview(*Image1, 1);
    SaveTopicStyle();
    // These lists are shared with code outside the window and live until FormClose; users test
    // them for null.
    NewtonPointsX = std::make_unique<QStringList>();
    NewtonPointsY = std::make_unique<QStringList>();
    for (auto& list : NewtonLists) list = std::make_unique<QStringList>();
    const std::array<MaskEdit*, 12> pairs = PairEdits();
    std::vector<MaskEdit*> edits(pairs.begin(), pairs.end());
    edits.push_back(Ed_Von);
    edits.push_back(Ed_Bis);
    // The masks are set before the texts, so the start values are entered under the mask they will
    // be read with.
    SetEditMasks(edits, kPairMask);
    Ed_Von->SetText(QStringLiteral("-10"));
    Ed_Bis->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers(edits);
    // Applies the start count of 3: pairs 0 to 2 become enabled, 3 to 5 disabled.
    Sp_AnzxChange(Sp_Anz);
}

void NewtonInterpolationWindow::FormClose(CloseAction& action) {
    // Asks a running analysis to stop before the lists it would fill are released.
    StopRequested = true;
    NewtonPointsX.reset();
    NewtonPointsY.reset();
    for (auto& list : NewtonLists) list.reset();
    CalculusTopicForm::FormClose(action);
    // Cleared only if it still points here, so a newer window would keep its entry. Handlers that
    // are still on the stack see the change and stop.
    if (gNewtonInterpolationWindow == this) gNewtonInterpolationWindow = nullptr;
}

// Brings the count, PairCount and the enabled edits into line. A disabled edit keeps its text, but
// the calculation does not read it.
void NewtonInterpolationWindow::Sp_AnzxChange(QObject* Sender) {
    (void)Sender;
    if (Sp_Anz->Value() > 6) Sp_Anz->SetValue(6);
    // The clamp keeps PairCount within 2 to 6 whatever the control returns, since it bounds the
    // indices into Ed_X and Ed_Y.
    PairCount = static_cast<std::uint8_t>(std::clamp(Sp_Anz->Value(), 2, 6));
    for (int k = 0; k < 6; ++k) {
        const bool used = k < PairCount;
        Ed_X[static_cast<std::size_t>(k)]->SetEnabled(used);
        Ed_Y[static_cast<std::size_t>(k)]->SetEnabled(used);
    }
}

// Puts the window into its state without a polynomial. The message is for a failed interpolation;
// the OnAxis case gets the same state silently.
void NewtonInterpolationWindow::NoResult(bool message) {
    Memo1->Clear();
    // The reports copy the memo, so this line is also what they print in place of a polynomial.
    Memo1->Lines().Add(QString::fromUtf16(kNewtonNoResultLine));
    for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) box->Clear();
    InterpolationValid = false;
    Btn_Graph->SetEnabled(false);
    Lbl_Funktion->SetCaption(QString());
    if (message) ShowCatalogueMessage(kMessageNoExactResult, {}, MsgDlgType::Error, 0);
}

void NewtonInterpolationWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // A click can arrive while an analysis is still running; a second calculation must not start
    // inside the first.
    if (Busy) return;
    // Assumed true here and withdrawn by each way of failing: an unreadable pair, no result, an
    // unreadable range or a stopped analysis.
    InterpolationValid = true;
    Memo1->Clear();
    Coefficients = {};
    const std::array<MaskEdit*, 12> edits = PairEdits();
    AlignMaskEditNumbers(std::vector<MaskEdit*>(edits.begin(), edits.end()));
    std::array<long double, 6> x{}, y{};
    try {
        // Only the pairs in use are read, x before y, so the message names the first bad entry in
        // the order x0, y0, x1.
        for (std::size_t k = 0; k < PairCount; ++k) {
            x[k] = EditNumber(Ed_X[k]);
            y[k] = EditNumber(Ed_Y[k]);
        }
    } catch (const ConvertError& error) {
        // What was shown belongs to other pairs.
        InterpolationValid = false;
        Btn_Graph->SetEnabled(false);
        for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) box->Clear();
        Lbl_Funktion->SetCaption(QString());
        ShowErrorMessage(error.Message());
        return;
    }
    // Filled only after the whole set was read, so a bad entry leaves the earlier lists complete
    // and not half replaced.
    if (NewtonPointsX && NewtonPointsY) {
        NewtonPointsX->clear();
        NewtonPointsY->clear();
        for (std::size_t k = 0; k < PairCount; ++k) {
            NewtonPointsX->append(FloatToStr(x[k]));
            NewtonPointsY->append(FloatToStr(y[k]));
        }
    }
    // The spans cover just the first PairCount places; the zeros behind them are not data. Three
    // pairs give a polynomial of degree 2 at most.
    const NewtonPolynomial polynomial =
        InterpolateNewton(std::span(x.data(), PairCount), std::span(y.data(), PairCount));
    if (polynomial.Status == NewtonStatus::NoResult) {
        NoResult(true);
        return;
    }
    Btn_Graph->SetEnabled(true);
    Lbl_Funktion->SetCaption(polynomial.Terms.join(QString()));
    // NoResult takes back the button and the caption that were set just above.
    if (polynomial.Status == NewtonStatus::OnAxis) {
        NoResult(false);
        return;
    }
    Coefficients = polynomial.Coefficients;
    // The shared copy is in double and in the same index order; the analysis goes on with the long
    // double coefficients.
    for (std::size_t i = 0; i < 6; ++i) NewtonValues[i] = static_cast<double>(Coefficients[i]);
    NewtonPolynomialText = NewtonPolynomialTextOf(polynomial.Terms);
    // Line widths are measured in the bold form of the window's font, and a line may use the
    // memo's width less 8 pixels. At the designed width of 576 that is 568.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = Memo1->width() - 8;
    for (const QString& line :
         WrapNewtonTerms(polynomial.Terms, [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; }))
        Memo1->Lines().Add(line);
    // Must stay the last step: the window may be gone when it returns, so no member may be used
    // after it.
    Analyse();
}

// Scans the polynomial held in Coefficients over the range in the edits and shares the points
// found with the graph through NewtonLists.
void NewtonInterpolationWindow::Analyse() {
    for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) box->Clear();
    RadianMode = 1;
    // Cleared before anything can fail, so an unreadable range or a stopped scan leaves no points
    // of an earlier polynomial behind.
    ClearAnalysisLists();
    long double from = 0, to = 0;
    try {
        from = EditNumber(Ed_Von);
        to = EditNumber(Ed_Bis);
    } catch (const ConvertError& error) {
        // The range edits are empty after "Delete": the polynomial stays
        // shown, and "Graph" goes no further.
        InterpolationValid = false;
        ShowErrorMessage(error.Message());
        return;
    }
    // Coarse is not asked for: it is what remains, as 0, when none of the other three is checked.
    const int accuracy = Rb_Mittel->Checked() ? 1 : Rb_Fein->Checked() ? 2 : Rb_Sehrfein->Checked() ? 3 : 0;
    // A QPointer turns null when the window is destroyed, which can happen while the scan runs.
    QPointer<NewtonInterpolationWindow> self(this);
    NewtonAnalysis outcome;
    {
        // The inner block ends the busy state as soon as the scan returns, before the result is
        // looked at.
        BusyScope busy(*this, true);
        // True means stop. The null test comes first, so StopPolled is not called on a window that
        // is gone.
        outcome = AnalyseInterpolation(Coefficients, from, to, accuracy, [self] { return !self || self->StopPolled(); });
    }
    SetScreenCursor(CursorShape::Default);
    if (!self) return;   // closed while it ran
    // A scan the user stopped shows no points, and "Graph" goes no further.
    if (outcome.Aborted) {
        InterpolationValid = false;
        return;
    }
    for (const QString& line : outcome.Zeros) Lb_Nullstellen->Items().Add(line);
    for (const QString& line : outcome.Extrema) Lb_Hochpunkte->Items().Add(line);
    for (const QString& line : outcome.Inflections) Lb_Wendepunkte->Items().Add(line);
    // FormClose resets these lists, so each is tested before it is overwritten.
    for (std::size_t k = 0; k < NewtonLists.size(); ++k)
        if (NewtonLists[k]) *NewtonLists[k] = outcome.Lists[k];
}

// Calculates anew first, because the edits may have changed since the last result. The values for
// the graph are then passed in shared variables, which must be set before the graph window is
// shown.
void NewtonInterpolationWindow::Btn_GraphClick(QObject* Sender) {
    if (Busy) return;
    Btn_BerechnenClick(Sender);
    // The pointer is compared first: if the window was closed meanwhile, InterpolationValid may no
    // longer be read.
    if (gNewtonInterpolationWindow != this || !InterpolationValid) return;
    // Analyse has already accepted both texts when InterpolationValid is true, so the default of 0
    // is only a fallback.
    const double from = static_cast<double>(StrToFloatDef(StripBlanks(Ed_Von->Text()), 0));
    const double to = static_cast<double>(StrToFloatDef(StripBlanks(Ed_Bis->Text()), 0));
    // The switch is written in either case, so a mark from an earlier graph goes off; the limits
    // are written only when they are needed.
    MarkerRangeXOn = Chb_0->Checked() ? 1 : 0;
    if (MarkerRangeXOn) {
        MarkerRangeXFrom = from;
        MarkerRangeXTo = to;
    }
    MarkerX1On = MarkerX2On = Chb_Mark->Checked() ? 1 : 0;
    if (MarkerX1On) {
        MarkerX1 = from;
        MarkerX2 = to;
    }
    GraphFormulaListMode = 0;
    RadianMode = 1;
    // Exists just for the modal call and is released once the graph window has closed.
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    GraphItemList.reset();
}

// Empties all six pairs, including disabled ones, and the results. The count of pairs stays as it
// is, so SetExample can set it beforehand.
void NewtonInterpolationWindow::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    Btn_Graph->SetEnabled(false);
    for (MaskEdit* edit : PairEdits()) edit->SetText(QString());
    const std::array<MaskEdit*, 12> edits = PairEdits();
    AlignMaskEditNumbers(std::vector<MaskEdit*>(edits.begin(), edits.end()));
    // The analysis range goes back to its start values: left empty, the
    // next Calculate could not read it.
    Ed_Von->SetText(QStringLiteral("-10"));
    Ed_Bis->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
    for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) box->Clear();
    Lbl_Funktion->SetCaption(QString());
    Memo1->Clear();
}

// n is an index into kExamples, 0 or 1. The order matters: count first, then clearing, then the
// new texts.
void NewtonInterpolationWindow::SetExample(int n) {
    const Example& example = kExamples[n];
    Sp_Anz->SetValue(example.n);
    // Called directly as well, so PairCount and the enabled edits are right even if SetValue finds
    // the value unchanged and reports nothing.
    Sp_AnzxChange(Sp_Anz);
    // Removes pairs left over beyond the example's count.
    BitBtn1Click(this);
    for (std::size_t k = 0; k < static_cast<std::size_t>(example.n); ++k) {
        // The table writes "-0.6" with a point; the edit needs the decimal sign of the locale.
        Ed_X[k]->SetText(DecimalToLocale(QString::fromLatin1(example.pairs[k][0])));
        Ed_Y[k]->SetText(DecimalToLocale(QString::fromLatin1(example.pairs[k][1])));
    }
    const std::array<MaskEdit*, 12> edits = PairEdits();
    AlignMaskEditNumbers(std::vector<MaskEdit*>(edits.begin(), edits.end()));
    SetEditMasks({Ed_Von, Ed_Bis}, kPairMask);
    Ed_Von->SetText(QStringLiteral("-10"));
    Ed_Bis->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
}

void NewtonInterpolationWindow::NumericExampleClick(QObject* Sender) {
    if (Busy) return;
    // Any sender other than Beispiel3 gets the first example.
    SetExample(Sender == Beispiel3 ? 1 : 0);
    Chb_Stellen->SetChecked(true);
    Chb_Pkt->SetChecked(true);
    Btn_BerechnenClick(Sender);
    // The calculation may have ended with the window closed; comparing the pointer does not touch
    // the object.
    if (gNewtonInterpolationWindow == this) FocusTopPanel();
}

void NewtonInterpolationWindow::GraphicExampleClick(QObject* Sender) {
    if (Busy) return;
    // The graph layouts run the first example with their own item as sender.
    const int n = Sender == Beispiel4 ? 1 : 0;
    // The sender and the number are captured by value, so the body does not depend on this call's
    // local variables.
    RunExample(Sender, true, [this, n, Sender] {
        if (n == 1) GraphShowText = 1;
        SetExample(n);
        // Besides the two marks of the numeric examples, the graph also needs the data pairs and
        // the analysis points shown.
        for (CheckBox* box : {Chb_Stellen, Chb_Pkt, Chb_Punkte, Chb_Extrema}) box->SetChecked(true);
        Btn_BerechnenClick(Sender);
        if (gNewtonInterpolationWindow != this) return;
        FocusTopPanel();
        // This calculates a second time before it opens the graph, and the analysis can again be
        // stopped there.
        Btn_GraphClick(Sender);
    });
}

}  // namespace kv
