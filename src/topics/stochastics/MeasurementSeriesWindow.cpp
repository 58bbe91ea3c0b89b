// Series of measurements window: controls, menus, the editing of the active
// series, the statistics of both series, the graph hand-off, the series files
// and the examples.
#include "topics/stochastics/MeasurementSeriesWindow.h"

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "topics/stochastics/MeasurementSeriesStatistics.h"

namespace kv {

namespace {

constexpr std::uint16_t kEnter = 13;
constexpr int kTabWidth = 100;
// Allows five digits after the leading place and before the comma, and six behind it. The example
// mask below differs only in allowing eight before the comma.
constexpr char16_t kEditMask[] = u"#99999,999999;1; ";
constexpr char16_t kExampleMask[] = u"#99999999,999999;1; ";
constexpr char16_t kEntryLead[] = u"         ";   // nine blanks before every pair

constexpr PrintCommand kPrint179[] = {
    {"Kennzahlendrucken1", u"Print series of measurements 1", ReportForm::Listing, kListingSeries1, 1},
    {"Mewertreihe2drucken1", u"Print series of measurements 2", ReportForm::Listing, kListingSeries2, 1},
    {"Ergebnissedrucken1", u"Print results series of measurements 1", ReportForm::Listing, kListingSeries1Results, 1},
    {"ErgebnisseMewertreihe2drucken1", u"Print results series of measurements 2", ReportForm::Listing,
     kListingSeries2Results, 1},
};

constexpr TopicWindowValues kValues179{
    .Unit = 179,
    .Caption = u"Series of measurements",
    .StatusText = u" Series of measurements",
    .StatusWritten = TopicStatusMoment::FormActivate,
    .HelpContext = 5400,
    .StyleIndex = kStyleMeasurementSeries,
    .LayoutNames = u"Groupbox6 Groupbox2 Groupbox3 Groupbox4 Groupbox5 Groupbox6 Panel1 Rb_1 Rb_2",
    .Print = kPrint179,
};

constexpr int kWidth = 876;
constexpr int kTopHeight = 544;
constexpr int kBottomHeight = 52;

// The pairs of the examples.
using Pairs = std::vector<std::pair<const char*, const char*>>;
// Kept as texts with a decimal point, whatever separator the program uses; ExampleText converts
// them when an example is run. None has more than three decimals, which matters for the rounding
// in NumericExample.
const Pairs kExample1 = {{"1", "4"},     {"6.66", "1"}, {"5.4", "6.26"}, {"3.7", "5.5"},
                         {"4", "4.9"},   {"2.66", "8.8"}, {"7", "7.2"},  {"6", "6"}};
const Pairs kExample2Series1 = {
    {"1", "7"},        {"3.66", "3"},     {"4.2", "1.2"},   {"5", "4"},       {"2.5", "1.6"},    {"3.668", "6.8"},
    {"4.4", "6.5"},    {"1.5", "5.6"},    {"6.677", "7.1"}, {"8.777", "3.2"}, {"10.555", "8.2"}, {"5.07", "8"},
    {"8", "6"},        {"6.66", "3.07"},  {"7.44", "5.25"}, {"2.11", "4.5"},  {"0.88", "5.34"},  {"1.39", "5.077"},
    {"1.9", "3.88"},   {"8.6", "3.904"},  {"5.08", "4.06"}, {"3.66", "1.2"},  {"4.06", "8.1"},   {"7.6", "1.4"},
    {"2.55", "4.6"},   {"0.618", "2.8"},  {"1.4", "7.5"},   {"2.5", "8.65"},  {"3.478", "9.17"}, {"0.277", "6.2"},
    {"2.755", "9.25"}, {"1.47", "7.07"},  {"4.07", "9.05"}, {"1.36", "1.17"}, {"1.14", "4.11"},  {"5.17", "5.5"},
    {"1.83", "2.38"},  {"3.19", "4.777"}, {"0.4", "7.48"},  {"2.6", "1.964"}, {"1.18", "2.08"},  {"3.96", "3.56"},
    {"5.16", "2.77"},  {"3.788", "2.45"}};
const Pairs kExample2Series2 = {
    {"1.223", "5.06"}, {"1.664", "1.03"}, {"2.03", "2.222"}, {"3.06", "5.103"}, {"1.2", "2.677"},  {"2.168", "1.85"},
    {"3.334", "0.957"}, {"1.504", "3.61"}, {"2.277", "2.14"}, {"0.377", "0.2"}, {"1.155", "0.2"},   {"2.67", "3"},
    {"0.2", "4.111"},  {"4.46", "1.37"},  {"1.24", "2.25"},  {"4.01", "4.56"},  {"2.18", "2.37"},  {"3.49", "1.377"},
    {"5.66", "4.44"},  {"1.66", "2.904"}, {"3.38", "1.06"},  {"2.16", "1.277"}, {"1.26", "3.187"}, {"0.64", "0.42"},
    {"0.55", "2.67"},  {"3.418", "1.85"}, {"2.55", "3.54"},  {"1.577", "3.68"}, {"1.455", "2.17"}, {"0.555", "0.2"},
    {"3.125", "4.25"}, {"4.43", "1.27"},  {"1.27", "1.25"},  {"3.06", "1.17"},  {"2.64", "1.11"},  {"1.077", "1.5"},
    {"0.23", "2.38"},  {"0.79", "1.777"}, {"1.23", "0.45"},  {"3.67", "1.024"}, {"2.228", "3.08"}, {"5.067", "1.56"},
    {"0.16", "0.77"},  {"1.348", "5.05"}};

// A number text of the program's form: the point text of an example read
// with a point, written back with the separator of the program.
QString ExampleText(const char* pointText, int decimals) {
    const QString text = QString::fromLatin1(pointText);
    long double value = 0;
    ReadNumber(text.constData(), text.size(), u'.', value);
    // The number of decimals is the caller's choice: 6.66 gets the digits 6 and 660000 for the
    // list row, but 6 and 660 for the stored value.
    return FloatToStrF(value, ffFixed, 12, decimals);
}

// Serves as the row format for adding, replacing, loading and the examples alike, so rows from
// every source look the same. The tab lines up the y-values at the width set by SetTabWidth.
QString Entry(const QString& x, const QString& y) { return QString::fromUtf16(kEntryLead) + x + u'\t' + y; }

}  // namespace

// The order matters: the panels must exist before the builders that place controls on them, and
// BindHandlers comes last because it dereferences the menu items, edits and buttons made by the
// steps before it. Masks and start texts follow later in FormCreate.
MeasurementSeriesWindow::MeasurementSeriesWindow(QWidget* parent) : TopicForm(parent, kValues179) {
    setObjectName(QStringLiteral("Form179"));
    BuildMenus();
    BuildTopicPanels(*this, kWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildSeriesInputs();
    BuildResultGroups();
    BuildBottomPanel();
    BindHandlers();
}

void MeasurementSeriesWindow::BuildMenus() {
    TopicMenuOptions menu;
    menu.CloseItem = false;   // "Close" ends the file menu
    // Stored here and run by BuildStandardMenu; only then do the menu members point to items.
    menu.AddMenus = [this](MainMenu* bar) {
        std::tie(M_Datei, ffnen1, M_Speichern, N3, Beenden1) = AddPairFileMenu(bar, "M_Datei", "Beenden1");
    };
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiel11 = Make<MenuItem>(examples, "Beispiel11", {}, QStringLiteral("Example &1 numerically"));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example &2 numerically"));
        N1 = Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        Beispiel1numerisch2 =
            Make<MenuItem>(examples, "Beispiel1numerisch2", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel1numerisch3 =
            Make<MenuItem>(examples, "Beispiel1numerisch3", {}, QStringLiteral("Example 2 g&raphically"));
    };
    BuildStandardMenu(menu);
    // Has to follow BuildStandardMenu, because the two items are created by the AddExamples
    // callback and are still null before it.
    AddGraphicExampleItems({Beispiel1numerisch2, Beispiel1numerisch3});
}

void MeasurementSeriesWindow::BuildSeriesInputs() {
    Rb_1 = Make<RadioButton>(Pan_Oben, "Rb_1", {16, 4, 230, 18}, QStringLiteral("Series of measurements 1"));
    Panel1 = Make<Panel>(Pan_Oben, "Panel1", {8, 24, 276, 254});
    Panel1->SetColor(kTopicFaceColor);
    Rb_2 = Make<RadioButton>(Pan_Oben, "Rb_2", {16, 284, 230, 18}, QStringLiteral("Series of measurements 2"));
    Groupbox6 = Make<GroupBox>(Pan_Oben, "Groupbox6", {8, 304, 276, 236}, QStringLiteral("Series of measurements 2"));
    // Describes one input block by the addresses of the members to fill, so that one loop builds
    // both series. The second block starts lower and has a shorter list, since it sits in a group
    // box with a caption.
    struct Block {
        QWidget* parent;
        int top;
        MaskEdit** x;
        MaskEdit** y;
        ListBox** list;
        Label** count;
        const char *xName, *yName, *listName, *countName;
        int listHeight;
    };
    const Block blocks[] = {
        {Panel1, 8, &Ed_A, &Ed_B, &Lb_Koord, &Lbl_Anz_Pkt, "Ed_A", "Ed_B", "Lb_Koord", "Lbl_Anz_Pkt", 152},
        {Groupbox6, 20, &Ed_C, &Ed_D, &Lb_Koord2, &Lbl_Anz_Pkt2, "Ed_C", "Ed_D", "Lb_Koord2", "Lbl_Anz_Pkt2", 128},
    };
    // Runs on across both blocks with three captions each, giving Label1 to Label6. The result
    // groups start at 10, which keeps the object names distinct.
    int label = 1;
    for (const Block& b : blocks) {
        const auto name = [&label] { return "Label" + std::to_string(label++); };
        Make<Label>(b.parent, name().c_str(), {8, b.top + 4, 28, 16}, QStringLiteral("x :"));
        *b.x = Make<MaskEdit>(b.parent, b.xName, {40, b.top, 226, 22});
        Make<Label>(b.parent, name().c_str(), {8, b.top + 32, 28, 16}, QStringLiteral("y :"));
        *b.y = Make<MaskEdit>(b.parent, b.yName, {40, b.top + 28, 226, 22});
        *b.list = Make<ListBox>(b.parent, b.listName, {8, b.top + 58, 258, b.listHeight});
        (*b.list)->setUniformItemSizes(true);   // rows of one height
        (*b.list)->SetTabWidth(kTabWidth);
        // Leaves 6 pixels below the list, which begins at top + 58: in the first block the list
        // ends at 8 + 58 + 152 = 218 and the count stands at 224.
        const int countTop = b.top + 64 + b.listHeight;
        Make<Label>(b.parent, name().c_str(), {8, countTop, 120, 16}, QStringLiteral("Number of pairs:"));
        *b.count = Make<Label>(b.parent, b.countName, {132, countTop, 80, 16}, QStringLiteral("0"));
    }
    // Never shown, these two boxes only hold the result lines of series 1 and 2 that ComputeSeries
    // writes.
    Lb_Ergebnisse = Make<ListBox>(Pan_Oben, "Lb_Ergebnisse", {0, 0, 10, 10});
    Lb_Ergebnisse2 = Make<ListBox>(Pan_Oben, "Lb_Ergebnisse2", {0, 0, 10, 10});
    Lb_Ergebnisse->SetVisible(false);
    Lb_Ergebnisse2->SetVisible(false);
    // Gives Active() a defined answer from the start: series 1.
    Rb_1->SetChecked(true);
}

void MeasurementSeriesWindow::BuildResultGroups() {
    static constexpr const char* kCaptions[10] = {"Minimum:",       "Maximum:",       "Mean:",
                                                  "Median:",        "Variance:",      "Standard dev.:",
                                                  "Geometric mean:", "Harmonic mean:", "Quadratic mean:",
                                                  "Coeff. of variation:"};
    // The object name of a value label is stem plus group suffix, for example Lbl_Min and X2 give
    // Lbl_MinX2. Captions, stems and the label addresses of each group share one order, which must
    // also be that of SeriesResultLabels; a swap in one of them would put a result beside the
    // wrong caption.
    static constexpr const char* kStems[10] = {"Lbl_Min",      "Lbl_Max",  "Lbl_Mittel", "Lbl_Median",
                                               "Lbl_Varianz",  "Lbl_Standard", "LbL_Geom", "LbL_Harmon",
                                               "LbL_Quadrat",  "LbL_Koeff"};
    struct Group {
        GroupBox** box;
        const char* name;
        const char* caption;
        const char* suffix;
        int left, top;
        std::array<Label**, 10> labels;
    };
    const Group groups[] = {
        {&Groupbox2, "Groupbox2", "Series of measurements 1:  Results x-values", "", 292, 24,
         {&Lbl_Min, &Lbl_Max, &Lbl_Mittel, &Lbl_Median, &Lbl_Varianz, &Lbl_Standard, &LbL_Geom, &LbL_Harmon,
          &LbL_Quadrat, &LbL_Koeff}},
        {&Groupbox3, "Groupbox3", "Series of measurements 1:  Results y-values", "Y", 584, 24,
         {&Lbl_MinY, &Lbl_MaxY, &Lbl_MittelY, &Lbl_MedianY, &Lbl_VarianzY, &Lbl_StandardY, &LbL_GeomY,
          &LbL_HarmonY, &LbL_QuadratY, &LbL_KoeffY}},
        {&Groupbox4, "Groupbox4", "Series of measurements 2:  Results x-values", "X2", 292, 290,
         {&Lbl_MinX2, &Lbl_MaxX2, &Lbl_MittelX2, &Lbl_MedianX2, &Lbl_VarianzX2, &Lbl_StandardX2, &LbL_GeomX2,
          &LbL_HarmonX2, &LbL_QuadratX2, &LbL_KoeffX2}},
        {&Groupbox5, "Groupbox5", "Series of measurements 2:  Results y-values", "Y2", 584, 290,
         {&Lbl_MinY2, &Lbl_MaxY2, &Lbl_MittelY2, &Lbl_MedianY2, &Lbl_VarianzY2, &Lbl_StandardY2, &LbL_GeomY2,
          &LbL_HarmonY2, &LbL_QuadratY2, &LbL_KoeffY2}},
    };
    // Forty captions are numbered from here, Label10 to Label49.
    int label = 10;
    for (const Group& g : groups) {
        *g.box = Make<GroupBox>(Pan_Oben, g.name, {g.left, g.top, 284, 250}, QString::fromLatin1(g.caption));
        for (int k = 0; k < 10; ++k) {
            // Rows are 22 pixels apart, so the tenth begins at 24 + 22 * 9 = 222 and ends at 238,
            // inside the box height of 250.
            const int top = 24 + 22 * k;
            Make<Label>(*g.box, ("Label" + std::to_string(label++)).c_str(), {8, top, 128, 16},
                        QString::fromLatin1(kCaptions[k]));
            const std::string name = std::string(kStems[k]) + g.suffix;
            Label* value = Make<Label>(*g.box, name.c_str(), {140, top, 136, 16}, QString());
            // Stays hidden until ComputeSeries has a text for it.
            value->SetVisible(false);
            *g.labels[static_cast<std::size_t>(k)] = value;
        }
    }
}

void MeasurementSeriesWindow::BuildBottomPanel() {
    BuildPairEditingButtons(Pan_Unten, kWidth, QStringLiteral("Calcu&late"),
                            {&Btn_Uebernehmen, &Btn_Loeschen, &Btn_Ersetzen, &Btn_Alles_Loesch, &Btn_Berechnen,
                             &Btn_Graph},
                            Btn_Fertig, Image3);
}

void MeasurementSeriesWindow::BindHandlers() {
    // The four edits share their handlers, which tell the series and the next field from Sender. A
    // new edit bound here would count as series 2 in Ed_AClick unless it is added to the test
    // there.
    for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C, Ed_D}) {
        edit->OnClick = [this](QObject* s) { Ed_AClick(s); };
        edit->OnExit = [this](QObject* s) { Ed_AExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_AKeyDown(s, key, shift); };
    }
    Ed_A->OnEnter = [this](QObject* s) { Ed_AEnter(s); };
    Ed_C->OnEnter = [this](QObject* s) { Ed_CEnter(s); };
    BindPairEditingButtons(*this);
    M_Datei->OnClick = [this](QObject* s) { M_DateiClick(s); };
    ffnen1->OnClick = [this](QObject* s) { ffnen1Click(s); };
    M_Speichern->OnClick = [this](QObject* s) { M_SpeichernClick(s); };
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Beispiel11->OnClick = [this](QObject* s) { Beispiel11Click(s); };
    Beispiel2->OnClick = [this](QObject* s) { Beispiel2Click(s); };
    Beispiel1numerisch2->OnClick = [this](QObject* s) { Beispiel1numerisch2Click(s); };
    Beispiel1numerisch3->OnClick = [this](QObject* s) { Beispiel1numerisch3Click(s); };
}

// --- form events ------------------------------------------------------------------------

void MeasurementSeriesWindow::FormCreate() {
    TopicForm::FormCreate();
    // The lists are global because the graph topic reads them too. They must exist before any
    // handler runs, since SeriesOf hands out their raw pointers and the handlers use them without
    // a null test.
    for (auto* list : {&MeasureSeries1X, &MeasureSeries1Y, &MeasureSeries2X, &MeasureSeries2Y})
        *list = std::make_unique<QStringList>();
    SetEditMasks({Ed_A, Ed_B, Ed_C, Ed_D}, QString::fromUtf16(kEditMask));
    for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C, Ed_D}) edit->SetText(QStringLiteral("1"));
    AlignEdits();
    SetValueButtons(false);
    // Nothing is listed yet, so there is nothing to delete, save, calculate or draw.
    SetCalculationButtons(false);
    M_Speichern->SetEnabled(false);
}

void MeasurementSeriesWindow::FormClose(CloseAction& action) {
    // Ends the life of the data along with the form. A Series obtained earlier holds dangling list
    // pointers from here on, and the graph topic finds null lists, which it skips.
    for (auto* list : {&MeasureSeries1X, &MeasureSeries1Y, &MeasureSeries2X, &MeasureSeries2Y}) list->reset();
    TopicForm::FormClose(action);
}

// --- the series -------------------------------------------------------------------------

MeasurementSeriesWindow::Series MeasurementSeriesWindow::SeriesOf(int number) const {
    // Any number other than 2 yields series 1. The result is a bundle of borrowed pointers to
    // lists and controls, cheap to fetch anew in each handler; it owns nothing and must not be
    // kept beyond FormClose.
    if (number == 2)
        return {MeasureSeries2X.get(),
                MeasureSeries2Y.get(),
                Lb_Koord2,
                Lbl_Anz_Pkt2,
                Ed_C,
                Ed_D,
                {Lbl_MinX2, Lbl_MaxX2, Lbl_MittelX2, Lbl_MedianX2, Lbl_VarianzX2, Lbl_StandardX2, LbL_GeomX2,
                 LbL_HarmonX2, LbL_QuadratX2, LbL_KoeffX2},
                {Lbl_MinY2, Lbl_MaxY2, Lbl_MittelY2, Lbl_MedianY2, Lbl_VarianzY2, Lbl_StandardY2, LbL_GeomY2,
                 LbL_HarmonY2, LbL_QuadratY2, LbL_KoeffY2}};
    return {MeasureSeries1X.get(),
            MeasureSeries1Y.get(),
            Lb_Koord,
            Lbl_Anz_Pkt,
            Ed_A,
            Ed_B,
            {Lbl_Min, Lbl_Max, Lbl_Mittel, Lbl_Median, Lbl_Varianz, Lbl_Standard, LbL_Geom, LbL_Harmon, LbL_Quadrat,
             LbL_Koeff},
            {Lbl_MinY, Lbl_MaxY, Lbl_MittelY, Lbl_MedianY, Lbl_VarianzY, Lbl_StandardY, LbL_GeomY, LbL_HarmonY,
             LbL_QuadratY, LbL_KoeffY}};
}

// The radio buttons are the only record of which series is being edited. Entering, deleting,
// loading and saving all go through here, so whatever changes the buttons redirects these actions.
MeasurementSeriesWindow::Series MeasurementSeriesWindow::Active() const { return SeriesOf(Rb_2->Checked() ? 2 : 1); }

void MeasurementSeriesWindow::AlignEdits() { AlignTypedNumberFields({Ed_A, Ed_B, Ed_C, Ed_D}); }

void MeasurementSeriesWindow::SetValueButtons(bool enabled) {
    for (Button* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) b->SetEnabled(enabled);
}

void MeasurementSeriesWindow::SetCalculationButtons(bool enabled) {
    Btn_Berechnen->SetEnabled(enabled);
    Btn_Graph->SetEnabled(enabled);
}

// Sets the buttons by the number of pairs: none disables everything, one allows deleting,
// replacing and saving, and two or more also allow calculating and drawing.
void MeasurementSeriesWindow::UpdateButtonsFor(const Series& series) {
    const int n = series.List->count();
    SetValueButtons(n > 0);
    M_Speichern->SetEnabled(n > 0);
    SetCalculationButtons(n > 1);
}

void MeasurementSeriesWindow::ShowCount(const Series& series) { series.Count->SetCaption(IntToStr(series.List->count())); }

// Clicking a field makes its series the active one. The buttons are then set anew, because the two
// series may hold different numbers of pairs: with five pairs in series 1 and none in series 2, a
// click into Ed_C has to disable them.
void MeasurementSeriesWindow::Ed_AClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
    const int number = Sender == Ed_A || Sender == Ed_B ? 1 : 2;
    (number == 1 ? Rb_1 : Rb_2)->SetChecked(true);
    UpdateButtonsFor(SeriesOf(number));
}

void MeasurementSeriesWindow::Ed_AEnter(QObject*) { Rb_1->SetChecked(true); }

void MeasurementSeriesWindow::Ed_CEnter(QObject*) { Rb_2->SetChecked(true); }

// Aligns just the field being left, whereas AlignEdits treats all four.
void MeasurementSeriesWindow::Ed_AExit(QObject* Sender) { AlignTypedNumberFields({qobject_cast<MaskEdit*>(Sender)}); }

void MeasurementSeriesWindow::Ed_AKeyDown(QObject* Sender, std::uint16_t& key, ShiftState) {
    if (key != kEnter) return;
    // Uses up the key, so that Enter has no further effect once the focus has been moved.
    key = 0;
    if (Sender == Ed_A) {
        Ed_B->SetFocus();
    } else if (Sender == Ed_C) {
        Ed_D->SetFocus();
    } else if (Sender == Ed_D) {
        Ed_C->SetFocus();
        // Keeps the pair that is typed next in series 2.
        Rb_2->SetChecked(true);
    } else if (Sender == Ed_B && Rb_1->Checked()) {
        // Enter moves back and forth within a pair of fields, Ed_A to Ed_B and back, likewise Ed_C
        // and Ed_D. From Ed_B this holds only while series 1 is active; otherwise the branch below
        // passes the focus to the next control.
        Ed_A->SetFocus();
    } else if (auto* from = qobject_cast<QWidget*>(Sender)) {
        SelectNext(from);
    }
}

void MeasurementSeriesWindow::Btn_UebernehmenClick(QObject*) {
    const Series s = Active();
    // A pair with an empty field is not listed (aligned, it would read as 0).
    if (!NumberFieldsFilled({s.XEdit, s.YEdit})) return;
    // Must come after the test for empty fields and before the texts are read. The series holds
    // pointers to the edits, not their texts, so the aligned contents are what is read below.
    AlignEdits();
    SetValueButtons(true);
    // The blanks of mask and alignment are removed before storing, because ComputeSeries later
    // converts the stored texts to numbers. Row, x-text and y-text are added together, which keeps
    // the three lists in step by index.
    AddListedPair(*s.List, *s.X, *s.Y, StripBlanks(s.XEdit->Text()), StripBlanks(s.YEdit->Text()), Entry);
    ShowCount(s);
    M_Speichern->SetEnabled(true);
    SetCalculationButtons(s.List->count() >= 2);
    FocusTopPanel();
}

void MeasurementSeriesWindow::Btn_LoeschenClick(QObject*) {
    AlignEdits();
    const Series s = Active();
    s.List->SetFocus();
    // Looks at the count before the deletion: one pair now means none afterwards. Placed below the
    // deletion, the same test would disable the buttons while one pair is still listed.
    if (s.List->count() == 1) SetValueButtons(false);
    DeleteListedPair(*s.List, *s.X, *s.Y);
    ShowCount(s);
    // This test and the next see the count after the deletion, so going from two pairs to one
    // switches off calculating and drawing but leaves saving enabled.
    if (s.List->count() == 0) M_Speichern->SetEnabled(false);
    SetCalculationButtons(s.List->count() >= 2);
    FocusTopPanel();
}

// Replacing does not change the number of pairs, so neither the count nor the buttons are touched.
// If the replacement is refused, the focus stays where it is.
void MeasurementSeriesWindow::Btn_ErsetzenClick(QObject*) {
    const Series s = Active();
    if (!NumberFieldsFilled({s.XEdit, s.YEdit})) return;
    AlignEdits();
    if (!ReplaceListedPair(*s.List, *s.X, *s.Y, StripBlanks(s.XEdit->Text()), StripBlanks(s.YEdit->Text()), Entry))
        return;
    FocusTopPanel();
}

void MeasurementSeriesWindow::Btn_Alles_LoeschClick(QObject*) {
    AlignEdits();
    const Series s = Active();
    // Both value lists and the visible list are emptied together, since a row and its values
    // belong together by index. The other series keeps its pairs and its results.
    s.X->clear();
    s.Y->clear();
    s.List->Clear();
    s.Count->SetCaption(QStringLiteral("0"));
    // The inner loop hides the results of both columns, as they no longer describe any listed
    // values.
    for (const auto& labels : {s.XLabels, s.YLabels})
        for (Label* l : labels) l->SetVisible(false);
    SetValueButtons(false);
    M_Speichern->SetEnabled(false);
    SetCalculationButtons(false);
    FocusTopPanel();
}

// --- calculation and graph --------------------------------------------------------------

void MeasurementSeriesWindow::ComputeSeries(const Series& series, bool second) {
    // Pairs each column with its heading and its labels. The x-column comes first because the
    // lines are appended to one list, and the y-block opens with the two empty lines that separate
    // it. The label arrays are held by reference and belong to the series passed in, which
    // outlives this table.
    const struct {
        const QStringList* texts;
        SeriesColumn column;
        const std::array<Label*, 10>& labels;
    } columns[] = {
        {series.X, second ? SeriesColumn::X2 : SeriesColumn::X1, series.XLabels},
        {series.Y, second ? SeriesColumn::Y2 : SeriesColumn::Y1, series.YLabels},
    };
    ListBox* lines = second ? Lb_Ergebnisse2 : Lb_Ergebnisse;
    for (const auto& c : columns) {
        std::vector<double> values;
        // The values come from the stored texts, not from the visible rows. A text that is no
        // number throws ConvertError, which Btn_BerechnenClick catches; since all texts of a
        // column are converted first, a failing column adds no lines, though an x-block already
        // written stays.
        for (const QString& text : *c.texts) values.push_back(static_cast<double>(StrToFloat(text)));
        const ValueStatistics statistics = ComputeValueStatistics(values, StatisticsVariant::Series);
        for (const QString& line : SeriesResultLines(c.column, statistics)) lines->Items().Add(line);
        const QStringList texts = SeriesResultLabels(statistics);
        // Text k goes to label k; both sides hold ten entries in the same order.
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            c.labels[k]->SetCaption(texts[static_cast<qsizetype>(k)]);
            c.labels[k]->SetVisible(true);
        }
    }
}

void MeasurementSeriesWindow::Btn_BerechnenClick(QObject*) {
    // ComputeSeries only appends, so without clearing first each calculation would add another
    // block below the old one.
    Lb_Ergebnisse->Clear();
    Lb_Ergebnisse2->Clear();
    // One try covers both series: if a text of series 1 cannot be converted, the message appears
    // and series 2 is not computed. A series without pairs is passed over, so no statistics are
    // asked of an empty column.
    try {
        if (Lb_Koord->count() >= 1) ComputeSeries(SeriesOf(1), false);
        if (Lb_Koord2->count() >= 1) ComputeSeries(SeriesOf(2), true);
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
    }
}

// The hand-off carries no data, because the graph topic reads the four global lists itself.
// Drawing therefore needs listed pairs but no prior calculation. Linear scaling is set before the
// graph window is shown.
void MeasurementSeriesWindow::Btn_GraphClick(QObject*) {
    SetLinearScalingForGraph();
    ShowInGraphWindow(GraphHandOff{});
}

// --- files ------------------------------------------------------------------------------

bool MeasurementSeriesWindow::LoadSeriesFile(const QString& FileName) {
    // The file goes into the active series only; the other one stays as it is.
    const Series s = Active();
    return LoadListedPairs(FileName, *s.List, *s.X, *s.Y, Entry, *s.XEdit);
}

void MeasurementSeriesWindow::SaveSeriesFile(const QString& FileName) {
    // Writes two columns, x and y, of the active series. Saving both series takes two files, with
    // the other radio button chosen in between.
    const Series s = Active();
    SaveColumnFile4Checked(FileName, {s.X, s.Y});
}

// Refreshes the item each time the file menu opens, because changing the radio button alone does
// not update it and the examples do not set it either.
void MeasurementSeriesWindow::M_DateiClick(QObject*) { M_Speichern->SetEnabled(Active().List->count() > 0); }

void MeasurementSeriesWindow::ffnen1Click(QObject*) {
    QString file;
    // Only a failed load ends the handler here. After a cancelled dialog it goes on and merely
    // sets buttons and count again from the pairs already listed.
    if (ExecuteOpenFileDialog(QStringLiteral("Open series of measurements file"),
                              QStringLiteral("Series of measurements files  *.mwd|*.mwd"), file) &&
        !LoadSeriesFile(file))
        return;
    const Series s = Active();
    if (s.List->count() > 0) {
        SetValueButtons(true);
        M_Speichern->SetEnabled(true);
        SetCalculationButtons(true);
    }
    ShowCount(s);
}

void MeasurementSeriesWindow::M_SpeichernClick(QObject*) {
    QString file;
    if (ExecuteSaveFileDialog(QStringLiteral("Save file"), QStringLiteral("Series of measurements files *.mwd|*.mwd"),
                              file))
        SaveSeriesFile(file);
}

// --- examples ---------------------------------------------------------------------------

void MeasurementSeriesWindow::NumericExample(int number, const Pairs& first, const Pairs& second) {
    (number == 1 ? Rb_1 : Rb_2)->SetChecked(true);
    // An example replaces the contents of both series, whichever is active. Visible rows and
    // stored values are cleared together so that their indexes agree when the lists are filled
    // again.
    Lb_Koord->Clear();
    Lb_Koord2->Clear();
    for (auto* list : {&MeasureSeries1X, &MeasureSeries1Y, &MeasureSeries2X, &MeasureSeries2Y}) (*list)->clear();
    // Exchanges the mask of FormCreate for the one with more places before the comma. It is not
    // set back here, so values typed after an example meet the wider mask.
    SetEditMasks({Ed_A, Ed_B, Ed_C, Ed_D}, QString::fromUtf16(kExampleMask));
    for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C, Ed_D}) edit->SetText(QStringLiteral("0"));
    AlignEdits();
    SetValueButtons(true);
    // For example 1 the second list is empty, so series 2 gets no rows and its count becomes 0.
    const std::pair<const Pairs*, Series> fills[] = {{&first, SeriesOf(1)}, {&second, SeriesOf(2)}};
    for (const auto& [pairs, s] : fills) {
        for (const auto& [x, y] : *pairs) {
            // The row shows six decimals, while the stored values, which are used for calculating,
            // drawing and saving, have three. No digits are lost, as the example numbers have
            // three decimals at most.
            s.List->Items().Add(Entry(ExampleText(x, 6), ExampleText(y, 6)));
            s.X->append(ExampleText(x, 3));
            s.Y->append(ExampleText(y, 3));
        }
        // Selects the first pair; an empty list has no row 0 to select.
        if (s.List->count() > 0) s.List->SetItemIndex(0);
    }
    SetValueButtons(true);
    SetCalculationButtons(true);
    // Needs the stored values filled above and computes both series at once, so the results are
    // visible as soon as the example is.
    Btn_BerechnenClick(Btn_Berechnen);
    ShowCount(SeriesOf(1));
    ShowCount(SeriesOf(2));
}

// Passes no pairs for series 2, so an earlier content of that series disappears.
void MeasurementSeriesWindow::Beispiel11Click(QObject*) {
    RunNumericExample([this] { NumericExample(1, kExample1, {}); });
}

// The 2 makes series 2 the active one; the data of both series are filled in either way.
void MeasurementSeriesWindow::Beispiel2Click(QObject*) {
    RunNumericExample([this] { NumericExample(2, kExample2Series1, kExample2Series2); });
}

void MeasurementSeriesWindow::Beispiel1numerisch2Click(QObject* Sender) {
    // The numeric example has to run first, since the graph takes its points from the lists that
    // it fills.
    RunGraphicExample(Sender, false, [this, Sender] {
        Beispiel11Click(Sender);
        Btn_GraphClick(Sender);
    });
}

// Also started without the menu: the graph layouts of this topic name this handler as their
// example, so its signature and its effect matter there as well.
void MeasurementSeriesWindow::Beispiel1numerisch3Click(QObject* Sender) {
    RunGraphicExample(Sender, false, [this, Sender] {
        Beispiel2Click(Sender);
        Btn_GraphClick(Sender);
    });
}

}  // namespace kv
