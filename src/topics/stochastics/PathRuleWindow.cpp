// Path rule window: the options, the tree, its node labels and the list of
// the path probabilities.
#include "topics/stochastics/PathRuleWindow.h"

#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RangeControls.h"
#include "topics/stochastics/PathRuleMath.h"

namespace kv {

namespace {

constexpr TopicWindowValues kValues228{
    .Unit = 228,
    .Caption = u"Path rule",
    .StatusText = u" Path rule",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 5920,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3",
};

constexpr int kWidth = 729, kTreeWidth = 713, kTreeHeight = 313;
constexpr int kOptionsHeight = 92, kResultsHeight = 120, kBottomHeight = 48;
constexpr int kTopHeight = 8 + kOptionsHeight + 8 + kTreeHeight + 8 + kResultsHeight + 8;
constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00;
// The tree's coordinates are those of a picture this far above the group.
constexpr int kPictureAbove = 20;

// The design places of the node labels in the group "Path rule", in path order.
struct NodePlace {
    const char* Name;
    int Left, Top;
};
constexpr NodePlace kNodes[30] = {
    {"Label29", 192, 104}, {"Label30", 517, 104},
    {"Label25", 104, 165}, {"Label26", 272, 165}, {"Label27", 432, 165}, {"Label28", 600, 165},
    {"Label17", 64, 226},  {"Label18", 144, 226}, {"Label19", 232, 226}, {"Label20", 312, 226},
    {"Label21", 400, 226}, {"Label22", 472, 226}, {"Label23", 560, 226}, {"Label24", 632, 226},
    {"Label1", 32, 284},   {"Label2", 80, 296},   {"Label3", 122, 284},  {"Label4", 168, 296},
    {"Label5", 200, 284},  {"Label6", 248, 296},  {"Label7", 288, 284},  {"Label8", 328, 296},
    {"Label9", 368, 284},  {"Label10", 408, 296}, {"Label11", 440, 284}, {"Label12", 496, 296},
    {"Label13", 528, 284}, {"Label14", 568, 296}, {"Label15", 608, 284}, {"Label16", 648, 296},
};

// The first label of each level in NodeLabels, and the level of a label.
constexpr int kLevelStart[5] = {0, 2, 6, 14, 30};

// The inside of a group box's frame, below its caption, as the style draws it.
QRect GroupInside(const GroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.Caption();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &box);
}

}  // namespace

PathRuleWindow::PathRuleWindow(QWidget* parent) : TopicForm(parent, kValues228) {
    setObjectName(QStringLiteral("Form228"));
    TopicMenuOptions menu;
    menu.Examples = false;
    BuildStandardMenu(menu);
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->SetAlign(Align::Client);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 8, kTreeWidth, kOptionsHeight}, QStringLiteral("Options"));
    Make<Label>(Groupbox1, "Label31", {12, 22, 100, 16}, QStringLiteral("Probability p ="));
    Lbl_P = Make<Label>(Groupbox1, "Lbl_P", {114, 22, 60, 16});
    Scr_P = Make<ScrollBar>(Groupbox1, "Scr_P", {12, 42, 260, 18});
    Scr_P->SetParams(50, 1, 99);
    Make<Label>(Groupbox1, "Label32", {300, 22, 50, 16}, QStringLiteral("Steps:"));
    Lbl_Tiefe = Make<Label>(Groupbox1, "Lbl_Tiefe", {352, 22, 30, 16});
    Scr_Tiefe = Make<ScrollBar>(Groupbox1, "Scr_Tiefe", {300, 42, 160, 18});
    Scr_Tiefe->SetParams(1, 1, 4);
    Chb_Werte = Make<CheckBox>(Groupbox1, "Chb_Werte", {500, 40, 120, 20}, QStringLiteral("Colours"));

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 8 + kOptionsHeight + 8, kTreeWidth, kTreeHeight},
                               QStringLiteral("Path rule"));
    // The tree is drawn as on a picture of the group's size that stands 20
    // pixels above the group; the paint box itself covers the inside of the
    // group's frame (FormCreate), and the picture is shifted onto it.
    PaintBox1 = Make<PaintBox>(GroupBox2, "PaintBox1", {0, 0, kTreeWidth, kTreeHeight});
    PaintBox1->OnPaint = [this](QObject*) { DrawTree(); };
    BuildNodeLabels();

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {8, GroupBox2->Top() + kTreeHeight + 8, kTreeWidth, kResultsHeight},
                               QStringLiteral("Results"));
    ListBox1 = Make<ListBox>(Groupbox3, "ListBox1", {8, 20, kTreeWidth - 16, kResultsHeight - 28});

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {8, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
    BindHelpPicture(Image3);
    BindCloseButton(Btn_Fertig);

    Scr_P->OnChange = [this](QObject* s) { Scr_PChange(s); };
    Scr_Tiefe->OnChange = [this](QObject* s) { Scr_TiefeChange(s); };
    Chb_Werte->OnClick = [this](QObject* s) { Chb_WerteClick(s); };
}

void PathRuleWindow::BuildNodeLabels() {
    QFont bold = GroupBox2->font();
    bold.setPointSize(8);
    bold.setBold(true);
    // The bold font first, so that the label is sized for its bold text.
    Label33 = Make<Label>(GroupBox2, "Label33", {344, 32, 60, 16});
    Label33->SetFont(bold);
    Label33->SetCaption(QStringLiteral("Origin"));
    for (std::size_t k = 0; k < NodeLabels.size(); ++k) {
        Label* l = Make<Label>(GroupBox2, kNodes[k].Name, {kNodes[k].Left, kNodes[k].Top, 60, 14});
        l->SetFont(bold);
        l->SetAutoSize(true);
        NodeLabels[k] = l;
    }
}

void PathRuleWindow::FormCreate() {
    TopicForm::FormCreate();
    Scr_Tiefe->SetPosition(3);
    ListBox1->SetTabWidth(100);
    for (Label* l : NodeLabels) l->SetTop(l->Top() - 35);
    Label33->SetTop(Label33->Top() - 22);
    // The group's caption takes more room above its frame than the tree was
    // laid out for: the tree and its labels move down as one, so that "Origin"
    // stands inside the frame, and the paint box covers the frame's inside.
    const QRect inside = GroupInside(*GroupBox2);
    const int drop = std::max(0, inside.top() + 2 - Label33->Top());
    for (Label* l : NodeLabels) l->SetTop(l->Top() + drop);
    Label33->SetTop(Label33->Top() + drop);
    PaintBox1->SetBounds(inside.left(), inside.top(), inside.width(), inside.height());
    treeShift_ = QPoint(0, drop - kPictureAbove) - inside.topLeft();
    Lbl_P->SetCaption(FloatToStr(P()));
    Lbl_Tiefe->SetCaption(IntToStr(Depth()));
    Scr_TiefeChange(Scr_Tiefe);
}

void PathRuleWindow::FormPaint() { TopicForm::FormPaint(); }

long double PathRuleWindow::P() const { return static_cast<long double>(Scr_P->Position()) / 100; }

int PathRuleWindow::Depth() const { return Scr_Tiefe->Position(); }

void PathRuleWindow::DrawTree() {
    Canvas& canvas = PaintBox1->Canvas();
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Brush.SetColor(GroupBox2->Color());
    canvas.FillRect(0, 0, PaintBox1->Width(), PaintBox1->Height());
    canvas.Pen.Width = 1;
    for (const PathTreeBranch& b : PathTreeBranches(Depth(), GroupBox2->Width(), GroupBox2->Height(), GroupBox2->Left())) {
        canvas.Pen.Color = b.Red ? kRed : kGreen;
        canvas.MoveTo(b.X1 + treeShift_.x(), b.Y1 + treeShift_.y());
        canvas.LineTo(b.X2 + treeShift_.x(), b.Y2 + treeShift_.y());
    }
    PaintBox1->EndCanvas();
    PaintBox1->PixelsChanged();
}

void PathRuleWindow::Scr_TiefeChange(QObject*) {
    const int depth = Depth();
    Lbl_Tiefe->SetCaption(IntToStr(depth));
    DrawTree();
    for (int level = 1; level <= 4; ++level)
        for (int k = kLevelStart[level - 1]; k < kLevelStart[level]; ++k)
            NodeLabels[static_cast<std::size_t>(k)]->SetVisible(level == 1 || level <= depth);
    UpdatePathTexts();
}

void PathRuleWindow::Scr_PChange(QObject*) {
    Lbl_P->SetCaption(FloatToStr(P()));
    UpdatePathTexts();
}

void PathRuleWindow::Chb_WerteClick(QObject*) {
    if (Chb_Werte->Checked()) {
        ListBox1->Clear();
        UpdatePathTexts();
    } else {
        Scr_TiefeChange(Scr_Tiefe);
    }
}

void PathRuleWindow::UpdatePathTexts() {
    const bool names = Chb_Werte->Checked();
    const int position = Scr_P->Position();
    for (int level = 1; level <= 4; ++level) {
        const QStringList words = PathRuleWords(level);
        for (int k = kLevelStart[level - 1]; k < kLevelStart[level]; ++k) {
            const QString& word = words[k - kLevelStart[level - 1]];
            NodeLabels[static_cast<std::size_t>(k)]->SetCaption(
                names ? PathRuleName(word) : FormatResultNumber(true, PathRuleProbability(word, position)));
        }
    }
    if (names) return;
    ListBox1->Clear();
    for (const QString& line : PathRuleListLines(Depth(), position)) ListBox1->Items().Add(line);
}

}  // namespace kv
