// The object dialogs of the plane construction with their objects scaled by
// powers of ten as a user scales them: each object is made from its menu
// item with typed example values, stretched from the origin through the
// operations hub, and opened again with "Properties of last created
// object". Every number field shows the object's value at the field's
// decimals, or nothing together with message 81 when the value needs more
// places than the field has; OK keeps the object as it is, so that
// stretched back it shows the example again.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"

namespace kv::test {
namespace {

// A field of a properties dialog, the power of the scale its value follows
// (0 angles and counts, 1 coordinates and lengths, 2 squares) and the
// example's value, worked out by hand.
struct ShownField {
    const char* name;
    int power;
    long double value;
};

// One round of typing into a creation dialog: the edits with their texts,
// then "&Add" for a series.
using Typed = std::vector<std::pair<const char*, const char*>>;

struct ObjectRow {
    const char* form;
    // The graph window's creation item; nullptr for the kinds whose item is
    // not shown, whose command then runs as the item would run it.
    const char* item;
    void (GraphWindow::*command)(QObject*) = nullptr;
    std::vector<Typed> typed;
    std::vector<ShownField> shown;
    bool series = false;
};

// The kinds the operations hub stretches, in the menu's order; the values
// keep clear of ties at the fields' last decimal at every scale tried.
const ObjectRow kStretchedRows[] = {
    {"Form138", "M6", nullptr, {{{"Ed_A", "-12.345"}, {"Ed_B", "6.789"}, {"Ed_C", "3.21"}, {"Ed_D", "-4.567"}}},
     {{"Ed_A", 1, -12.345L}, {"Ed_B", 1, 6.789L}, {"Ed_C", 1, 3.21L}, {"Ed_D", 1, -4.567L}}},
    {"Form161", "M7", nullptr, {{{"Ed_A", "1.234"}, {"Ed_B", "-2.345"}, {"Ed_C", "7.654"}, {"Ed_D", "3.21"}}},
     {{"Ed_A", 1, 1.234L}, {"Ed_B", 1, -2.345L}, {"Ed_C", 1, 7.654L}, {"Ed_D", 1, 3.21L}}},
    {"Form141", "M9", nullptr,
     {{{"Ed_A", "-3.21"}, {"Ed_B", "1.234"}, {"Ed_C", "4.567"}, {"Ed_D", "-2.345"}, {"Ed_Dreh", "30"}}},
     {{"Ed_A", 1, -3.21L}, {"Ed_B", 1, 1.234L}, {"Ed_C", 1, 4.567L}, {"Ed_D", 1, -2.345L}, {"Ed_Dreh", 0, 30}}},
    {"Form142", "M10", nullptr,
     {{{"Ed_A", "-3.21"}, {"Ed_B", "-1.234"}, {"Ed_C", "4.567"}, {"Ed_D", "-2.345"}, {"Ed_E", "1.111"},
       {"Ed_F", "6.789"}}},
     {{"Ed_A", 1, -3.21L}, {"Ed_B", 1, -1.234L}, {"Ed_C", 1, 4.567L}, {"Ed_D", 1, -2.345L}, {"Ed_E", 1, 1.111L},
      {"Ed_F", 1, 6.789L}}},
    {"Form143", nullptr, &GraphWindow::Regularpolygon1Click,
     {{{"Ed_A", "-1.234"}, {"Ed_B", "2.345"}, {"Ed_C", "6"}, {"Ed_D", "3.21"}, {"Ed_Dreh", "15"}}},
     {{"Ed_A", 1, -1.234L}, {"Ed_B", 1, 2.345L}, {"Ed_C", 0, 6}, {"Ed_D", 1, 3.21L}, {"Ed_Dreh", 0, 15}}},
    {"Form152", "M15", nullptr, {{{"Ed_A", "-12.345"}, {"Ed_B", "6.789"}, {"Ed_C", "3.21"}}},
     {{"Ed_A", 1, -12.345L}, {"Ed_B", 1, 6.789L}, {"Ed_C", 1, 3.21L}}},
    // The vector form shows r squared.
    {"Form146", "M13", nullptr, {{{"Ed_A", "1.234"}, {"Ed_B", "-2.345"}, {"Ed_C", "12.345"}}},
     {{"Ed_A", 1, 1.234L}, {"Ed_B", 1, -2.345L}, {"Ed_C", 2, 12.345L}}},
    {"Form151", nullptr, &GraphWindow::M14Click,
     {{{"Ed_Ax", "-4.321"}, {"Ed_Ay", "1.234"}, {"Ed_Bx", "2.345"}, {"Ed_By", "1.234"}, {"Ed_Cx", "-1.111"},
       {"Ed_Cy", "6.789"}}},
     {{"Ed_Ax", 1, -4.321L}, {"Ed_Ay", 1, 1.234L}, {"Ed_Bx", 1, 2.345L}, {"Ed_By", 1, 1.234L},
      {"Ed_Cx", 1, -1.111L}, {"Ed_Cy", 1, 6.789L}}},
    // x^2 + y^2 + A x + B y = C: A and B are lengths, C is a square.
    {"Form153", "N561", nullptr, {{{"Ed_A", "-10.4"}, {"Ed_B", "-8.4"}, {"Ed_C", "-40.68"}}},
     {{"Ed_A", 1, -10.4L}, {"Ed_B", 1, -8.4L}, {"Ed_C", 2, -40.68L}}},
    // The height of the segment of radius 3 and angle 150 degrees:
    // 3 (1 - cos 75 degrees) = 2.2235428646.
    {"Form155", "M19", nullptr, {{{"Ed_A", "-1.234"}, {"Ed_B", "3.21"}, {"Ed_D", "3"}, {"Ed_C", "150"}}},
     {{"Ed_A", 1, -1.234L}, {"Ed_B", 1, 3.21L}, {"Ed_D", 1, 3}, {"Ed_C", 0, 150}, {"Ed_E", 1, 2.2235428646L},
      {"Ed_Dreh", 0, 0}}},
    {"Form165", "M20", nullptr, {{{"Ed_A", "2.345"}, {"Ed_B", "-3.21"}, {"Ed_D", "4.321"}, {"Ed_C", "120"}}},
     {{"Ed_A", 1, 2.345L}, {"Ed_B", 1, -3.21L}, {"Ed_D", 1, 4.321L}, {"Ed_C", 0, 120}, {"Ed_Dreh", 0, 0}}},
    {"Form150", nullptr, &GraphWindow::x1Click,
     {{{"Ed_A", "-2.345"}, {"Ed_B", "1.234"}, {"Ed_D", "3.21"}, {"Ed_C", "90"}, {"Ed_Dreh", "45"}}},
     {{"Ed_A", 1, -2.345L}, {"Ed_B", 1, 1.234L}, {"Ed_D", 1, 3.21L}, {"Ed_C", 0, 90}, {"Ed_Dreh", 0, 45}}},
    {"Form147", "M22", nullptr,
     {{{"Ed_A", "12.345"}, {"Ed_B", "-4.321"}, {"Ed_C", "3.21"}, {"Ed_D", "1.234"}, {"Ed_Dreh", "20"}}},
     {{"Ed_A", 1, 12.345L}, {"Ed_B", 1, -4.321L}, {"Ed_C", 1, 3.21L}, {"Ed_D", 1, 1.234L}, {"Ed_Dreh", 0, 20}}},
    {"Form148", "M23", nullptr, {{{"Ed_A", "12.345"}, {"Ed_B", "-6.789"}}},
     {{"Ed_A", 1, 12.345L}, {"Ed_B", 1, -6.789L}}},
    {"Form154", "M25", nullptr, {{{"Ed_A", "-4.321"}, {"Ed_B", "3.21"}, {"Ed_C", "-1.234"}, {"Ed_D", "6.789"}}},
     {{"Ed_A", 1, -4.321L}, {"Ed_B", 1, 3.21L}, {"Ed_C", 1, -1.234L}, {"Ed_D", 1, 6.789L}}},
    {"Form163", "M26", nullptr, {{{"Ed_A", "-4.321"}, {"Ed_B", "-3.21"}, {"Ed_C", "1.234"}, {"Ed_D", "6.789"}}},
     {{"Ed_A", 1, -4.321L}, {"Ed_B", 1, -3.21L}, {"Ed_C", 1, 1.234L}, {"Ed_D", 1, 6.789L}}},
    // The series show their last entry in the edits.
    {"Form145", "Polylinie2", nullptr, {{{"Ed_A", "1.234"}, {"Ed_B", "2.345"}}, {{"Ed_A", "-3.21"}, {"Ed_B", "6.789"}}},
     {{"Ed_A", 1, -3.21L}, {"Ed_B", 1, 6.789L}}, true},
    {"Form164", "Polygon3", nullptr,
     {{{"Ed_A", "0"}, {"Ed_B", "0"}}, {{"Ed_A", "4.321"}, {"Ed_B", "0"}}, {{"Ed_A", "12.345"}, {"Ed_B", "-6.789"}}},
     {{"Ed_A", 1, 12.345L}, {"Ed_B", 1, -6.789L}}, true},
    {"Form144", "Linienfolge1", nullptr, {{{"Ed_A", "1.234"}, {"Ed_B", "-2.345"}, {"Ed_C", "-3.21"}, {"Ed_D", "6.789"}}},
     {{"Ed_A", 1, 1.234L}, {"Ed_B", 1, -2.345L}, {"Ed_C", 1, -3.21L}, {"Ed_D", 1, 6.789L}}, true},
    {"Form158", nullptr, &GraphWindow::Serieofpoints1Click, {{{"Ed_A", "-12.345"}, {"Ed_B", "6.789"}}},
     {{"Ed_A", 1, -12.345L}, {"Ed_B", 1, 6.789L}}, true},
    {"Form162", nullptr, &GraphWindow::M_PfeilfolgeClick,
     {{{"Ed_A", "1.234"}, {"Ed_B", "-2.345"}, {"Ed_C", "-3.21"}, {"Ed_D", "6.789"}}},
     {{"Ed_A", 1, 1.234L}, {"Ed_B", 1, -2.345L}, {"Ed_C", 1, -3.21L}, {"Ed_D", 1, 6.789L}}, true},
};

// The stretch factors that scale an object by 10^exponent: the factor's
// field takes 99999.999 at most and 0.001 at least, so 10^6 and 10^-6 take
// two stretchings each.
std::vector<const char*> FactorsOf(int exponent) {
    switch (exponent) {
    case 6: return {"1000", "1000"};
    case 4: return {"10000"};
    case -3: return {"0.001"};
    case -4: return {"0.01", "0.01"};
    case -6: return {"0.001", "0.001"};
    case 3: return {"1000"};
    default: ADD_FAILURE() << "no stretching for 10^" << exponent; return {};
    }
}

// The exponents tried: 6 and -6, and 4 and -3 as well, the largest and the
// smallest one stretching gives, where most values still show digits.
const int kExponents[] = {6, 4, -3, -6};

// The kinds the hub does not stretch (lines in their own forms, ranges,
// texts) are typed with their example scaled as far as their fields take:
// by 10^4 (12.3 is 123000.000, -8.9 is -89000.000 in the six places of
// "#99999.999") and by 10^-2 (0.123 of 12.3, the field's three decimals).
struct TypedRow {
    const char* form;
    const char* item;
    void (GraphWindow::*command)(QObject*) = nullptr;
    std::vector<ShownField> fields;   // typed, scaled, and shown again
    const char* textField = nullptr;  // a text the kind needs besides its numbers
};

const TypedRow kTypedRows[] = {
    {"Form135", "M1", nullptr, {{"Ed_A", 1, -9.8L}, {"Ed_B", 1, 4.5L}, {"Ed_C", 1, 67.1L}, {"Ed_D", 1, -8.9L}}},
    {"Form139", nullptr, &GraphWindow::M2Click, {{"Ed_A", 1, -1.2L}, {"Ed_B", 1, 4.5L}}},
    {"Form136", "M3", nullptr, {{"Ed_A", 1, 12.3L}}},
    {"Form137", "M4", nullptr, {{"Ed_A", 1, -8.9L}}},
    {"Form140", "HorizontalRange1", nullptr, {{"Ed_A", 1, -1.2L}, {"Ed_B", 1, 3.4L}}},
    {"Form160", "Verticalrange1", nullptr, {{"Ed_A", 1, 5.6L}, {"Ed_B", 1, -7.8L}}},
    {"Form149", "Textzeile2", nullptr, {{"Ed_A", 1, -9.8L}, {"Ed_B", 1, 4.5L}, {"Ed_Dreh", 0, 30}}, "Ed_Text"},
    {"Form156", "Textfeld2", nullptr, {{"Ed_A", 1, 6.7L}, {"Ed_B", 1, -8.9L}}, "Memo_Text"},
};

// The places of a number mask before its separator and after it.
struct Places {
    int whole = 0, decimals = 0;
};
Places PlacesOf(const MaskEdit& field) {
    QString body = field.EditMask();
    body = body.left(body.indexOf(u';'));
    const qsizetype sep = std::max(body.lastIndexOf(u'.'), body.lastIndexOf(u','));
    if (sep < 0) return {static_cast<int>(body.size()), 0};
    return {static_cast<int>(sep), static_cast<int>(body.size() - sep - 1)};
}

QString Text(long double v) {
    QString t = QString::number(static_cast<double>(v), 'f', 6);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t.replace(u'.', FormatSettings.DecimalSeparator);
}

class ScaledObjectDialogs : public GraphWindowTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
        AxisResolutionMode = 3;
        LinearScaling = 1;
        AuxObjectsMode = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        GraphWindowTest::TearDown();
    }

    static void RunCreation(GraphWindow& graph, const char* item, void (GraphWindow::*command)(QObject*)) {
        if (item) Trigger(graph, item);
        else (graph.*command)(&graph);
        ProcessDeferredDeletes();
    }

    // Makes the object: the creation dialog typed in round by round, OK.
    // Returns the places of the fields, read while they hold their masks.
    static std::map<std::string, Places> Create(GraphWindow& graph, const char* form, const char* item,
                                                void (GraphWindow::*command)(QObject*),
                                                const std::vector<Typed>& rounds, bool series,
                                                const std::function<void(Form&)>& more = {}) {
        std::map<std::string, Places> places;
        ModalScript modal;
        modal.Expect(QString::fromLatin1(form), [&](Form& f) {
            for (MaskEdit* e : f.findChildren<MaskEdit*>()) places[e->objectName().toStdString()] = PlacesOf(*e);
            for (const Typed& round : rounds) {
                for (const auto& [name, text] : round) {
                    const QString typed = QString::fromLatin1(text).replace(u'.', FormatSettings.DecimalSeparator);
                    TypeInto(f, name, typed);
                    const auto* edit = f.findChild<MaskEdit*>(QString::fromLatin1(name));
                    const std::optional<long double> shown = edit ? ShownNumber(*edit) : std::nullopt;
                    long double wanted = 0;
                    EXPECT_TRUE(TryStrToFloat(typed, wanted) && shown && std::fabs(*shown - wanted) < 1e-9L)
                        << name << " takes the typed " << typed.toStdString() << " as it is";
                }
                if (series) Click(f, "Btn_Uebernehmen");
            }
            if (more) more(f);
            Click(f, "Btn_Ok");
        });
        RunCreation(graph, item, command);
        EXPECT_EQ(modal.Shown().size(), 1u) << form;
        return places;
    }

    // Stretches the last object from the origin by each factor in turn,
    // in place, through the operations hub.
    static void Stretch(GraphWindow& graph, const std::vector<const char*>& factors) {
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [&](Form& hub) {
            auto& list = *static_cast<CheckListBox*>(FindControl(hub, "CheckLb_Objekte"));
            ASSERT_GT(list.Items().Count(), 0);
            list.SetChecked(list.Items().Count() - 1, true);
            for (std::size_t k = 0; k < factors.size(); ++k) Click(hub, "Btn_Streck");
            Click(hub, "Btn_Ok");
        });
        for (const char* factor : factors)
            modal.Expect(QStringLiteral("Form171"), [factor](Form& f) {
                static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(false);
                TypeInto(f, "Ed_A", QStringLiteral("0"));
                TypeInto(f, "Ed_B", QStringLiteral("0"));
                TypeInto(f, "Ed_C", QString::fromLatin1(factor).replace(u'.', FormatSettings.DecimalSeparator));
                Click(f, "Btn_Ok");
            });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 1 + factors.size());
    }

    // Opens "Properties of last created object", checks every field against
    // the example scaled by 10^exponent and closes the dialog with `button`.
    static void CheckProperties(GraphWindow& graph, const char* form, const std::vector<ShownField>& fields,
                                const std::map<std::string, Places>& places, int exponent, const char* button) {
        SCOPED_TRACE(std::string(form) + ", the example scaled by 1E" + std::to_string(exponent));
        MessageBoxScript boxes;
        ModalScript modal;
        bool closed = false;
        modal.Expect(QString::fromLatin1(form), [&](Form& f) {
            bool told = false;
            for (const MessageBoxRequest& box : boxes.Shown()) told = told || box.CatalogueIndex == 81;
            for (const ShownField& field : fields) {
                const auto* edit = f.findChild<MaskEdit*>(QString::fromLatin1(field.name));
                ASSERT_NE(edit, nullptr) << field.name;
                const Places p = places.at(field.name);
                const long double expected = field.value * std::pow(10.0L, exponent * field.power);
                const long double step = std::pow(10.0L, -p.decimals);
                const long double rounded = std::round(expected / step) * step;
                const QString whole = QString::number(static_cast<qulonglong>(std::trunc(std::fabs(rounded) + step / 2)));
                const bool fits = whole.size() + (rounded < 0 ? 1 : 0) <= p.whole;
                const QString text = edit->Text();
                SCOPED_TRACE(std::string(field.name) + " shows \"" + text.toStdString() + "\", its value is " +
                             Text(expected).toStdString());
                if (!fits) {
                    EXPECT_TRUE(text.trimmed().isEmpty()) << "a number too big for the field is shown";
                    EXPECT_TRUE(told) << "an emptied field without message 81";
                    continue;
                }
                const std::optional<long double> shown = ShownNumber(*edit);
                ASSERT_TRUE(shown.has_value()) << "the field shows no number";
                EXPECT_LE(std::fabs(*shown - rounded), step / 100 + 1e-12L * std::fabs(rounded))
                    << "the field shows another number";
                EXPECT_FALSE(text.contains(u'E') || text.contains(u'e'));
                if (rounded == 0) {
                    EXPECT_FALSE(text.contains(u'-')) << "a minus before a zero";
                }
            }
            Click(f, button);
            closed = true;
        });
        Trigger(graph, "M_Eigenschaft_Zuletzt");
        ProcessDeferredDeletes();
        EXPECT_TRUE(closed);
        // OK takes what the fields show, or the values they could not show:
        // no message refuses it.
        for (const MessageBoxRequest& box : boxes.Shown())
            EXPECT_EQ(box.CatalogueIndex, 81) << box.Text.toStdString();
    }
};

TEST_P(ScaledObjectDialogs, StretchedObjectsShowTheirNumbersOrNothingAndOkKeepsThem) {
    ScopedDecimalSeparator separator{QChar(GetParam())};
    for (const ObjectRow& row : kStretchedRows) {
        SCOPED_TRACE(row.form);
        MessageBoxScript boxes;
        boxes.Answer(mrNo);   // closing asks to save the construction
        RunGraphWindow([&](GraphWindow& graph) {
            for (const int exponent : kExponents) {
                const auto places = Create(graph, row.form, row.item, row.command, row.typed, row.series);
                Stretch(graph, FactorsOf(exponent));
                CheckProperties(graph, row.form, row.shown, places, exponent, "Btn_Ok");
                // Stretched back, the object is the example again.
                Stretch(graph, FactorsOf(-exponent));
                CheckProperties(graph, row.form, row.shown, places, 0, "Btn_Abbruch");
            }
        });
    }
}

TEST_P(ScaledObjectDialogs, TypedObjectsOfTheOtherKindsShowTheirNumbers) {
    ScopedDecimalSeparator separator{QChar(GetParam())};
    for (const TypedRow& row : kTypedRows) {
        SCOPED_TRACE(row.form);
        MessageBoxScript boxes;
        boxes.Answer(mrNo);
        RunGraphWindow([&](GraphWindow& graph) {
            for (const int exponent : {4, -2}) {
                Typed typed;
                std::vector<QString> texts;
                for (const ShownField& f : row.fields)
                    texts.push_back(ShiftedNumberText(Text(f.value), exponent * f.power));
                std::vector<QByteArray> latin;
                for (const QString& t : texts) latin.push_back(t.toLatin1());
                for (std::size_t k = 0; k < row.fields.size(); ++k)
                    typed.emplace_back(row.fields[k].name, latin[k].constData());
                const auto places = Create(graph, row.form, row.item, row.command, {typed}, false, [&](Form& f) {
                    if (row.textField) SetText(f, row.textField, QStringLiteral("A text"));
                });
                CheckProperties(graph, row.form, row.fields, places, exponent, "Btn_Ok");
                CheckProperties(graph, row.form, row.fields, places, exponent, "Btn_Abbruch");
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ScaledObjectDialogs, ::testing::Values('.', ','));

// --- the properties of single objects ---------------------------------------------------

class ObjectPropertyNumbers : public ScaledObjectDialogs {
protected:
    void SetUp() override {
        ScaledObjectDialogs::SetUp();
        // The state the construction command leaves before it opens the window.
        TopicFormOpen = 0;
        PickersEnabled = 1;
        GraphMarginLayout = 0;
        GraphMode = kModeObjectConstruction;
        SetLinearScalingForGraph();
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    }
    void TearDown() override {
        GraphItemList.reset();
        ScaledObjectDialogs::TearDown();
    }
    // Opens "Properties of last created object" and runs `action` in it.
    static void Properties(GraphWindow& graph, const char* form, const std::function<void(Form&)>& action) {
        ModalScript modal;
        modal.Expect(QString::fromLatin1(form), action);
        Trigger(graph, "M_Eigenschaft_Zuletzt");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 1u);
    }
    static QString Trimmed(Form& f, const char* name) { return Caption(f, name).trimmed(); }
    // The paint-box pixel under which a world point lies.
    static QPoint Mouse(double x, double y) { return {PickerPixelX(x) + 45, PickerPixelY(y)}; }
};

// A circle segment of radius 10 and angle 70 degrees has the height
// 10 (1 - cos 35 degrees) = 1.80848: the field shows 1.808, the height
// rounded once to its decimals (rounded first to four decimals, 1.8085, and
// then to three, it showed 1.809). OK with the height chosen and left alone
// keeps the segment: its angle is still 70 degrees, not the 70.017 of a
// height of 1.809.
TEST_F(ObjectPropertyNumbers, TheSegmentsHeightIsShownRoundedOnceAndOkKeepsTheSegment) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        Create(graph, "Form155", "M19", nullptr, {{{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_D", "10"}, {"Ed_C", "70"}}},
               false);
        Properties(graph, "Form155", [](Form& f) {
            EXPECT_EQ(Trimmed(f, "Ed_E"), QStringLiteral("1.808"));
            EXPECT_EQ(Trimmed(f, "Ed_C"), QStringLiteral("70.000"));
            Click(f, "Rb_Hoehe");
            EXPECT_TRUE(static_cast<RadioButton*>(FindControl(f, "Rb_Hoehe"))->Checked());
            Click(f, "Btn_Ok");
        });
        EXPECT_NEAR(ObjectsKRS[0].SegmentAngle, 70, 1e-9);
        Properties(graph, "Form155", [](Form& f) {
            EXPECT_EQ(Trimmed(f, "Ed_C"), QStringLiteral("70.000"));
            EXPECT_EQ(Trimmed(f, "Ed_E"), QStringLiteral("1.808"));
            Click(f, "Btn_Abbruch");
        });
    });
    for (const MessageBoxRequest& box : boxes.Shown()) EXPECT_NE(box.CatalogueIndex, 81);
}

// A polygon's properties show its last point in the edits, 12.345 and
// -6.789, and its list with three decimals after a point is deleted: the
// edits had three significant digits (12.300) and the rebuilt list four
// (12.340).
TEST_F(ObjectPropertyNumbers, ThePolygonsLastPointAndListShowTheirNumbersWhole) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        Create(graph, "Form164", "Polygon3", nullptr,
               {{{"Ed_A", "0"}, {"Ed_B", "0"}}, {{"Ed_A", "4.321"}, {"Ed_B", "0"}}, {{"Ed_A", "12.345"}, {"Ed_B", "-6.789"}},
                {{"Ed_A", "1.234"}, {"Ed_B", "5.678"}}},
               true);
        Properties(graph, "Form164", [](Form& f) {
            EXPECT_EQ(Trimmed(f, "Ed_A"), QStringLiteral("1.234"));
            EXPECT_EQ(Trimmed(f, "Ed_B"), QStringLiteral("5.678"));
            auto& list = *static_cast<ListBox*>(FindControl(f, "Lb_Koord"));
            Choose(f, "Lb_Koord", 0);
            Click(f, "Btn_Loeschen");
            EXPECT_EQ(list.Items().ToStringList(),
                      (QStringList{QStringLiteral(" P0 : (4.321 | 0.000)"), QStringLiteral(" P1 : (12.345 | -6.789)"),
                                   QStringLiteral(" P2 : (1.234 | 5.678)")}));
            Click(f, "Btn_Abbruch");
        });
        Properties(graph, "Form164", [](Form& f) {
            // The last point of four and of three is the same: the list of four.
            auto& list = *static_cast<ListBox*>(FindControl(f, "Lb_Koord"));
            EXPECT_EQ(list.Items().Count(), 4);
            Choose(f, "Lb_Koord", 3);
            Click(f, "Btn_Loeschen");
            EXPECT_EQ(list.Items().ToStringList(),
                      (QStringList{QStringLiteral(" P0 : (0.000 | 0.000)"), QStringLiteral(" P1 : (4.321 | 0.000)"),
                                   QStringLiteral(" P2 : (12.345 | -6.789)")}));
            Click(f, "Btn_Abbruch");
        });
    });
}

// A point dragged with the mouse further out than its fields reach, in a
// view zoomed out far: nothing is written into a number field during the
// drag (no message box stops it). Its properties then tell it once with
// message 81 and leave the x field empty; OK, after a new colour, keeps the
// point where it was dragged to.
TEST_F(ObjectPropertyNumbers, APointDraggedBeyondItsFieldsIsToldOnceAndOkKeepsIt) {
    MessageBoxScript boxes;
    boxes.Answer(mrOk).Answer(mrNo);   // message 81, then the question on closing
    RunGraphWindow([&](GraphWindow& graph) {
        Create(graph, "Form148", "M23", nullptr, {{{"Ed_A", "1"}, {"Ed_B", "1"}}}, false);
        for (int k = 0; k < 40 && ViewXMax < 2e6; ++k) Click(graph, "Sp_Btn_Zoom_Groesser");   // "Zoom out"
        ASSERT_GE(ViewXMax, 2e6);
        const double target = ViewXMax * 0.8;
        const QPoint from = Mouse(ObjectsPKT[0].X, ObjectsPKT[0].Y), to = Mouse(target, 1);
        const std::size_t before = boxes.Shown().size();
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(graph.Pb_PaintBox1, from + (to - from) * step / 4);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_EQ(boxes.Shown().size(), before) << "a box during the drag";
        const double x = ObjectsPKT[0].X, y = ObjectsPKT[0].Y;
        ASSERT_GT(x, 1e6);
        Properties(graph, "Form148", [&](Form& f) {
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 81);
            EXPECT_TRUE(Caption(f, "Ed_A").trimmed().isEmpty());
            const auto* yField = f.findChild<MaskEdit*>(QStringLiteral("Ed_B"));
            const long double shownY = ShownNumber(*yField).value_or(1e300L);
            EXPECT_NEAR(static_cast<double>(shownY), y, 0.0005);
            DialogScript colours;
            colours.Color(clRed);
            Click(f, "SpeedButton2");
            Click(f, "Btn_Ok");
        });
        EXPECT_EQ(boxes.Shown().size(), before + 1) << "OK refused the empty field";
        EXPECT_EQ(Copied(ObjectsPKT[0].X), x);
        EXPECT_EQ(Copied(ObjectsPKT[0].Y), y);
        EXPECT_EQ(Copied(ObjectsPKT[0].Color), clRed);
    });
}

}  // namespace
}  // namespace kv::test
