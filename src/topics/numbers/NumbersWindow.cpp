// "Numbers" window: the kind, its inputs, the result list, Buffon's needle
// picture with its options, the examples and the print preview.
#include "topics/numbers/NumbersWindow.h"

#include <optional>

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/ReportKind.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Rounding.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "topics/numbers/NumberExperiments.h"

namespace kv {

namespace {

constexpr int kClientWidth = 664;
// Taller than the design's 502 so that the 315 pixels of the tosses picture
// fit below the inputs.
constexpr int kClientHeight = 552;
// Taken from the client height for the button row; the rest, 552 - 48 = 504 pixels, goes to the
// top panel.
constexpr int kBottomHeight = 48;
constexpr char16_t kCountMask[] = u"9999999;1; ";
constexpr std::int32_t kMaxTossesPerClick = 1000000;

// The values are the item indexes of Rg_Auswahl and the "kind" property of the example menu items.
// The lists in BuildControls and BuildMenu must keep this order, or a choice would run another
// kind's calculation.
enum Kind { kHeron = 0, kTriples = 1, kPi = 2, kLeibniz = 3, kRandom1 = 4, kRandom2 = 5, kBuffon = 6, kCollatz = 7 };

// The integer of a trimmed edit text; a text that is no integer shows the
// conversion's message and gives nothing.
std::optional<std::int32_t> ReadInteger(const MaskEdit& edit) {
    try {
        return StrToInt(Trim(edit.Text()));
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return std::nullopt;
    }
}

}  // namespace

// The panels come before the controls, which use them as parents. The choice of kind is not
// applied here but in FormCreate, when all controls exist.
NumbersWindow::NumbersWindow(QWidget* parent) : TopicWindow(parent, 4960, u" Numbers") {
    setObjectName(QStringLiteral("Form237"));
    SetCaption(QStringLiteral("Numbers"));
    BuildMenu();
    BuildTopicPanels(*this, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    BuildControls();
    BuildBuffonControls();
    BuildButtons();
}

void NumbersWindow::BuildMenu() {
    BuildStandardMenu(
        [this] {
            Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples"));
            const struct {
                const char* name;
                const char16_t* caption;
            } items[] = {{"Beispiel11", u"Example &Heron's formula"},
                         {"Beispiel21", u"Example &Pythagorean triple"},
                         {"Beispiel31", u"Example &Circle number Pi"},
                         {"Beispiel41", u"Example &Leibniz formula"},
                         {"Beispiel51", u"Example &Random numbers 1"},
                         {"Beispiel61", u"Example Random numbers 2"},
                         {"Beispiel71", u"Example &Buffon's needle experiment"},
                         {"BeispielNadelexperiment1", u"Example Number series 3a+1"}};
            for (int k = 0; k < 8; ++k) {
                ExampleItems[k] = Make<MenuItem>(Beispiele1, items[k].name, {}, QString::fromUtf16(items[k].caption));
                // One handler serves all eight items and learns from this property which kind to
                // run.
                ExampleItems[k]->setProperty("kind", k);
                ExampleItems[k]->OnClick = [this](QObject* s) { Beispiel11Click(s); };
            }
        },
        [this](MenuItem* print) {
            Ausdrucken1 = Make<MenuItem>(print, "Ausdrucken1", {}, QStringLiteral("Print preview"));
            Ausdrucken1->OnClick = [this](QObject*) {
                // Messages are processed while a calculation runs, so menu clicks can arrive in
                // the middle of it; the check keeps the preview from opening then.
                if (!Busy) PrintReport({ReportForm::Results, kReportNumbers, 1});
            };
            Make<MenuItem>(print, "N1", {}, QStringLiteral("-"));
        });
    PrintMenu->setObjectName(QStringLiteral("M_Drucken12"));
    // "&Close" stops a running calculation first and closes the window after it.
    Beenden1->OnClick = [this](QObject*) {
        // While a calculation runs, FormCloseQuery refuses the close and notes it, and
        // CloseWhenAsked repeats it after the loop has ended.
        StopRequested = true;
        Close();
    };
    Hilfe1->OnClick = [this](QObject* s) {
        if (!Busy) Hilfe1Click(s);
    };
}

void NumbersWindow::BuildControls() {
    StaticText1 = Make<Label>(Pan_Oben, "StaticText1", {10, 2, 60, 14}, QStringLiteral("Auswahl"));
    StaticText1->SetVisible(false);   // covered by the group's own caption
    Rg_Auswahl = Make<RadioGroup>(Pan_Oben, "Rg_Auswahl", {8, 4, 648, 80}, QStringLiteral("Kind"));
    Rg_Auswahl->SetColumns(4);
    for (const char* item : {"Heron's formula", "Pythagorean triple", "Circle number Pi", "Leibniz formula",
                             "Random numbers 1", "Random numbers 2", "Buffon's needle exp.", "Number series 3a+1"})
        Rg_Auswahl->Items().Add(QString::fromLatin1(item));
    Rg_Auswahl->SetItemIndex(0);
    // Bound after SetItemIndex on purpose: the handler uses the edits, the list and the Buffon
    // controls, which do not exist yet at this point.
    Rg_Auswahl->OnClick = [this](QObject* s) { Rg_AuswahlClick(s); };

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 92, 240, 88}, QStringLiteral("Values"));
    Label3 = Make<Label>(GroupBox3, "Label3", {12, 24, 110, 16}, QStringLiteral("Radical"));
    Label9 = Make<Label>(GroupBox3, "Label9", {12, 56, 110, 16}, QStringLiteral("Number"));
    // Both edits are children of the panel and not of GroupBox3, because Rg_AuswahlClick places
    // them in panel coordinates. The positions here match its offsets: 8 + 130 = 138, 92 + 21 =
    // 113 and 92 + 53 = 145.
    Ed_2 = Make<MaskEdit>(Pan_Oben, "Ed_2", {138, 113, 100, 22}, QStringLiteral("2"));
    Ed_1 = Make<MaskEdit>(Pan_Oben, "Ed_1", {138, 145, 100, 22}, QStringLiteral("100"));
    for (MaskEdit* edit : {Ed_1, Ed_2}) {
        edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState) {
            if (key != VK_RETURN) return;
            // Clearing the key marks Enter as handled, so it has no further effect in the edit.
            // From Ed_2 the focus goes to Ed_1, and from Ed_1 to the next control.
            key = 0;
            if (s == Ed_2) Ed_1->setFocus(Qt::TabFocusReason);
            else if (auto* from = qobject_cast<QWidget*>(s)) SelectNext(from);
        };
    }

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 186, 648, 316}, QStringLiteral("Results"));
    Lb_Werte = Make<ListBox>(GroupBox1, "Lb_Werte", {10, 20, 628, 286});
    // Lets Qt lay out long result lists without measuring every row.
    Lb_Werte->setUniformItemSizes(true);   // rows of one height
    Lb_Werte->SetTabWidth(50);
}

void NumbersWindow::BuildBuffonControls() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {256, 92, 400, 88}, QStringLiteral("Options / Results"));
    // Lies in the same corner as Label2. Rg_AuswahlClick shows this one only for the triples and
    // Label2 only for Buffon's needle, so they do not cover each other.
    Label4 = Make<Label>(GroupBox2, "Label4", {12, 24, 200, 16});
    Label2 = Make<Label>(GroupBox2, "Label2", {12, 26, 40, 16}, QStringLiteral("Lines:"));
    SpinEditParallelLines = Make<SpinEdit>(GroupBox2, "SpinEditParallelLines", {56, 22, 56, 24});
    // The lower limit also keeps the division in ResetExperiment away from zero. The upper limit
    // of 50 leaves a spacing of 315 / 50 = 6 pixels, so the drawing loop always advances.
    SpinEditParallelLines->SetMinValue(4);
    SpinEditParallelLines->SetMaxValue(50);
    SpinEditParallelLines->SetIncrement(1);
    SpinEditParallelLines->SetValue(16);
    if (auto* text = SpinEditParallelLines->findChild<QLineEdit*>()) text->setReadOnly(true);   // changed by its arrows only
    // Bound after SetValue, because ResetExperiment draws on ImageTosses, which is created at the
    // end of this method.
    SpinEditParallelLines->OnChange = [this](QObject*) { ResetExperiment(); };
    Label1 = Make<Label>(GroupBox2, "Label1", {136, 26, 44, 16}, QStringLiteral("Factor:"));
    LabelGroupCount = Make<Label>(GroupBox2, "LabelGroupCount", {182, 26, 70, 16}, QStringLiteral("1"));
    // With automatic sizing the label would shrink to its text, and the right alignment below
    // would have no effect.
    LabelGroupCount->SetAutoSize(false);
    LabelGroupCount->setGeometry(182, 26, 70, 16);   // room for "1,000,000"
    LabelGroupCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinButtonGroupCount = Make<Panel>(GroupBox2, "SpinButtonGroupCount", {256, 20, 18, 28});
    SpinButtonGroupCount->SetBevelOuter(BevelCut::None);
    SpinButtonGroupCountUp = Make<SpeedButton>(SpinButtonGroupCount, "SpinButtonGroupCountUp", {0, 0, 18, 14},
                                               QString(QChar(0x25B2)));
    SpinButtonGroupCountDown = Make<SpeedButton>(SpinButtonGroupCount, "SpinButtonGroupCountDown", {0, 14, 18, 14},
                                                 QString(QChar(0x25BC)));
    for (SpeedButton* b : {SpinButtonGroupCountUp, SpinButtonGroupCountDown}) {
        QFont small = b->font();
        small.setPointSize(6);
        b->setFont(small);
        // A click on an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
    }
    SpinButtonGroupCountUp->OnClick = [this](QObject* s) { SpinButtonGroupCountUpClick(s); };
    SpinButtonGroupCountDown->OnClick = [this](QObject* s) { SpinButtonGroupCountDownClick(s); };
    LabelTosses = Make<Label>(GroupBox2, "LabelTosses", {12, 58, 220, 16}, QStringLiteral("0 Tosses:    0 Cuts:"));
    LabelPIApprox = Make<Label>(GroupBox2, "LabelPIApprox", {250, 58, 40, 16}, SymbolToUnicode(QStringLiteral("p")) +
                                                                                    QString::fromUtf16(u"  \u2248 "));
    LabelPIApproxValue = Make<Label>(GroupBox2, "LabelPIApproxValue", {292, 58, 100, 16}, QStringLiteral("3.000000"));
    ProgressBarTosses = Make<ProgressBar>(GroupBox2, "ProgressBarTosses", {12, 76, 376, 8});
    ProgressBarTosses->SetVisible(false);

    // Occupies the area of GroupBox1; Rg_AuswahlClick shows either this picture or the result
    // list.
    ImageTosses = Make<Image>(Pan_Oben, "ImageTosses", {11, 186, 641, 315});
    // The image has the size of the control, so canvas and control coordinates agree. Its pixels
    // are undefined until ResetExperiment paints them white.
    ImageTosses->SetPicture(QImage(641, 315, QImage::Format_RGB32));
}

void NumbersWindow::BuildButtons() {
    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {208, 10, 100, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {358, 10, 100, 28}, QStringLiteral("Cl&ose"));
    // Shares its place with ButtonCancel until Rg_AuswahlClick moves the two apart for Buffon's
    // needle, the only kind that shows them.
    ButtonReset = Make<Button>(Pan_Unten, "ButtonReset", {504, 10, 100, 28}, QStringLiteral("&Restart"));
    ButtonCancel = Make<Button>(Pan_Unten, "ButtonCancel", {504, 10, 100, 28}, QStringLiteral("&Abort"));
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    // Closing while a calculation runs stops it and keeps the window open.
    Btn_Fertig->OnClick = [this](QObject*) {
        StopRequested = true;
        SetScreenCursor(CursorShape::Default);
        if (!Busy) Close();
    };
    ButtonReset->OnClick = [this](QObject*) { ResetExperiment(); };
    // Only clears the flag; the loop in ButtonTossClick sees it before its next toss and ends
    // normally, so the tosses made so far still count.
    ButtonCancel->OnClick = [this](QObject*) { Tossing = false; };
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 36, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    Image3->OnClick = [this](QObject* s) {
        if (!Busy) Hilfe1Click(s);
    };
}

// Brings the finished controls into their first state. The layout comes first, because the
// positions and the picture size read by the later calls may depend on it.
void NumbersWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Rg_Auswahl"), QStringLiteral("ImageTosses"), QStringLiteral("Ed_1"),
                     QStringLiteral("Ed_2")});
    Label4->SetCaption(QString());
    TossesPerClick = 1;
    ShowGroupCount();
    ResetExperiment();
    // Called directly, since the index was set before the handler was bound and so the set-up for
    // the first kind has not run yet.
    Rg_AuswahlClick(Rg_Auswahl);
}

void NumbersWindow::FormActivate() {
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    Busy = false;
    StopRequested = false;
    SetEditMasks({Ed_1, Ed_2}, QString::fromUtf16(kCountMask));
    // The same start values that Rg_AuswahlClick sets for Heron's formula.
    Ed_1->SetText(QStringLiteral("10"));
    Ed_2->SetText(QStringLiteral("2"));
}

void NumbersWindow::FormPaint() { WriteStatusText(); }

// Closing in the middle of a calculation would destroy the window under a loop that still uses its
// controls. So the request is refused, remembered in closeWhenIdle_ and carried out by
// CloseWhenAsked.
bool NumbersWindow::FormCloseQuery() {
    if (!Busy) return true;
    // the running loop stops first; the window closes once it has returned
    StopRequested = true;
    Tossing = false;
    closeWhenIdle_ = true;
    return false;
}

void NumbersWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // Another instance registered in the global is left in place.
    if (gNumbersWindow == this) gNumbersWindow = nullptr;
}

void NumbersWindow::FormKeyDown(std::uint16_t& key, ShiftState) {
    // Any key asks a polled calculation to stop. Escape closes the window only when nothing is
    // running, so during a calculation the first Escape stops it and a second one closes.
    StopRequested = true;
    SetScreenCursor(CursorShape::Default);
    if (key == VK_ESCAPE && !Busy) {
        key = 0;
        Close();
    }
}

// Must be called after Busy has been set back, or FormCloseQuery would refuse again. The flag is
// cleared before Close so that one request leads to one attempt.
void NumbersWindow::CloseWhenAsked() {
    if (!closeWhenIdle_) return;
    closeWhenIdle_ = false;
    Close();
}

bool NumbersWindow::Polled() {
    // This is where clicks, keys and repaints get through during a long calculation. Handlers can
    // therefore run in the middle of Calculate, which is why many of them test Busy first.
    ProcessMessages();
    return StopRequested;
}

// Sets the whole window up for the chosen kind: it empties the list, restores the default
// positions, places and fills the edits, and then shows either the result list or the needle
// picture. Each call starts from the defaults, so nothing of the previous kind's layout remains.
void NumbersWindow::Rg_AuswahlClick(QObject*) {
    const int kind = Rg_Auswahl->ItemIndex();
    Lb_Werte->Clear();
    Btn_Berechnen->SetLeft(208);
    Btn_Fertig->SetLeft(358);
    ButtonReset->SetLeft(504);
    ButtonCancel->SetLeft(504);
    PrintMenu->SetEnabled(true);
    // Taken from the group's current position and not from fixed numbers, so the edits follow if
    // the layout has moved the group.
    const int upper = GroupBox3->y() + 21, lower = GroupBox3->y() + 53, left = GroupBox3->x() + 130;
    auto row = [](MaskEdit* edit, int x, int y) {
        edit->SetLeft(x);
        edit->SetTop(y);
        edit->SetVisible(true);
    };
    // For kinds with one input: hides the second label and edit and puts Ed_1 under the remaining
    // label. It has to run after both labels are made visible below, or Label9 would come back.
    auto single = [&] {
        Label9->SetVisible(false);
        Ed_2->SetVisible(false);
        row(Ed_1, GroupBox3->x() + 12, GroupBox3->y() + 43);
    };
    Label3->SetVisible(true);
    Label9->SetVisible(true);
    switch (kind) {
    case kHeron:
        Label3->SetCaption(QStringLiteral("Radical"));
        Label9->SetCaption(QStringLiteral("Number"));
        row(Ed_2, left, upper);
        row(Ed_1, left, lower);
        Ed_2->SetText(QStringLiteral("2"));
        Ed_1->SetText(QStringLiteral("10"));
        break;
    case kTriples:
        Label3->SetCaption(QStringLiteral("From"));
        Label9->SetCaption(QStringLiteral("to"));
        // Here Ed_1 is the upper edit, while Heron's formula has Ed_2 on top. Calculate reads the
        // edits by name, so the positions must follow the labels.
        row(Ed_1, left, upper);
        row(Ed_2, left, lower);
        Ed_1->SetText(QStringLiteral("3"));
        Ed_2->SetText(QStringLiteral("1000"));
        Label4->SetCaption(QString());
        break;
    case kPi:
        Label3->SetCaption(QStringLiteral("Number of digits"));
        single();
        Ed_1->SetText(QStringLiteral("100"));
        break;
    case kRandom1:
        Label3->SetCaption(QStringLiteral("Count"));
        single();
        Ed_1->SetText(QStringLiteral("100"));
        break;
    case kRandom2:
        Label3->SetCaption(QStringLiteral("Count"));
        Label9->SetCaption(QStringLiteral("Range"));
        row(Ed_1, left, upper);
        row(Ed_2, left, lower);
        Ed_1->SetText(QStringLiteral("100"));
        Ed_2->SetText(QStringLiteral("100"));
        break;
    case kCollatz:
        Label3->SetCaption(QStringLiteral("Start value:"));
        single();
        Ed_1->SetText(QStringLiteral("100"));
        break;
    default:   // Leibniz and Buffon read no edit
        Label3->SetVisible(false);
        Label9->SetVisible(false);
        Ed_1->SetVisible(false);
        Ed_2->SetVisible(false);
        break;
    }
    Label4->SetVisible(kind == kTriples);
    const bool buffon = kind == kBuffon;
    if (buffon) {
        // Buffon's results are a picture and labels and not list rows; choosing another kind
        // enables the menu again above.
        PrintMenu->SetEnabled(false);
        // Room for four buttons of 100 pixels: they start at 86, 214, 356 and 482, so none
        // overlaps even while ButtonCancel is shown.
        Btn_Berechnen->SetLeft(356);
        Btn_Fertig->SetLeft(482);
        ButtonReset->SetLeft(214);
        ButtonCancel->SetLeft(86);
        // Set anew whenever the kind is chosen, so an earlier factor is not kept.
        TossesPerClick = 10;
        ShowGroupCount();
        ResetExperiment();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LabelGroupCount, Label1, Label2, ImageTosses, ButtonReset,
                                                      LabelTosses, LabelPIApproxValue, SpinButtonGroupCount,
                                                      SpinEditParallelLines})
        w->setVisible(buffon);
    // ResetExperiment has just set CrossCount to 0 when Buffon is chosen, so the sign stays hidden
    // until ShowTossResults finds a crossing.
    LabelPIApprox->setVisible(buffon && CrossCount > 0);
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox3, GroupBox1, Lb_Werte}) w->setVisible(!buffon);
    // Only a run of more than 100 tosses shows it, and only while it lasts.
    ButtonCancel->setVisible(false);
    ProgressBarTosses->setVisible(false);
    GroupBox2->setVisible(true);
}

void NumbersWindow::Btn_BerechnenClick(QObject*) {
    Lb_Werte->Clear();
    Lb_Werte->SetTabWidth(50);
    // A second click can arrive through the message processing of a running calculation; without
    // this check it would start a nested one.
    if (Busy) return;
    const int kind = Rg_Auswahl->ItemIndex();
    if (kind == kBuffon) {
        // Sets and clears Busy itself and stops through Tossing, so it needs none of the steps
        // below.
        ButtonTossClick();
        CloseWhenAsked();
        return;
    }
    // Every key press sets this flag, even with nothing running. Left set, it would stop the new
    // calculation at its first poll.
    StopRequested = false;
    Busy = true;
    try {
        Calculate(kind);
    } catch (...) {
        // Without this reset a failed calculation would leave the window busy for good: it would
        // ignore further clicks and refuse to close.
        Busy = false;
        throw;
    }
    Busy = false;
    CloseWhenAsked();
}

// Reads the inputs of one kind, runs its calculation and puts the lines into the list. An early
// return leaves the list empty, because the caller has cleared it. The poll is handed to the
// triples, the digits of Pi and the Leibniz series; the other kinds run through without a chance
// to stop.
void NumbersWindow::Calculate(int kind) {
    const StopPoll poll = [this] { return Polled(); };
    switch (kind) {
    case kHeron: {
        const HeronOutcome out = HeronRoot(StripBlanks(Ed_1->Text()), StripBlanks(Ed_2->Text()));
        // Shows the user the exponent that was really used for the lines below.
        if (out.ExponentReset) Ed_2->SetText(QStringLiteral("2"));
        Lb_Werte->Items().Assign(out.Lines);
        if (!out.Message.isEmpty()) ShowErrorMessage(out.Message);
        break;
    }
    case kTriples: {
        Lb_Werte->SetTabWidth(70);
        // The upper bound is read first, so with two unreadable texts only its message appears.
        const std::optional<std::int32_t> to = ReadInteger(*Ed_2);
        if (!to) return;
        const std::optional<std::int32_t> from = ReadInteger(*Ed_1);
        if (!from) return;
        const TriplesOutcome out = PythagoreanTriples(*from, *to, poll);
        // Without a run there is no count to show, and the caption of an earlier one must not
        // stay.
        if (!out.Ran) {
            Label4->SetCaption(QString());
            return;
        }
        Lb_Werte->Items().Assign(out.Lines);
        // The count is the number of rows in the list.
        Label4->SetCaption(QStringLiteral("Count: ") + IntToStr(Lb_Werte->Items().Count()));
        break;
    }
    case kPi: {
        const std::optional<std::int32_t> digits = ReadInteger(*Ed_1);
        if (!digits) return;
        SetScreenCursor(CursorShape::HourGlass);
        const PiOutcome out = PiDigits(*digits, poll);
        SetScreenCursor(CursorShape::Default);
        Lb_Werte->Items().Assign(out.Lines);
        break;
    }
    case kLeibniz: {
        Lb_Werte->SetTabWidth(70);
        Lb_Werte->Items().Assign(LeibnizSeries(poll).Lines);
        break;
    }
    case kRandom1:
    case kRandom2: {
        std::optional<std::int32_t> count = ReadInteger(*Ed_1);
        if (!count) return;
        // The edit is corrected as well, so that the shown count agrees with the length of the
        // list.
        if (*count > kRandomCountLimit) {
            count = kRandomCountLimit;
            Ed_1->SetText(IntToStr(kRandomCountLimit));
        }
        if (kind == kRandom1) {
            Lb_Werte->Items().Assign(RandomReals(*count));
        } else {
            // Read only for this kind, since the first random kind hides Ed_2 and its text has no
            // meaning there.
            const std::optional<std::int32_t> range = ReadInteger(*Ed_2);
            if (!range) return;
            Lb_Werte->Items().Assign(RandomIntegers(*count, *range));
        }
        break;
    }
    case kCollatz: {
        const std::optional<std::int32_t> start = ReadInteger(*Ed_1);
        if (!start) return;
        Lb_Werte->Items().Assign(CollatzSequence(*start));
        break;
    }
    default: break;
    }
}

// --- Buffon's needle -------------------------------------------------------------------------

void NumbersWindow::ResetExperiment() {
    // The counters and the picture are reset together, because the needles on it are the tosses
    // counted. A new number of lines comes through here too, as it changes the spacing and makes
    // the old tosses useless.
    TossCount = 0;
    CrossCount = 0;
    Canvas& c = ImageTosses->Canvas();
    c.FillSolid(0, 0, ImageTosses->width(), ImageTosses->height(), clWhite);
    // With a height of 315 and 16 lines the integer division gives 19 pixels, and half a needle is
    // 9.5. The needle is thus as long as the spacing, the case in which it crosses a line with
    // probability 2 / Pi.
    LineSpacing = ImageTosses->height() / SpinEditParallelLines->Value();
    HalfNeedle = static_cast<float>(LineSpacing) * 0.5f;
    DrawParallelLines();
    ImageTosses->update();
    ShowTossResults();
}

void NumbersWindow::DrawParallelLines() {
    Canvas& c = ImageTosses->Canvas();
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    LinesDrawn = 0;
    const int width = ImageTosses->width(), height = ImageTosses->height();
    // The lines are counted while drawing, because the rounded spacing can fit more than the
    // chosen number: with 19 pixels they lie at 0, 19 and so on up to 304, which makes 17 for a
    // setting of 16.
    for (int y = 0; y < height; y += LineSpacing) {
        c.MoveTo(0, y);
        c.LineTo(width, y);
        ++LinesDrawn;
    }
    c.Pen.Color = clRed;
    // Without the clear brush the frame would be filled and cover the lines just drawn.
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Rectangle(0, 0, width, height);
}

void NumbersWindow::DrawNeedle() {
    const Needle needle = TossNeedle();
    ++TossCount;
    // The crossing is decided by the tossed needle's own values and not by the pixels, so the
    // rounding below has no influence on the estimate.
    if (needle.Crosses()) ++CrossCount;
    Canvas& c = ImageTosses->Canvas();
    const int x = Random(ImageTosses->width() + 1);
    // Picks one of the line positions at random and adds the needle's offset as a fraction of the
    // spacing.
    const int y = Random(LinesDrawn + 1) * LineSpacing + static_cast<int>(Round(LineSpacing * needle.Offset));
    // The needle is drawn from its centre half a length to each side: with 9.5, a Cos of 0.6 and a
    // Sin of 0.8 the ends lie 6 pixels across and 8 pixels down from it.
    const int dx = static_cast<int>(Round(HalfNeedle * needle.Cos));
    const int dy = static_cast<int>(Round(HalfNeedle * needle.Sin));
    c.Pen.Color = RGB(Random(250), Random(250), Random(250));
    c.MoveTo(x - dx, y - dy);
    c.LineTo(x + dx, y + dy);
}

void NumbersWindow::ButtonTossClick() {
    ImageTosses->Canvas().Pen.Width = 1;
    Tossing = true;
    // Messages are processed about a hundred times in a run: 1000 tosses give an interval of 10.
    // Ten tosses would give 0 and make the modulo below divide by zero, so 100 takes its place.
    std::int32_t interval = TossesPerClick > kMaxTossesPerClick ? TossesPerClick / 500 : TossesPerClick / 100;
    if (interval == 0) interval = 100;
    ButtonCancel->SetVisible(TossesPerClick > 100);
    // Keeps other handlers from starting work while ProcessMessages runs in the loop, and makes
    // FormCloseQuery defer a close.
    Busy = true;
    for (std::int32_t i = 0; i < TossesPerClick && Tossing; ++i) {
        DrawNeedle();
        if (i % interval == 0) ProcessMessages();
    }
    Busy = false;
    ButtonCancel->SetVisible(false);
    // The picture and the labels are refreshed once at the end, also after an abort, when they
    // show the tosses made until then.
    ImageTosses->update();
    ShowTossResults();
}

void NumbersWindow::ShowTossResults() {
    LabelTosses->SetCaption(QStringLiteral("Tosses: ") + IntToStr(TossCount) + QStringLiteral("   Crosses: ") +
                            IntToStr(CrossCount));
    LabelPIApproxValue->SetCaption(PiEstimateText(TossCount, CrossCount));
    // Without a crossing there is no estimate to announce. The kind is tested too, because
    // FormCreate resets the experiment while another kind is selected.
    LabelPIApprox->SetVisible(CrossCount > 0 && Rg_Auswahl->ItemIndex() == kBuffon);
}

void NumbersWindow::ShowGroupCount() {
    LabelGroupCount->SetCaption(TossesPerClick == 1 ? QStringLiteral("1") : FormatFloat(QStringLiteral(",#"), TossesPerClick));
}

void NumbersWindow::SpinButtonGroupCountUpClick(QObject*) {
    // 100000 is the last value that is still raised, so the arrows end at 1000000. Both arrows
    // move by a factor of ten and keep the count a power of ten.
    if (TossesPerClick > 100000) {
        Beep();
        return;
    }
    TossesPerClick *= 10;
    ShowGroupCount();
}

void NumbersWindow::SpinButtonGroupCountDownClick(QObject*) {
    // Stops at 1, since a further division would give 0 tosses.
    if (TossesPerClick < 10) {
        Beep();
        return;
    }
    TossesPerClick /= 10;
    ShowGroupCount();
}

void NumbersWindow::Beispiel11Click(QObject* Sender) {
    auto* item = qobject_cast<MenuItem*>(Sender);
    if (!item || Busy) return;
    const int kind = item->property("kind").toInt();
    // If the kind is already selected, the set-up does not run and the edits may hold the user's
    // own values, so the cases below write theirs in either case.
    if (Rg_Auswahl->ItemIndex() != kind) Rg_Auswahl->SetItemIndex(kind);   // runs the kind's set-up
    switch (kind) {
    case kHeron:
        Ed_1->SetText(QStringLiteral("100"));
        Ed_2->SetText(QStringLiteral("3"));
        break;
    case kTriples:
        Ed_1->SetText(QStringLiteral("3"));
        Ed_2->SetText(QStringLiteral("500"));
        break;
    case kLeibniz: Ed_1->SetText(QStringLiteral("2000")); break;
    case kBuffon:
        SpinEditParallelLines->SetValue(16);
        // Has to follow the change of kind, whose set-up puts the factor at 10.
        TossesPerClick = 1000;
        ShowGroupCount();
        break;
    // For the second random kind only the count is set here; the range in Ed_2 stays as it is.
    default: Ed_1->SetText(QStringLiteral("100")); break;
    }
    Btn_BerechnenClick(Btn_Berechnen);
}

}  // namespace kv
