// The frame of the vector calculators: menu, panels, edits, examples.
#include "topics/lines-in-space/VectorCalculatorFrame.h"

#include <QFont>

#include "core/forms/NumberFields.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// FinishEdits gives this mask to all number edits of the window, and RunExample sets it again
// before it writes new texts, so both paths work with the same edit format.
constexpr char16_t kMask[] = u"#999999,999;1; ";
constexpr int kBottomHeight = 55;

// Turns the description of one window into the values the topic frame wants. It runs while the
// base class is being constructed, before member_ is bound, so it is a free function that reads
// only its argument. A null StatusText also switches the status moment to Never.
TopicFrameValues FamilyValues(const VectorCalculatorMember& m) {
    return {.Unit = m.Unit,
            .Caption = m.Caption,
            .StatusText = m.StatusText,
            .StatusWritten = m.StatusText ? StatusMoment::FormActivate : StatusMoment::Never,
            .HelpContext = m.HelpContext,
            // The menu bar lies above the client area here, so nothing moves down.
            .LayoutShift = 0,
            .LayoutNames = m.LayoutNames,
            .Print = m.Print,
            .Name = m.FormName};
}

}  // namespace

// U+20D7 is a combining character: it sets an arrow over the character before it, so a one-letter
// name is fully covered, while of "ab" only the b would carry the arrow.
QString VectorName(const char* name) { return QString::fromLatin1(name) + u'\u20D7'; }

// Builds the menu, the panels and the buttons but no edits. The derived window has to create its
// edits and then call FinishEdits; until then edits_ is empty. Only a reference to member is kept,
// so it must outlive the window.
VectorCalculatorFrame::VectorCalculatorFrame(const VectorCalculatorMember& member, QWidget* parent)
    : TopicFrame(parent, FamilyValues(member)), member_(member) {
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
        Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
        Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
    };
    BuildFrameMenu(menu);
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, member.Width, member.Height - kBottomHeight, kBottomHeight);
    const FrameButton buttons[] = {
        {"Btn_Berechnen", u"&Calculate", 16, 14, 110, 27},
        {"Btn_Fertig", u"Cl&ose", 142, 14, 110, 27, mrCancel},
    };
    const std::vector<BitBtn*> made = BuildPanelButtons(
        Pan_Unten, member.Width, buttons, FrameHelpPicture{member.HelpPicture, -48, 12, 30, 30, true}, &HelpPicture);
    // BuildPanelButtons hands the buttons back in a vector read by position, so these indexes have
    // to follow the order of the table above.
    Btn_Berechnen = made[0];
    Btn_Fertig = made[1];
    // The lambda puts the virtual call off until the click. Called directly from this constructor,
    // Calculate would still be pure virtual.
    Btn_Berechnen->OnClick = [this](QObject*) { Calculate(); };
}

MaskEdit* VectorCalculatorFrame::MakeEdit(QWidget* parent, const char* name, int left, int top) {
    return Make<MaskEdit>(parent, name, {left, top, 65, 19});
}

// Edits and names are walked in parallel and only the edits end the loop, so names needs at least
// as many entries. Each new edit is stored through its pointer, which fills the member of the
// derived window.
void VectorCalculatorFrame::MakeVectorColumn(QWidget* parent, int left, int top, const QString& heading,
                                             std::initializer_list<MaskEdit**> edits,
                                             std::initializer_list<const char*> names) {
    if (!heading.isEmpty()) MakeText(parent, {left + 20, top - 24, 60, 18}, heading);
    // The brackets around the column.
    for (int x : {left - 8, left + 69}) {
        // Each bracket is a 2 by 90 upright with two ticks that point towards the edits. With left
        // = 100 the uprights stand at x = 92 and x = 169; the right ticks start at 165 and end at
        // 171, flush with the outer side of their upright.
        brackets_.push_back(MakeTopicPanel(parent, "", {x, top - 4, 2, 90}));
        brackets_.push_back(MakeTopicPanel(parent, "", {x < left ? x : x - 4, top - 4, 6, 2}));
        brackets_.push_back(MakeTopicPanel(parent, "", {x < left ? x : x - 4, top + 84, 6, 2}));
    }
    for (Panel* bracket : brackets_) bracket->SetColor(0);
    auto name = names.begin();
    int row = 0;
    for (MaskEdit** edit : edits) *edit = MakeEdit(parent, *name++, left, top + 32 * row++);
}

Label* VectorCalculatorFrame::MakeResult(QWidget* parent, const char* name, QRect bounds) {
    Label* label = Make<Label>(parent, name, bounds, QString::fromLatin1(name));
    label->SetAutoSize(false);
    label->setGeometry(bounds);
    label->SetVisible(false);
    return label;
}

Label* VectorCalculatorFrame::MakeText(QWidget* parent, QRect bounds, const QString& text, bool bold) {
    Label* label = Make<Label>(parent, "", bounds, text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->SetAutoSize(true);   // measured again in the bold face
    }
    return label;
}

// Collects the edits by object name in the order of EditNames, which then rules the tab order and
// the order of the example numbers. A name without an edit is skipped, and the later ones move up.
// At least one edit must be found, since front() and back() need an element, and a second call
// would enter the edits twice.
void VectorCalculatorFrame::FinishEdits() {
    for (const QString& name : SplitNames(member_.EditNames))
        if (auto* edit = findChild<MaskEdit*>(name)) edits_.push_back(edit);
    for (std::size_t k = 1; k < edits_.size(); ++k) QWidget::setTabOrder(edits_[k - 1], edits_[k]);
    BindNumberEdits(edits_, false);
    AddEnterJump(edits_.back(), edits_.front());
    SetEditMasks(edits_, QString::fromUtf16(kMask));
    AlignMaskEditNumbers(edits_);
}

void VectorCalculatorFrame::FormCreate() {
    TopicFrame::FormCreate();
    // The layout pass recolours the panels: the brackets are black again.
    for (Panel* bracket : brackets_) bracket->SetColor(0);
}

void VectorCalculatorFrame::FormActivate() {
    TopicFrame::FormActivate();
    AlignMaskEditNumbers(edits_);
    if (member_.SelectFirstOnActivate && !edits_.empty()) edits_.front()->selectAll();
}

void VectorCalculatorFrame::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    ResetFormVariable();
}

double VectorCalculatorFrame::NumberOf(MaskEdit* edit) { return static_cast<double>(StrToFloat(Trim(edit->Text()))); }

Vector3 VectorCalculatorFrame::VectorOf(MaskEdit* x, MaskEdit* y, MaskEdit* z) {
    return {NumberOf(x), NumberOf(y), NumberOf(z)};
}

// Number k goes into edit k, and the shorter of the two lists ends the loop, so surplus edits get
// no number. Calculate has to come after the loop because the calculation works from the edit
// texts.
void VectorCalculatorFrame::RunExample(int example) {
    SetEditMasks(edits_, QString::fromUtf16(kMask));
    const std::span<const int> numbers = ExampleNumbers(example);
    for (std::size_t k = 0; k < edits_.size() && k < numbers.size(); ++k) edits_[k]->SetText(IntToStr(numbers[k]));
    AlignMaskEditNumbers(edits_);
    Calculate();
    FocusTopPanel();
}

void VectorCalculatorFrame::Beispiell11Click(QObject*) { RunExample(1); }
void VectorCalculatorFrame::Beispiel21Click(QObject*) { RunExample(2); }

}  // namespace kv
