// "Polygons": the point-list files of the "&File" menu and the five examples.
#include "core/files/ListFiles.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Dialogs.h"
#include "topics/geometry/PolygonPointListFile.h"
#include "topics/geometry/PolygonsWindow.h"

namespace kv {

namespace {

constexpr char16_t kNumberMask[] = u"#99999,999;1; ";

}  // namespace

// --- point-list files ---------------------------------------------------------------------

bool PolygonsWindow::SavePolygonFile(const QString& FileName) {
    std::array<long double, 24> values{};
    try {
        // The 12 X values fill places 0 to 11 and the 12 Y values places 12 to 23;
        // LoadPolygonFile's content is read back in the same layout. Every edit is converted, even
        // those beyond the chosen number of points, so one text that is no number anywhere stops
        // the save.
        for (std::size_t k = 0; k < 12; ++k) {
            values[k] = StrToFloat(StripBlanks(Ed_X[k]->Text()));
            values[12 + k] = StrToFloat(StripBlanks(Ed_Y[k]->Text()));
        }
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());   // nothing is written
        return false;
    }
    const QStringList lines = PointListFileLines(values, Sp_Punktezahl->Value());
    if (!SaveListFileChecked(FileName, lines)) return false;
    // The kept list follows the file: it is replaced only after the write has succeeded, and a
    // failed save leaves the former list in place.
    PolygonFileList = lines;
    return true;
}

bool PolygonsWindow::LoadPolygonFile(const QString& FileName, PointListContent& content) {
    // A file of more lines or bytes than the layout takes is no point list.
    // The read is quiet: the caller shows one message for a file that cannot
    // be read and for one that is no point list.
    ListReadLimit limit{kPointListLines, kPointListMaxBytes, false, true};
    QStringList lines;
    // The order of the tests matters: the load has to run before limit.More says anything, and the
    // lines are parsed only once the file was read whole. On failure PolygonFileList stays as it
    // was, and the caller must not use content.
    if (!LoadListFileQuiet(FileName, lines, &limit) || limit.More || !ReadPointListLines(lines, 3, 12, content))
        return false;
    PolygonFileList = lines;
    return true;
}

void PolygonsWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    // Runs before the dialog opens, so the edits are aligned even when the user then cancels.
    AlignMaskEditNumbers(PointEdits());
    QString file;
    if (!ChooseResultsFile(*SaveDialog1, file, MsgDlgType::Warning)) return;
    SavePolygonFile(file);
}

void PolygonsWindow::ffnen1Click(QObject* Sender) {
    (void)Sender;
    QString file;
    if (!ExecuteInFilesFolder(*OpenDialog1, file)) return;
    // A file that cannot be read, or is no point list, changes nothing.
    PointListContent content;
    // Loading goes into a local content first. The edits are touched only after it has succeeded,
    // so a bad file cannot leave half of the points replaced.
    if (!LoadPolygonFile(file, content)) {
        ShowListFileDefect(file);
        return;
    }
    // All 24 edits are rewritten, also those beyond Count, so no coordinates of the former polygon
    // stay behind.
    for (std::size_t k = 0; k < 12; ++k) {
        Ed_X[k]->SetText(content.Texts[k]);
        Ed_Y[k]->SetText(content.Texts[12 + k]);
    }
    Sp_Punktezahl->SetValue(content.Count);
    AlignMaskEditNumbers(PointEdits());
}

// --- examples -------------------------------------------------------------------------------

void PolygonsWindow::RunExample(QObject* Sender, int count, const std::array<bool, 8>& display, void (PolygonsWindow::*fill)()) {
    ExampleRunning = 1;
    GraphShowText = 1;
    Sp_Punktezahl->SetValue(count);
    // The order of this list gives the display array its meaning: {true, false, true, false, ...}
    // checks Chb_Hilfslinien and Chb_Kontur. A box added or moved here changes the arrays in all
    // five example handlers.
    CheckBox* const boxes[] = {Chb_Hilfslinien, Chb_Beschrift, Chb_Kontur, Chb_Nummer,
                               Chb_Werte,       Chb_BezugsPkt, Chb_Linieobjekt, Chb_Fuell};
    for (std::size_t k = 0; k < display.size(); ++k) boxes[k]->SetChecked(display[k]);
    (this->*fill)();
    Btn_GraphClick(Sender);
    FocusTopPanel();
}

namespace {

// One listed map row of a data set: the kind list's index and the four edits' texts.
struct ExampleRow {
    // The index decides what the four texts mean, as in MapParameters: {3, "4", "4", "0.5",
    // nullptr} is a stretching at (4/4) with factor 0.5. A null text marks an edit the kind does
    // not use.
    int index;
    const char* li;
    const char* li2;
    const char* mi;
    const char* re;
};

// A number with a decimal part in the program's separator.
QString ExampleNumber(const char* text) {
    // Null gives an empty text. With DecimalComma set, "0.5" becomes "0,5"; the data sets can
    // therefore be written with a point throughout.
    QString s = QString::fromLatin1(text ? text : "");
    if (DecimalComma) s.replace(u'.', u',');
    return s;
}

}  // namespace

namespace {

// Loads one data set into the window's edits and map rows. The lists are not checked against the
// window, so they may hold at most 12 points and as many rows as Rows has. The number of points is
// not set here; RunExample does that.
void FillSet(PolygonsWindow& w, std::initializer_list<std::pair<const char*, const char*>> points,
             std::initializer_list<ExampleRow> rows, bool allMaps) {
    const std::vector<MaskEdit*> edits = w.NumberEdits();
    SetEditMasks(edits, QString::fromUtf16(kNumberMask));
    // Clearing comes before filling, since a data set writes only its own points and rows and
    // older entries would otherwise remain in the rest.
    ClearFields(&w, std::vector<QWidget*>(edits.begin(), edits.end()));
    std::size_t k = 0;
    for (const auto& [x, y] : points) {
        w.Ed_X[k]->SetText(ExampleNumber(x));
        w.Ed_Y[k]->SetText(ExampleNumber(y));
        ++k;
    }
    std::size_t r = 0;
    for (const ExampleRow& row : rows) {
        PolygonsWindow::MapRow& m = w.Rows[r++];
        m.Li->SetText(ExampleNumber(row.li));
        m.Li_2->SetText(ExampleNumber(row.li2));
        m.Mi->SetText(ExampleNumber(row.mi));
        m.Re->SetText(ExampleNumber(row.re));
    }
    r = 0;
    for (const ExampleRow& row : rows) w.Rows[r++].Combo->SetItemIndex(row.index);
    // The change handler is called by hand for the rows filled, after all texts and kinds have
    // been set, with the row's own combo box as the sender.
    for (std::size_t t = 0; t < rows.size(); ++t) w.Combo_1Change(w.Rows[t].Combo);
    // With allMaps false only the first row is switched on, as example A needs with its single
    // map; with true every row is, which suits the sets that list four.
    for (std::size_t t = 0; t < w.Rows.size(); ++t) w.Rows[t].Chb->SetChecked(allMaps || t == 0);
    AlignMaskEditNumbers(edits);
}

}  // namespace

void PolygonsWindow::FillPolygonExampleA() {
    // A triangle and one line reflection, at the line through (-1/1) and (1/2).
    FillSet(*this, {{"-12", "2"}, {"-4", "4"}, {"2", "10"}}, {{2, "-1", "1", "1", "2"}}, false);
}

void PolygonsWindow::FillPolygonExampleB() {
    FillSet(*this,
            {{"-18", "-6"}, {"-14", "-8"}, {"-12", "-12"}, {"-10", "-8"}, {"-6", "-6"}, {"-10", "-4"}, {"-12", "0"},
             {"-14", "-4"}},
            {{3, "4", "4", "0.5", nullptr},
             {5, "-2", "-4", DecimalComma ? "200" : "220", "1.5"},
             {4, "0", "0", "90", nullptr},
             {2, "0", "0", "3", "10"}},
            true);
}

void PolygonsWindow::FillPolygonExampleC() {
    // Five points under stretching, point reflection, translation and similarity. Three examples
    // share this set and differ only in their display switches.
    FillSet(*this, {{"-10", "4"}, {"-6", "4"}, {"-2", "-2"}, {"-8", "2"}, {"-8", "6"}},
            {{3, "-2", "9", "1.5", nullptr},
             {1, "-1", "-3", nullptr, nullptr},
             {0, "7", "0", nullptr, nullptr},
             {5, "-4", "-2", "45", "0.5"}},
            true);
}

void PolygonsWindow::Beispiell11Click(QObject* Sender) {
    RunExample(Sender, 3, {true, false, true, false, false, false, false, false}, &PolygonsWindow::FillPolygonExampleA);
}

void PolygonsWindow::Beispiel21Click(QObject* Sender) {
    // The count has to equal the number of points listed in the fill method, here the eight of
    // example B, because nothing derives one from the other.
    RunExample(Sender, 8, {true, true, true, false, false, false, false, false}, &PolygonsWindow::FillPolygonExampleB);
}

void PolygonsWindow::Beispiel31Click(QObject* Sender) {
    RunExample(Sender, 5, {true, false, true, false, false, false, false, false}, &PolygonsWindow::FillPolygonExampleC);
}

void PolygonsWindow::Beispiel41Click(QObject* Sender) {
    RunExample(Sender, 5, {true, true, true, true, true, true, true, true}, &PolygonsWindow::FillPolygonExampleC);
}

void PolygonsWindow::Beispiel51Click(QObject* Sender) {
    // The same data as the two examples before, this time with contours, numbers, values and fills
    // but without auxiliary lines, vertex labels or reference points.
    RunExample(Sender, 5, {false, false, true, true, true, false, false, true}, &PolygonsWindow::FillPolygonExampleC);
}

}  // namespace kv
