// The series dialogs: the point list with its buttons, its files and its
// checks, and what OK writes into the five record types.
#include "objects2d/dialogs/SeriesDialogs.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {

// One template serves five kinds of series, which differ in their record type, their texts and the
// number of coordinates per entry. While the dialog is open the series lives in columns_, one text
// list per coordinate, and Lb_Koord shows the same entries row by row. Adding, replacing, deleting
// and loading must change both together, because a list row is used as the index into the columns.
// ShowRecord copies the record into the columns, and StoreInput converts them back into numbers on
// OK; the buttons and files in between leave the record alone.
const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
constexpr int kMsgFileExists = 26, kMsgPolygonPoints = 169, kMsgUndefined = 170, kMsgNoPoint = 175,
              kMsgDegenerate = 205, kMsgDuplicate = 206;
constexpr int kListTabWidth = 170;

// The fixed texts of one kind of series, as Latin-1 literals that the users convert with
// fromLatin1. UndefinedArgument is null for the polygon and the series of points, whose refusals
// in StoreInput take no name. DegenerateArgument is null for the series of points, because
// Acceptable has no such refusal for it.
struct SeriesText {
    const char* FormName;
    const char* Caption;
    const char* Code;
    const char* Prefix;
    const char* QuantityCaption;
    const char* PointCaption;
    const char* CountName;        // the count label's control name
    const char* CountCaption;
    const char* CloseCaption;     // the last item of the "&File" menu
    const char* UndefinedArgument;   // of message 170 (none: message 169 or 175)
    const char* DegenerateArgument;  // of message 205
    const char* Extension;
    const char* OpenTitle;
    const char* FileFilter;
    // Counted in list entries: a line or arrow is complete with one entry, a polyline needs two
    // points and a polygon three.
    int MinimumEntries;
};

// The rows are picked by the numeric value of the member, so they must stand in the order of the
// enumeration. A new kind needs its row at the matching place.
const SeriesText& TextOf(SeriesMember m) {
    static const SeriesText kTexts[] = {
        {"Form144", "Series of lines", "LFO", "SL-", "Quantity of series of lines:", "Line through points:", "Lbl_Lin",
         "Count of line:", "Close", "series of lines", "no line", "*.obl", "Open series of lines file",
         "Series of lines file *.obl|*.obl", 1},
        {"Form162", "Series of arrows", "PFO", "SA-", "Quantity of series of arrows:", "Arrow through points:",
         "Lbl_Pfeil", "Count of arrows:", "Exit", "series of arrows", "no arrow", "*.obp", "Open series of arrows file",
         "Series of arrows file *.obp|*.obp", 1},
        {"Form145", "Polyline", "POL", "PL-", "Quantity of polylines:", "Point:", "Lbl_Lin", "Count of lines:", "Exit",
         "polyline", "no polyline", "*.oby", "Open polyline file", "Polyline file *.oby|*.oby", 2},
        {"Form164", "Polygon", "PLY", "PO-", "Quantity of polygons:", "Point:", "Lbl_LIn", "Number of points:", "Exit",
         nullptr, "no polygon", "*.obn", "Open polygon file", "Polygon file *.obn|*.obn", 3},
        {"Form158", "Series of points", "PUF", "PS-", "Quantity of series of points:", "Point:", "Lbl_LIn",
         "Count of points:", "Close", nullptr, nullptr, "*.obu", "Open series of points file",
         "Series of points file *.obu|*.obu", 1},
    };
    return kTexts[static_cast<int>(m)];
}

// Derives the frame's optional controls from the kind. The series of points gets a diameter and no
// pen styles; lines and polylines get no brush controls.
ObjectDialogOptions SeriesOptions(SeriesMember m) {
    ObjectDialogOptions o;
    o.PenStyleBox = m != SeriesMember::Points;
    o.BrushControls = m == SeriesMember::Arrows || m == SeriesMember::Polygon || m == SeriesMember::Points;
    o.Diameter = m == SeriesMember::Points;
    o.FileMenuCloseCaption = TextOf(m).CloseCaption;
    return o;
}

// True for the kinds whose entry is a pair of points with four coordinates; the other kinds have
// one point and two coordinates per entry.
bool IsSegments(SeriesMember m) { return m == SeriesMember::Lines || m == SeriesMember::Arrows; }

// A coordinate of the list with three decimals; twelve significant digits
// hold every number the edits take.
QString Fixed(double v) { return FloatToStrF(v, ffFixed, 12, 3); }

// The number of a column text; false when it is none.
bool NumberOf(const QString& text, double& value) {
    // StrToFloat throws on a text that is no number, and the catch turns this into false. Infinity
    // and NaN convert without an exception, so they are turned away by isfinite. After false the
    // value is not to be used.
    try {
        value = static_cast<double>(StrToFloat(text));
        return std::isfinite(value);
    } catch (const ConvertError&) {
        return false;
    }
}

}  // namespace

// --- building ---------------------------------------------------------------------------

template <class R>
TSeriesDialog<R>::TSeriesDialog(QWidget* parent, SeriesMember member)
    : TObjectDialogOf<R>(parent, TextOf(member).FormName, QString::fromLatin1(TextOf(member).Caption),
                         QString::fromLatin1(TextOf(member).Code), QString::fromLatin1(TextOf(member).Prefix),
                         QString::fromLatin1(TextOf(member).QuantityCaption), SeriesOptions(member)),
      member_(member),
      segments_(IsSegments(member)) {
    const SeriesText& t = TextOf(member);
    // The record type chooses the object list at compile time, while member chooses texts and
    // options at run time. The two must name the same kind of series; the last branch takes what
    // is left, the series of points.
    if constexpr (std::is_same_v<R, TLinienfolge>) this->BindKind(ObjectsLFO, LastIndexLFO, kKindLFO);
    else if constexpr (std::is_same_v<R, TPfeilfolge>) this->BindKind(ObjectsPFO, LastIndexPFO, kKindPFO);
    else if constexpr (std::is_same_v<R, TPoly>) this->BindKind(ObjectsPOL, LastIndexPOL, kKindPOL);
    else if constexpr (std::is_same_v<R, TPolygon>) this->BindKind(ObjectsPLY, LastIndexPLY, kKindPLY);
    else this->BindKind(ObjectsPUF, LastIndexPUF, kKindPUF);
    // For pairs of points the heading is Label9, as Label1 names the first point there. LockList
    // finds the labels by these names, so a renamed label would stay visible in a locked dialog.
    this->AddText(segments_ ? "Label9" : "Label1", {12, 22, 160, 16}, QString::fromLatin1(t.PointCaption));
    if (segments_) {
        this->AddText("Label1", {12, 46, 20, 16}, QStringLiteral("Pa"));
        // The edits are made in the order x, y of the first point, then x, y of the second.
        // ShowRecord and EditTexts match them to the columns by this order.
        Ed_A = this->AddEdit("Ed_A", {34, 42, 84, 22}, kCoordinateMask);
        this->AddText("Label2", {122, 46, 8, 16}, QStringLiteral(";"));
        Ed_B = this->AddEdit("Ed_B", {132, 42, 84, 22}, kCoordinateMask);
        this->AddText("Label3", {250, 46, 20, 16}, QStringLiteral("Pb"));
        Ed_C = this->AddEdit("Ed_C", {272, 42, 84, 22}, kCoordinateMask);
        this->AddText("Label4", {360, 46, 8, 16}, QStringLiteral(";"));
        Ed_D = this->AddEdit("Ed_D", {370, 42, 84, 22}, kCoordinateMask);
    } else {
        this->AddText("Label2", {12, 46, 20, 16}, QStringLiteral("P"));
        Ed_A = this->AddEdit("Ed_A", {34, 42, 84, 22}, kCoordinateMask);
        this->AddText("Label3", {122, 46, 8, 16}, QStringLiteral(";"));
        Ed_B = this->AddEdit("Ed_B", {132, 42, 84, 22}, kCoordinateMask);
    }
    QWidget* g = this->GroupBox1;
    Btn_Uebernehmen = Make<Button>(g, "Btn_Uebernehmen", {12, 76, 100, 25}, QStringLiteral("&Add"));
    Btn_Ersetzen = Make<Button>(g, "Btn_Ersetzen", {120, 76, 100, 25}, QStringLiteral("&Replace"));
    Btn_Loeschen = Make<Button>(g, "Btn_Loeschen", {228, 76, 100, 25}, QStringLiteral("&Delete"));
    Btn_Alles_Loesch = Make<Button>(g, "Btn_Alles_Loesch", {336, 76, 100, 25}, QStringLiteral("D&elete all"));
    SetListButtons(false);   // "&Add" only, until the list has entries
    Make<Label>(g, "Label8", {12, 112, 100, 16}, QStringLiteral("Coordinates"));
    Lb_Koord = Make<ListBox>(g, "Lb_Koord", {12, 130, 494, 150});
    // The tab stop lines up the second point of each segment, which EntryText sets off with a tab.
    Lb_Koord->SetTabWidth(kListTabWidth);
    Lbl_Lin = Make<Label>(g, t.CountName, {12, 288, 110, 16}, QString::fromLatin1(t.CountCaption));
    Lbl_Anz_Pkt = Make<Label>(g, "Lbl_Anz_Pkt", {126, 288, 60, 16}, QStringLiteral("0"));
    this->FinishLayout(518, 314);
    // The keyboard goes from the edits to the list buttons and the list.
    QWidget::setTabOrder(this->Edits.back(), Btn_Uebernehmen);
    QWidget::setTabOrder(Btn_Uebernehmen, Btn_Ersetzen);
    QWidget::setTabOrder(Btn_Ersetzen, Btn_Loeschen);
    QWidget::setTabOrder(Btn_Loeschen, Btn_Alles_Loesch);
    QWidget::setTabOrder(Btn_Alles_Loesch, Lb_Koord);

    if (member == SeriesMember::Arrows) this->CbBoxBer->SetVisible(false);   // arrow heads have no pattern
    if (member == SeriesMember::Points) {
        // Any whole diameter the arrows reach, starting from 0.
        this->Sp_DM->SetMinValue(0);
        this->Sp_DM->SetMaxValue(1000);
        this->Sp_DM->SetValue(0);
    }
    // There is nothing to save yet; each handler that changes the number of entries sets this item
    // again.
    this->M_Speichern->SetEnabled(false);

    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QString::fromLatin1(t.OpenTitle);
    OpenDialog1->Filter = QString::fromLatin1(t.FileFilter);
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    // Both file dialogs share the filter, and the save dialog opens with the bare pattern, such as
    // *.obl, as its name.
    SaveDialog1->Filter = OpenDialog1->Filter;
    SaveDialog1->FileName = QString::fromLatin1(t.Extension);

    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };
    Btn_Ersetzen->OnClick = [this](QObject* s) { Btn_ErsetzenClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_Alles_Loesch->OnClick = [this](QObject* s) { Btn_Alles_LoeschClick(s); };
    this->ffnen1->OnClick = [this](QObject* s) { ffnen1Click(s); };
    this->M_Speichern->OnClick = [this](QObject* s) { M_SpeichernClick(s); };
}

// The five record types do not have the same fields. Each requires test asks whether the field
// exists and drops the assignment at compile time where it does not, so one body fits them all.
template <class R>
void TSeriesDialog<R>::InitialiseRecord() {
    R& r = this->Record();
    r.Color = 0;
    r.PenStyle = 0;
    r.PenWidth = 1;
    r.Hidden = 0;
    if constexpr (requires { r.FillColor; }) r.FillColor = 0xFF0000;   // blue
    if constexpr (requires { r.FillStyle; }) r.FillStyle = 0;
    if constexpr (requires { r.LastSegmentIndex; }) r.LastSegmentIndex = 0;
    if constexpr (requires { r.CountOfPoints; }) r.CountOfPoints = 0;
    // A series of points starts filled and with size 0; the other types that have a Filled field
    // start unfilled.
    if constexpr (std::is_same_v<R, TPunktFolge>) {
        r.Filled = 1;
        r.PointSize = 0;
    } else if constexpr (requires { r.Filled; }) {
        r.Filled = 0;
    }
}

// Reads entry k in one form for all record types. Types with single points have no second pair, so
// the last two values are set to 0; the callers stop at ColumnCount() and do not use them.
template <class R>
void TSeriesDialog<R>::RecordValues(const R& r, int k, double values[4]) const {
    const auto i = static_cast<std::size_t>(k);
    if constexpr (requires { r.X1; }) {
        values[0] = r.X1[i];
        values[1] = r.Y1[i];
        values[2] = r.X2[i];
        values[3] = r.Y2[i];
    } else {
        values[0] = r.PointsX[i];
        values[1] = r.PointsY[i];
        values[2] = values[3] = 0;
    }
}

// Fills the columns, the list and the edits from the record. The columns are appended to, so they
// have to be empty at the call.
template <class R>
void TSeriesDialog<R>::ShowRecord() {
    const R& r = this->Record();
    int count = 0;
    // LastSegmentIndex is an index and CountOfPoints a count: an index of 4 means five segments.
    if constexpr (requires { r.LastSegmentIndex; }) count = r.LastSegmentIndex + 1;
    else count = r.CountOfPoints;
    // A count outside the range would read past the record's arrays, so it is cut to 0 at the low
    // end and to the capacity at the high end.
    count = std::clamp(count, 0, kSeriesMaxEntries);
    SetListButtons(true);
    double v[4];
    if (count > 0) {
        // The last entry goes into the edits, as the numbers they are.
        RecordValues(r, count - 1, v);
        for (int c = 0; c < ColumnCount(); ++c) this->ShowNumber(this->Edits[static_cast<std::size_t>(c)], v[c]);
    }
    for (int k = 0; k < count; ++k) {
        RecordValues(r, k, v);
        QStringList shown;
        for (int c = 0; c < ColumnCount(); ++c) {
            // The columns keep the number as FloatToStr writes it, while the list shows three
            // decimals: 2.5 is listed as 2.500. Rounding for display therefore does not reach the
            // record.
            columns_[c].append(FloatToStr(v[c]));
            shown.append(Fixed(v[c]));
        }
        Lb_Koord->Items().Add(EntryText(k, shown, true, false));
    }
    // A series of arrows starts with its first entry selected, the others with their last, which
    // matches the numbers just put into the edits.
    if (AuxObjectsMode != 1 && ChooseForProperties != 1 && count > 0) {
        Lb_Koord->SetItemIndex(member_ == SeriesMember::Arrows ? 0 : count - 1);
    }
    // The diameter box exists for the series of points alone, so the pointer is tested before use.
    if (this->Sp_DM) {
        if constexpr (requires { r.PointSize; }) this->Sp_DM->SetValue(static_cast<int>(Round(r.PointSize)));
    }
}

// The inherited step comes first, because the rest depends on the mode, the record and the filled
// list. Afterwards the list is locked if needed, the count is shown and the reference values for
// OK are taken.
template <class R>
void TSeriesDialog<R>::FormCreate() {
    TObjectDialogOf<R>::FormCreate();
    const R& r = this->Record();
    // New arrows start with filled heads whatever the record holds; when editing, the record
    // decides.
    if constexpr (requires { r.HeadFilled; }) this->Chb_Fuell->SetChecked(!this->EditMode() || r.HeadFilled != 0);
    if (this->EditMode() && AuxObjectsMode == 1 && ChooseForProperties == 1 && this->RecordLocked()) LockList();
    this->M_Speichern->SetEnabled(EntryCount() > 0);
    ShowCount();
    AlignMaskEditNumbers(this->Edits);
    // The values OK compares with, to tell whether the coordinates changed.
    for (int c = 0; c < 4; ++c) oldValues_[c].clear();
    if (this->EditMode()) {
        double v[4];
        for (int k = 0; k < EntryCount(); ++k) {
            RecordValues(r, k, v);
            // Kept with three decimals and trimmed, exactly as StoreInput formats the new values.
            // Both places must use the same form, or an untouched series would count as changed.
            for (int c = 0; c < ColumnCount(); ++c) oldValues_[c].append(Trim(Fixed(v[c])));
        }
    }
}

// Selects the first row each time the form is activated, replacing the selection ShowRecord made.
// An empty list is left without a selection.
template <class R>
void TSeriesDialog<R>::FormActivate() {
    if (Lb_Koord->Items().Count() > 0) Lb_Koord->SetItemIndex(0);
}

template <class R>
void TSeriesDialog<R>::LockList() {
    // A series made by a transformation, or one another series was made
    // from, keeps its list: the list and the file menu go, the edits and
    // list buttons are hidden and the form closes up over them.
    Lb_Koord->SetEnabled(false);
    this->Datei1->SetEnabled(false);
    std::vector<QWidget*> hidden(this->Edits.begin(), this->Edits.end());
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Uebernehmen, Btn_Ersetzen, Btn_Loeschen, Btn_Alles_Loesch})
        hidden.push_back(w);
    // Not every name exists in each kind: Label4 and Label9 belong to the pairs of points. Names
    // that are not found are skipped.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label9"})
        if (auto* w = this->GroupBox1->template findChild<QWidget*>(QString::fromLatin1(name))) hidden.push_back(w);
    SetControlsVisible(false, hidden);
    // The list moves from 130 up to 40, its caption from 112 to 22, and the height shrinks from
    // 314 to 224. The moves are relative, so a second call would shift everything again.
    constexpr int kUp = 90;
    for (QWidget* w : {static_cast<QWidget*>(Lb_Koord), static_cast<QWidget*>(Lbl_Lin),
                       static_cast<QWidget*>(Lbl_Anz_Pkt)})
        w->move(w->x(), w->y() - kUp);
    if (auto* caption = this->GroupBox1->template findChild<QWidget*>(QStringLiteral("Label8")))
        caption->move(caption->x(), caption->y() - kUp);
    this->FinishLayout(518, 314 - kUp);
}

// --- the list ---------------------------------------------------------------------------

template <class R>
QStringList TSeriesDialog<R>::EditTexts() {
    // The numbers are aligned before they are read, so the texts have the form the edits show
    // afterwards. The blanks the mask leaves in unused places are then removed; they would spoil
    // both the conversion and the comparison with the columns.
    AlignMaskEditNumbers(this->Edits);
    QStringList texts;
    for (MaskEdit* e : this->Edits) texts.append(StripBlanks(e->Text()));
    return texts;
}

// A segment k joins the points 2k and 2k + 1, so entry 3 is shown as P6 to P7, while a single
// point keeps the number k. The flag fromRecord changes the spacing of the text, not its numbers.
template <class R>
QString TSeriesDialog<R>::EntryText(int k, const QStringList& t, bool fromRecord, bool /*replaced*/) const {
    if (!segments_) return QStringLiteral(" P") + IntToStr(k) + QStringLiteral(" : (") + t[0] + QStringLiteral(" | ") +
                           t[1] + QStringLiteral(")");
    QString first = QStringLiteral("Line from P"), second = QStringLiteral("   to P"), open = QStringLiteral(":  (");
    if (member_ == SeriesMember::Arrows) first = QStringLiteral("Arrow from P");
    if (fromRecord) {
        open = QStringLiteral(" : (");
        if (member_ == SeriesMember::Lines) second = QStringLiteral("    to P");
    }
    return first + IntToStr(2 * k) + QStringLiteral(" : (") + t[0] + QStringLiteral(" | ") + t[1] +
           QStringLiteral(")\t") + second + IntToStr(2 * k + 1) + open + t[2] + QStringLiteral(" | ") + t[3] +
           QStringLiteral(")");
}

// Prepares entry k for RebuildList. A text that gives no number is shown unchanged instead of
// stopping the rebuild.
template <class R>
QStringList TSeriesDialog<R>::FormattedTexts(int k) const {
    QStringList t;
    for (int c = 0; c < ColumnCount(); ++c) {
        const QString& text = columns_[c][k];
        double v = 0;
        // The series of arrows shows its texts as they stand.
        if (member_ == SeriesMember::Arrows || !NumberOf(text, v)) t.append(text);
        else t.append(Fixed(v));
    }
    return t;
}

// Writes the whole list anew, because the point numbers follow from the row: after entry 1 is
// deleted, the former entry 2 has to be numbered as 1. The rows are made again, so the callers set
// the selection afterwards.
template <class R>
void TSeriesDialog<R>::RebuildList() {
    Lb_Koord->Items().Clear();
    for (int k = 0; k < EntryCount(); ++k) Lb_Koord->Items().Add(EntryText(k, FormattedTexts(k), false, false));
}

// Counts the rows of the list box, so it has to be called after the list was changed.
template <class R>
void TSeriesDialog<R>::ShowCount() {
    Lbl_Anz_Pkt->SetCaption(IntToStr(Lb_Koord->Items().Count()));
}

// Switches the buttons that need an existing entry. The add button is not among them, since it has
// to work on an empty list.
template <class R>
void TSeriesDialog<R>::SetListButtons(bool enabled) {
    for (Button* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}) b->SetEnabled(enabled);
}

// Decides whether the texts t may enter the list and shows the reason when they may not. A new
// entry passes -1 for replace, a replacement the row it is meant for. Nothing is changed here, so
// after false the callers can simply return.
template <class R>
bool TSeriesDialog<R>::Acceptable(const QStringList& t, int replace) {
    // A text the mask lets through that is still no number (a lone sign).
    for (const QString& text : t) {
        double v = 0;
        if (!NumberOf(text, v)) {
            ShowMessage(QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value"));
            return false;
        }
    }
    const SeriesText& s = TextOf(member_);
    // Compares texts, not numbers, and removes blanks from the stored side because t comes without
    // them.
    auto sameAs = [&](int k) {
        for (int c = 0; c < ColumnCount(); ++c)
            if (StripBlanks(columns_[c][k]) != t[c]) return false;
        return true;
    };
    switch (member_) {
    case SeriesMember::Lines:
    case SeriesMember::Arrows: {
        // A segment whose two ends are the same point has no length and no direction.
        if (t[0] == t[2] && t[1] == t[3]) {
            this->Refuse(kMsgDegenerate, QString::fromLatin1(s.DegenerateArgument));
            return false;
        }
        const QString through = member_ == SeriesMember::Lines ? QStringLiteral("Line through points Pa(")
                                                               : QStringLiteral("Arrow through points Pa(");
        // The new segment is compared with each entry in the order Pa, Pb. The same segment drawn
        // from Pb to Pa therefore counts as a different one.
        for (int k = 0; k < EntryCount(); ++k)
            if (sameAs(k)) {
                this->Refuse(kMsgDuplicate, through + t[0] + QStringLiteral("/") + t[1] + QStringLiteral(")") +
                                                QStringLiteral(" and  Pb(") + t[2] + QStringLiteral("/") + t[3] +
                                                QStringLiteral(")"));
                return false;
            }
        break;
    }
    case SeriesMember::Polyline:
    case SeriesMember::Polygon: {
        // An edge of no length: the new point equals its neighbour.
        int neighbour = -1;
        // A new point is compared with the last one; in an empty list this gives -1 and the test
        // is skipped. A replacement in row 3 is compared with row 2, one in row 0 with row 1, and
        // a single entry has no neighbour.
        if (replace < 0) neighbour = EntryCount() - 1;
        else if (EntryCount() >= 2) neighbour = replace > 0 ? replace - 1 : 1;
        if (neighbour >= 0 && sameAs(neighbour)) {
            this->Refuse(kMsgDegenerate, QString::fromLatin1(s.DegenerateArgument));
            return false;
        }
        break;
    }
    case SeriesMember::Points:
        // A series of points may hold each point once, so the whole list is searched. A polyline
        // may come back to an earlier point, which is why it is compared with a neighbour alone.
        for (int k = 0; k < EntryCount(); ++k)
            if (sameAs(k)) {
                this->Refuse(kMsgDuplicate,
                             QStringLiteral("Point P(") + t[0] + QStringLiteral("/") + t[1] + QStringLiteral(")"));
                return false;
            }
        break;
    }
    return true;
}

template <class R>
void TSeriesDialog<R>::Btn_UebernehmenClick(QObject* Sender) {
    (void)Sender;
    // The texts are checked before the capacity, and both before the first change, so a refused
    // entry leaves columns, list and buttons as they were.
    const QStringList t = EditTexts();
    if (!Acceptable(t, -1)) return;
    // The record's arrays have a fixed size; the limit applied here keeps StoreInput within them.
    if (EntryCount() >= kSeriesMaxEntries) {
        ShowMessage(QStringLiteral("A series holds at most ") + IntToStr(kSeriesMaxEntries) +
                    (segments_ ? QStringLiteral(" segments !") : QStringLiteral(" points !")));
        return;
    }
    SetListButtons(true);
    // The row number is taken before the columns grow, as it is both the new index and the number
    // in the entry's text.
    const int k = EntryCount();
    Lb_Koord->Items().Add(EntryText(k, t, false, false));
    for (int c = 0; c < ColumnCount(); ++c) columns_[c].append(t[c]);
    const bool selects = member_ != SeriesMember::Arrows || (AuxObjectsMode != 1 && ChooseForProperties != 1);
    if (selects) Lb_Koord->SetItemIndex(k);
    ShowCount();
    this->M_Speichern->SetEnabled(true);
    this->Edits.front()->setFocus(Qt::OtherFocusReason);
}

// Overwrites the selected entry in place. The number of entries and the numbering of the other
// rows stay the same, so one row is rewritten and neither the count nor the buttons need an
// update.
template <class R>
void TSeriesDialog<R>::Btn_ErsetzenClick(QObject* Sender) {
    (void)Sender;
    const int s = Lb_Koord->ItemIndex();
    if (s < 0 || s >= EntryCount()) {
        AlignMaskEditNumbers(this->Edits);
        return;   // nothing selected: nothing to replace
    }
    const QStringList t = EditTexts();
    // Passing the row tells Acceptable which neighbour a replaced polyline or polygon point has.
    if (!Acceptable(t, s)) return;
    for (int c = 0; c < ColumnCount(); ++c) columns_[c][s] = t[c];
    Lb_Koord->Items().Put(s, EntryText(s, t, false, member_ == SeriesMember::Arrows));
    Lb_Koord->SetItemIndex(s);
    this->Edits.front()->setFocus(Qt::OtherFocusReason);
}

template <class R>
void TSeriesDialog<R>::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(this->Edits);
    Lb_Koord->setFocus(Qt::OtherFocusReason);
    const int s = Lb_Koord->ItemIndex();
    if (EntryCount() == 1) SetListButtons(false);
    if (EntryCount() > 0 && s >= 0 && s < EntryCount()) {
        // The same row goes from each column; otherwise the coordinates of later entries would be
        // paired wrongly.
        for (int c = 0; c < ColumnCount(); ++c) columns_[c].removeAt(s);
        RebuildList();
        // The selection moves to the entry before the deleted one: after deleting row 3 it is row
        // 2. After row 0 it stays at 0, the former second entry.
        if (EntryCount() > 0) Lb_Koord->SetItemIndex(s > 0 ? s - 1 : 0);
    }
    this->M_Speichern->SetEnabled(EntryCount() > 0);
    ShowCount();
    this->Edits.front()->setFocus(Qt::OtherFocusReason);
}

template <class R>
void TSeriesDialog<R>::Btn_Alles_LoeschClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(this->Edits);
    // The columns are emptied together with the list box, so that rows and indexes still agree
    // when the next entry is added.
    for (QStringList& column : columns_) column.clear();
    Lb_Koord->Items().Clear();
    SetListButtons(false);
    Lbl_Anz_Pkt->SetCaption(QStringLiteral("0"));
    this->M_Speichern->SetEnabled(false);
    this->Edits.front()->setFocus(Qt::OtherFocusReason);
}

// --- files ------------------------------------------------------------------------------

template <class R>
bool TSeriesDialog<R>::SaveSeriesFile(const QString& fileName) {
    // The list holds pointers into columns_, in column order, so the entries are written as stored
    // and not as shown with three decimals.
    QList<const QStringList*> columns;
    for (int c = 0; c < ColumnCount(); ++c) columns.append(&columns_[c]);
    // Polylines and polygons are written with the six-column writer, the other kinds with the
    // four-column one. The file form thus depends on the kind, not on how many columns are filled.
    const bool sixWide = member_ == SeriesMember::Polyline || member_ == SeriesMember::Polygon;
    return sixWide ? SaveColumnFile6Checked(fileName, columns) : SaveColumnFile4Checked(fileName, columns);
}

template <class R>
bool TSeriesDialog<R>::LoadSeriesFile(const QString& fileName) {
    // Read into lists of their own: a refused file leaves the series shown.
    // No more lines are read than the record holds and one more, which
    // tells a file too long for it.
    QStringList read[4];
    QList<QStringList*> columns;
    for (int c = 0; c < ColumnCount(); ++c) columns.append(&read[c]);
    // With a capacity of 100, for example, up to 101 lines would be read: the extra line shows
    // that the file is too long without reading the rest of it.
    ListReadLimit limit{kSeriesMaxEntries + 1, (kSeriesMaxEntries + 1) * 1024};
    if (!LoadColumnFile(fileName, columns, &limit)) return false;
    // Every line must give a number to every column, and the record must
    // hold them all; anything else is refused as a whole.
    bool valid = !limit.More && read[0].size() <= kSeriesMaxEntries;
    // A shorter column would be read past its end later, since the entries are addressed by one
    // index across all columns.
    for (int c = 1; c < ColumnCount(); ++c) valid = valid && read[c].size() == read[0].size();
    for (int c = 0; c < ColumnCount() && valid; ++c)
        for (const QString& text : read[c]) {
            double v = 0;
            if (!NumberOf(text, v)) {
                valid = false;
                break;
            }
        }
    if (!valid) {
        ShowMessage(QStringLiteral("The file ") + QFileInfo(fileName).fileName() +
                    QStringLiteral(" holds no series of at most ") + IntToStr(kSeriesMaxEntries) +
                    QStringLiteral(" entries with a number in every column !"));
        return false;
    }
    // The shown series is replaced here, after the last test. Until then the texts are in the
    // local lists.
    for (int c = 0; c < ColumnCount(); ++c) columns_[c] = read[c];
    RebuildList();
    if (EntryCount() > 0) Lb_Koord->SetItemIndex(0);
    else this->Edits.front()->setFocus(Qt::OtherFocusReason);
    return true;
}

template <class R>
void TSeriesDialog<R>::ffnen1Click(QObject* Sender) {
    (void)Sender;
    OpenDialog1->InitialDir = ProgramFolder + QStringLiteral("/Objects");
    if (OpenDialog1->Execute()) {
        // The caption takes the file name after a successful load, so a refused file does not
        // appear as the one in use.
        if (LoadSeriesFile(OpenDialog1->FileName))
            this->SetCaption(QStringLiteral(" ") + QString::fromLatin1(TextOf(member_).Caption) +
                             QStringLiteral("   [ ") + QFileInfo(OpenDialog1->FileName).fileName() +
                             QStringLiteral(" ]"));
    }
    // Runs after a load, a refusal and a cancelled dialog alike. The state is worked out from the
    // entries present, so it fits each of these cases.
    SetListButtons(EntryCount() > 0);
    this->M_Speichern->SetEnabled(EntryCount() > 0);
    ShowCount();
}

template <class R>
void TSeriesDialog<R>::M_SpeichernClick(QObject* Sender) {
    (void)Sender;
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->InitialDir = ProgramFolder + QStringLiteral("/Objects");
    if (!SaveDialog1->Execute()) return;
    const QString name = SaveDialog1->FileName;
    QString caption = QString::fromLatin1(TextOf(member_).Caption);
    if (QFileInfo::exists(name)) {
        // Any answer but yes ends the saving before the file is opened, so the existing file stays
        // as it is.
        if (AskCatalogueMessage(kMsgFileExists, {name}, MsgDlgType::Warning, mbYes | mbNo) != mrYes) return;
        if (member_ == SeriesMember::Polyline) caption = QStringLiteral("Polyline");
    }
    // A failed save has been shown; the caption keeps the file in use.
    if (!SaveSeriesFile(name)) return;
    this->SetCaption(QStringLiteral(" ") + caption + QStringLiteral("   [ ") + QFileInfo(name).fileName() +
                     QStringLiteral(" ]"));
}

// --- OK ---------------------------------------------------------------------------------

template <class R>
bool TSeriesDialog<R>::StoreInput() {
    const SeriesText& s = TextOf(member_);
    const int n = EntryCount();
    // Besides giving the user a reason, this guarantees at least one entry, on which the main
    // picker below relies.
    if (n < s.MinimumEntries) {
        if (member_ == SeriesMember::Polygon) this->Refuse(kMsgPolygonPoints, {});
        else if (member_ == SeriesMember::Points) this->Refuse(kMsgNoPoint, {});
        else this->Refuse(kMsgUndefined, QString::fromLatin1(s.UndefinedArgument));
        return false;
    }
    // Every text was checked when it entered the list; convert them all
    // before anything is written.
    std::vector<double> values[4];
    for (int c = 0; c < ColumnCount(); ++c)
        for (const QString& text : columns_[c]) values[c].push_back(static_cast<double>(StrToFloat(text)));
    R& r = this->Record();
    // The dialog of the series of points offers no styles, so both are set to 0, and the size
    // comes from the diameter box.
    if constexpr (std::is_same_v<R, TPunktFolge>) {
        r.PointSize = this->Sp_DM->Value();
        r.FillStyle = 0;
        r.PenStyle = 0;
        r.Filled = this->Chb_Fuell->Checked() ? 1 : 0;
    }
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The field test separates the segment records with four arrays from the point records
        // with two. For the latter, values[2] and values[3] are empty and must not be read.
        if constexpr (requires { r.X1; }) {
            r.X1[i] = values[0][i];
            r.Y1[i] = values[1][i];
            r.X2[i] = values[2][i];
            r.Y2[i] = values[3][i];
        } else {
            r.PointsX[i] = values[0][i];
            r.PointsY[i] = values[1][i];
        }
    }
    // Five segments are stored as the index 4, five points as the count 5; ShowRecord reverses
    // this.
    if constexpr (requires { r.LastSegmentIndex; }) r.LastSegmentIndex = n - 1;
    else r.CountOfPoints = n;
    this->AppendObjectName();

    // The lengths are compared first: the loops index oldValues_ with k and may run just when both
    // have n entries. The values are compared with three decimals, so a change from 1.2341 to
    // 1.2342 does not count as one.
    std::uint8_t changed = oldValues_[0].size() != n ? 1 : 0;
    for (int k = 0; k < n && !changed; ++k)
        for (int c = 0; c < ColumnCount() && !changed; ++c)
            if (Trim(Fixed(values[c][static_cast<std::size_t>(k)])) != oldValues_[c][k]) changed = 1;
    ObjectDataChanged = changed;

    // The pickers: the main one on the first point, one on every point.
    r.MainPointX = values[0][0];
    r.MainPointY = values[1][0];
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Segments get a picker at both ends, single points one each. They are copied from the
        // coordinates written above, so this loop has to come after that one.
        if constexpr (requires { r.StartPickerX; }) {
            r.StartPickerX[i] = r.X1[i];
            r.StartPickerY[i] = r.Y1[i];
            r.EndPickerX[i] = r.X2[i];
            r.EndPickerY[i] = r.Y2[i];
        } else {
            r.PointPickerX[i] = r.PointsX[i];
            r.PointPickerY[i] = r.PointsY[i];
        }
    }
    // The same check box means filled heads for arrows and a filled area for polygons; the series
    // of points has already stored it above.
    if constexpr (requires { r.HeadFilled; }) r.HeadFilled = this->Chb_Fuell->Checked() ? 1 : 0;
    if constexpr (std::is_same_v<R, TPolygon>) r.Filled = this->Chb_Fuell->Checked() ? 1 : 0;
    ObjectsModified = 1;
    return true;
}

// The member functions are defined in this source file, so other files cannot generate them from
// the header. A new record type needs its own line here, or its dialog will not link.
template class TSeriesDialog<TLinienfolge>;
template class TSeriesDialog<TPfeilfolge>;
template class TSeriesDialog<TPoly>;
template class TSeriesDialog<TPolygon>;
template class TSeriesDialog<TPunktFolge>;

}  // namespace kv
