// The scaling settings dialogs' line list with its colour and line type
// lists, and the brush and fill colour choosers.
#include <QPainter>
#include <vector>

#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {

// The numbers are those kept in Styles and returned by LineTypeOfRow. A value without a case of
// its own is drawn solid.
Qt::PenStyle LinePenStyle(std::uint8_t style) {
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

// The fill chooser's entries of the open topics, in the order of their
// places.
std::vector<ScalingFillEntry> FillEntries(const StyleTopics& t, bool linear) {
    std::vector<ScalingFillEntry> entries;
    for (const GraphTopicRecord* topic : FillEntryTopics()) topic->Scaling.FillEntries.Run(t, linear, entries);
    return entries;
}

}  // namespace

// The list holds item numbers as text, so the selected row is not itself the index into the style
// arrays. Text such as " 7 " gives 7; "24", "x", a missing list or a row outside the list gives
// -1, which callers must test before indexing.
int ScalingSettingsForm::SelectedItemNumber() const {
    if (!GraphItemList || selectedLine_ < 0 || selectedLine_ >= GraphItemList->size()) return -1;
    bool ok = false;
    const int n = GraphItemList->at(selectedLine_).trimmed().toInt(&ok);
    return ok && n >= 0 && n < 24 ? n : -1;
}

// The rows are empty strings because PaintLineRow draws their content from GraphItemList; only
// their count matters. Since selectedLine_ is left alone, a colour and then a line type can be
// given to the same item without clicking it again.
void ScalingSettingsForm::RebuildLineList() {
    Lb_Linie->Clear();
    if (!GraphItemList) return;
    for (qsizetype i = 0; i < GraphItemList->size(); ++i) Lb_Linie->Items().Add(QString());
}

// The topics work on one shared list in turn, so a later topic sees what earlier ones put there.
QStringList ScalingSettingsForm::LineCaptions(int row, int n) const {
    QStringList out;
    for (const GraphTopicRecord* topic : LineCaptionTopics())
        topic->Scaling.LineCaptions.Run(topics_, linear_, row, n, out);
    return out;
}

// The line sample comes from the working copy, so a choice shows here before OK stores it. A row
// whose text is no number from 0 to 23 gets no sample, but its captions are still drawn.
void ScalingSettingsForm::PaintLineRow(QPainter& painter, int row, const QRect& rect, bool selected) const {
    if (!GraphItemList || row >= GraphItemList->size()) return;
    painter.fillRect(rect, selected ? palette().highlight() : palette().base());
    bool ok = false;
    const int n = GraphItemList->at(row).trimmed().toInt(&ok);
    if (ok && n >= 0 && n < 24) {
        const TopicGraphStyle& w = Working();
        QPen pen(ToQColor(w.Colors[n]));
        pen.setStyle(LinePenStyle(w.Styles[n]));
        pen.setWidth(w.Bold[n] ? 2 : 1);
        painter.setPen(pen);
        painter.drawLine(rect.left() + 6, rect.top() + 7, rect.left() + 50, rect.top() + 7);
    }
    painter.setPen(Qt::black);
    const QRect text = rect.adjusted(75, 0, 0, 0);
    // Caption rules receive -1 for text that is no number. A number outside 0 to 23 is passed on
    // unchanged, so a rule has to check the range before using it as an index.
    for (const QString& caption : LineCaptions(row, ok ? n : -1))
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

void ScalingSettingsForm::PaintColourRow(QPainter& painter, int row, const QRect& rect) const {
    // The mask keeps the palette index within 0 to 15 for whatever row is asked for.
    painter.fillRect(rect, ToQColor(kLinePalette[row & 15]));
    painter.setPen(Qt::white);
    // QPainter draws a rectangle's outline one pixel beyond its width and height, so the right and
    // bottom edges are pulled in to stay inside the row.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void ScalingSettingsForm::PaintLineTypeRow(QPainter& painter, int row, const QRect& rect) const {
    painter.fillRect(rect, Qt::white);
    const int x1 = 6, x2 = ListBox2->width() - 10;
    // The bold row is drawn three pixels thick against two for the others, so that it stands out
    // from the plain solid row 0.
    if (row == 4) {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        for (int dy : {8, 9, 10}) painter.drawLine(x1, rect.top() + dy, x2, rect.top() + dy);
        return;
    }
    const LineTypeChoice choice = LineTypeOfRow(row);
    painter.setPen(QPen(Qt::black, 1, LinePenStyle(choice.style)));
    for (int dy : {8, 9}) painter.drawLine(x1, rect.top() + dy, x2, rect.top() + dy);
}

void ScalingSettingsForm::Lb_LinieClick(QObject* Sender) {
    (void)Sender;
    selectedLine_ = Lb_Linie->ItemIndex();
}

void ScalingSettingsForm::ListBox1Click(QObject* Sender) {
    (void)Sender;
    const int n = SelectedItemNumber();
    const int row = ListBox1->ItemIndex();
    // FormCreate fills this list with 15 rows, hence the upper limit of 14. Without a usable item
    // or row nothing changes.
    if (n < 0 || row < 0 || row > 14) return;
    // Only the working copy changes; the graph's style is left to Btn_OkClick. Rebuilding the list
    // afterwards makes its sample lines show the new colour.
    Working().Colors[n] = kLinePalette[row];
    RebuildLineList();
}

void ScalingSettingsForm::ListBox2Click(QObject* Sender) {
    (void)Sender;
    const int n = SelectedItemNumber();
    const int row = ListBox2->ItemIndex();
    if (n < 0 || row < 0 || row > 4) return;
    const LineTypeChoice choice = LineTypeOfRow(row);
    Working().Styles[n] = choice.style;
    Working().Bold[n] = choice.bold;
    RebuildLineList();
}

void ScalingSettingsForm::Btn_ObjektClick(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    const std::int32_t c = ColorDialog1->Color;
    // Every topic writes the colour into the entries of its figure; they are
    // the topics' own entries, so the order does not matter.
    for (const GraphTopicRecord* topic : RegisteredGraphTopics())
        if (topic->Scaling.ObjectBrushChosen) topic->Scaling.ObjectBrushChosen(topics_, linear_, c);
    Pan_Objekt->SetFillColor(c);
    Pan_Objekt->update();
}

// The loop does not stop at the first match, so the last one wins: with the same text at slots 3
// and 8 the result is 8. It is -1 when no shown text matches or the matches have negative slots.
int ScalingSettingsForm::FillSlotOfShownEntry() const {
    const QString shown = Cb_Color->Text();
    int slot = -1;
    for (const ScalingFillEntry& e : FillEntries(topics_, linear_))
        if (e.Text == shown && e.Slot >= 0) slot = e.Slot;
    return slot;
}

void ScalingSettingsForm::Btn_FuellClick(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;   // the swatch keeps its colour
    const std::int32_t c = ColorDialog1->Color;
    for (const GraphTopicRecord* topic : RegisteredGraphTopics())
        if (topic->Scaling.FillBrushChosen) topic->Scaling.FillBrushChosen(topics_, c);
    // Every slot with the shown text gets the colour, not just the one FillSlotOfShownEntry
    // reports; with slots 3 and 8 under one text, both change. The write goes to FillColours at
    // once rather than to the working copy. Entries with a negative slot are left to the topics'
    // FillBrushChosen.
    const QString shown = Cb_Color->Text();
    for (const ScalingFillEntry& e : FillEntries(topics_, linear_))
        if (e.Slot >= 0 && e.Text == shown) FillColours[static_cast<std::size_t>(e.Slot)] = c;
    Pan_Fuell->SetFillColor(c);
    Pan_Fuell->update();
}

void ScalingSettingsForm::Cb_ColorChange(QObject* Sender) {
    (void)Sender;
    const int slot = FillSlotOfShownEntry();
    if (slot >= 0) ShowSlot(Pan_Fuell, slot);
}

}  // namespace kv
