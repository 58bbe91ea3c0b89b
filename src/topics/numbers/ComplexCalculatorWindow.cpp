// "Complex Calculator" window: the two entry fields, the keys, the modulus
// and angle readout and the result line.
#include "topics/numbers/ComplexCalculatorWindow.h"

#include <QKeyEvent>

#include <QFont>
#include <QFrame>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// The upper controls all end at x = 482: the imaginary field at 276 + 206, the result line at 16 +
// 466 and the command buttons at 368 + 114. A narrower window would cut them off unless those
// numbers change too.
constexpr int kClientWidth = 500;
constexpr int kClientHeight = 400;
constexpr int kBottomHeight = 48;

using Op = ComplexCalculator::Op;

}  // namespace

// Makes all widgets at once, so the event methods can use the control pointers without null
// checks. KeyPreview lets FormKeyDown see the keys while a button such as "Real" holds the focus.
ComplexCalculatorWindow::ComplexCalculatorWindow(QWidget* parent) : TopicWindow(parent, 4900, u" Complex Calculator") {
    setObjectName(QStringLiteral("Form85"));
    SetCaption(QStringLiteral("Complex Calculator"));
    KeyPreview = true;
    BuildStandardMenu();
    BuildControls();
}

void ComplexCalculatorWindow::BuildControls() {
    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten, false);

    const QFont big = BoldLarger(font(), 3);
    // Takes panel and label by reference because it fills the window's members. The label is a
    // child of its panel, so its coordinates count from the panel's corner. Its box has a fixed
    // size: right alignment then keeps the end of the number in place while digits are added.
    auto entry = [&](Panel*& panel, Label*& label, const char* panelName, const char* labelName, int left) {
        panel = Make<Panel>(Pan_Oben, panelName, {left, 36, 206, 30});
        panel->SetBevelOuter(BevelCut::Lowered);
        panel->SetColor(clWhite);
        label = Make<Label>(panel, labelName, {4, 3, 196, 24}, QStringLiteral("0."));
        label->SetAutoSize(false);
        label->setFont(big);
        label->setGeometry(4, 2, 196, 24);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    entry(Pan_Real, Lbl_Real, "Pan_Real", "Lbl_Real", 16);
    Label2 = Make<Label>(Pan_Oben, "Label2", {232, 40, 16, 22}, QStringLiteral("+"));
    Label1 = Make<Label>(Pan_Oben, "Label1", {252, 40, 16, 22}, QStringLiteral("j"));
    // x() keeps the 232 and 252 given above; only the height and the larger font are made equal
    // for both signs.
    for (Label* l : {Label1, Label2}) {
        l->SetAutoSize(false);
        l->setFont(big);
        l->setGeometry(l->x(), 38, 16, 26);
    }
    entry(Pan_Im, Lbl_Im, "Pan_Im", "Lbl_Im", 276);
    Lbl_Real_Akt = Make<Label>(Pan_Oben, "Lbl_Real_Akt", {16, 70, 100, 16}, QStringLiteral("active"));
    Lbl_Im_Akt = Make<Label>(Pan_Oben, "Lbl_Im_Akt", {276, 70, 100, 16});
    for (Label* l : {Lbl_Real_Akt, Lbl_Im_Akt}) {
        l->SetAutoSize(false);
        l->resize(100, 16);
    }

    // The caption given here is a placeholder. It stays hidden until the engine sets ResultShown,
    // and ShowState replaces it once ResultWritten is set.
    Lbl_Ergebnis = Make<Label>(Pan_Oben, "Lbl_Ergebnis", {16, 92, 466, 22}, QStringLiteral("Lbl_Ergebnis"));
    Lbl_Ergebnis->SetAutoSize(false);
    Lbl_Ergebnis->setFont(big);
    Lbl_Ergebnis->setGeometry(16, 92, 466, 24);
    Lbl_Ergebnis->SetVisible(false);
    Label3 = Make<Label>(Pan_Oben, "Label3", {16, 122, 44, 16}, QStringLiteral("Value:"));
    Lbl_Betrag = Make<Label>(Pan_Oben, "Lbl_Betrag", {62, 122, 170, 16});
    Label4 = Make<Label>(Pan_Oben, "Label4", {276, 122, 44, 16}, QStringLiteral("Angle:"));
    Lbl_Phi = Make<Label>(Pan_Oben, "Lbl_Phi", {322, 122, 160, 16});
    // These two start without text, so they get a fixed width instead of one taken from the
    // caption. ShowState shows them together when PolarShown is set.
    for (Label* l : {Lbl_Betrag, Lbl_Phi}) {
        l->SetAutoSize(false);
        l->resize(160, 16);
        l->SetVisible(false);
    }

    const QFont keyFont = BoldLarger(font(), 2);
    // OnClick outlives this method, so it captures run by value; a reference would dangle after
    // BuildControls returns. NoFocus leaves the focus where it was, normally on "Real" or
    // "Imaginary", when a key is clicked.
    auto key = [&](SpeedButton*& b, const char* name, QRect r, const QString& caption, std::function<void()> run) {
        b = Make<SpeedButton>(Pan_Oben, name, r, caption);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(keyFont);
        b->OnClick = [this, run](QObject*) { Key(run); };
    };
    // Keys of 48 x 40 pixels at a pitch of 52 x 46, so pad(1, 2) is at x = 68, y = 242. The groups
    // further right are shifted by 12 or 24 pixels to stand apart from the digits.
    const auto pad = [](int column, int row) { return QRect(16 + column * 52, 150 + row * 46, 48, 40); };
    // Column and row of each digit, indexed by the digit itself: 7 is {0, 0} at the top left, 0 is
    // {0, 3} at the bottom left.
    const int digitPlace[10][2] = {{0, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}};
    for (int d = 0; d < 10; ++d) {
        const QByteArray name = "Btn_Zahl_" + QByteArray::number(d);
        // The caption is also data: Btn_Zahl_1Click reads the digit back from it, so it must stay
        // a single digit character.
        Btn_Zahl[d] = Make<SpeedButton>(Pan_Oben, name.constData(), pad(digitPlace[d][0], digitPlace[d][1]),
                                        QString(QChar(u'0' + d)));
        Btn_Zahl[d]->setFocusPolicy(Qt::NoFocus);
        Btn_Zahl[d]->setFont(keyFont);
        Btn_Zahl[d]->OnClick = [this](QObject* s) { Btn_Zahl_1Click(s); };
    }
    key(Btn_Komma, "Btn_Komma", pad(1, 3), QStringLiteral(","), [this] { Calc.Point(); });
    key(Btn_Pos_Neg, "Btn_Pos_Neg", pad(2, 3), QStringLiteral("+/-"), [this] { Calc.ChangeSign(); });
    // Holds the addresses of the members, not their values, since the pointers are still null
    // until key() makes the buttons.
    const struct {
        SpeedButton** button;
        const char* name;
        QChar glyph;
    } operators[] = {{&Btn_Addi, "Btn_Addi", QChar(u'+')},
                     {&Btn_Sub, "Btn_Sub", QChar(0x2212)},
                     {&Btn_Multi, "Btn_Multi", QChar(0x00D7)},
                     {&Btn_Divi, "Btn_Divi", QChar(0x00F7)}};
    for (int i = 0; i < 4; ++i) {
        // The empty function is never run: OnClick is replaced two lines below, before a click can
        // arrive. Calling an empty std::function would throw. The buttons are checkable so that
        // the pending operation can be shown as a pressed key.
        key(*operators[i].button, operators[i].name, pad(3, i).translated(12, 0), QString(operators[i].glyph), {});
        (*operators[i].button)->setCheckable(true);
        (*operators[i].button)->OnClick = [this](QObject* s) { Btn_AddiClick(s); };
    }
    key(Btn_Quadrat, "Btn_Quadrat", pad(4, 0).translated(12, 0), QStringLiteral("x%1").arg(QChar(0x00B2)),
        [this] { Calc.Square(); });
    key(Btn_Wurzel, "Btn_Wurzel", pad(4, 1).translated(12, 0), QString(QChar(0x221A)), [this] { Calc.Root(); });
    key(Btn_Mem_In, "Btn_Mem_In", pad(5, 0).translated(24, 0), QStringLiteral("M in"), [this] { Calc.MemoryIn(); });
    key(Btn_Mem_R, "Btn_Mem_R", pad(5, 1).translated(24, 0), QStringLiteral("MR"), [this] { Calc.MemoryRecall(); });
    key(Btn_Mem_Add, "Btn_Mem_Add", pad(5, 2).translated(24, 0), QStringLiteral("M+"), [this] { Calc.MemoryAdd(); });

    // Unlike the speed buttons these keep their normal focus policy, because "Real" and
    // "Imaginary" show by the focus which part is being entered.
    auto button = [&](Button*& b, const char* name, int row, const QString& caption, std::function<void()> run) {
        b = Make<Button>(Pan_Oben, name, {16 + 6 * 52 + 40, 150 + row * 46, 114, 40}, caption);
        b->OnClick = [this, run](QObject*) { Key(run); };
    };
    // The focus moves after the engine call and inside the same function, so an exception from
    // RealKey leaves the focus where it was.
    button(Btn_Re, "Btn_Re", 0, QStringLiteral("&Real"), [this] {
        Calc.RealKey();
        Btn_Re->SetFocus();
    });
    button(Btn_Im, "Btn_Im", 1, QStringLiteral("&Imaginary"), [this] {
        Calc.ImaginaryKey();
        Btn_Im->SetFocus();
    });
    button(Btn_Gleich, "Btn_Gleich", 2, QStringLiteral("="), [this] { Calc.Equals(); });
    button(Btn_Loeschen, "Btn_Loeschen", 3, QStringLiteral("C"), [this] { Calc.Clear(); });
    for (Button* b : {Btn_Gleich, Btn_Loeschen}) b->setFont(keyFont);

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image2",
                                            .Close = CloseClick::UnlessModal,
                                            .CloseCaption = u"&Close"});
    Btn_Fertig = foot.Close;
    Image2 = foot.Help;
}

// Starts from a default engine, with both entries "0." and the real part active, and copies that
// state into the labels. ShowState has to come after the assignment, or the window would show the
// old state.
void ComplexCalculatorWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {});
    Calc = ComplexCalculator{};
    ShowState();
}

void ComplexCalculatorWindow::FormActivate() {
    if (Btn_Re->isVisible() && Btn_Re->isEnabled()) Btn_Re->SetFocus();
}

void ComplexCalculatorWindow::FormPaint() { WriteStatusText(); }

// The global pointer is cleared only if it names this window, so closing one window can't drop the
// pointer to another.
void ComplexCalculatorWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    if (gComplexCalculatorWindow == this) gComplexCalculatorWindow = nullptr;
}

// Every calculator key, clicked or typed, comes through here. FocusToReal is cleared first, so
// that a request left by an earlier key doesn't move the focus again. After a ConvertError the
// state is still shown, because the engine may have changed part of it before throwing; other
// exceptions pass through and skip that.
void ComplexCalculatorWindow::Key(const std::function<void()>& key) {
    Calc.FocusToReal = false;
    try {
        key();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
    if (Calc.FocusToReal && Btn_Re->isVisible()) Btn_Re->SetFocus();
    ShowState();
}

// Copies the whole engine state on each call instead of tracking changes, so a new field of the
// engine that the window should show needs a line here.
void ComplexCalculatorWindow::ShowState() {
    Lbl_Real->SetCaption(Calc.RealEntry);
    Lbl_Im->SetCaption(Calc.ImaginaryEntry);
    Lbl_Real_Akt->SetCaption(Calc.RealMarker);
    Lbl_Im_Akt->SetCaption(Calc.ImaginaryMarker);
    Lbl_Betrag->SetCaption(Calc.ModulusText);
    Lbl_Phi->SetCaption(Calc.AngleText);
    Lbl_Betrag->SetVisible(Calc.PolarShown);
    Lbl_Phi->SetVisible(Calc.PolarShown);
    if (Calc.ResultWritten) Lbl_Ergebnis->SetCaption(Calc.ResultText);
    Lbl_Ergebnis->SetVisible(Calc.ResultShown);
    const struct {
        SpeedButton* button;
        Op op;
    } keys[] = {{Btn_Addi, Op::Add}, {Btn_Sub, Op::Subtract}, {Btn_Multi, Op::Multiply}, {Btn_Divi, Op::Divide}};
    // A click toggles a checkable button by itself, so the marks are set anew from PendingOp. At
    // most one key stays down, and with Op::None all four are up.
    for (const auto& k : keys) k.button->setChecked(Calc.PendingOp == k.op);
}

// Serves clicks and typed digits alike: FormKeyDown passes the matching button as Sender. A sender
// that is null or no SpeedButton is ignored.
void ComplexCalculatorWindow::Btn_Zahl_1Click(QObject* Sender) {
    auto* button = qobject_cast<SpeedButton*>(Sender);
    if (!button || button->Caption().isEmpty()) return;
    const QChar digit = button->Caption().at(0);
    Key([this, digit] { Calc.Digit(digit); });
}

// Compares the sender with three of the buttons; whatever else arrives counts as addition.
void ComplexCalculatorWindow::Btn_AddiClick(QObject* Sender) {
    Op op = Op::Add;
    if (Sender == Btn_Sub) op = Op::Subtract;
    else if (Sender == Btn_Multi) op = Op::Multiply;
    else if (Sender == Btn_Divi) op = Op::Divide;
    Key([this, op] { Calc.OperatorKey(op); });
}

// A key of 0 means that the base class has used it up. The same convention holds for the way out:
// key is set to 0 only if the calculator acted on it, and an early return leaves it for the
// focused control.
void ComplexCalculatorWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    TopicWindow::FormKeyDown(key, shift);
    if (key == 0) return;
    if (shift & (ssCtrl | ssAlt)) return;   // menu accelerators
    const auto digit = [this](int d) { Btn_Zahl_1Click(Btn_Zahl[d]); };
    // The character typed decides, whatever the keyboard layout: "/" divides
    // and "=" gives the result wherever those keys lie. Keypad digits stay
    // without effect.
    QChar typed;
    bool keypad = false;
    // typed stays null if there is no event or the key has no text. An arrow key therefore goes to
    // the key code branch below and leaves through its default.
    if (const QKeyEvent* event = PreviewedKey()) {
        if (!event->text().isEmpty()) typed = event->text().at(0);
        keypad = event->modifiers() & Qt::KeypadModifier;
    }
    // 46 is the key code of Delete, not the character code of the point. It is tested first
    // because Delete may carry a control character as its text, which the character branch would
    // ignore.
    if (key == 46) {
        Key([this] { Calc.Clear(); });
    } else if (!typed.isNull()) {
        switch (typed.unicode()) {
        case u'/': Btn_AddiClick(Btn_Divi); break;
        case u'*': Btn_AddiClick(Btn_Multi); break;
        case u'+': Btn_AddiClick(Btn_Addi); break;
        case u'-': Btn_AddiClick(Btn_Sub); break;
        case u'=': Key([this] { Calc.Equals(); }); break;
        case u',':
        case u'.': Key([this] { Calc.Point(); }); break;
        case u'r':
        // Click() runs the button's own handler, so the focus moves as with the mouse; calling the
        // engine directly would leave it behind.
        case u'R': Btn_Re->Click(); break;
        case u'i':
        case u'I': Btn_Im->Click(); break;
        default:
            // keypad is tested for digits only, so "+" or "/" on the keypad still works while a
            // keypad 5 ends in the return below.
            if (typed >= u'0' && typed <= u'9' && !keypad) {
                digit(typed.unicode() - u'0');
                break;
            }
            return;   // other keys do nothing
        }
    } else {
        // A key without a character (sent by the program itself): the key codes.
        const bool shiftOnly = (shift & ssShift) != 0;
        // Shift chooses the second sign of a key as on a German keyboard: Shift+7 is "/", Shift+0
        // is "=", and Shift with the plus key (187) is "*".
        switch (key) {
        case '7': shiftOnly ? Btn_AddiClick(Btn_Divi) : digit(7); break;
        case '0': shiftOnly ? Key([this] { Calc.Equals(); }) : digit(0); break;
        case 'R': Btn_Re->Click(); break;
        case 'I': Btn_Im->Click(); break;
        case 187: Btn_AddiClick(shiftOnly ? Btn_Multi : Btn_Addi); break;
        case 189: Btn_AddiClick(Btn_Sub); break;
        case 106: Btn_AddiClick(Btn_Multi); break;
        case 111: Btn_AddiClick(Btn_Divi); break;
        case 188:
        case 190:
        case 110: Key([this] { Calc.Point(); }); break;
        default:
            // 0 and 7 have their own cases above; the other digits count with or without Shift.
            if (key >= '1' && key <= '9') {
                digit(key - '0');
                break;
            }
            return;
        }
    }
    // Reached only by keys that were used, since both default branches return before it.
    key = 0;
}

}  // namespace kv
