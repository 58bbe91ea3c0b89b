// The "Polygons" window: the tests of its input, the results of Calculate,
// the hand-off of the polygon and its chain to the graph window, the
// examples and the point-list files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "EllipsePolygonFixture.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/IniFile.h"
#include "platform/base/TextFiles.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/PolygonMapState.h"
#include "topics/geometry/PolygonsWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// The program folder, settings, catalogue and graph layers of the plane
// figure windows' fixture, with the Polygons window open.
class PolygonsWindowTest : public test::EllipsePolygonTest {
public:
    void SetUp() override {
        EllipsePolygonTest::SetUp();
        QDir().mkpath(folder_->Path() + QStringLiteral("/Files"));
        FormatSettings.DecimalSeparator = u'.';
        DecimalComma = 0;
        Map1Points = Map2Points = Map3Points = Map4Points = {};
        PolygonOriginPoints = {};
        PolygonMapCount = 0;
        CreateFormIfNeeded(gPolygonsWindow);
        gPolygonsWindow->Show();
    }
    void TearDown() override {
        test::DropReportForm();
        if (gPolygonsWindow) gPolygonsWindow->Free();
        EllipsePolygonTest::TearDown();
    }
    PolygonsWindow& W() { return *gPolygonsWindow; }
    void Points(std::initializer_list<std::pair<const char*, const char*>> points) {
        std::size_t k = 0;
        for (const auto& [x, y] : points) {
            W().Ed_X[k]->SetText(QString::fromLatin1(x));
            W().Ed_Y[k]->SetText(QString::fromLatin1(y));
            ++k;
        }
        AlignMaskEditNumbers(W().PointEdits());
        W().Sp_Punktezahl->SetValue(static_cast<int>(points.size()));
    }
    // Chooses the kind of map row r as a user does and fills its edits.
    void MapRow(int r, int index, std::initializer_list<const char*> texts) {
        PolygonsWindow::MapRow& row = W().Rows[static_cast<std::size_t>(r)];
        row.Combo->SetItemIndex(index);
        W().Combo_1Change(row.Combo);
        MaskEdit* edits[] = {row.Li, row.Li_2, row.Mi, row.Re};
        std::size_t k = 0;
        for (const char* t : texts) edits[k++]->SetText(QString::fromLatin1(t));
        AlignMaskEditNumbers({row.Li, row.Li_2, row.Mi, row.Re});
    }
    QStringList Lines() const { return gPolygonsWindow->Lb_Koord->Items().ToStringList(); }
    QString FilePath(const char* name) const { return folder_->Path() + QStringLiteral("/Files/") + QLatin1String(name); }
};

TEST_F(PolygonsWindowTest, CalculateListsTheMeasuresAndEveryMapOfTheChain) {
    Points({{"-12", "2"}, {"-4", "4"}, {"2", "10"}});
    MapRow(0, 2, {"-1", "1", "1", "2"});
    MapRow(1, 0, {"1", "0"});
    test::Click(W(), "Btn_Berechnen");
    for (const MessageBoxRequest& box : Boxes()) ADD_FAILURE() << box.Text.toStdString();
    // sqrt(68) + sqrt(72) + sqrt(260) = 32.856008..., area 18, mean (-14/3, 16/3)
    EXPECT_EQ(W().Lbl_Umfang->Caption(), QStringLiteral("32.85601 LU"));
    EXPECT_EQ(W().Lbl_Flaeche->Caption(), QStringLiteral("18 SU"));
    EXPECT_EQ(W().Lbl_EckenSP->Caption(), QStringLiteral("M (-4.66667 ; 5.33333)"));
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Origin:      (-12.00 ; 2.00)  (-4.00 ; 4.00)  (2.00 ; 10.00)"),
                                    QStringLiteral("Map 1   (-6.80 ; -8.40)  (-0.40 ; -3.20)  (8.00 ; -2.00)"),
                                    QStringLiteral("Map 2   (-5.80 ; -8.40)  (0.60 ; -3.20)  (9.00 ; -2.00)")}));
    EXPECT_EQ(Map1Points[0], QStringLiteral("  (-6.80 ; -8.40)  (-0.40 ; -3.20)  (8.00 ; -2.00)"));
    EXPECT_EQ(Map1Points[1], QString());
    EXPECT_EQ(PolygonOriginPoints[0], QStringLiteral("  (-12.00 ; 2.00)  (-4.00 ; 4.00)  (2.00 ; 10.00)"));
    // A second run lists each map once again, not twice.
    test::Click(W(), "Btn_Berechnen");
    EXPECT_EQ(Lines().size(), 3);
    EXPECT_EQ(gGraphWindow, nullptr);

    // Clockwise, without maps: a negative area and no map line.
    W().Chb_1->SetChecked(false);
    W().Chb_2->SetChecked(false);
    Points({{"0", "0"}, {"0", "4"}, {"3", "0"}});
    test::Click(W(), "Btn_Berechnen");
    EXPECT_EQ(W().Lbl_Flaeche->Caption(), QStringLiteral("-6 SU"));
    EXPECT_EQ(W().Lbl_Umfang->Caption(), QStringLiteral("12 LU"));
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(PolygonsWindowTest, RefusedInputKeepsTheResultsAndGivesItsMessage) {
    struct Case {
        const char* what;
        std::function<void(PolygonsWindowTest&)> input;
        int message;   // -1: accepted
        QString argument;
    };
    const auto points5 = [](PolygonsWindowTest& t) {
        t.Points({{"1", "1"}, {"0", "0"}, {"3", "1"}, {"2", "4"}, {"0", "0"}});
    };
    const std::vector<Case> cases = {
        {"map 2 without map 1", [](PolygonsWindowTest& t) { t.MapRow(1, 0, {"1", "1"}); t.W().Chb_1->SetChecked(false); }, 118, {}},
        {"maps 1, 2 and 4", [](PolygonsWindowTest& t) {
             t.MapRow(0, 0, {"1", "1"}); t.MapRow(1, 0, {"1", "1"}); t.MapRow(3, 0, {"1", "1"}); }, 118, {}},
        {"stretching by 0", [](PolygonsWindowTest& t) { t.MapRow(0, 3, {"1", "1", "0"}); }, 119, {}},
        {"shearing by 0", [](PolygonsWindowTest& t) { t.MapRow(0, 6, {"0"}); }, 119, {}},
        {"similarity factor 0", [](PolygonsWindowTest& t) { t.MapRow(0, 5, {"1", "1", "30", "0.000"}); }, 119, {}},
        {"rotation by 0", [](PolygonsWindowTest& t) { t.MapRow(0, 4, {"1", "1", "0"}); }, -1, {}},
        {"line through equal texts", [](PolygonsWindowTest& t) { t.MapRow(0, 2, {"2", "3", "2", "3"}); }, 120, {}},
        {"line through equal numbers", [](PolygonsWindowTest& t) { t.MapRow(0, 2, {"2", "3", "2.000", "3.0"}); }, 120, {}},
        {"vertical line", [](PolygonsWindowTest& t) { t.MapRow(0, 2, {"1", "2", "1", "5"}); }, -1, {}},
        {"equal points 2 and 5", points5, 117, QStringLiteral("[0.000 / 0.000]")},
        {"equal points beyond the count", [points5](PolygonsWindowTest& t) {
             points5(t); t.W().Sp_Punktezahl->SetValue(4); }, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Points({{"-12", "2"}, {"-4", "4"}, {"2", "10"}});
        for (PolygonsWindow::MapRow& row : W().Rows) row.Chb->SetChecked(false);
        test::Click(W(), "Btn_Berechnen");   // a result to keep
        const QStringList before = Lines();
        c.input(*this);
        const std::size_t shown = Boxes().size();
        test::Click(W(), "Btn_Berechnen");
        if (c.message < 0) {
            EXPECT_EQ(Boxes().size(), shown);
            continue;
        }
        ASSERT_EQ(Boxes().size(), shown + 1);
        EXPECT_EQ(Boxes().back().CatalogueIndex, c.message);
        if (!c.argument.isEmpty()) {
            EXPECT_TRUE(Boxes().back().Text.contains(c.argument)) << Boxes().back().Text.toStdString();
        }
        EXPECT_EQ(Lines(), before);
        EXPECT_EQ(W().Lbl_Flaeche->Caption(), QStringLiteral("18 SU"));
    }
}

TEST_F(PolygonsWindowTest, ARowIsSwitchedOnOnlyWithItsKindAndShowsItsInputs) {
    test::Click(W(), "Chb_3");
    EXPECT_FALSE(W().Chb_3->Checked());
    MapRow(0, 5, {});
    EXPECT_TRUE(W().Chb_1->Checked());
    EXPECT_EQ(W().Rows[0].Lbl_X->Caption(), QStringLiteral("  around P(x) ="));
    EXPECT_EQ(W().Rows[0].Lbl_Faktor->Caption(), QStringLiteral("Angle:"));
    EXPECT_EQ(W().Rows[0].Lbl_Winkel->Caption(), QStringLiteral("Factor:"));
    EXPECT_TRUE(W().Rows[0].Re->isVisibleTo(&W()));
    MapRow(1, 6, {});
    EXPECT_EQ(W().Rows[1].Lbl_X->Caption(), QStringLiteral("       Factor:"));
    EXPECT_FALSE(W().Rows[1].Li_2->isVisibleTo(&W()));
    EXPECT_FALSE(W().Rows[1].Mi->isVisibleTo(&W()));
    MapRow(1, 3, {});
    EXPECT_TRUE(W().Rows[1].Mi->isVisibleTo(&W()));
    EXPECT_FALSE(W().Rows[1].Re->isVisibleTo(&W()));
    EXPECT_EQ(W().Rows[1].Lbl_Faktor->Caption(), QStringLiteral("Factor:"));
    // Unchecking a row with its kind chosen is allowed.
    test::Click(W(), "Chb_2");
    EXPECT_FALSE(W().Chb_2->Checked());
}

TEST_F(PolygonsWindowTest, GraphHandsTheChainOverAndListsEachMapOnceHoweverOftenItPaints) {
    QStringList items;
    std::uint8_t flag = 0;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
        items = GraphItemList ? *GraphItemList : QStringList();
        flag = PolygonGraph;
        graph.repaint();
        graph.repaint();
        test::Snapshot(graph, QStringLiteral("example2"));
        graph.Close();
    });
    test::Trigger(W(), "Beispiel21");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(PolygonGraph, 0);
    EXPECT_EQ(items, QStringList{QStringLiteral("1")});   // filled with contours, pens by slot
    EXPECT_EQ(PolygonMapCount, 4);
    EXPECT_EQ(W().Sp_Punktezahl->Value(), 8);
    ASSERT_EQ(Lines().size(), 5);
    // The example's chain, the images from exact matrices (polygon_map_cases.py).
    EXPECT_EQ(Lines()[1], QStringLiteral("Map 1   (-7.00 ; -1.00)  (-5.00 ; -2.00)  (-4.00 ; -4.00)  (-3.00 ; -2.00)"
                                         "  (-1.00 ; -1.00)  (-3.00 ; 0.00)  (-4.00 ; 2.00)  (-5.00 ; 0.00)"));
    EXPECT_EQ(Map4Points[0], QStringLiteral("  (1.46 ; 6.99)  (-0.99 ; 4.69)  (-1.57 ; 1.39)  (-3.86 ; 3.84)"));
    EXPECT_EQ(Map4Points[1], QStringLiteral("  (-7.16 ; 4.42)  (-4.72 ; 6.71)  (-4.14 ; 10.01)  (-1.84 ; 7.57)"));
    EXPECT_EQ(W().Lbl_Flaeche->Caption(), QStringLiteral("48 SU"));
    EXPECT_TRUE(W().Chb_Beschrift->Checked());
    EXPECT_FALSE(W().Chb_Nummer->Checked());
}

TEST_F(PolygonsWindowTest, SavedPointListLoadsBackAndADamagedOneChangesNothing) {
    Points({{"-12", "2"}, {"-4", "4"}, {"2.5", "10"}});
    const QString path = FilePath("triangle.plg");
    {
        test::DialogScript dialogs;
        dialogs.Save(path);
        test::Trigger(W(), "Speichern1");
        ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
        EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.plg|*.plg"));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_EQ(bytes, QByteArray("-12\r\n-4\r\n2.5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n4\r\n10\r\n0\r\n0\r\n"
                                "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n"));
    // Open it into a changed window, save it again: the same bytes.
    Points({{"1", "1"}, {"2", "2"}, {"3", "1"}, {"5", "5"}});
    {
        test::DialogScript dialogs;
        dialogs.Open(path);
        test::Trigger(W(), "ffnen1");
    }
    EXPECT_EQ(W().Sp_Punktezahl->Value(), 3);
    EXPECT_EQ(W().Ed_X[2]->Text().trimmed(), QStringLiteral("2.500"));
    EXPECT_EQ(W().Ed_X[3]->Text().trimmed(), QStringLiteral("0.000"));
    const QString again = FilePath("again.plg");
    {
        test::DialogScript dialogs;
        dialogs.Save(again);
        test::Trigger(W(), "Speichern1");
    }
    QFile second(again);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), bytes);
    EXPECT_TRUE(Boxes().empty());

    // A damaged file: cut short, a letter in it, a count with decimals.
    Points({{"7", "7"}, {"8", "8"}, {"9", "1"}, {"6", "5"}});
    const QByteArray damaged[] = {QByteArray("-12\r\n-4\r\n2\r\n"), QByteArray(bytes).replace("2.5", "2x5"),
                                  QByteArray(bytes).replace("\r\n3\r\n", "\r\n8.0\r\n"), QByteArray()};
    for (const QByteArray& content : damaged) {
        SCOPED_TRACE(content.left(20).toStdString());
        QFile out(FilePath("damaged.plg"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        const std::size_t shown = Boxes().size();
        test::DialogScript dialogs;
        dialogs.Open(FilePath("damaged.plg"));
        test::Trigger(W(), "ffnen1");
        ASSERT_EQ(Boxes().size(), shown + 1);
        EXPECT_TRUE(Boxes().back().Text.contains(QStringLiteral("damaged.plg"), Qt::CaseInsensitive))
            << Boxes().back().Text.toStdString();
        EXPECT_EQ(W().Sp_Punktezahl->Value(), 4);
        EXPECT_EQ(W().Ed_X[0]->Text().trimmed(), QStringLiteral("7.000"));
    }
    // Cancelling the dialog puts nothing back.
    {
        test::DialogScript dialogs;
        dialogs.Cancel();
        test::Trigger(W(), "ffnen1");
    }
    EXPECT_EQ(W().Ed_X[0]->Text().trimmed(), QStringLiteral("7.000"));
}

TEST_F(PolygonsWindowTest, SavingOverAFileAsksAndAFailedSaveSaysSoAndKeepsIt) {
    const QString path = FilePath("kept.plg");
    WriteTextLines(path, {QStringLiteral("old")});
    Points({{"1", "1"}, {"2", "2"}, {"3", "1"}});
    {
        boxes_->Answer(mrNo);
        test::DialogScript dialogs;
        dialogs.Save(path);
        test::Trigger(W(), "Speichern1");
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 26);
    EXPECT_EQ(ReadTextLines(path), QStringList{QStringLiteral("old")});
    // A folder in place of the file's folder cannot be written.
    const QString blocked = FilePath("no-such-folder/x.plg");
    {
        test::DialogScript dialogs;
        dialogs.Save(blocked);
        test::Trigger(W(), "Speichern1");
    }
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].Type, MsgDlgType::Error);
    EXPECT_FALSE(QFile::exists(blocked));
    EXPECT_TRUE(W().PolygonFileList.isEmpty());   // nothing was written
}

// Example 3's polygon and chain, calculated; the second map switched off
// again so that the sheet prints its row empty.
void CalculateExample3(PolygonsWindowTest& t) {
    t.Points({{"-10", "4"}, {"-6", "4"}, {"-2", "-2"}, {"-8", "2"}, {"-8", "6"}});
    t.MapRow(0, 3, {"-2", "9", "1.5"});
    t.MapRow(1, 4, {"1", "2", "90"});
    t.MapRow(2, 5, {"-4", "-2", "45", "0.5"});
    test::Click(t.W(), "Btn_Berechnen");
}

TEST_F(PolygonsWindowTest, SheetPrintsTheCornersTheMapsAndTheImages) {
    CalculateExample3(*this);
    test::PreviewCapture capture;
    test::Trigger(W(), "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    std::map<QString, QString> texts;
    for (const PlacedText& t : doc.Pages[0].Texts) texts[t.Name] = t.Text;
    const auto text = [&texts](const char* name) {
        const auto found = texts.find(QString::fromLatin1(name));
        return found == texts.end() ? QStringLiteral("<none>") : found->second;
    };
    EXPECT_EQ(text("QRLabel21"), QStringLiteral("Polygons"));
    EXPECT_EQ(text("QRLabel74"), QStringLiteral("    P1 (-10.000/4.000)  P2 (-6.000/4.000)  P3 (-2.000/-2.000)  P4 (-8.000/2.000)"));
    EXPECT_EQ(text("QRLabel75"), QStringLiteral("  P5 (-8.000/6.000)"));
    EXPECT_EQ(text("QRLabel19"), QStringLiteral("1. Stretching :  at x = -2.000 , at y = 9.000 , Factor : 1.500"));
    EXPECT_EQ(text("QRLabel90"), QStringLiteral("2. Rotation about point : P (1.000/2.000)"));
    EXPECT_EQ(text("QRLabel94"),
              QStringLiteral("3. Similarity transformation about point : P (-4.000/-2.000) , Angle : 45.000\u00B0 , Factor : 0.500"));
    EXPECT_EQ(text("QRLabel41"), QStringLiteral("  (-10.00 ; 4.00)  (-6.00 ; 4.00)  (-2.00 ; -2.00)  (-8.00 ; 2.00)"));
    EXPECT_EQ(text("QRLabel22"), QStringLiteral("             (-8.00 ; 6.00)"));
    // (-2, 9) + 1.5 * (v - (-2, 9)): the first corner goes to (-14, 1.5).
    EXPECT_EQ(text("QRLabel66").left(28), QStringLiteral("Map 1 :   (-14.00 ; 1.50)  ("));
    EXPECT_EQ(text("QRLabel116"), QStringLiteral("Map 4 : not existing"));
    EXPECT_EQ(text("QRLabel119"), QStringLiteral("Perimeter : ") + W().Lbl_Umfang->Caption());
    EXPECT_EQ(text("QRLabel120"), QStringLiteral("Surface : -10 SU"));
    EXPECT_EQ(text("QRLabel121"), QStringLiteral("Mass point of edges : M (-6.8 ; 2.8)"));
}

TEST_F(PolygonsWindowTest, SheetPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    CalculateExample3(*this);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("polygons.pdf"));
    const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(W(), "Ausdrucken1"); }, pdf,
                                                             QStringLiteral("preview-polygons"));
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Polygons", "Coordinates:", "Transformation:", "Transformed coordinates:",
                                 "Map 4 : not existing", "Surface : -10 SU", "(-14.00 ; 1.50)"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

// The legend's lines of the polygon block: line, text, x of the text.
std::vector<std::tuple<int, QString, int>> PolygonLegendLines() {
    std::vector<std::tuple<int, QString, int>> lines;
    for (const LegendItem& item : CollectLegendItems()) {
        if (item.TextX == 100 || item.TextX == 70) lines.emplace_back(item.Line, item.Text, item.TextX);
    }
    return lines;
}

TEST_F(PolygonsWindowTest, LegendKeysThePolygonAndItsMapsAndListsTheOperations) {
    Points({{"0", "0"}, {"4", "0"}, {"4", "4"}});
    MapRow(0, 0, {"1", "2"});
    MapRow(1, 0, {"1", "1"});
    MapRow(2, 4, {"0", "0", "90"});
    W().Chb_2->SetChecked(false);
    using Lines = std::vector<std::tuple<int, QString, int>>;
    // Filled maps with "Show operations": keyed by the map's place.
    W().Chb_Kontur->SetChecked(true);
    W().Chb_Werte->SetChecked(true);
    EXPECT_EQ(PolygonLegendLines(), (Lines{{0, QStringLiteral("Origin"), 70},
                                           {1, QStringLiteral("Map 1"), 70},
                                           {2, QStringLiteral("Translation by x = 1 y = 2"), 70},
                                           {3, QStringLiteral("Map 3"), 70},
                                           {4, QStringLiteral("Rotation about P(0/0)  Angle : 90\u00B0"), 70}}));
    // Maps drawn as lines: numbered by the images drawn, no operations.
    W().Chb_2->SetChecked(true);
    test::Click(W(), "Btn_Berechnen");
    ASSERT_EQ(PolygonMapCount, 3);
    W().Chb_Kontur->SetChecked(false);
    W().Chb_Fuell->SetChecked(false);
    EXPECT_EQ(PolygonLegendLines(), (Lines{{0, QStringLiteral("Original polygon"), 100},
                                           {1, QStringLiteral("Map 1"), 100},
                                           {2, QStringLiteral("Map 2"), 100},
                                           {3, QStringLiteral("Map 3"), 100}}));
}

}  // namespace
}  // namespace kv
