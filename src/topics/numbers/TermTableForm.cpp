/*
 * Builds the shared window of a table of terms and turns its button and menu clicks into calls of
 * the virtual handlers that a subclass supplies. The constructor makes the menu and the two
 * panels; MakeTermTable and MakeTermButtons add the list and the buttons, and the row methods need
 * that list to exist. Rows are shortened to their columns on their way into the list, while the
 * graph's points travel separately through two string lists held by reference. Those lists exist
 * from FormCreate to FormClose, so points may be set or cleared only between the two.
 */
#include "topics/numbers/TermTableForm.h"

#include <QFontMetricsF>
#include <QStyle>

#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "topics/numbers/TermTableText.h"

namespace kv {

namespace {

constexpr int kBottomHeight = 48;
// The least room between a number and the next column.
constexpr qreal kColumnGap = 6;

// Where the list draws an item's text: its frame, then the margin of the
// text within the item.
int TextInset(const ListBox& list) {
    return list.frameWidth() + list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
}

}  // namespace

TermTableForm::TermTableForm(QWidget* parent, const TopicWindowValues& values, const TermExampleCaptions& examples,
                             TermPointLists points, int width, int topHeight)
    : TopicForm(parent, values), points_(points), width_(width) {
    TopicMenuOptions menu;
    // The menu items are created inside this callback, so BuildStandardMenu has to run it before
    // the lines below use the item pointers. The captions are captured by value.
    menu.AddExamples = [this, examples](MenuItem* items, MenuItem*) {
        const auto item = [items](const char* name, const char16_t* caption) {
            return Make<MenuItem>(items, name, {}, QString::fromUtf16(caption));
        };
        M_Bsp1_Num = item("M_Bsp1_Num", examples.Numeric1);
        M_Bsp2_Num = item("M_Bsp2_Num", examples.Numeric2);
        N1 = item("N1", u"-");
        Beispiel1graphisch1 = item("Beispiel1graphisch1", examples.Graphic1);
        Beispiel2graphisch1 = item("Beispiel2graphisch1", examples.Graphic2);
    };
    BuildStandardMenu(menu);
    AddGraphicExampleItems({Beispiel1graphisch1, Beispiel2graphisch1});
    M_Bsp1_Num->OnClick = [this](QObject* s) { M_Bsp1_NumClick(s); };
    M_Bsp2_Num->OnClick = [this](QObject* s) { M_Bsp2_NumClick(s); };
    Beispiel1graphisch1->OnClick = [this](QObject* s) { Beispiel1graphisch1Click(s); };
    Beispiel2graphisch1->OnClick = [this](QObject* s) { Beispiel2graphisch1Click(s); };
    BuildTopicPanels(*this, width, topHeight, kBottomHeight, Pan_Oben, Pan_Unten);
}

void TermTableForm::FormCreate() {
    TopicForm::FormCreate();
    points_.Indices = std::make_unique<QStringList>();
    points_.Values = std::make_unique<QStringList>();
}

void TermTableForm::FormClose(CloseAction& action) {
    points_.Indices.reset();
    points_.Values.reset();
    TopicForm::FormClose(action);
}

// Both lists are dereferenced without a test, here and in SetTermPoints: call neither before
// FormCreate nor after FormClose.
void TermTableForm::ClearTermPoints() {
    points_.Indices->clear();
    points_.Values->clear();
}

void TermTableForm::SetTermPoints(const QStringList& indices, const QStringList& values) {
    *points_.Indices = indices;
    *points_.Values = values;
}

Label* TermTableForm::AddLabel(QWidget* parent, const char* name, const QRect& bounds, const QString& text) {
    return Make<Label>(parent, name, bounds, text);
}

// The heading labels start 20 pixels above the list and are 18 high, so `bounds` must leave that
// room in `parent`.
void TermTableForm::MakeTermTable(QWidget* parent, const QRect& bounds, const TermTableHeadings& headings) {
    Lb_Folgen = Make<ListBox>(parent, "Lb_Folgen", bounds);
    Lb_Folgen->setUniformItemSizes(true);   // rows of one height
    Lb_Folgen->setFocusPolicy(Qt::ClickFocus);
    Lb_Folgen->SetTabWidth(kTermTableTabWidth);
    // The tab stops are measured in the list's font; a font wider than the
    // window was laid out for would push the third column out of the list,
    // so the stops come closer until three columns share its width.
    const qreal columns = 3 * Lb_Folgen->TabStopPixels();
    // With tab stops 200 pixels apart and 500 pixels of text width, three columns need 600, so the
    // tab width becomes 90 * 500 / 600 = 75 units. The cast rounds down, towards narrower columns.
    if (columns > TextWidth())
        Lb_Folgen->SetTabWidth(static_cast<int>(kTermTableTabWidth * TextWidth() / columns));
    // Each heading stands over the column it names, wherever the list's
    // font puts the tab stops.
    const qreal tab = Lb_Folgen->TabStopPixels();
    const int left = bounds.x() + TextInset(*Lb_Folgen);
    for (int i = 0; i < 3; ++i) {
        const int x = left + static_cast<int>(i * tab);
        const int right = i < 2 ? left + static_cast<int>((i + 1) * tab) : bounds.right();
        AddLabel(parent, headings.Names[i], {x, bounds.y() - 20, right - x, 18}, QString::fromUtf16(headings.Captions[i]));
    }
}

// The order of the list matters: the first two buttons and the last are picked out of the result
// by position, and whatever lies between them is returned. With `more` empty that range is empty
// too.
std::vector<BitBtn*> TermTableForm::MakeTermButtons(std::span<const FrameButton> more) {
    std::vector<FrameButton> buttons{{"Btn_Ebene_Berechnen", u"&Calculate", 8, 10, 110, 28},
                                     {"Btn_Graph", u"&Graph", 126, 10, 110, 28}};
    buttons.insert(buttons.end(), more.begin(), more.end());
    buttons.push_back({"Btn_Fertig", u"Cl&ose", -150, 10, 110, 28, mrCancel});
    std::vector<BitBtn*> made =
        BuildPanelButtons(Pan_Unten, width_, buttons, {"Image3", -32, 13, 22, 22, true}, &Image3);
    Btn_Ebene_Berechnen = made.front();
    Btn_Graph = made[1];
    Btn_Fertig = made.back();
    Btn_Ebene_Berechnen->OnClick = [this](QObject* s) { Btn_Ebene_BerechnenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    BindCloseButton(Btn_Fertig);
    return {made.begin() + 2, made.end() - 1};
}

// A column that has a successor gives up kColumnGap; the last one takes what is left of the text
// width. With tab stops every 100 pixels and a text width of 290, the three cells get 94, 94 and
// 90 pixels.
QString TermTableForm::FittedRow(const QString& row) const {
    const QFontMetricsF metrics(Lb_Folgen->font());
    const qreal tab = Lb_Folgen->TabStopPixels();
    const qreal textWidth = TextWidth();
    const QStringList cells = row.split(u'\t');
    QStringList fitted;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const qreal room = i + 1 < cells.size() ? tab - kColumnGap : textWidth - i * tab;
        fitted << FitNumberText(cells[i], [&metrics, room](const QString& text) {
            return metrics.horizontalAdvance(text) <= room;
        });
    }
    return fitted.join(u'\t');
}

qreal TermTableForm::TextWidth() const {
    // To the list's edge, less the vertical scroll bar, which long tables show.
    return Lb_Folgen->width() - 2 * TextInset(*Lb_Folgen) -
           Lb_Folgen->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Lb_Folgen);
}

// Rows are fitted once, as they are added, so a later change of the list's font or tab width calls
// for listing them again.
void TermTableForm::ListTermRows(const QStringList& rows) {
    Lb_Folgen->Clear();
    for (const QString& row : rows) Lb_Folgen->Items().Add(FittedRow(row));
}

// The scaling is set first, since the graph window is shown modally and anything after that call
// would wait until it closes.
void TermTableForm::ShowTermsInGraph() {
    SetLinearScalingForGraph();
    GraphHandOff handOff;
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
}

void TermTableForm::Ed_VonExit(QObject*) {
    // An edit holding nothing but blanks counts as empty. Both ends are replaced together, so 5
    // with an empty end becomes 1 to 100 and not 5 to 100.
    if (Trim(Ed_Von->Text()).isEmpty() || Trim(Ed_Bis->Text()).isEmpty()) {
        Ed_Von->SetText(QStringLiteral("1"));
        Ed_Bis->SetText(QStringLiteral("100"));
    }
}

// The subclass picks the path: either RunNumericExample is handed the loading as a callback, or
// the example loads directly, in which case a click while Busy is set does nothing.
void TermTableForm::NumericExample(int number) {
    if (FocusAfterNumericExample()) {
        RunNumericExample([this, number] { LoadNumericExample(number); });
    } else if (!Busy) {
        LoadNumericExample(number);
    }
}

void TermTableForm::GraphicExample(QObject* Sender, int number) {
    // The order counts: the preparation sets what the calculation in LoadNumericExample relies on,
    // and the graph handler comes last because it needs the terms calculated before it.
    RunGraphicExample(Sender, true, [this, Sender, number] {
        PrepareGraphicExample();
        LoadNumericExample(number);
        Btn_GraphClick(Sender);
    });
}

void TermTableForm::M_Bsp1_NumClick(QObject*) { NumericExample(1); }
void TermTableForm::M_Bsp2_NumClick(QObject*) { NumericExample(2); }
void TermTableForm::Beispiel1graphisch1Click(QObject* Sender) { GraphicExample(Sender, 1); }
void TermTableForm::Beispiel2graphisch1Click(QObject* Sender) { GraphicExample(Sender, 2); }

}  // namespace kv
