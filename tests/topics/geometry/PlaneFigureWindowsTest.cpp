// The windows "Quadrilateral", "Circular segment - Circular section" and
// "Coordinate systems - Euler's triangle": their calculations as a user runs
// them, their refusals, and their reports printed into PDF files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <numbers>
#include <cmath>
#include <cstring>
#include <functional>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/geometry/QuadrilateralWindow.h"
#include "topics/geometry/CircularSectionWindow.h"
#include "topics/geometry/CoordinateSystemsWindow.h"

namespace kv {
namespace {

double Value(const QString& text) {
    long double v = 0;
    EXPECT_TRUE(TryStrToFloat(StripBlanks(text), v)) << text.toStdString();
    return static_cast<double>(v);
}

class PlaneFigureWindows : public testing::Test {
protected:
    void TearDown() override {
        test::DropReportForm();
        if (gQuadrilateralWindow) gQuadrilateralWindow->Free();
        if (gCircularSectionWindow) gCircularSectionWindow->Free();
        if (gCoordinateSystemsWindow) gCoordinateSystemsWindow->Free();
        test::ProcessDeferredDeletes();
    }
};

TEST_F(PlaneFigureWindows, QuadrilateralSolvesAndRefuses) {
    CreateFormIfNeeded(gQuadrilateralWindow);
    gQuadrilateralWindow->Show();
    QuadrilateralWindow& w = *gQuadrilateralWindow;
    EXPECT_TRUE(w.RG_Rechteck->Checked());
    EXPECT_FALSE(w.Btn_Graph->Enabled());
    // "Example Parallelogram numerically": a 2, b 6, alpha 60
    test::Trigger(w, "Beispiel2");
    EXPECT_NEAR(Value(w.Ed_3->Text()), 5.196, 1e-3);   // the mask keeps three decimals
    EXPECT_NEAR(Value(w.Ed_Diag_E->Text()), 7.211, 1e-3);
    EXPECT_NEAR(Value(w.Ed_Diag_F->Text()), 5.291, 1e-3);
    EXPECT_NEAR(Value(w.Lbl_Hb->Caption()), 1.73205, 1e-5);
    EXPECT_NEAR(Value(w.Lbl_Flaeche->Caption()), 10.3923, 1e-4);
    EXPECT_EQ(w.LbL_Umfang->Caption(), QStringLiteral("16"));
    EXPECT_TRUE(w.Btn_Graph->Enabled());
    test::Snapshot(w, QStringLiteral("parallelogram"));

    // a 10, b 7, e 12: the other diagonal 12.40967 and the angle 92.04671
    test::Click(w, "Btn_Loeschen");
    test::SetText(w, "Ed_1", QStringLiteral("10"));
    test::SetText(w, "Ed_2", QStringLiteral("7"));
    test::SetText(w, "Ed_Diag_E", QStringLiteral("12"));
    test::Click(w, "Btn_Berechnen");
    EXPECT_NEAR(Value(w.Ed_Diag_F->Text()), 12.409, 1e-3);
    EXPECT_NEAR(Value(w.Ed_4->Text()), 92.046, 1e-3);

    struct Refusal {
        const char* name;
        int kind;   // the radio button
        std::vector<std::pair<const char*, const char*>> texts;
        int message;
        const char* argument;
    };
    const Refusal refusals[] = {
        {"rectangle with one side", 0, {{"Ed_1", "8"}}, 95, "2"},
        {"parallelogram b, h, alpha", 1, {{"Ed_2", "7"}, {"Ed_3", "6"}, {"Ed_4", "60"}}, 98, ""},
        {"parallelogram h above b", 1, {{"Ed_1", "10"}, {"Ed_2", "5"}, {"Ed_3", "6"}}, 105, ""},
        {"parallelogram four values", 1, {{"Ed_1", "10"}, {"Ed_2", "5"}, {"Ed_3", "4"}, {"Ed_4", "30"}}, 96, "3"},
        {"trapezoid angle 90", 2, {{"Ed_1", "13"}, {"Ed_2", "4"}, {"Ed_3", "7"}, {"Ed_4", "90"}}, 106, ""},
        {"deltoid angle 90", 3, {{"Ed_1", "6"}, {"Ed_2", "12"}, {"Ed_3", "90"}}, 107, ""},
        {"deltoid side b too short", 3, {{"Ed_1", "10"}, {"Ed_2", "2"}, {"Ed_3", "80"}}, 105, ""},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        RadioButton* kinds[] = {w.RG_Rechteck, w.RG_Parallel, w.RG_Trapez, w.RG_Drachen};
        kinds[c.kind]->SetChecked(true);
        test::Click(w, "Btn_Loeschen");
        for (const auto& [edit, text] : c.texts) test::SetText(w, edit, QString::fromLatin1(text));
        w.Lbl_Flaeche->SetCaption(QStringLiteral("old"));
        test::MessageBoxScript boxes;
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        if (*c.argument) {
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(QString::fromLatin1(c.argument)));
        }
        EXPECT_EQ(w.Lbl_Flaeche->Caption(), QString());
        // nothing typed is lost
        for (const auto& [edit, text] : c.texts)
            EXPECT_EQ(Trim(w.findChild<MaskEdit*>(QString::fromLatin1(edit))->Text()), QString::fromLatin1(text));
    }
}

TEST_F(PlaneFigureWindows, CircularSectionAndSegment) {
    CreateFormIfNeeded(gCircularSectionWindow);
    gCircularSectionWindow->Show();
    CircularSectionWindow& w = *gCircularSectionWindow;
    test::Trigger(w, "Beispiel1");   // r 6, A 30
    EXPECT_NEAR(Value(w.Ed_Winkel_Ausschn->Text()), 95.492, 1e-3);
    EXPECT_NEAR(Value(w.Ed_Bogen_Ausschn->Text()), 10, 1e-9);
    EXPECT_NEAR(Value(w.Lbl_Sehne->Caption()), 8.88212, 1e-5);
    EXPECT_TRUE(w.Btn_Graph->Enabled());
    test::Trigger(w, "Beispiel2");   // r 6, alpha 125
    EXPECT_TRUE(w.Rb_Segment->Checked());
    EXPECT_TRUE(w.Btn_Segment->Enabled());
    EXPECT_FALSE(w.Btn_Ausschnitt->Enabled());
    EXPECT_NEAR(Value(w.Ed_Hoehe_Seg->Text()), 6 * (1 - std::cos(62.5 * 3.14159265358979 / 180)), 1e-3);
    test::Snapshot(w, QStringLiteral("segment"));

    struct Refusal {
        const char* name;
        bool segment;
        std::vector<std::pair<const char*, const char*>> texts;
        int message;
    };
    const Refusal refusals[] = {
        {"section of one value", false, {{"Ed_Radius_Ausschn", "6"}}, 95},
        {"section perimeter and radius", false, {{"Ed_Radius_Ausschn", "6"}, {"Ed_Umfang_Kreis", "30"}}, 98},
        {"section above 360 degrees", false, {{"Ed_Radius_Ausschn", "1"}, {"Ed_Flaeche_Ausschn", "4"}}, 101},
        {"segment area 1, height 1", true, {{"Ed_Flaeche_Seg", "1"}, {"Ed_Hoehe_Seg", "1"}}, 101},
        {"segment height of the radius", true, {{"Ed_Radius_Seg", "6"}, {"Ed_Hoehe_Seg", "6"}}, 108},
        {"segment angle above 180", true, {{"Ed_Radius_Seg", "6"}, {"Ed_Winkel_Seg", "180.5"}}, 173},
        {"segment area and radius", true, {{"Ed_Radius_Seg", "6"}, {"Ed_Flaeche_Seg", "20"}}, 104},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        (c.segment ? w.Rb_Segment : w.Rb_Ausschnitt)->SetChecked(true);
        test::Click(w, "Btn_Loeschen");
        for (const auto& [edit, text] : c.texts) test::SetText(w, edit, QString::fromLatin1(text));
        w.Btn_Graph->SetEnabled(true);
        test::MessageBoxScript boxes;
        test::Click(w, c.segment ? "Btn_Segment" : "Btn_Ausschnitt");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        EXPECT_FALSE(w.Btn_Graph->Enabled());
    }
}

// The segment typed as its area and height comes back as the circle it was
// cut from: r = 5, alpha = 120 has h = 5 (1 - cos 60) = 2.5 and
// A = 25/2 (2 pi/3 - sin 120) = 15.355; r = 5, alpha = 150 has
// h = 5 (1 - cos 75) = 3.706 and A = 25/2 (5 pi/6 - sin 150) = 26.475 (the
// edits keep three decimals).
TEST_F(PlaneFigureWindows, SegmentFromAreaAndHeightIsTheCircleItWasCutFrom) {
    CreateFormIfNeeded(gCircularSectionWindow);
    gCircularSectionWindow->Show();
    CircularSectionWindow& w = *gCircularSectionWindow;
    const double deg = 3.14159265358979323846 / 180;
    const struct {
        double r, alpha;
    } cases[] = {{5, 120}, {5, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << ", alpha " << c.alpha);
        const double t = c.alpha * deg;
        const QString area = QString::number(c.r * c.r / 2 * (t - std::sin(t)), 'f', 3);
        const QString height = QString::number(c.r * (1 - std::cos(t / 2)), 'f', 3);
        w.Rb_Segment->SetChecked(true);
        test::Click(w, "Btn_Loeschen");
        test::SetText(w, "Ed_Flaeche_Seg", area);
        test::SetText(w, "Ed_Hoehe_Seg", height);
        test::MessageBoxScript boxes;
        test::Click(w, "Btn_Segment");
        EXPECT_TRUE(boxes.Shown().empty());
        // three typed decimals move the result by less than 0.001 (0.01 degrees)
        EXPECT_NEAR(Value(w.Ed_Radius_Seg->Text()), c.r, 1e-3);
        EXPECT_NEAR(Value(w.Ed_Winkel_Seg->Text()), c.alpha, 1e-2);
        EXPECT_NEAR(Value(w.Lbl_Sehne_2->Caption()), 2 * c.r * std::sin(t / 2), 1e-3);
    }
}

// A section and a segment typed as a user types them, each with a result
// its field cannot hold at three decimals: the field shows nothing (with
// message 81 when the number is too big), the printout prints it so beside
// the labels' full numbers, and the next Calculate never reads it.
// Section r 2000, alpha 90: A = pi r^2/4 = 3141592.654 (seven places, the
// field has six), perimeter 2 pi r = 12566.371, arc pi r/2 = 3141.593, circle
// pi r^2 = 12566370.61436, segment AB = pi r^2/4 - r^2/2 = 1141592.65359.
// Segment r 1, alpha 1 degree: A = (t - sin t)/2 with t = pi/180 is
// 4.43e-7 and h = 1 - cos 0.5 degrees = 3.81e-5, both 0.000 (the window shows
// no zero); the sector t/2 = 0.00873, the chord 2 sin 0.5 degrees = 0.01745.
TEST_F(PlaneFigureWindows, ResultsTheFieldsCannotHoldAreShownAsTheyAreOrNotAtAll) {
    CreateFormIfNeeded(gCircularSectionWindow);
    gCircularSectionWindow->Show();
    CircularSectionWindow& w = *gCircularSectionWindow;
    struct Case {
        const char* name;
        bool segment;
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<std::pair<const char*, const char*>> shown;   // "" empty
        std::vector<int> messages;
        QStringList printed;
        // The fields left as they are for the next Calculate (the others are
        // emptied as a user does), its messages and what the fields show then.
        std::vector<const char*> kept;
        std::vector<int> nextMessages;
    };
    const Case cases[] = {
        {"section r 2000, alpha 90", false,
         {{"Ed_Radius_Ausschn", "2000"}, {"Ed_Winkel_Ausschn", "90"}},
         {{"Ed_Radius_Ausschn", "2000.000"}, {"Ed_Flaeche_Ausschn", ""}, {"Ed_Umfang_Kreis", "12566.371"},
          {"Ed_Winkel_Ausschn", "90.000"}, {"Ed_Bogen_Ausschn", "3141.593"}},
         {81},
         {"Radius r: 2000.000", "Area segment ABM:  SU", "Perimeter circle p: 12566.371",
          "Arc length a: 3141.593", "Area circle: 12566370.61436 SU", "Area circle segment AB: 1141592.65359 SU",
          "Chord c: 2828.42712"},
         // the area and the angle: the area is empty, not 314159.654; one
         // value is too few
         {"Ed_Flaeche_Ausschn", "Ed_Winkel_Ausschn"},
         {95}},
        {"segment r 1, alpha 1", true,
         {{"Ed_Radius_Seg", "1"}, {"Ed_Winkel_Seg", "1"}},
         {{"Ed_Radius_Seg", "1.000"}, {"Ed_Flaeche_Seg", ""}, {"Ed_Hoehe_Seg", ""}, {"Ed_Winkel_Seg", "1.000"}},
         {},
         {"Radius r: 1.000", "Area segment AB:  SU", "Height h: ", "Angle alpha: 1.000\u00B0",
          "Area circular sector ABM: 0.00873 SU", "Chord c: 0.01745"},
         // everything as it stands: the radius and the angle are the two
         // values, the empty area and height are none
         {"Ed_Radius_Seg", "Ed_Flaeche_Seg", "Ed_Hoehe_Seg", "Ed_Winkel_Seg"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Click(w, c.segment ? "Rb_Segment" : "Rb_Ausschnitt");
        test::Click(w, "Btn_Loeschen");
        for (const auto& [name, text] : c.typed) test::TypeInto(w, name, QString::fromLatin1(text));
        const char* calculate = c.segment ? "Btn_Segment" : "Btn_Ausschnitt";
        EXPECT_EQ(test::MessagesOf([&] { test::Click(w, calculate); }), c.messages);
        for (const auto& [name, text] : c.shown)
            EXPECT_EQ(Trim(static_cast<MaskEdit*>(test::FindControl(w, name))->Text()), QString::fromLatin1(text)) << name;
        EXPECT_TRUE(w.Btn_Graph->Enabled());

        test::PreviewCapture capture;
        test::Trigger(w, "Ausdrucken1");
        ASSERT_EQ(capture.documents.size(), 1u);
        QStringList printed;
        for (const QString& line : capture.documents[0].TextsOf(QStringLiteral("QRLabel2"))) printed << line.mid(1);
        test::ExpectInOrder(printed, c.printed);

        for (const auto& [name, text] : c.shown) {
            if (std::find_if(c.kept.begin(), c.kept.end(), [name](const char* k) { return !std::strcmp(k, name); }) ==
                c.kept.end())
                test::TypeInto(w, name, QString());
        }
        EXPECT_EQ(test::MessagesOf([&] { test::Click(w, calculate); }), c.nextMessages);
        for (const auto& [name, text] : c.shown) {
            const bool kept =
                std::find_if(c.kept.begin(), c.kept.end(), [name](const char* k) { return !std::strcmp(k, name); }) !=
                c.kept.end();
            EXPECT_EQ(Trim(static_cast<MaskEdit*>(test::FindControl(w, name))->Text()),
                      kept ? QString::fromLatin1(text) : QString())
                << name;
        }
    }
}

TEST_F(PlaneFigureWindows, CoordinateSystemsExamplesAndRefusals) {
    CreateFormIfNeeded(gCoordinateSystemsWindow);
    gCoordinateSystemsWindow->Show();
    CoordinateSystemsWindow& w = *gCoordinateSystemsWindow;
    test::Trigger(w, "Beispiell11");   // polar 2, 30, 20
    EXPECT_EQ(w.Rg_Koord->ItemIndex(), 1);
    EXPECT_NEAR(Value(w.Ed_1->Text()), 1.62760, 1e-3);   // the mask keeps three decimals
    EXPECT_NEAR(Value(w.Ed_4->Text()), 0.93969, 1e-3);
    EXPECT_NEAR(Value(w.Ed_7->Text()), 0.68404, 1e-3);
    EXPECT_NEAR(Value(w.Ed_3->Text()), 1.87939, 1e-3);
    EXPECT_NEAR(Value(w.Ed_6->Text()), 30, 1e-3);
    test::Trigger(w, "Beispiel21");    // a 10, beta 5, c 5
    EXPECT_TRUE(w.Rb_Kugel->Checked());
    EXPECT_NEAR(Value(w.Ed_B->Text()), 5.03772, 1e-3);
    EXPECT_NEAR(Value(w.Ed_Alpha->Text()), 170.07544, 1e-3);
    EXPECT_NEAR(Value(w.Ed_Gamma->Text()), 4.96257, 1e-3);
    EXPECT_EQ(w.Lbl_Exzess->Caption(), QStringLiteral("0.0380"));
    test::Snapshot(w, QStringLiteral("euler-triangle"));

    struct Refusal {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts;
        int message;
    };
    const Refusal refusals[] = {
        {"two values", {{"Ed_A", "10"}, {"Ed_B", "20"}}, 95},
        {"four values", {{"Ed_A", "10"}, {"Ed_B", "20"}, {"Ed_C", "25"}, {"Ed_Alpha", "30"}}, 96},
        {"sides 30, 20, 10", {{"Ed_A", "30"}, {"Ed_B", "20"}, {"Ed_C", "10"}}, 101},
        {"a 10, c 80, alpha 60", {{"Ed_A", "10"}, {"Ed_C", "80"}, {"Ed_Alpha", "60"}}, 104},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        test::Click(w, "Btn_Loeschen");
        for (const auto& [edit, text] : c.texts) test::SetText(w, edit, QString::fromLatin1(text));
        test::MessageBoxScript boxes;
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        EXPECT_EQ(w.Lbl_Exzess->Caption(), QString());
    }
}

// A point typed into one row of the coordinate grid, digits and minus sign
// from the keyboard, comes back in the two other rows as the same point, in
// every quadrant. Expected values by hand: polar (2, 135, 0) is (-sqrt 2,
// sqrt 2, 0); (0, 2, 0) lies at 90 degrees; (-3, -4, -12) has r 13, alpha
// 180 + atan(4/3), beta -atan(12/5); cylindrical (2, 210, -1) is (-sqrt 3,
// -1, -1) with the elevation -atan(1/2).
TEST_F(PlaneFigureWindows, CoordinateRowsConvertThePointInEveryQuadrant) {
    CreateFormIfNeeded(gCoordinateSystemsWindow);
    gCoordinateSystemsWindow->Show();
    CoordinateSystemsWindow& w = *gCoordinateSystemsWindow;
    QApplication::setActiveWindow(&w);
    const double deg = std::numbers::pi / 180;
    struct Case {
        const char* name;
        std::array<const char*, 3> edits;   // the row typed into
        std::array<const char*, 3> typed;
        std::array<std::array<double, 3>, 3> rows;   // Cartesian, polar, cylindrical
    };
    const Case cases[] = {
        {"polar 2, 135, 0", {"Ed_2", "Ed_5", "Ed_8"}, {"2", "135", "0"},
         {{{-std::sqrt(2.0), std::sqrt(2.0), 0}, {2, 135, 0}, {2, 135, 0}}}},
        {"Cartesian 0, 2, 0", {"Ed_1", "Ed_4", "Ed_7"}, {"0", "2", "0"}, {{{0, 2, 0}, {2, 90, 0}, {2, 90, 0}}}},
        {"Cartesian -3, -4, -12", {"Ed_1", "Ed_4", "Ed_7"}, {"-3", "-4", "-12"},
         {{{-3, -4, -12}, {13, 180 + std::atan(4.0 / 3) / deg, -std::atan(12.0 / 5) / deg},
           {5, 180 + std::atan(4.0 / 3) / deg, -12}}}},
        {"cylindrical 2, 210, -1", {"Ed_3", "Ed_6", "Ed_9"}, {"2", "210", "-1"},
         {{{-std::sqrt(3.0), -1, -1}, {std::sqrt(5.0), 210, -std::atan(0.5) / deg}, {2, 210, -1}}}},
    };
    const std::array<std::array<MaskEdit*, 3>, 3> grid = {{{w.Ed_1, w.Ed_4, w.Ed_7}, {w.Ed_2, w.Ed_5, w.Ed_8},
                                                          {w.Ed_3, w.Ed_6, w.Ed_9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Click(w, "Btn_Loeschen");
        for (std::size_t k = 0; k < 3; ++k) {
            test::Click(w, c.edits[k]);
            auto* edit = static_cast<MaskEdit*>(test::FindControl(w, c.edits[k]));
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(c.typed[k]));
        }
        test::Click(w, "Btn_Berechnen");
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(Value(grid[row][k]->Text()), c.rows[row][k], 1.01e-3)
                    << "row " << row << " value " << k << ": " << grid[row][k]->Text().toStdString();
    }
    test::Snapshot(w, QStringLiteral("coordinates-every-quadrant"));
}

// Polar r 999999, alpha 135, beta 0 typed as a user types them: x = r cos
// 135 = -707106.074 needs seven places where its field has six (a sign and
// five digits), y = 707106.074 fits, z = 0, the cylindrical row r 999999,
// alpha 135, z 0. x stays empty (message 81) and is printed so. The user
// then clicks into that empty x and calculates from the Cartesian row: the
// window takes the x it computed, not a zero nor 70710.074, and gives back
// r = sqrt(x^2 + y^2) = 999999.000 and alpha 135.000 while x stays empty.
// Typed anew, x = -1 counts: r = sqrt(1 + 707106.074^2) = 707106.074,
// alpha = 180 - atan(707106.074) = 90.000.
TEST_F(PlaneFigureWindows, ACoordinateTheFieldCannotHoldIsNeverReadAsAnotherNumber) {
    CreateFormIfNeeded(gCoordinateSystemsWindow);
    gCoordinateSystemsWindow->Show();
    CoordinateSystemsWindow& w = *gCoordinateSystemsWindow;
    QApplication::setActiveWindow(&w);
    // The grid's texts: x y z, then r alpha beta, then r alpha z.
    const auto grid = [&w] {
        QStringList texts;
        for (const MaskEdit* edit : {w.Ed_1, w.Ed_4, w.Ed_7, w.Ed_2, w.Ed_5, w.Ed_8, w.Ed_3, w.Ed_6, w.Ed_9})
            texts << Trim(edit->Text());
        return texts.join(u' ').toStdString();
    };
    test::TypeInto(w, "Ed_2", QStringLiteral("999999"));
    test::TypeInto(w, "Ed_5", QStringLiteral("135"));
    test::TypeInto(w, "Ed_8", QStringLiteral("0"));
    EXPECT_EQ(w.Rg_Koord->ItemIndex(), 1);
    EXPECT_EQ(test::MessagesOf([&] { test::Click(w, "Btn_Berechnen"); }), std::vector<int>{81});
    EXPECT_EQ(grid(), " 707106.074 0.000 999999.000 135.000 0.000 999999.000 135.000 0.000");

    test::PreviewCapture capture;
    test::Trigger(w, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    test::ExpectInOrder(capture.documents[0].TextsOf(QStringLiteral("QRLabel2")),
                        {QStringLiteral(" X: "), QStringLiteral(" Y: 707106.074"), QStringLiteral(" r: 999999.000"),
                         QStringLiteral(" alpha: 135.000\u00B0")});

    // The empty x clicked, which chooses the Cartesian row and empties the
    // two others, before the window is active again (the window manager
    // activates it after the click, as when the user comes back to it: the
    // click's mask comes first, then the activation, which aligns the
    // fields); then Calculate.
    w.Ed_1Click(w.Ed_1);
    EXPECT_EQ(w.Rg_Koord->ItemIndex(), 0);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_FALSE(test::ShownNumber(*w.Ed_1)) << w.Ed_1->Text().toStdString();
    test::Click(w, "Ed_1");
    EXPECT_EQ(test::MessagesOf([&] { test::Click(w, "Btn_Berechnen"); }), std::vector<int>{});
    EXPECT_EQ(grid(), " 707106.074 0.000 999999.000 135.000 0.000 999999.000 135.000 0.000");

    test::TypeInto(w, "Ed_1", QStringLiteral("-1"));
    EXPECT_EQ(test::MessagesOf([&] { test::Click(w, "Btn_Berechnen"); }), std::vector<int>{});
    EXPECT_EQ(grid(), "-1.000 707106.074 0.000 707106.074 90.000 0.000 707106.074 90.000 0.000");
}

// Every caption of the three windows shows its whole text in its own face
// (bold captions are wider than the plain text they were sized by), and no
// caption runs into the label right of it on its line.
TEST_F(PlaneFigureWindows, CaptionsShowTheirWholeText) {
    const std::function<Form*()> windows[] = {
        [] { CreateFormIfNeeded(gQuadrilateralWindow); return static_cast<Form*>(gQuadrilateralWindow); },
        [] { CreateFormIfNeeded(gCircularSectionWindow); return static_cast<Form*>(gCircularSectionWindow); },
        [] { CreateFormIfNeeded(gCoordinateSystemsWindow); return static_cast<Form*>(gCoordinateSystemsWindow); },
    };
    for (const auto& open : windows) {
        Form* form = open();
        form->Show();
        SCOPED_TRACE(form->objectName().toStdString());
        for (const Label* label : form->findChildren<Label*>()) {
            if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(form)) continue;
            SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            for (const Label* other : label->parentWidget()->findChildren<Label*>(Qt::FindDirectChildrenOnly)) {
                if (other == label || !other->isVisibleTo(form) || other->y() != label->y() || other->x() <= label->x())
                    continue;
                EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), other->x())
                    << other->objectName().toStdString();
            }
        }
        form->Free();
        test::ProcessDeferredDeletes();
    }
}

// Each window's "Print preview" printed into a PDF file: the title and the
// lines of the part chosen.
TEST_F(PlaneFigureWindows, ReportsPrintToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    struct Report {
        const char* name;
        std::function<Form*()> open;
        QStringList lines;
    };
    const Report reports[] = {
        {"rectangle",
         [] {
             CreateFormIfNeeded(gQuadrilateralWindow);
             gQuadrilateralWindow->Show();
             test::Trigger(*gQuadrilateralWindow, "Beispiel1");
             return static_cast<Form*>(gQuadrilateralWindow);
         },
         {"Rectangle", "Side a: 8.000", "Side b: 6.000", "Diagonal e: 10", "Diagonal f: 10", "Perimeter p: 28",
          "Area A: 48 SU", "Page : 1"}},
        {"circular section",
         [] {
             CreateFormIfNeeded(gCircularSectionWindow);
             gCircularSectionWindow->Show();
             gCircularSectionWindow->Ed_Radius_Ausschn->SetText(QStringLiteral("2"));
             gCircularSectionWindow->Ed_Winkel_Ausschn->SetText(QStringLiteral("90"));
             test::Click(*gCircularSectionWindow, "Btn_Ausschnitt");
             return static_cast<Form*>(gCircularSectionWindow);
         },
         {"Circular section", "Radius r: 2.000", "Area segment ABM: 3.142 SU", "Perimeter circle p: 12.566",
          "Angle alpha: 90.000\u00B0", "Arc length a: 3.142", "Area circle: 12.56637 SU",
          "Area circle segment AB: 1.14159 SU", "Chord c: 2.82843", "Page : 1"}},
        {"euler triangle",
         [] {
             CreateFormIfNeeded(gCoordinateSystemsWindow);
             gCoordinateSystemsWindow->Show();
             test::Trigger(*gCoordinateSystemsWindow, "Beispiel21");
             return static_cast<Form*>(gCoordinateSystemsWindow);
         },
         {"Euler's triangle", "Sides:", "a: 10.000\u00B0", "b: 5.038\u00B0", "c: 5.000\u00B0", "Angles:",
          "Alpha: 170.075\u00B0", "Beta: 5.000\u00B0", "Gamma: 4.963\u00B0", "Spherical excess: 0.0380", "Page : 1"}},
    };
    for (const Report& r : reports) {
        SCOPED_TRACE(r.name);
        Form* form = r.open();
        const QString path = dir.filePath(QString::fromLatin1(r.name) + QStringLiteral(".pdf"));
        const test::PreviewShown shown = test::PrintPreviewToPdf([form] { test::Trigger(*form, "Ausdrucken1"); }, path,
                                                                 QStringLiteral("preview-") + QString::fromLatin1(r.name));
        EXPECT_EQ(shown.Windows, 1);
        ASSERT_EQ(test::PdfPageCount(path), 1);
        EXPECT_EQ(test::PdfPageLines(path, 1), r.lines);
        // every open plane figure window adds its lines: the next report starts alone
        form->Free();
        test::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace kv
