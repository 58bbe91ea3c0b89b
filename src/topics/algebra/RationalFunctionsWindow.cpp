// "Rational functions": the window, the calculation, the graph, the files
// and the examples.
#include "topics/algebra/RationalFunctionsWindow.h"

#include <QFileInfo>
#include <cmath>
#include <QPointer>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"
#include "topics/calculus/FormulaListGraph.h"

namespace kv {

namespace {

// Builds the rational functions window and runs its work: twelve coefficients and a range go in;
// zeros, extrema, inflection points, poles and an asymptote come out. Btn_BerechnenClick is the
// centre: it checks the edits, runs AnalyseRational and passes the outcome to ShowOutcome, which
// fills the list boxes and the shared lists that the graph reads. The graph, derivatives and
// example commands go through that calculation and continue only if the window still exists and
// FunctionDefined is still set. The shared lists live from FormCreate to FormClose. While a scan
// runs, Busy turns the other commands away.
constexpr PrintCommand kPrint22[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportRationalFunctions, 3}};
constexpr EditMaskRow kMasks22[] = {{u"Ed_Von Ed_Bis", u"#999999,999;1; "}};
// The range edits come last in the window, so this leads from the end of the input back to the
// first coefficient.
constexpr EnterJump kJumps22[] = {{"Ed_Bis", "Ed_A_1"}};
// The names in Masks, EnterJumps and LayoutNames are object names, so renaming a control in the
// constructor means changing it here too. StyleIndex 7 is the same style record that the graph
// topic uses for its pens.
constexpr CalculusWindowValues kValues22{
    {.Unit = 22, .Caption = u"Rational functions", .StatusText = u" Rational functions",
     .StatusWritten = StatusMoment::FormCreate, .HelpContext = 2610, .StyleIndex = 7, .HasBusy = true,
     .LayoutMode = 1,
     .LayoutNames =
       u"bsSkinMainMenuBar1 Btn_Graph Btn_Berechnen Btn_Fertig Btn_Loeschen Label1 Label2 Label3 Label4 Label5 "
       u"Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label13 Label14 Label15 Label16 Label17 Label18 Label19 "
       u"Label25 Label31 Label36 Label37 Label48 Label49 Label50 Label51 Label52 Label67 Label74 Label75 Label76 "
       u"Label77 Label78 Label79 Label80 Label81 Label82 Label83 Label84 Label85 Label86 Label87 Label88 Label89 "
       u"Label90 Label91 Label92 Label93 Label94 Label95 Label96 Label97 Label98 Label99 Label100 Label101 Label102 "
       u"Label103 Label104 Label105 Label106 Label107 Label108 Label109 Label110 Label111 Label112 Label113 Label114 "
       u"Label115 Label116 Label117 Label118 Label119 Label120 Image1 Image2 Image3 Image4 Image5 Image6 Image7 "
       u"Image9 Image65 Lbl_Asymp Ed_Von Ed_Bis Rb_Grob Rb_Mittel Rb_Fein Rb_Sehrfein Chb_Mark Chb_0 Chb_Unten "
       u"Chb_Oben Chb_Pkt", .Print = kPrint22, .Masks = kMasks22, .EnterJumps = kJumps22}};
const CalculusWindowRegistration kValues22Registration{kValues22};

constexpr int kClientWidth = 780;
constexpr int kTopHeight = 470;
constexpr int kBottomHeight = 44;
constexpr int kMessageNoFunction = 134;
constexpr int kMessageOverwrite = 26;
// This mask allows three decimals and is set while a coefficient is being typed; kLeftMask, with
// two, replaces it when the edit is left. Masked text can contain blanks and a bare separator,
// which is why the readers strip blanks first.
const QString kCoefficientMask = QStringLiteral("#99999,999;1; ");
const QString kLeftMask = QStringLiteral("#99999,99;1; ");

// The bound of what a range edit's mask can hold.
constexpr long double kRangeLimit = 1000000;

// A number as typed, within what the edit's mask can hold: a text that is
// no number, or one beyond the mask (typed there by other means), throws
// ConvertError.
long double EditNumber(const QString& typed, long double limit) {
    const QString text = StripBlanks(typed);
    const long double v = StrToFloat(text);
    // Written as a negated "less than" so that a NaN is refused as well, because any comparison
    // with NaN is false. The limit itself is out: for a range, 999999.999 passes and 1000000
    // throws.
    if (!(std::fabs(v) < limit)) throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

// A coefficient as typed: blank stands for 0.
long double Coefficient(const Edit* edit) {
    return StripBlanks(edit->Text()).isEmpty() ? 0 : EditNumber(edit->Text(), kRationalFileLimit);
}

// Unlike a coefficient, a range end has no default: a blank edit is no number and throws
// ConvertError.
long double RangeNumber(const MaskEdit* edit) { return EditNumber(edit->Text(), kRangeLimit); }

// Returns the raw texts in edit order, highest power first, without checking them.
std::array<QString, 6> Typed(const std::array<MaskEdit*, 6>& edits) {
    std::array<QString, 6> texts;
    for (std::size_t i = 0; i < 6; ++i) texts[i] = edits[i]->Text();
    return texts;
}

// Empties the lists but keeps them allocated, so the graph finds empty lists and not null ones.
// The checks cover the time before FormCreate and after FormClose, when the pointers are null.
void ClearResultLists() {
    if (RationalPoles) RationalPoles->clear();
    for (auto& list : RationalResultLists)
        if (list) list->clear();
    for (auto& list : RationalExtremaLists)
        if (list) list->clear();
}

// The numbers are kept as text with a decimal point, and SetNumericExample turns them into the
// form of the locale.
struct NumericExample {
    const char* edits[12];   // a5 .. a0, b5 .. b0; nullptr stays empty
};

// The first example is (1.6x^2 - 4) / (0.4x^2 + 2), whose denominator has no real zero and so no
// pole. The other two divide by 3x^2 + 2x - 1 = (3x - 1)(x + 1), with poles at x = 1/3 and x = -1.
constexpr NumericExample kExamples[] = {
    {{nullptr, nullptr, nullptr, "1.6", nullptr, "-4", nullptr, nullptr, nullptr, "0.4", nullptr, "2"}},
    {{nullptr, "-1", "1", "3", "1", "1", nullptr, nullptr, nullptr, "3", "2", "-1"}},
    {{nullptr, "1", "-4", "2", "1", nullptr, nullptr, nullptr, nullptr, "3", "2", "-1"}},
};

// The derivatives window derives this window's function at once while it is open.
[[maybe_unused]] const bool kHandsDerivativeFunction =
    (DerivativeFunctionOfCaller = {[] { return gRationalFunctionsWindow != nullptr; }, [] { return FormatRationalFunction(*gRationalFunctionsWindow); }},
     true);

}  // namespace

// Works on the texts now in the edits, not on the coefficients of the last calculation, so a
// change shows up before anything is recalculated.
QString FormatRationalNumerator(const RationalFunctionsWindow& Form) { return RationalPolynomialText(Typed(Form.Numerator())); }

QString FormatRationalDenominator(const RationalFunctionsWindow& Form) { return RationalPolynomialText(Typed(Form.Denominator())); }

QString FormatRationalFunction(const RationalFunctionsWindow& Form) {
    // While the derivatives window is open the text serves as its input formula and is joined
    // without blanks; otherwise the blanks make it easier to read.
    const QString joint = gSymbolicDerivativeWindow ? QStringLiteral(")/(") : QStringLiteral(") / (");
    return u'(' + FormatRationalNumerator(Form) + joint + FormatRationalDenominator(Form) + u')';
}

// The order is a contract: indexes 0 to 5 are the numerator from x^5 to x^0, 6 to 11 the
// denominator likewise. RationalCoefficients, RationalInput, the coefficient files and kExamples
// use the same positions.
std::array<MaskEdit*, 12> RationalFunctionsWindow::Coefficients() const {
    return {Ed_A_1, Ed_A_2, Ed_A_3, Ed_A_4, Ed_A_5, Ed_A_6, Ed_B_1, Ed_B_2, Ed_B_3, Ed_B_4, Ed_B_5, Ed_B_6};
}

// Controls are created first and bound afterwards, because the handlers and BindNumberEdits need
// the member pointers to be set. No calculation state is prepared here; that is left to
// FormCreate.
RationalFunctionsWindow::RationalFunctionsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues22) {
    setObjectName(QStringLiteral("Form22"));
    StandardMenuOptions menu;
    // Only stores the callback, so it has to be set before menu is handed to BuildStandardMenu.
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiell11 = Make<MenuItem>(examples, "Beispiell11", {}, QStringLiteral("Example &1 numerically"));
        Beispiel21 = Make<MenuItem>(examples, "Beispiel21", {}, QStringLiteral("Example &2 numerically"));
        Beispiel31 = Make<MenuItem>(examples, "Beispiel31", {}, QStringLiteral("Example &3 numerically"));
        Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        Beispiel1graphisch1 = Make<MenuItem>(examples, "Beispiel1graphisch1", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel2graphisch1 = Make<MenuItem>(examples, "Beispiel2graphisch1", {}, QStringLiteral("Example 2 g&raphically"));
        Beispiel3graphisch1 = Make<MenuItem>(examples, "Beispiel3graphisch1", {}, QStringLiteral("Example 3 gr&aphically"));
        Make<MenuItem>(examples, "N2", {}, QStringLiteral("-"));
        BeispielAbleitungen1 = Make<MenuItem>(examples, "BeispielAbleitungen1", {}, QStringLiteral("Example derivatives"));
        for (MenuItem* item : {Beispiell11, Beispiel21, Beispiel31})
            item->OnClick = [this](QObject* Sender) { NumericExampleClick(Sender); };
        // The three items share one handler, which tells them apart by comparing Sender with the
        // member pointers.
        for (MenuItem* item : {Beispiel1graphisch1, Beispiel2graphisch1, Beispiel3graphisch1})
            item->OnClick = [this](QObject* Sender) { GraphicExampleClick(Sender); };
        BeispielAbleitungen1->OnClick = [this](QObject* Sender) { BeispielAbleitungen1Click(Sender); };
    };
    menu.AddMenus = [this](MainMenu* bar) {
        Ableitungen1 = Make<MenuItem>(bar, "Ableitungen1", {}, QStringLiteral("&Derivatives"));
        Ableitungen1->OnClick = [this](QObject* Sender) { Ableitungen1Click(Sender); };
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("&File"));
        Oeffnen1 = Make<MenuItem>(Datei1, "Oeffnen1", {}, QStringLiteral("&Open"));
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("&Save"));
        Oeffnen1->OnClick = [this](QObject* Sender) { Oeffnen1Click(Sender); };
        Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
    };
    BuildStandardMenu(menu);
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight);

    Pan_Oben = Make<Panel>(Client(), "Pan_Oben", {0, 0, kClientWidth, kTopHeight});
    Pan_Unten = Make<Panel>(Client(), "Pan_Unten", {0, kTopHeight, kClientWidth, kBottomHeight});

    // The coefficients: f(x) = f1(x) / f2(x), each a row of six edits.
    GroupBox* coefficients =
        Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 104}, QStringLiteral("Function coefficients"));
    Make<Label>(coefficients, "Label1", {12, 48, 50, 16}, QStringLiteral("f(x) ="));
    Make<Label>(coefficients, "Label2", {64, 30, 40, 16}, QStringLiteral("f1(x)"));
    Make<Label>(coefficients, "Label3", {64, 70, 40, 16}, QStringLiteral("f2(x)"));
    Make<Label>(coefficients, "Label4", {104, 30, 10, 16}, QStringLiteral("="));
    Make<Label>(coefficients, "Label5", {104, 70, 10, 16}, QStringLiteral("="));
    const char* powers[] = {"*X^5", "*X^4", "*X^3", "*X^2", "*X", ""};
    // Holds the addresses of the member pointers, so that the loop below can create the edits and
    // fill the members in one go.
    MaskEdit** rows[2][6] = {{&Ed_A_1, &Ed_A_2, &Ed_A_3, &Ed_A_4, &Ed_A_5, &Ed_A_6},
                             {&Ed_B_1, &Ed_B_2, &Ed_B_3, &Ed_B_4, &Ed_B_5, &Ed_B_6}};
    // Label1 to Label5 are taken above. The counter moves only when a power label is made, five
    // per row, which gives Label6 to Label15.
    int labelNumber = 6;
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 6; ++i) {
            const QString name = (r == 0 ? QStringLiteral("Ed_A_") : QStringLiteral("Ed_B_")) + IntToStr(i + 1);
            const int left = 120 + i * 104;
            *rows[r][i] = Make<MaskEdit>(coefficients, name.toLatin1().constData(), {left, 26 + 40 * r, 64, 22});
            (*rows[r][i])->SetTag(r * 6 + i + 1);
            // The constant term has an empty power text and gets no label.
            if (powers[i][0]) {
                Make<Label>(coefficients, ("Label" + std::to_string(labelNumber++)).c_str(),
                            {left + 66, 30 + 40 * r, 36, 16}, QString::fromLatin1(powers[i]));
            }
        }
    }

    // Results.
    GroupBox* results = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 112, kClientWidth - 16, 196}, QStringLiteral("Results"));
    // Four lists of (780 - 56) / 4 = 181 pixels with gaps of 8 end at 8 + 3 * 189 + 181 = 756,
    // inside the group's width of 764.
    const int listWidth = (kClientWidth - 56) / 4;
    const char* captions[] = {"Zeros", "Extrema", "Inflection points", "Poles"};
    ListBox** boxes[] = {&Lb_Nullstellen, &Lb_Hochpunkte, &Lb_Wendepunkte, &Lb_Pol};
    const char* boxNames[] = {"Lb_Nullstellen", "Lb_Hochpunkte", "Lb_Wendepunkte", "Lb_Pol"};
    for (int k = 0; k < 4; ++k) {
        const int left = 8 + k * (listWidth + 8);
        Make<Label>(results, ("Label" + std::to_string(20 + k)).c_str(), {left, 18, listWidth, 16},
                    QString::fromLatin1(captions[k]));
        *boxes[k] = Make<ListBox>(results, boxNames[k], {left, 36, listWidth, 124});
    }
    Make<Label>(results, "Label25", {8, 168, 160, 16}, QStringLiteral("Equation of asymptote: "));
    Make<Label>(results, "Label31", {170, 168, 30, 16}, QStringLiteral("Y ="));
    Lbl_Asymp = Make<Label>(results, "Lbl_Asymp", {204, 168, kClientWidth - 240, 16});
    // Stays hidden until a calculation starts, and is hidden again when there is no function or
    // the scan is stopped.
    Lbl_Asymp->SetVisible(false);

    // What to draw, and the display.
    GroupBox* draw = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 312, 424, 154}, QStringLiteral("Display"));
    // Pairs a check box with the pen sample beside it; both are addresses of members that the loop
    // fills in.
    struct Box {
        CheckBox** box;
        const char* name;
        const char* caption;
        Image** sample;
        const char* sampleName;
    };
    // The row order is shared: row k has pen slot k + 1 in FormCreate and item number k in
    // Btn_GraphClick. Moving a row alone would show the wrong pen beside a curve.
    const Box drawn[] = {
        {&Chb_Funktion, "Chb_Funktion", "Function f(x)", &Image1, "Image1"},
        {&Chb_Ab_1, "Chb_Ab_1", "1st derivative", &Image2, "Image2"},
        {&Chb_Ab_2, "Chb_Ab_2", "2nd derivative", &Image3, "Image3"},
        {&Chb_Asymp, "Chb_Asymp", "Asymptote", &Image4, "Image4"},
        {&Chb_Pol, "Chb_Pol", "Sign poles", &Image5, "Image5"},
        {&Chb_Oben, "Chb_Oben", "f1(x)", &Image6, "Image6"},
        {&Chb_Unten, "Chb_Unten", "f2(x)", &Image7, "Image7"},
    };
    int top = 20;
    for (const Box& b : drawn) {
        *b.sample = Make<Image>(draw, b.sampleName, {12, top + 5, 36, 10});
        *b.box = Make<CheckBox>(draw, b.name, {54, top, 140, 18}, QString::fromLatin1(b.caption));
        // Seven rows at a step of 19 put the last box at 20 + 6 * 19 = 134, ending at 152 within
        // the group's height of 154.
        top += 19;
    }
    Chb_Punkte = Make<CheckBox>(draw, "Chb_Punkte", {200, 20, 160, 18}, QStringLiteral("Points"));
    Chb_Pkt = Make<CheckBox>(draw, "Chb_Pkt", {200, 39, 160, 18}, QStringLiteral("Mark points"));
    Chb_Mark = Make<CheckBox>(draw, "Chb_Mark", {200, 58, 218, 18}, QStringLiteral("Mark analysis range"));
    Chb_0 = Make<CheckBox>(draw, "Chb_0", {200, 77, 218, 18}, QStringLiteral("Mark analysis range brushed"));
    // Marked points need the points themselves, so ticking this one ticks Points, and clearing
    // Points below clears this one. Each handler reacts to one direction only, so the two cannot
    // set each other off in a loop.
    Chb_Pkt->OnClick = [this](QObject*) {
        if (Chb_Pkt->Checked()) Chb_Punkte->SetChecked(true);
    };
    Chb_Punkte->OnClick = [this](QObject*) {
        if (!Chb_Punkte->Checked()) Chb_Pkt->SetChecked(false);
    };

    // Options.
    GroupBox* options = Make<GroupBox>(Pan_Oben, "GroupBox4", {440, 312, kClientWidth - 448, 154}, QStringLiteral("Options"));
    Make<Label>(options, "Label36", {12, 26, 170, 16}, QStringLiteral("Analysis range from x ="));
    Ed_Von = Make<MaskEdit>(options, "Ed_Von", {186, 22, 90, 22});
    Make<Label>(options, "Label37", {12, 54, 170, 16}, QStringLiteral("to x ="));
    Ed_Bis = Make<MaskEdit>(options, "Ed_Bis", {186, 50, 90, 22});
    Rb_Grob = Make<RadioButton>(options, "Rb_Grob", {12, 84, 100, 20}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(options, "Rb_Mittel", {120, 84, 100, 20}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(options, "Rb_Fein", {12, 108, 100, 20}, QStringLiteral("Fine"));
    Rb_Sehrfein = Make<RadioButton>(options, "Rb_Sehrfein", {120, 108, 100, 20}, QStringLiteral("Very fine"));
    // Coarse is the preset and matches accuracy 0, the value Btn_BerechnenClick falls back to when
    // no finer button is checked.
    Rb_Grob->SetChecked(true);

    // Buttons.
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {16, 9, 100, 27}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {124, 9, 100, 27}, QStringLiteral("&Calculate"));
    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {232, 9, 100, 27}, QStringLiteral("&Delete"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 150, 9, 100, 27}, QStringLiteral("Cl&ose"));
    Image8 = Make<Image>(Pan_Unten, "Image8", {kClientWidth - 40, 9, 27, 27});
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LoeschenClick(Sender); };

    // The coefficient edits: a mask while typing, none when left empty.
    const std::array<MaskEdit*, 12> edits = Coefficients();
    // The range edits join the twelve coefficients for the number binding only; the click and exit
    // handlers below are for the coefficients alone.
    std::vector<MaskEdit*> numbers(edits.begin(), edits.end());
    numbers.push_back(Ed_Von);
    numbers.push_back(Ed_Bis);
    TopicFrame::BindNumberEdits(std::span<MaskEdit* const>(numbers.data(), numbers.size()));
    for (MaskEdit* edit : Coefficients()) {
        // Captures edit by value, since the loop variable is gone by the time the handler runs.
        edit->OnClick = [this, edit](QObject*) {
            SetEditMasks({edit}, kCoefficientMask);
            edit->selectAll();
        };
        // Copies the handler just set, so entering by keyboard gives the same mask and selection
        // as a click. It must follow the assignment of OnClick.
        edit->OnEnter = edit->OnClick;
        edit->OnExit = [edit](QObject*) {
            const QString text = StripBlanks(edit->Text());
            // A mask can leave its separator behind in an edit without digits. That counts as
            // empty: the mask goes first, then the text, so the edit is really blank and reads as
            // 0.
            if (text.isEmpty() || text == QString(FormatSettings.DecimalSeparator)) {
                edit->SetEditMask(QString());
                edit->SetText(QString());
            } else {
                SetEditMasks({edit}, kLeftMask);
                AlignMaskEditNumbers({edit});
            }
        };
    }

    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Files *.gbr|*.gbr");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.gbr|*.gbr");
    SaveDialog1->FileName = QStringLiteral("*.gbr");

    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image8);
}

// Sets the start values and creates the shared lists that calculation and graph write to and read
// from. The previews are drawn here because the samples must already exist.
void RationalFunctionsWindow::FormCreate() {
    RaiseNestedControlsBeforeLayout();
    CalculusTopicForm::FormCreate();
    RationalFileLines.clear();
    SaveTopicStyle();
    Ed_Von->SetText(QStringLiteral("-10"));
    Ed_Bis->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
    Image* samples[] = {Image1, Image2, Image3, Image4, Image5, Image6, Image7};
    // Pen slots count from 1 and the array from 0, hence slot - 1.
    for (std::uint8_t slot = 1; slot <= 7; ++slot) DrawPenPreview(*samples[slot - 1], slot);
    RationalPoles = std::make_unique<QStringList>();
    for (auto& list : RationalResultLists) list = std::make_unique<QStringList>();
    for (auto& list : RationalExtremaLists) list = std::make_unique<QStringList>();
}

// Releases what FormCreate made and also turns off the marker lines and the marked range, which
// are shared graph state and would otherwise outlast the window.
void RationalFunctionsWindow::FormClose(CloseAction& action) {
    // Set before anything is released, as a request to a scan that may still be running to end.
    StopRequested = true;
    MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
    RationalPoles.reset();
    for (auto& list : RationalResultLists) list.reset();
    for (auto& list : RationalExtremaLists) list.reset();
    RationalFileLines.clear();
    CalculusTopicForm::FormClose(action);
    // Cleared only if it still points to this window. Handlers compare it with this after a
    // calculation to learn whether the window was closed meanwhile.
    if (gRationalFunctionsWindow == this) gRationalFunctionsWindow = nullptr;
}

// Appends to the list boxes without emptying them, so the caller must have cleared them. The
// shared lists are replaced as a whole and skipped if FormClose has already released them.
void RationalFunctionsWindow::ShowOutcome(const RationalOutcome& outcome) {
    for (const QString& line : outcome.Zeros) Lb_Nullstellen->Items().Add(line);
    for (const QString& line : outcome.Extrema) Lb_Hochpunkte->Items().Add(line);
    for (const QString& line : outcome.Inflections) Lb_Wendepunkte->Items().Add(line);
    for (const QString& line : outcome.Poles) Lb_Pol->Items().Add(line);
    if (RationalPoles) *RationalPoles = outcome.PoleTexts;
    for (std::size_t k = 0; k < 6; ++k)
        if (RationalResultLists[k]) *RationalResultLists[k] = outcome.ResultLists[k];
    for (std::size_t k = 0; k < 4; ++k)
        if (RationalExtremaLists[k]) *RationalExtremaLists[k] = outcome.ExtremaLists[k];
    Lbl_Asymp->SetCaption(outcome.Asymptote);
    // The graph evaluates the asymptote curve from these two arrays, not from the caption.
    RationalFractions = outcome.Fractions;
    RationalWork = outcome.Work;
}

// Reports success through FunctionDefined: set at the start, cleared on bad input, a missing
// function or a stopped scan. Callers must check it, and first that the window is still there.
void RationalFunctionsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    // Cleared before any check, so a run that fails leaves no asymptote terms from an earlier
    // function.
    RationalFractions = {};
    RationalWork = {};
    FunctionDefined = true;
    Lbl_Asymp->SetVisible(true);
    RationalInput input;
    try {
        const std::array<MaskEdit*, 12> edits = Coefficients();
        // The twelve texts are read before any edit is blanked, so a ConvertError from a
        // coefficient leaves the coefficients as typed.
        for (std::size_t i = 0; i < 12; ++i) input.Coefficients[i] = Coefficient(edits[i]);
        // Zero terms show as blank.
        for (std::size_t i = 0; i < 12; ++i) {
            if (input.Coefficients[i] != 0) continue;
            // The mask is removed before the text, as it would otherwise fill the empty edit with
            // its separator.
            edits[i]->SetEditMask(QString());
            edits[i]->SetText(QString());
        }
        input.From = RangeNumber(Ed_Von);
        input.To = RangeNumber(Ed_Bis);
    } catch (const ConvertError& error) {
        FunctionDefined = false;
        ShowErrorMessage(error.Message());
        return;
    }
    // Maps the radio buttons to 0 coarse, 1 medium, 2 fine and 3 very fine.
    input.Accuracy = Rb_Mittel->Checked() ? 1 : Rb_Fein->Checked() ? 2 : Rb_Sehrfein->Checked() ? 3 : 0;
    for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte, Lb_Pol}) box->Clear();
    ClearResultLists();
    Lbl_Asymp->SetCaption(QStringLiteral("0"));
    bool defined = false;
    // Both parts need at least one coefficient other than 0: the first loop looks at the
    // numerator, the second at the denominator. A constant such as 3 / 2 passes; 0 / x and x / 0
    // are refused with a message.
    for (std::size_t i = 0; i < 6 && !defined; ++i) defined = input.Coefficients[i] != 0;
    bool denominator = false;
    for (std::size_t i = 6; i < 12 && !denominator; ++i) denominator = input.Coefficients[i] != 0;
    if (!defined || !denominator) {
        Lbl_Asymp->SetVisible(false);
        FunctionDefined = false;
        ShowCatalogueMessage(kMessageNoFunction, {}, MsgDlgType::Error, 0);
        return;
    }
    RadianMode = 1;
    // The window can be closed and destroyed while the scan polls for a stop. The QPointer then
    // turns null, whereas this would dangle.
    QPointer<RationalFunctionsWindow> self(this);
    RationalOutcome outcome;
    {
        // The inner block ends the busy state as soon as the analysis returns, before the outcome
        // is looked at. During the scan the handlers that begin with a test of Busy do nothing.
        BusyScope busy(*this, true);
        // The callback answers true to stop, either because the window is gone or because a stop
        // was requested; self is tested first so that a destroyed window is not touched.
        outcome = AnalyseRational(input, [self] { return !self || self->StopPolled(); });
    }
    // Placed before the test of self so that the pointer shape is restored even if the window is
    // gone.
    SetScreenCursor(CursorShape::Default);
    if (!self) return;   // closed while it ran
    // A scan the user stopped (a key, Esc or Close while it ran) shows
    // nothing, and "Graph" and "Derivatives" go no further.
    if (outcome.Aborted) {
        FunctionDefined = false;
        Lbl_Asymp->SetVisible(false);
        return;
    }
    ShowOutcome(outcome);
}

// Calculates first, so points, poles and asymptote belong to the coefficients now in the edits. It
// then puts curves, markers and coefficients into shared state, and the graph opens last.
void RationalFunctionsWindow::Btn_GraphClick(QObject* Sender) {
    if (Busy) return;
    Btn_BerechnenClick(Sender);
    // The comparison comes first because the window may have been closed during the scan.
    if (gRationalFunctionsWindow != this || !FunctionDefined) return;
    RationalTermCount = 1;
    try {
        const std::array<MaskEdit*, 12> edits = Coefficients();
        // The calculation keeps its input local, so the edits are read again into the shared array
        // that the curve evaluation uses. Blanked zero terms read as 0.
        for (std::size_t i = 0; i < 12; ++i) RationalCoefficients[i] = Coefficient(edits[i]);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // The function and the poles are left out on purpose of the test below: other tells whether a
    // curve besides these two is wanted.
    CheckBox* curves[] = {Chb_Ab_1, Chb_Ab_2, Chb_Asymp, Chb_Oben, Chb_Unten};
    bool other = false;
    for (CheckBox* box : curves) other = other || box->Checked();
    if (!other && !Chb_Funktion->Checked() && !Chb_Pol->Checked()) Chb_Funktion->SetChecked(true);
    // The points lie on the curve of f(x), so they are dropped when that curve is not drawn.
    if (!Chb_Funktion->Checked()) Chb_Punkte->SetChecked(false);
    // Poles alone would give a graph without a curve, and without found poles even an empty
    // formula list, so the function is drawn with them.
    if (Chb_Pol->Checked() && !other) Chb_Funktion->SetChecked(true);
    // The calculation has already accepted both texts, so the default of 0 is only a fallback.
    const double from = static_cast<double>(StrToFloatDef(StripBlanks(Ed_Von->Text()), 0));
    const double to = static_cast<double>(StrToFloatDef(StripBlanks(Ed_Bis->Text()), 0));
    // Two independent displays of the same range: Chb_0 switches the brushed area, Chb_Mark the
    // two boundary lines.
    MarkerRangeXOn = Chb_0->Checked() ? 1 : 0;
    MarkerRangeXFrom = from;
    MarkerRangeXTo = to;
    MarkerX1On = MarkerX2On = Chb_Mark->Checked() ? 1 : 0;
    MarkerX1 = from;
    MarkerX2 = to;
    // The two lists run in parallel: line j of one is the marker word of curve j, line j of the
    // other its item number for pen and caption.
    GraphFormulaList = std::make_unique<QStringList>();
    GraphItemList = std::make_unique<QStringList>();
    // With function and asymptote ticked the lists become X1, X4 and 0, 3. The pole entry also
    // needs at least one pole found, because there is no line to draw otherwise.
    const struct {
        bool on;
        const char* word;
        const char* item;
    } items[] = {
        {Chb_Funktion->Checked(), "X1", "0"},
        {Chb_Ab_1->Checked(), "X2", "1"},
        {Chb_Ab_2->Checked(), "X3", "2"},
        {Chb_Asymp->Checked(), "X4", "3"},
        {Chb_Pol->Checked() && Lb_Pol->Items().Count() > 0, "X5", "4"},
        {Chb_Oben->Checked(), "X6", "5"},
        {Chb_Unten->Checked(), "X7", "6"},
    };
    for (const auto& item : items) {
        if (!item.on) continue;
        GraphFormulaList->append(QString::fromLatin1(item.word));
        GraphItemList->append(QString::fromLatin1(item.item));
    }
    // Without a count above 1 RationalCurveValue ignores the curves after the first. At most seven
    // entries are possible, so the cast cannot overflow.
    if (GraphFormulaList->size() > 1) RationalTermCount = static_cast<std::uint8_t>(GraphFormulaList->size());
    DerivativeOrder = 0;
    ShowFormulaListGraph();
}

// Clears coefficients and results but leaves the range, the accuracy and the display boxes alone.
// Opening a file and loading an example call it to start from blank coefficients.
void RationalFunctionsWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    for (MaskEdit* edit : Coefficients()) {
        edit->SetEditMask(QString());
        edit->SetText(QString());
    }
    for (ListBox* box : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte, Lb_Pol}) box->Clear();
    Lbl_Asymp->SetCaption(QString());
    ClearResultLists();
}

void RationalFunctionsWindow::Ableitungen1Click(QObject* Sender) {
    if (Busy) return;
    // The derivatives example has just calculated, so a second run is skipped for it. Any other
    // sender needs a fresh check of the input.
    if (Sender != BeispielAbleitungen1) {
        // A menu command need not take the focus from an edit. Moving it to the button lets the
        // edit's exit handler tidy the text before it is read.
        if (Btn_Berechnen->isVisible() && Btn_Berechnen->isEnabled()) Btn_Berechnen->setFocus(Qt::OtherFocusReason);
        Btn_BerechnenClick(Sender);
    }
    // Nothing opens if the window was closed during the calculation, or if the input was bad or
    // the scan was stopped.
    if (gRationalFunctionsWindow != this || !FunctionDefined) return;
    CreateFormIfNeeded(gSymbolicDerivativeWindow);
    if (gSymbolicDerivativeWindow) ShowFormModal(gSymbolicDerivativeWindow, 1);
}

void RationalFunctionsWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    QString file;
    if (!ChooseResultsFile(*SaveDialog1, file)) return;
    // Collected in a local array, so a coefficient that is no number ends the command before the
    // kept lines or the file are changed.
    RationalCoefficientArray coefficients{};
    try {
        const std::array<MaskEdit*, 12> edits = Coefficients();
        for (std::size_t i = 0; i < 12; ++i) coefficients[i] = Coefficient(edits[i]);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // The member of the same name hides the function inside this class, so the kv:: is needed to
    // call it.
    RationalFileLines = kv::RationalFileLines(coefficients);
    SaveListFileChecked(file, RationalFileLines);
}

// Reads and checks the whole file before touching the window. The range is not part of the file
// and stays as it is, and no calculation is started.
void RationalFunctionsWindow::Oeffnen1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    QString file;
    if (!ExecuteInFilesFolder(*OpenDialog1, file)) return;
    QStringList lines;
    if (!ReadSystemFile(file, 12, true, lines)) return;
    if (lines.isEmpty()) return;
    RationalCoefficientArray coefficients{};
    // An empty text means success; otherwise it says what is wrong, and the line count tells the
    // message whether the file is too short.
    const QString error = ReadRationalFileLines(lines, coefficients);
    // A damaged file changes nothing.
    if (!error.isEmpty()) {
        ShowSystemFileFault(file, lines.size() < 12, error);
        return;
    }
    Btn_LoeschenClick(Sender);
    RationalFileLines = lines;
    const std::array<MaskEdit*, 12> edits = Coefficients();
    for (std::size_t i = 0; i < 12; ++i) {
        // A zero coefficient stays blank, as the clearing above left it and as the calculation
        // would show it.
        if (coefficients[i] == 0) continue;
        // The mask is set before the text and the alignment follows, the same order as in
        // SetNumericExample.
        SetEditMasks({edits[i]}, kCoefficientMask);
        edits[i]->SetText(FloatToStr(coefficients[i]));
        AlignMaskEditNumbers({edits[i]});
    }
}

// Loads example n, 0 to 2, over blank coefficients and sets the range back to -10 to 10. It does
// not calculate; callers do that themselves.
void RationalFunctionsWindow::SetNumericExample(int n) {
    Btn_LoeschenClick(this);
    const NumericExample& example = kExamples[n];
    const std::array<MaskEdit*, 12> edits = Coefficients();
    for (std::size_t i = 0; i < 12; ++i) {
        if (!example.edits[i]) continue;
        SetEditMasks({edits[i]}, kCoefficientMask);
        // The table uses a decimal point, so "1.6" must become "1,6" where the locale has a comma
        // before it can be read back as a number.
        edits[i]->SetText(DecimalToLocale(QString::fromLatin1(example.edits[i])));
        AlignMaskEditNumbers({edits[i]});
    }
    SetEditMasks({Ed_Von, Ed_Bis}, kCoefficientMask);
    Ed_Von->SetText(QStringLiteral("-10"));
    Ed_Bis->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
}

void RationalFunctionsWindow::NumericExampleClick(QObject* Sender) {
    if (Busy) return;
    // Any sender other than the first two items selects the third example.
    const int n = Sender == Beispiell11 ? 0 : Sender == Beispiel21 ? 1 : 2;
    SetNumericExample(n);
    Btn_BerechnenClick(Sender);
}

void RationalFunctionsWindow::GraphicExampleClick(QObject* Sender) {
    if (Busy) return;
    // The graph layouts run the second example with their own item as sender.
    const int n = Sender == Beispiel1graphisch1 ? 0 : Sender == Beispiel3graphisch1 ? 2 : 1;
    RunExample(Sender, true, [this, n, Sender] {
        if (n > 0) GraphShowText = 1;
        // The derivatives are drawn for the first and third examples and switched off for the
        // second.
        const bool derivatives = n != 1;
        Chb_Funktion->SetChecked(true);
        Chb_Ab_1->SetChecked(derivatives);
        Chb_Ab_2->SetChecked(derivatives);
        Chb_Asymp->SetChecked(true);
        // The first example has no poles, since 0.4x^2 + 2 is at least 2, so there is nothing to
        // sign.
        Chb_Pol->SetChecked(n != 0);
        Chb_Punkte->SetChecked(true);
        Chb_Pkt->SetChecked(true);
        // Comes after the boxes are set, because the calculation and the graph below work from the
        // edits and boxes together.
        SetNumericExample(n);
        Btn_BerechnenClick(Sender);
        // The calculation can end with the window closed, and Btn_GraphClick must not be called on
        // it then.
        if (gRationalFunctionsWindow != this) return;
        // Raised only around the graph call, so that RationalFunctionsView gives the example its
        // fixed view range and later graphs are not affected.
        ExampleGraphView = 1;
        Btn_GraphClick(Sender);
        ExampleGraphView = 0;
    });
}

void RationalFunctionsWindow::BeispielAbleitungen1Click(QObject* Sender) {
    if (Busy) return;
    SetNumericExample(1);
    // Passes the second numeric example's item as sender, while the call below passes the real
    // one. Ableitungen1Click recognises that and does not calculate again.
    Btn_BerechnenClick(Beispiel21);
    if (gRationalFunctionsWindow == this) Ableitungen1Click(Sender);
}

}  // namespace kv
