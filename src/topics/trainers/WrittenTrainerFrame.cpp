/*
 * Builds the shared parts of the trainer windows and routes their input. BuildFrame must run
 * first, because it creates Panel1, on which a window then places its groups, number pad and
 * answer cells. Number buttons and main-keyboard digits meet in Btn_Zahl_7Click, which passes one
 * digit to the window's EnterDigit; menu items and bottom buttons end in its other virtual
 * handlers. The two task edits swap between a wide mask for typing and one cut to the number's
 * length on leaving. FinishTrainerGroups belongs at the end, since it restyles and shifts just the
 * controls that exist when it runs.
 */
#include "topics/trainers/WrittenTrainerFrame.h"

#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "core/forms/NumberFields.h"
#include "platform/base/NumberText.h"
#include "topics/trainers/WrittenTrainerMath.h"

namespace kv {

namespace {

// Used for both panels, so they meet without a gap: in a client area 400 high, Pan_Unten starts at
// 345 and Panel1 takes the 345 rows above.
constexpr int kBottomHeight = 55;

// "&New task", "&Result" and "&Close" of the bottom panel.
constexpr FrameButton kBottomButtons[] = {
    {"BitBtn1", u"&New task", 16, 14, 110, 28},
    {"bsSkinButton1", u"&Result", 134, 14, 110, 28},
    {"Btn_Fertig", u"&Close", -126, 14, 110, 28, mrAbort},
};

}  // namespace

QFont TrainerDigitFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

QFont TrainerLineFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

GroupBox* MakeTrainerGroup(QObject* parent, const char* name, QRect bounds, const QString& caption) {
    auto* group = Make<GroupBox>(parent, name, bounds, caption);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    group->SetFont(font);
    group->SetFontColor(clNavy);
    return group;
}

namespace {

// The first row below a group's top frame line that leaves the line clear.
// The style writes the caption above the frame, so the line lies lower than
// the group layouts of these windows were drawn for.
int GroupContentTop(GroupBox& group) {
    // The option is filled by hand with the caption and both sub-controls, since the style places
    // the frame line by the height of the caption text. Without the text the contents area could
    // begin higher than the line that is really drawn.
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.Caption();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The style's contents area begins at the row of the frame line.
    const QRect contents =
        group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &group);
    // The contents start on the frame line's own row, so 2 more skips the one-pixel line and
    // leaves one row free: a line on row 9 gives 11.
    return contents.top() + 2;
}

// Moves the group's controls down together, as far as the topmost needs to
// stand below the frame line; their places relative to each other stay.
void ClearTheFrameLine(GroupBox& group) {
    // Direct children only: controls inside a nested group move along with it, and moving them
    // here too would shift them twice.
    const QList<QWidget*> children = group.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (children.isEmpty()) return;
    int top = children.front()->y();
    for (const QWidget* child : children) top = std::min(top, child->y());
    const int down = GroupContentTop(group) - top;
    // Controls are pushed down but not pulled up, so a second call changes nothing. With a content
    // top of 15 and the topmost control at 8, everything moves by 7; the next call finds a
    // difference of 0.
    if (down <= 0) return;
    for (QWidget* child : children) child->move(child->x(), child->y() + down);
}

}  // namespace

void FinishTrainerGroups(QWidget* window) {
    // The search is recursive, so a nested group is visited in its own right, while the outer
    // group's pass leaves its caption style alone.
    for (GroupBox* group : window->findChildren<GroupBox*>()) {
        for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<GroupBox*>(child)) continue;   // a nested group keeps its caption
            // WA_SetFont marks a widget that was given a font explicitly, such as an answer cell
            // with its digit font. The others would inherit the group's bold caption font. The
            // black text colour below applies in both cases.
            if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(window->font());
            detail::SetForeground(child, clBlack);
        }
        ClearTheFrameLine(*group);
    }
}

// Read-only and without focus, because its digit is meant to come from EnterDigit and not from
// typing into the cell. BindAnswerCell has to be called separately for the mouse handler.
Edit* MakeAnswerCell(QObject* parent, const char* name, int left, int top) {
    auto* cell = Make<Edit>(parent, name, {left, top, 25, 30});
    cell->SetReadOnly(true);
    cell->SetFont(TrainerDigitFont());
    cell->setAlignment(Qt::AlignCenter);
    cell->setFocusPolicy(Qt::NoFocus);
    return cell;
}

TrainerForm::TrainerForm(QWidget* parent, const char* name, const char16_t* caption, const char16_t* statusText,
                         int helpContext)
    : TopicFrame(parent, {.Caption = caption,
                          .StatusText = statusText,
                          .StatusWritten = StatusMoment::FormPaint,
                          .HelpContext = helpContext,
                          .FocusPanel = nullptr,
                          .Name = name,
                          .Menu = {.Bar = "bsSkinMainMenu1", .Close = "Schlieen1", .Print = "Drucken1"}}) {}

void TrainerForm::BuildTrainerMenu(const std::function<void(MainMenu* bar)>& addMenus) {
    FrameMenu menu;
    menu.AddMenus = addMenus;
    BuildFrameMenu(menu);
}

WrittenTrainerForm::WrittenTrainerForm(QWidget* parent, const char16_t* statusText, int helpContext)
    : TrainerForm(parent, nullptr, nullptr, statusText, helpContext) {}

void WrittenTrainerForm::BuildFrame(int clientWidth, int clientHeight, const QString& examplesCaption) {
    // The lambda holds examplesCaption by reference and fills the menu item members, so it has to
    // run before BuildTrainerMenu returns: the handler bindings further down dereference those
    // pointers.
    BuildTrainerMenu([&](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, examplesCaption);
        Beispiel11 = Make<MenuItem>(Beispiele1, "Beispiel11", {}, QStringLiteral("&Random example"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Self-defined example"));
        N1 = Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
        BeispielZuflligmitLsung1 = Make<MenuItem>(Beispiele1, "BeispielZuflligmitLsung1", {},
                                                  QStringLiteral("Random example with solution"));
        BeispielSelbstdefiniertmitLsung1 = Make<MenuItem>(Beispiele1, "BeispielSelbstdefiniertmitLsung1", {},
                                                          QStringLiteral("Self-defined example with solution"));
    });

    SetClientSize(clientWidth, clientHeight);
    Pan_Unten = MakeTopicPanel(this, "Pan_Unten", {0, clientHeight - kBottomHeight, clientWidth, kBottomHeight},
                               Align::Bottom);
    Panel1 = MakeTopicPanel(this, "Panel1", {0, 0, clientWidth, clientHeight - kBottomHeight}, Align::Client);
    // A click on the bare panel takes the focus, for example away from a task edit, but Tab does
    // not stop here.
    Panel1->setFocusPolicy(Qt::ClickFocus);
    // The indices below follow the order of kBottomButtons, so a reordered table needs the same
    // change here.
    const std::vector<BitBtn*> buttons = BuildPanelButtons(Pan_Unten, clientWidth, kBottomButtons);
    BitBtn1 = buttons[0];
    bsSkinButton1 = buttons[1];
    Btn_Fertig = buttons[2];

    // The lambdas call virtual methods, so a click reaches the override of the concrete window.
    // Btn_Fertig gets no handler here; its table entry carries mrAbort instead.
    Beispiel11->OnClick = [this](QObject* Sender) { Beispiel11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
    BeispielZuflligmitLsung1->OnClick = [this](QObject* Sender) { BeispielZuflligmitLsung1Click(Sender); };
    BeispielSelbstdefiniertmitLsung1->OnClick = [this](QObject* Sender) {
        BeispielSelbstdefiniertmitLsung1Click(Sender);
    };
    BitBtn1->OnClick = [this](QObject* Sender) { Button1Click(Sender); };
    bsSkinButton1->OnClick = [this](QObject* Sender) { Button5Click(Sender); };
}

void WrittenTrainerForm::BuildNumberPad(QWidget* group, int left, int top) {
    static constexpr const char* kNames[] = {"Btn_Zahl_0", "Btn_Zahl_1", "Btn_Zahl_2", "Btn_Zahl_3", "Btn_Zahl_4",
                                             "Btn_Zahl_5", "Btn_Zahl_6", "Btn_Zahl_7", "Btn_Zahl_8", "Btn_Zahl_9"};
    QFont font = TrainerLineFont();
    font.setPixelSize(13);
    for (int d = 0; d <= 9; ++d) {
        QRect bounds;
        if (d == 0) {
            // Zero sits alone in the fourth row and is as wide as two buttons with the gap between
            // them: 28 + 4 + 28 = 60.
            bounds = {left, top + 3 * 32, 60, 28};
        } else {
            // Digit 7 gives row 2 - 6 / 3 = 0 and column 0, the top left; digit 3 gives row 2 - 2
            // / 3 = 2 and column 2, the bottom right.
            const int row = 2 - (d - 1) / 3;   // 7 8 9 on top, 1 2 3 at the bottom
            const int col = (d - 1) % 3;
            bounds = {left + 32 * col, top + 32 * row, 28, 28};
        }
        SpeedButton* button = Make<SpeedButton>(group, kNames[d], bounds, QString(QChar(u'0' + d)));
        button->SetFont(font);
        button->OnClick = [this](QObject* Sender) { Btn_Zahl_7Click(Sender); };
        // Stored under its digit, which lets FormKeyDown find the button from the key code.
        Btn_Zahl[static_cast<std::size_t>(d)] = button;
    }
}

void WrittenTrainerForm::BindAnswerCell(Edit* cell) {
    cell->OnMouseDown = [this](QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y) {
        Edit3MouseDown(Sender, Button, Shift, X, Y);
    };
}

// Also called with a null Sender when a digit key is pressed in a window without a number pad; the
// cast then yields null and nothing is entered. The caption must stay a single digit, as it is the
// source of the value.
void WrittenTrainerForm::Btn_Zahl_7Click(QObject* Sender) {
    auto* button = qobject_cast<SpeedButton*>(Sender);
    if (!button || button->Caption().size() != 1 || !button->Caption().at(0).isDigit()) return;
    EnterDigit(button->Caption().at(0).digitValue());
}

void WrittenTrainerForm::Edit3MouseDown(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y) {
    (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
    if (Panel1 && Panel1->isVisible() && Panel1->isEnabled()) Panel1->setFocus(Qt::MouseFocusReason);
}

// The new task has to be set before Button5Click, which shows the result of the current task.
void WrittenTrainerForm::BeispielZuflligmitLsung1Click(QObject* Sender) {
    Beispiel11Click(Sender);
    Button5Click(Sender);
}

void WrittenTrainerForm::BeispielSelbstdefiniertmitLsung1Click(QObject* Sender) {
    Beispiel21Click(Sender);
    Button5Click(Sender);
}

// Ed_Wert1 and Ed_Wert2 must already exist, since both are dereferenced here.
void WrittenTrainerForm::BindTaskEdits(const QString& typingMask, const QString& default1,
                                       const QString& default2) {
    taskTypingMask_ = typingMask;
    taskDefault1_ = default1;
    taskDefault2_ = default2;
    for (MaskEdit* e : {Ed_Wert1, Ed_Wert2}) e->OnClick = [this](QObject* Sender) { Ed_Wert1Click(Sender); };
    Ed_Wert1->OnExit = [this](QObject* Sender) { Ed_Wert1Exit(Sender); };
    Ed_Wert2->OnExit = [this](QObject* Sender) { Ed_Wert2Exit(Sender); };
}

// Leaving an edit narrows its mask to the number's length, so after "37" just two places would be
// left for typing. The wide mask therefore comes back first, and the selection follows so that it
// covers the text under the new mask.
void WrittenTrainerForm::Ed_Wert1Click(QObject* Sender) {
    SetEditMasks({Ed_Wert1, Ed_Wert2}, taskTypingMask_);
    SelectAllMaskEdit(Sender);
}

void WrittenTrainerForm::Ed_Wert1Exit(QObject* Sender) {
    (void)Sender;
    NormalizeTaskEdit(Ed_Wert1, taskDefault1_);
}

void WrittenTrainerForm::Ed_Wert2Exit(QObject* Sender) {
    (void)Sender;
    NormalizeTaskEdit(Ed_Wert2, taskDefault2_);
}

// An entry of "007" becomes "7" with a one-digit mask. The mask is set before the text, so that
// the text is laid out under the mask that fits it.
void WrittenTrainerForm::NormalizeNumberEdit(MaskEdit* edit, const QString& defaultText) {
    const QString digits = NormalizeTrainerNumber(edit->Text(), defaultText);
    edit->SetEditMask(DigitCountMask(static_cast<int>(digits.size())));
    edit->SetText(digits);
    AlignMaskEditNumbers({edit});
}

// A caller cannot tell an entered 0 from an entry without a number, as both give 0.
std::int32_t WrittenTrainerForm::ReadNumberEdit(const MaskEdit* edit) {
    return StrToIntDef(StripBlanks(edit->Text()), 0);
}

// Takes the text as it is, without the clean-up of NormalizeNumberEdit; an empty text still gets a
// mask of one place.
void WrittenTrainerForm::WriteNumberEdit(MaskEdit* edit, const QString& text) {
    edit->SetEditMask(DigitCountMask(static_cast<int>(text.size())));
    edit->SetText(text);
    AlignMaskEditNumbers({edit});
}

// The base class goes first and receives the key by reference, so the test below sees whatever it
// leaves there. Codes 48 to 57 are the characters 0 to 9: 55 picks Btn_Zahl[7].
void WrittenTrainerForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    TopicFrame::FormKeyDown(key, shift);
    // The main keyboard's digits act as the number buttons; the key goes on
    // to the control that has the focus.
    if (key >= 48 && key <= 57) Btn_Zahl_7Click(Btn_Zahl[static_cast<std::size_t>(key - 48)]);
}

}  // namespace kv
