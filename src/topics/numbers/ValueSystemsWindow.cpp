// "Value systems" window: the display, the base, the digit and operator keys,
// the protocol and the print preview of the protocol.
#include "topics/numbers/ValueSystemsWindow.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/forms/PrintReport.h"
#include "core/forms/ReportKind.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 664;
constexpr int kClientHeight = 312;
constexpr int kBottomHeight = 48;

}  // namespace

// Pan_Oben and Pan_Unten are filled in by BuildTopicPanels, so BuildKeys and BuildFootRow, which
// put their controls on these panels, have to come after it.
ValueSystemsWindow::ValueSystemsWindow(QWidget* parent) : TopicWindow(parent, 4950, u" Value systems") {
    setObjectName(QStringLiteral("Form242"));
    SetCaption(QStringLiteral("Value systems"));
    BuildStandardMenu(
        [this] {
            AddMenuEntries(MainMenu1, {{&Besipiele1, "Besipiele1", u"&Examples"}});
            AddMenuEntries(Besipiele1, {
                {&Beispiel11, "Beispiel11", u"Example &1", [this](QObject* s) { Beispiel11Click(s); }},
                {&Beispiel21, "Beispiel21", u"Example &2", [this](QObject* s) { Beispiel21Click(s); }},
            });
        },
        [this](MenuItem* print) {
            MenuItem* preview = Make<MenuItem>(print, "Ausdrucken1", {}, QStringLiteral("Print preview"));
            preview->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportValueSystems, 1}); };
            Make<MenuItem>(print, "N1", {}, QStringLiteral("-"));
        });
    BuildTopicPanels(*this, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    // The panel has to accept the focus because FormActivate hands it over; the calculator keys
    // and the protocol refuse it.
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    BuildKeys();

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image5",
                                            .Close = CloseClick::UnlessModal});
    Btn_Fertig = foot.Close;
    Image5 = foot.Help;
}

// Creates all controls of the upper panel and links them to Calc. The handlers hold no calculator
// state of their own: each one changes Calc and then lets ShowCalculator copy the result to the
// screen.
void ValueSystemsWindow::BuildKeys() {
    Panel1 = Make<Panel>(Pan_Oben, "Panel1", {8, 8, 330, 40});
    Panel1->SetBevelOuter(BevelCut::Lowered);
    Panel1->SetColor(clWhite);
    Lbl_Anzeig = Make<Label>(Panel1, "Lbl_Anzeig", {4, 4, 322, 32}, QStringLiteral("0"));
    QFont big = Lbl_Anzeig->font();
    big.setBold(true);
    big.setPointSize(14);
    Lbl_Anzeig->setFont(big);
    // With automatic sizing off, the label keeps the width given next, so right alignment works
    // against the edge of the display and not against the text itself.
    Lbl_Anzeig->SetAutoSize(false);
    Lbl_Anzeig->setGeometry(4, 4, 318, 32);
    Lbl_Anzeig->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label1 = Make<Label>(Pan_Oben, "Label1", {8, 62, 40, 16}, QStringLiteral("Base:"));
    Sp_Rang = Make<SpinEdit>(Pan_Oben, "Sp_Rang", {52, 58, 60, 24});
    Sp_Rang->SetMinValue(2);
    Sp_Rang->SetMaxValue(16);
    Sp_Rang->SetIncrement(1);
    // Nothing here passes this value to Calc, so it has to agree with the base a new
    // ValueCalculator starts with.
    Sp_Rang->SetValue(16);
    // changed by its arrows, the Up and Down keys and the wheel only: a read-only
    // spin box would refuse those too
    if (auto* text = Sp_Rang->findChild<QLineEdit*>()) text->setReadOnly(true);
    // Attached only after the limits and the start value are set. Sp_RangChange ends in
    // ShowCalculator, which uses Memo1, and that is still null at this point.
    Sp_Rang->OnChange = [this](QObject* s) { Sp_RangChange(s); };

    constexpr int kKey = 40, kGap = 4, kTop = 92;
    // Turns a grid position into pixels with a pitch of 44. cell(0, 3, 3) is the wide 0 key: left
    // 8, top 92 + 3 * 44 = 224, width 3 * 40 + 2 * 4 = 128. Row 3 ends at 264, exactly the height
    // of the upper panel, so a fifth row would need a taller window.
    auto cell = [](int col, int row, int width = 1) {
        return QRect(8 + col * (kKey + kGap), kTop + row * (kKey + kGap), width * kKey + (width - 1) * kGap, kKey);
    };
    QFont keyFont = Lbl_Anzeig->font();
    keyFont.setPointSize(11);
    // 7 8 9 / 4 5 6 / 1 2 3 / wide 0, with A B / C D / E F beside them.
    const QRect digitCells[16] = {cell(0, 3, 3), cell(0, 2), cell(1, 2), cell(2, 2), cell(0, 1), cell(1, 1),
                                  cell(2, 1),    cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 0), cell(4, 0),
                                  cell(3, 1),    cell(4, 1), cell(3, 2), cell(4, 2)};
    // The index is the digit's value, both in digitCells and later in DigitKeys: 7 gives the
    // caption "7" and the name Btn_Zahl_7, 11 gives "B" and Btn_B. The caption is more than
    // decoration, since Btn_Zahl_7Click and EnableDigitKeys pass its first character to Calc.
    for (int d = 0; d < 16; ++d) {
        const QString caption(QChar(d < 10 ? u'0' + d : u'A' + d - 10));
        const QByteArray name = d < 10 ? "Btn_Zahl_" + caption.toLatin1() : "Btn_" + caption.toLatin1();
        SpeedButton* key = Make<SpeedButton>(Pan_Oben, name.constData(), digitCells[d], caption);
        key->setFont(keyFont);
        key->setFocusPolicy(Qt::NoFocus);
        key->OnClick = [this](QObject* s) { Btn_Zahl_7Click(s); };
        DigitKeys.push_back(key);
    }
    // One row for each operator. It holds the address of the member pointer, so that the loop
    // below can create the button and store it in the right member.
    struct OperatorKey {
        SpeedButton** button;
        const char* name;
        const char16_t* symbol;
        ValueOperation op;
    };
    const OperatorKey operators[] = {{&Btn_Addi, "Btn_Addi", u"+", ValueOperation::Add},
                                     {&Btn_Sub, "Btn_Sub", u"\u2212", ValueOperation::Subtract},
                                     {&Btn_Multi, "Btn_Multi", u"\u00D7", ValueOperation::Multiply},
                                     {&Btn_Divi, "Btn_Divi", u"\u00F7", ValueOperation::Divide}};
    int row = 0;
    for (const OperatorKey& o : operators) {
        *o.button = Make<SpeedButton>(Pan_Oben, o.name, cell(5, row++));
        (*o.button)->SetGlyph(KeySymbolGlyph(QString::fromUtf16(o.symbol), keyFont, 13));
        (*o.button)->setIconSize(QSize(28, 22));
        (*o.button)->setFocusPolicy(Qt::NoFocus);
        // Copied out of the table because the handler outlives this function, while the table and
        // the loop variable do not.
        const ValueOperation op = o.op;
        (*o.button)->OnClick = [this, op](QObject*) {
            Calc.OperatorKey(op);
            ShowCalculator();
        };
    }
    Btn_Pos_Neg = Make<SpeedButton>(Pan_Oben, "Btn_Pos_Neg", cell(6, 0), QStringLiteral("+/-"));
    Btn_Loesch_Alles = Make<SpeedButton>(Pan_Oben, "Btn_Loesch_Alles", cell(6, 1), QStringLiteral("C"));
    Btn_Loesch_Eingabe = Make<SpeedButton>(Pan_Oben, "Btn_Loesch_Eingabe", cell(6, 2), QStringLiteral("CE"));
    Btn_Gleich = Make<SpeedButton>(Pan_Oben, "Btn_Gleich", cell(3, 3, 2), QStringLiteral("="));
    for (SpeedButton* key : {Btn_Pos_Neg, Btn_Loesch_Alles, Btn_Loesch_Eingabe, Btn_Gleich}) {
        key->setFont(keyFont);
        key->setFocusPolicy(Qt::NoFocus);
    }
    Btn_Pos_Neg->OnClick = [this](QObject*) {
        Calc.ToggleSign();
        ShowCalculator();
    };
    Btn_Loesch_Alles->OnClick = [this](QObject*) {
        Calc.ClearAll();
        ShowCalculator();
    };
    Btn_Loesch_Eingabe->OnClick = [this](QObject*) {
        Calc.ClearEntry();
        ShowCalculator();
    };
    Btn_Gleich->OnClick = [this](QObject*) {
        Calc.Equals();
        ShowCalculator();
    };

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {346, 4, kClientWidth - 354, 252}, QStringLiteral("Protocol"));
    Memo1 = Make<Memo>(GroupBox1, "Memo1", {8, 18, kClientWidth - 370, 226});
    Memo1->SetReadOnly(true);
    Memo1->SetWordWrap(false);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFocusPolicy(Qt::NoFocus);   // keys always reach the window
}

void ValueSystemsWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {});
    ShowCalculator();
}

// Puts the focus on the panel instead of a child such as Sp_Rang, which would use the Up and Down
// keys to change the base. A hidden or disabled panel is left alone.
void ValueSystemsWindow::FormActivate() {
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void ValueSystemsWindow::FormPaint() { WriteStatusText(); }

// The global pointer is cleared only if it still refers to this window, so closing one instance
// does not lose track of another.
void ValueSystemsWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    if (gValueSystemsWindow == this) gValueSystemsWindow = nullptr;
}

void ValueSystemsWindow::ShowCalculator() {
    Lbl_Anzeig->SetCaption(Calc.Display);
    // The memo's lines are collected first and compared with the protocol, so that its text is set
    // again only when the protocol has changed and not at every digit typed.
    QStringList shown;
    for (int i = 0; i < Memo1->Lines().Count(); ++i) shown << Memo1->Lines()[i];
    // every line ends with a line break, so that the protocol's closing empty line is a line of the memo
    if (shown != Calc.Protocol) Memo1->SetText(Calc.Protocol.isEmpty() ? QString() : Calc.Protocol.join(u'\n') + u'\n');
}

// Reads the base indirectly through Calc, so Calc.SetBase has to run first.
void ValueSystemsWindow::EnableDigitKeys() {
    for (SpeedButton* key : DigitKeys) key->SetEnabled(Calc.DigitEnabled(key->Caption().at(0)));
}

// Serves all sixteen digit keys, not just the 7: the sender's caption tells which digit is meant.
// A sender that is no SpeedButton, has no caption or is disabled is ignored.
void ValueSystemsWindow::Btn_Zahl_7Click(QObject* Sender) {
    auto* key = qobject_cast<SpeedButton*>(Sender);
    if (!key || key->Caption().isEmpty() || !key->Enabled()) return;
    Calc.Digit(key->Caption().at(0));
    ShowCalculator();
}

// The order matters: Calc takes the new base first, then the digit keys are enabled by it, and
// last the display and protocol are written in their new state.
void ValueSystemsWindow::Sp_RangChange(QObject*) {
    Calc.SetBase(Sp_Rang->Value());
    EnableDigitKeys();
    ShowCalculator();
}

// Translates a key press into a calculator action. The typed character comes from the Qt event and
// stays a null character if there is no event or it carries no text. A key without an action
// leaves key untouched for its normal receiver; otherwise key is set to 0 to mark it as used.
void ValueSystemsWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    QChar typed;
    if (const QKeyEvent* event = PreviewedKey(); event && !event->text().isEmpty()) typed = event->text().at(0);
    QChar digit;
    const ValueKey action = ValueSystemsKeyAction(key, shift, typed, digit);
    switch (action) {
    case ValueKey::None: return;
    // Returns straight after Close, without the refresh at the end, so no control is touched once
    // the window is closing.
    case ValueKey::Close: key = 0; Close(); return;
    case ValueKey::ClearAll: Calc.ClearAll(); break;
    case ValueKey::Digit:
        // a key the base disables does nothing from the keyboard either
        if (Calc.DigitEnabled(digit)) Calc.Digit(digit);
        break;
    // Enter is kept apart from the "=" key: it passes true to Equals, "=" uses the default.
    case ValueKey::Enter: Calc.Equals(true); break;
    case ValueKey::Equals: Calc.Equals(); break;
    case ValueKey::Add: Calc.OperatorKey(ValueOperation::Add); break;
    case ValueKey::Subtract: Calc.OperatorKey(ValueOperation::Subtract); break;
    case ValueKey::Multiply: Calc.OperatorKey(ValueOperation::Multiply); break;
    case ValueKey::Divide: Calc.OperatorKey(ValueOperation::Divide); break;
    }
    key = 0;
    ShowCalculator();
}

// Every character other than the five operators goes to Calc.Digit without asking DigitEnabled,
// unlike the keyboard and the buttons. The string may therefore hold only digits of the current
// base, with letters in capitals as on the keys. The screen is refreshed once, after the last key.
void ValueSystemsWindow::PressKeys(const QString& keys) {
    for (QChar c : keys) {
        switch (c.unicode()) {
        case u'+': Calc.OperatorKey(ValueOperation::Add); break;
        case u'-': Calc.OperatorKey(ValueOperation::Subtract); break;
        case u'*': Calc.OperatorKey(ValueOperation::Multiply); break;
        case u'/': Calc.OperatorKey(ValueOperation::Divide); break;
        case u'=': Calc.Equals(); break;
        default: Calc.Digit(c); break;
        }
    }
    ShowCalculator();
}

// Sp_RangChange is called directly as well, so that Calc gets the base even if the field already
// shows 16 and SetValue changes nothing. The keys work out 7 + 5 = C (12) and C * 1A8, which is 12
// * 424 = 5088 or 13E0.
void ValueSystemsWindow::Beispiel11Click(QObject*) {
    Calc.ClearAll();
    Sp_Rang->SetValue(16);
    Sp_RangChange(Sp_Rang);
    PressKeys(QStringLiteral("7+5=C*1A8="));
}

// Each operator after "=" carries on with the last result: 1001 + 111 is 9 + 7 = 16 (10000),
// divided by 10 (2) gives 8 (1000), and minus 1101 (13) gives -5, which is -101 in base 2.
void ValueSystemsWindow::Beispiel21Click(QObject*) {
    Calc.ClearAll();
    Sp_Rang->SetValue(2);
    Sp_RangChange(Sp_Rang);
    PressKeys(QStringLiteral("1001+111=/10=-1101="));
}

}  // namespace kv
