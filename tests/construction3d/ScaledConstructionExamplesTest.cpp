// The object dialogs of the spatial construction with the example scenes'
// objects stretched, as a user stretches them: twice by the largest factor
// the stretching dialog takes (999.999, about 10^6 in all) and twice by the
// smallest (0.001, 10^-6 in all), about the origin. Each object's dialog,
// opened through "Change" as a user opens it, shows every number of the
// object at its field's decimals, or nothing and message 81 when the number
// needs more places than the field has; OK on a dialog with an emptied field
// stores nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "ConstructionFixture.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/SceneFiles.h"
#include "construction3d/SpaceDeleteObjectsDialog.h"
#include "construction3d/SpaceObjectOperationsWindow.h"
#include "construction3d/SpaceToolsWindow.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class ScaledConstruction : public test::ConstructionTest {};

// The dialog that shows an object of a kind.
QString DialogOf(const QString& name) {
    static const std::pair<const char*, const char*> kDialogs[] = {
        {"ELL", "Form190"}, {"KUG", "Form192"}, {"PKT", "Form193"}, {"DRE", "Form194"}, {"ZYL", "Form195"},
        {"HOH", "Form195"}, {"KRE", "Form196"}, {"KEG", "Form197"}, {"QUA", "Form198"}, {"PYR", "Form199"},
        {"VIE", "Form187"}, {"STR", "Form189"}, {"TXT", "Form200"}};
    for (const auto& [code, form] : kDialogs)
        if (name.startsWith(QLatin1String(code))) return QString::fromLatin1(form);
    ADD_FAILURE() << "no dialog for " << name.toStdString();
    return {};
}

// Angles are not stretched; every other number of an object is a length or
// a coordinate.
int PowerOf(const QString& field) {
    return field == u"Ed_Alpha" || field == u"Ed_Beta" || field == u"Ed_Gamma" ? 0 : 1;
}

struct ShownField {
    QString name;
    QString text;
    std::optional<long double> value;
    int decimals = 0;
    int places = -1;
};

struct ShownObject {
    QString name;
    std::vector<ShownField> fields;
    bool told = false;   // message 81 came while the dialog opened
};

// Every free object's dialog, opened from the change list and cancelled.
std::vector<ShownObject> ReadDialogs() {
    std::vector<ShownObject> objects;
    test::Click(*gSpaceToolsWindow, "Btn_Aendern");
    SpaceDeleteObjectsDialog* list = gSpaceDeleteObjectsDialog;
    if (!list) {
        ADD_FAILURE() << "no change list";
        return objects;
    }
    for (int row = 0; row < list->Lb_Objekte->Items().Count(); ++row) {
        ShownObject object;
        object.name = list->Lb_Objekte->Items()[row];
        list->Lb_Objekte->SetItemIndex(row);
        test::MessageBoxScript boxes;
        test::ModalScript modal;
        modal.Expect(DialogOf(object.name), [&](Form& dialog) {
            for (MaskEdit* e : dialog.findChildren<MaskEdit*>()) {
                object.fields.push_back({e->objectName(), e->text(), test::ShownNumber(*e), test::ShownDecimals(e->Text()),
                                         test::IntegerPlaces(*e)});
            }
            test::Click(dialog, "Btn_Abbruch");
        });
        test::Click(*list, "Btn_Eigenschaft");
        test::ProcessDeferredDeletes();
        for (const MessageBoxRequest& box : boxes.Shown()) {
            EXPECT_EQ(box.CatalogueIndex, 81) << object.name.toStdString() << ": " << box.Text.toStdString();
            object.told = object.told || box.CatalogueIndex == 81;
        }
        objects.push_back(std::move(object));
    }
    test::Click(*list, "Btn_Abbruch");
    test::ProcessDeferredDeletes();
    return objects;
}

// Stretches every object that can be stretched (all but the texts) about
// the origin by the factor, in place, through the operations window.
void StretchAll(const QString& factor) {
    test::Click(*gSpaceToolsWindow, "Btn_Op");
    SpaceObjectOperationsWindow* operations = gSpaceObjectOperationsWindow;
    ASSERT_NE(operations, nullptr);
    for (int i = 0; i < operations->ChLb_Objekte->Items().Count(); ++i)
        operations->ChLb_Objekte->SetChecked(i, !operations->ChLb_Objekte->Items()[i].startsWith(u"TXT"));
    operations->ChLb_ObjekteClickCheck(operations->ChLb_Objekte);
    ASSERT_TRUE(operations->Btn_Streck->isEnabled());
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form215"), [&](Form& dialog) {
        test::TypeInto(dialog, "Ed_D", factor);
        EXPECT_EQ(test::ShownNumber(*dialog.findChild<MaskEdit*>(QStringLiteral("Ed_D"))), StrToFloat(factor));
        test::Click(dialog, "Chb_Objekt_Neu");   // the objects themselves
        test::Click(dialog, "Btn_Ok");
    });
    test::Click(*operations, "Btn_Streck");
    test::Click(*operations, "Btn_Ok");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gSpaceObjectOperationsWindow, nullptr);
}

// The dialogs after the stretching against the dialogs before it: each
// number is the example's times the scale (or as it was for an angle), at
// the field's decimals, or the field is empty, told by message 81, because
// the number does not fit.
void CheckStretched(const std::vector<ShownObject>& before, const std::vector<ShownObject>& after, long double scale) {
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        const ShownObject& was = before[k];
        const ShownObject& now = after[k];
        SCOPED_TRACE(was.name.toStdString());
        ASSERT_EQ(now.name, was.name);
        ASSERT_EQ(now.fields.size(), was.fields.size());
        const bool stretched = !was.name.startsWith(u"TXT");
        bool emptied = false;
        for (std::size_t f = 0; f < was.fields.size(); ++f) {
            const ShownField& a = was.fields[f];
            const ShownField& b = now.fields[f];
            SCOPED_TRACE(a.name.toStdString() + " showed \"" + a.text.toStdString() + "\", now \"" + b.text.toStdString() + "\"");
            ASSERT_TRUE(a.value.has_value());
            const long double factor = stretched ? std::pow(scale, PowerOf(a.name)) : 1.0L;
            const long double expected = *a.value * factor;
            // The example's number is known to half its last decimal.
            const long double known = 0.5L * std::pow(10.0L, -a.decimals) * factor;
            if (!b.value) {
                emptied = true;
                const long double largest = std::pow(10.0L, a.places - (expected < 0 ? 1 : 0));
                EXPECT_GE(std::fabs(expected) + known, largest) << "the field is empty though its number fits";
                EXPECT_TRUE(now.told) << "an emptied field without message 81";
                EXPECT_TRUE(b.text.trimmed().isEmpty());
                continue;
            }
            EXPECT_EQ(b.decimals, a.decimals);
            EXPECT_LE(std::fabs(*b.value - expected), known + 0.5L * std::pow(10.0L, -b.decimals))
                << "the field shows another number";
            EXPECT_FALSE(b.text.contains(u'E') || b.text.contains(u'e'));
            if (*b.value == 0) {
                EXPECT_FALSE(b.text.contains(u'-')) << "a minus before a zero";
            }
        }
        EXPECT_EQ(now.told, emptied) << "message 81 without an emptied field";
    }
}

// OK in the dialog of an object with an emptied field: the text that is no
// number is told, the dialog stays open, and the object is what it was.
void OkOnAnEmptiedField(const std::vector<ShownObject>& objects) {
    for (std::size_t row = 0; row < objects.size(); ++row) {
        if (!objects[row].told) continue;
        SCOPED_TRACE(objects[row].name.toStdString());
        const QByteArray scene = SerializeScene3D();
        test::Click(*gSpaceToolsWindow, "Btn_Aendern");
        ASSERT_NE(gSpaceDeleteObjectsDialog, nullptr);
        gSpaceDeleteObjectsDialog->Lb_Objekte->SetItemIndex(static_cast<int>(row));
        test::MessageBoxScript boxes;
        test::ModalScript modal;
        modal.Expect(DialogOf(objects[row].name), [&](Form& dialog) {
            const std::size_t opened = boxes.Shown().size();
            test::Click(dialog, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), opened + 1);
            EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("'' is not a valid floating point value"));
            EXPECT_TRUE(dialog.isVisible());
            test::Click(dialog, "Btn_Abbruch");
        });
        test::Click(*gSpaceDeleteObjectsDialog, "Btn_Eigenschaft");
        test::Click(*gSpaceDeleteObjectsDialog, "Btn_Abbruch");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(SerializeScene3D(), scene);
        return;
    }
    ADD_FAILURE() << "no object with an emptied field";
}

// A point typed at (0.46, -0.46, 1.5) and stretched by 0.001 about the
// origin lies at (0.00046, -0.00046, 0.0015): its dialog shows each number
// rounded once to the field's three decimals, 0.000, 0.000 and 0.002 (not
// first to four decimals, 0.0005, and then up to 0.001).
TEST_F(ScaledConstruction, AStretchedNumberIsRoundedOnceToTheFieldsDecimals) {
    Run([](View3DWindow&) {
        test::Click(*gSpaceToolsWindow, "BitBtn5");
        ASSERT_NE(gPoint3DDialog, nullptr);
        const QString sep(FormatSettings.DecimalSeparator);
        test::TypeInto(*gPoint3DDialog, "Ed_x", QStringLiteral("0") + sep + QStringLiteral("46"));
        test::TypeInto(*gPoint3DDialog, "Ed_y", QStringLiteral("-0") + sep + QStringLiteral("46"));
        test::TypeInto(*gPoint3DDialog, "Ed_z", QStringLiteral("1") + sep + QStringLiteral("5"));
        test::Click(*gPoint3DDialog, "Btn_Ok");
        test::ProcessDeferredDeletes();
        ASSERT_EQ(ObjectNames3D, QStringList{QStringLiteral("PKT-0")});
        StretchAll(QStringLiteral("0") + sep + QStringLiteral("001"));
        const std::vector<ShownObject> shown = ReadDialogs();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_FALSE(shown[0].told);
        QStringList texts;
        for (const ShownField& f : shown[0].fields) texts << f.name + u'=' + f.text.trimmed();
        EXPECT_EQ(texts.join(u' ').toStdString(), "Ed_x=0.000 Ed_y=0.000 Ed_z=0.002");
    });
}

struct ScaledScene {
    int example;
    char separator;
};

class ScaledConstructionExamples : public test::ConstructionTest, public ::testing::WithParamInterface<ScaledScene> {};

TEST_P(ScaledConstructionExamples, EveryDialogShowsItsNumbersOrNothing) {
    const ScaledScene scene = GetParam();
    test::ScopedDecimalSeparator separator{QChar(scene.separator)};
    const QString sep(FormatSettings.DecimalSeparator);
    const struct {
        QString factor;
        long double scale;   // of the two stretchings
    } stretchings[] = {
        {QStringLiteral("999") + sep + QStringLiteral("999"), 999.999L * 999.999L},
        {QStringLiteral("0") + sep + QStringLiteral("001"), 1e-6L},
    };
    for (const auto& stretching : stretchings) {
        SCOPED_TRACE("stretched twice by " + stretching.factor.toStdString());
        const QString file = QStringLiteral("Beispiel%1.ddo").arg(scene.example);
        ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/") + file));
        SelfbuildExample3D = static_cast<std::uint8_t>(scene.example);
        Run([&](View3DWindow&) {
            ASSERT_TRUE(test::WaitFor([] { return SelfbuildExample3D == 100; }));
            const std::vector<ShownObject> before = ReadDialogs();
            ASSERT_FALSE(before.empty());
            for (const ShownObject& o : before) EXPECT_FALSE(o.told) << o.name.toStdString();
            StretchAll(stretching.factor);
            StretchAll(stretching.factor);
            const std::vector<ShownObject> after = ReadDialogs();
            CheckStretched(before, after, stretching.scale);
            if (stretching.scale > 1) OkOnAnEmptiedField(after);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(ExamplesAndSeparators, ScaledConstructionExamples,
                         ::testing::Values(ScaledScene{1, '.'}, ScaledScene{2, '.'}, ScaledScene{3, '.'},
                                           ScaledScene{1, ','}, ScaledScene{2, ','}, ScaledScene{3, ','}),
                         [](const ::testing::TestParamInfo<ScaledScene>& info) {
                             return "Example" + std::to_string(info.param.example) +
                                    (info.param.separator == '.' ? "Point" : "Comma");
                         });

}  // namespace
}  // namespace kv
