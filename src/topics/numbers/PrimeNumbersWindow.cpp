// "Prime numbers" window: the analysis range, the eight kinds of list, the
// result list with its count and the number under analysis.
#include "topics/numbers/PrimeNumbersWindow.h"

#include <string>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// Builds the window that lists primes and related numbers for a range the user enters, and runs
// the calculation behind it. A press of the calculate button, or an example from the menu, reads
// the two range fields and the checked radio button, validates them and hands them to
// ComputePrimeList. That function reports back through two callbacks, one showing the number
// reached and polling for a stop, the other adding each row as it is found. The tables of kinds
// and examples and the button arrays share the order of PrimeListKind, so one index serves them
// all. The Busy flag keeps a second run from starting inside a running one.
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 470;
constexpr int kBottomHeight = 48;
// Seven digit places with a blank as the fill character, so a field's text can carry blanks;
// Btn_BerechnenClick strips them before it converts the text.
constexpr char16_t kRangeMask[] = u"9999999;1; ";
constexpr int kMessageIntegersNeeded = 125;
// The bounds must lie more than this far apart before a run counts as long: 0 to 1000 is still
// short, 0 to 1001 is long.
constexpr int kProgressRange = 1000;

constexpr PrintCommand kPrint109[] = {
    {"Drucken1", u"Print preview", ReportForm::Results, kReportPrimeNumbers, 1},
};

// LayoutNames holds the controls that stand directly on Pan_Oben. Labels inside a group box move
// with their parent and are not named. The blank that ends the first literal keeps Rb_Euler and
// Rb_Sexy apart once the two literals are joined.
constexpr TopicFrameValues kValues109{
    .Unit = 109,
    .Caption = u"Prime numbers",
    .StatusText = u" Prime numbers",
    .StatusWritten = StatusMoment::FormPaint,
    .HelpContext = 4700,
    .HasBusy = true,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Rb_Prim1 Rb_Prim2 Rb_Prim3 Rb_Prim4 Rb_4N Rb_Cousin Rb_Euler "
                   u"Rb_Sexy Lb_Prim Ed_Von Ed_Bis",
    .Print = kPrint109,
    .DefaultCursorAfterBusy = true,
};

struct KindText {
    const char* Button;
    const char16_t* Caption;
    const char16_t* Display;   // the text before the range
    int DisplayLeft;
    int TabWidth;              // of the result list; 0: unchanged
};

// Indexed by the value of PrimeListKind, so a row may not change places without the enum and both
// button arrays. The Euler text starts at 25 because the phi sign in Label4 takes the pixels from
// 12 to 24 before it.
constexpr KindText kKinds[8] = {
    {"Rb_Prim1", u"Prime numbers", u"Prime numbers between", 16, 0},
    {"Rb_Prim2", u"Prime number twins", u"Prime number twins between", 16, 60},
    {"Rb_Prim3", u"Quadruplets", u"Quadruplets between", 16, 60},
    {"Rb_Prim4", u"Prime factors", u"Prime factors between", 16, 40},
    {"Rb_Euler", u"Euler's function", u"(m) between", 25, 40},
    {"Rb_4n", u"4n+1 - Prime numbers", u"4n+1 prime numbers between", 16, 50},
    {"Rb_Cousin", u"Cousin - Prime numbers", u"Cousin-Prime numbers between", 8, 60},
    {"Rb_Sexy", u"Sexy - Prime numbers", u"Sexy-Prime numbers between", 16, 60},
};

struct Example {
    const char* Name;
    const char16_t* Caption;
    const char16_t* From;
    const char16_t* To;
};

// Entry k belongs to the kind with value k: ExampleClick uses the same index for the button and
// for the range.
constexpr Example kExamples[8] = {
    {"Beispiel1", u"Example &Prime numbers", u"1", u"300"},
    {"Beispiel2", u"Example Prime number twins", u"200", u"888"},
    {"Beispiel3", u"Example Quadruplets", u"0", u"1000"},
    {"Beispiel4", u"Example Prime factors", u"0", u"100"},
    {"Beispiel5", u"Example Euler's function", u"100", u"200"},
    {"Beispiel6", u"Example &4n+1 - Prime numbers", u"1", u"1000"},
    {"Beispiel7", u"Example C&ousin-Prime numbers", u"1", u"1000"},
    {"Beispiel8", u"Example Se&xy-Prime numbers", u"1", u"1000"},
};

}  // namespace

PrimeNumbersWindow::PrimeNumbersWindow(QWidget* parent) : TopicFrame(parent, kValues109) {
    setObjectName(QStringLiteral("Form109"));
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        for (int k = 0; k < 8; ++k) {
            if (k > 0) Make<MenuItem>(Beispiele1, ("N" + std::to_string(10 + k)).c_str(), {}, QStringLiteral("-"));
            Examples[k] = Make<MenuItem>(Beispiele1, kExamples[k].Name, {}, QString::fromUtf16(kExamples[k].Caption));
            Examples[k]->OnClick = [this, k](QObject*) { ExampleClick(k); };
        }
    };
    BuildFrameMenu(menu);

    // The panels have to exist before the controls below, which take them as parents.
    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 544, 56}, QStringLiteral("Analysis range"));
    Label4 = Make<Label>(GroupBox1, "Label4", {12, 26, 12, 16}, QString(QChar(0x03C6)));
    Label4->setVisible(false);
    Lbl_Anzeige = Make<Label>(GroupBox1, "Lbl_Anzeige", {16, 26, 200, 16}, QString::fromUtf16(kKinds[0].Display));
    // The edits and radio buttons stand on the panel over their group boxes:
    // the layout pass moves them by name, as it moves the group boxes.
    Ed_Von = Make<MaskEdit>(Pan_Oben, "Ed_Von", {240, 30, 100, 22});
    Label2 = Make<Label>(GroupBox1, "Label2", {344, 26, 30, 16}, QStringLiteral("and"));
    Ed_Bis = Make<MaskEdit>(Pan_Oben, "Ed_Bis", {392, 30, 100, 22});
    SetUpMaskedNumberEdits(*this, {Ed_Von, Ed_Bis}, QString::fromUtf16(kRangeMask));
    AddEnterJump(Ed_Bis, Ed_Von);
    Ed_Von->SetText(QStringLiteral("1"));
    Ed_Bis->SetText(QStringLiteral("400"));

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 72, 200, 250}, QStringLiteral("Type"));
    // Addresses of the members, so that the loop can store each new button in its own field.
    // Button k sits at 94 + 28 * k; the last one ends at 290 + 22 = 312, inside the box that ends
    // at 322.
    RadioButton** buttons[8] = {&Rb_Prim1, &Rb_Prim2, &Rb_Prim3, &Rb_Prim4, &Rb_Euler, &Rb_4n, &Rb_Cousin, &Rb_Sexy};
    for (int k = 0; k < 8; ++k) {
        *buttons[k] = Make<RadioButton>(Pan_Oben, kKinds[k].Button, {20, 94 + 28 * k, 180, 22},
                                        QString::fromUtf16(kKinds[k].Caption));
        (*buttons[k])->OnClick = [this](QObject* s) { RadioButtonClick(s); };
    }
    // Matches the start state of the range line, which shows the text of kind 0 and hides the phi
    // sign.
    Rb_Prim1->SetChecked(true);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 330, 200, 84}, QStringLiteral("Results"));
    Label1 = Make<Label>(GroupBox3, "Label1", {12, 24, 70, 16}, QStringLiteral("Quantity:"));
    Lbl_Prim = Make<Label>(GroupBox3, "Lbl_Prim", {120, 24, 70, 16});
    Lbl_Untersuch = Make<Label>(GroupBox3, "Lbl_Untersuch", {12, 52, 106, 16}, QStringLiteral("Analysed number:"));
    Lbl_Count = Make<Label>(GroupBox3, "Lbl_Count", {120, 52, 70, 16});
    Lbl_Untersuch->setVisible(false);
    Lbl_Count->setVisible(false);

    Lb_Prim = Make<ListBox>(Pan_Oben, "Lb_Prim", {216, 78, 336, 336});
    Lb_Prim->setUniformItemSizes(true);   // rows of one height

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image3",
                                            .Calculate = [this](QObject* s) { Btn_BerechnenClick(s); }});
    Btn_Berechnen = foot.Calculate;
    Btn_Fertig = foot.Close;
    Image3 = foot.Help;
}

void PrimeNumbersWindow::FormCreate() {
    TopicFrame::FormCreate();
    ClearFields(this, {Lbl_Prim, Lbl_Count});
}

void PrimeNumbersWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    // Clears the global pointer only if it names this window, so closing another instance does not
    // drop it.
    if (gPrimeNumbersWindow == this) gPrimeNumbersWindow = nullptr;
}

RadioButton* PrimeNumbersWindow::KindButton(PrimeListKind kind) const {
    RadioButton* const buttons[8] = {Rb_Prim1, Rb_Prim2, Rb_Prim3, Rb_Prim4, Rb_Euler, Rb_4n, Rb_Cousin, Rb_Sexy};
    return buttons[static_cast<int>(kind)];
}

// Falls back to Primes when no button is checked, so callers get a valid index into kKinds in
// either case.
PrimeListKind PrimeNumbersWindow::SelectedKind() const {
    for (int k = 0; k < 8; ++k)
        if (KindButton(static_cast<PrimeListKind>(k))->Checked()) return static_cast<PrimeListKind>(k);
    return PrimeListKind::Primes;
}

// Works from the checked button and ignores the sender, which lets ExampleClick call it with a
// null pointer.
void PrimeNumbersWindow::RadioButtonClick(QObject*) {
    const PrimeListKind kind = SelectedKind();
    const KindText& text = kKinds[static_cast<int>(kind)];
    Lbl_Anzeige->SetCaption(QString::fromUtf16(text.Display));
    Lbl_Anzeige->SetLeft(text.DisplayLeft);
    Label4->setVisible(kind == PrimeListKind::Euler);
}

void PrimeNumbersWindow::ExampleClick(int index) {
    // Tested here as well as in Btn_BerechnenClick, because the lines below would otherwise change
    // the fields and the kind under a running list.
    if (Busy) return;
    KindButton(static_cast<PrimeListKind>(index))->SetChecked(true);
    Ed_Von->SetText(QString::fromUtf16(kExamples[index].From));
    Ed_Bis->SetText(QString::fromUtf16(kExamples[index].To));
    RadioButtonClick(nullptr);
    Btn_BerechnenClick(nullptr);
}

void PrimeNumbersWindow::Btn_BerechnenClick(QObject*) {
    // A second run does not start inside the running one.
    if (Busy) return;
    // Cleared after the Busy test, so a refused second click leaves the rows of the running list
    // alone.
    Lb_Prim->Clear();
    Lbl_Prim->SetCaption(QString());
    const QString fromText = StripBlanks(Ed_Von->Text()), toText = StripBlanks(Ed_Bis->Text());
    const PrimeListKind kind = SelectedKind();
    std::int32_t from = 0, to = 0;
    // Euler's function is not defined at 0; a pasted text that is no whole
    // number is refused as an empty one.
    if (fromText.isEmpty() || toText.isEmpty() || !TryStrToInt(fromText, from) || !TryStrToInt(toText, to) ||
        from < 0 || to < 0 || (kind == PrimeListKind::Euler && (from == 0 || to == 0))) {
        ShowCatalogueMessage(kMessageIntegersNeeded, {}, MsgDlgType::Error);
        return;
    }
    const KindText& text = kKinds[static_cast<int>(kind)];
    // Lives until the function returns, so the early returns below end it too. Both bounds are at
    // least 0 here, so the difference cannot overflow; a range entered backwards gives a negative
    // one and counts as short.
    BusyScope busy(*this, to - from > kProgressRange);
    if (to - from > kProgressRange) {
        Lbl_Count->setVisible(true);
        Lbl_Untersuch->setVisible(true);
    }
    // Set before the first row arrives. A kind with width 0 keeps the tab width of the list before
    // it.
    if (text.TabWidth > 0) Lb_Prim->SetTabWidth(text.TabWidth);
    const PrimeListOutcome out = ComputePrimeList(
        kind, from, to,
        [this](std::int32_t n) {
            // Polled for each number walked, so a stop takes effect between two numbers; the label
            // then keeps the last number shown.
            const bool stop = StopPolled();
            if (!stop) Lbl_Count->SetCaption(IntToStr(n));
            return stop;
        },
        [this](const QString& row, int count) {
            Lb_Prim->Items().Add(row);
            Lbl_Prim->SetCaption(IntToStr(count));
        });
    if (out.Message != 0) {
        if (out.MessageArgument.isEmpty()) ShowCatalogueMessage(out.Message, {}, MsgDlgType::Error);
        else ShowCatalogueMessage(out.Message, {out.MessageArgument}, MsgDlgType::Error);
        return;
    }
    // Needed when nothing was found: the row callback never ran, the label is still empty, and
    // this writes the count of 0.
    Lbl_Prim->SetCaption(IntToStr(out.Count));
    if (out.Aborted) {
        // The notice of the stop is the last row of the outcome. It is added after the count is
        // written, as it is not a find, and the return leaves the analysed number on view.
        Lb_Prim->Items().Add(out.Rows.back());
        return;
    }
    Lbl_Prim->setVisible(true);
    Lbl_Count->setVisible(false);
    Lbl_Untersuch->setVisible(false);
}

}  // namespace kv
