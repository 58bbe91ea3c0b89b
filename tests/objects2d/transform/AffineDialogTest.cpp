// The stretching, similarity and shearing dialogs opened as their callers
// open them: points, segments, arrows and double arrows mapped as images or
// in place against the affine matrix applied to their points by hand, the
// provenance the images record and the object file keeps, the styles of the
// images, the refused input that keeps a dialog open, the kinds without
// image steps, and the window's layout for each selection.
#include <gtest/gtest.h>

#include <QTest>
#include <cstring>

#include "objects2d/transform/TransformDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/AffineImages.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/Unit171.h"
#include "objects2d/transform/Unit172.h"
#include "objects2d/transform/Unit173.h"
#include "objects2d/transform/Unit174.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

using test::Copied;

enum class Dialog { Stretching, Similarity, ShearingX, ShearingY };

// p' = A*p + b, worked out by hand for each dialog's parameters, and for the
// similarity the turn alone, p_t = T*p + c.
struct Affine {
    double a11, a12, a21, a22, b1, b2;
    void Apply(double x, double y, double& ox, double& oy) const {
        ox = a11 * x + a12 * y + b1;
        oy = a21 * x + a22 * y + b2;
    }
};

struct MapCase {
    Dialog dialog;
    std::vector<std::pair<const char*, const char*>> edits;
    Affine matrix;
    Affine turn;   // similarity only
    int number;
    const char* code;
};

const MapCase kMapCases[] = {
    // From P = (1; -2) by 3: A = 3I, b = P - 3P = (-2; 4).
    {Dialog::Stretching, {{"Ed_A", "1"}, {"Ed_B", "-2"}, {"Ed_C", "3"}}, {3, 0, 0, 3, -2, 4}, {}, 5, "S"},
    // About P = (1; -1) by 90 degrees, then by 2: A = 2R(90) = [0 -2; 2 0],
    // b = P - A*P = (1 - 2; -1 - 2); the turn alone T = R(90), c = P - T*P = (0; -2).
    {Dialog::Similarity,
     {{"Ed_A", "1"}, {"Ed_B", "-1"}, {"Ed_C", "90"}, {"Ed_D", "2"}},
     {0, -2, 2, 0, -1, -3},
     {0, -1, 1, 0, 0, -2},
     6,
     "DS"},
    {Dialog::ShearingX, {{"Ed_A", "0.5"}}, {1, 0.5, 0, 1, 0, 0}, {}, 7, "SX"},
    {Dialog::ShearingY, {{"Ed_A", "-2"}}, {1, 0, -2, 1, 0, 0}, {}, 8, "SY"},
};

class AffineDialogTest : public test::TransformDialogFixture {
protected:
    static void Open(Dialog d, std::initializer_list<const char*> names, const std::function<void(Form&)>& action) {
        switch (d) {
        case Dialog::Stretching: OpenDialog(Form171, "Form171", names, action); break;
        case Dialog::Similarity: OpenDialog(Form172, "Form172", names, action); break;
        case Dialog::ShearingX: OpenDialog(Form173, "Form173", names, action); break;
        case Dialog::ShearingY: OpenDialog(Form174, "Form174", names, action); break;
        }
    }
    static void Keep(Form& f, bool keep) {
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Objekt_Neu"))->SetChecked(keep);
    }
    // A point at (3; 4) with the diameter 5, and the segment, arrow and
    // double arrow from (2; 0) to (4; 1), each with its own style and a
    // translation recorded before.
    static void MakeFigure() {
        TPunkt& p = New(kKindPKT, ObjectsPKT);
        p.X = p.MainPointX = 3, p.Y = p.MainPointY = 4, p.Radius = 5;
        p.Color = 0x000011, p.FillColor = 0x0000AA, p.Filled = 1, p.FillStyle = 0;
        p.OperationParams[0] = 7.5;
        int colour = 0x22;
        for (int kind : {kKindSTR, kKindPFE, kKindPFD}) {
            TPfeil& s = New(kind, *SegmentArray(kind));
            s.X1 = s.PickerX[0] = 2, s.Y1 = s.PickerY[0] = 0;
            s.X2 = s.PickerX[1] = 4, s.Y2 = s.PickerY[1] = 1;
            s.Color = colour, s.PenStyle = 1, s.FillColor = colour << 8, s.HeadFilled = kind == kKindPFD ? 1 : 0;
            s.OperationParams[0] = 7.5;
            colour += 0x11;
        }
    }
    static std::vector<TPfeil>* SegmentArray(int kind) {
        return kind == kKindSTR ? &ObjectsSTR : kind == kKindPFE ? &ObjectsPFE : &ObjectsPFD;
    }
};

TEST_F(AffineDialogTest, PointsSegmentsAndArrowsGoWhereTheMatrixSendsTheirPointsAsImagesOrInPlace) {
    for (const MapCase& c : kMapCases) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.code << (keep ? " images" : " in place"));
            ClearObjectStore();
            ObjectNames->clear();
            TransformDone = 0;
            MakeFigure();
            Open(c.dialog, {"PKT-0", "STR-0", "PFE-0", "PFD-0"}, [&](Form& f) {
                EXPECT_FALSE(Visible(f, "GroupBox3"));   // several objects: the images take their own styles
                Keep(f, keep);
                for (const auto& [edit, text] : c.edits) test::SetText(f, edit, QString::fromLatin1(text));
                test::Click(f, "Btn_Ok");
            });
            EXPECT_EQ(TransformDone, 1);
            const std::int32_t at = keep ? 1 : 0;
            EXPECT_EQ(ObjectNames->size(), keep ? 8 : 4);
            if (keep) {
                EXPECT_EQ(ObjectNames->mid(4), (QStringList{QStringLiteral("PKT-1"), QStringLiteral("STR-1"),
                                                            QStringLiteral("PFE-1"), QStringLiteral("PFD-1")}));
            }
            const bool similarity = c.dialog == Dialog::Similarity;

            ASSERT_EQ(LastIndexPKT, at);
            const TPunkt& p = ObjectsPKT[static_cast<std::size_t>(at)];
            double ex, ey;
            c.matrix.Apply(3, 4, ex, ey);
            EXPECT_NEAR(Copied(p.X), ex, 1e-12);
            EXPECT_NEAR(Copied(p.Y), ey, 1e-12);
            EXPECT_NEAR(Copied(p.MainPointX), ex, 1e-12);   // the picker went along
            EXPECT_NEAR(Copied(p.MainPointY), ey, 1e-12);
            EXPECT_EQ(Copied(p.Radius), 5.0);                // the diameter is a screen size
            EXPECT_EQ(Copied(p.Color), 0x000011);
            EXPECT_EQ(Copied(p.FillColor), 0x0000AA);
            EXPECT_EQ(Copied(p.Filled), 1);
            if (similarity) {
                c.turn.Apply(3, 4, ex, ey);
                EXPECT_NEAR(Copied(p.TurnedPoint1X), ex, 1e-12);
                EXPECT_NEAR(Copied(p.TurnedPoint1Y), ey, 1e-12);
            }
            EXPECT_EQ(Copied(p.TransformKind), c.number);
            EXPECT_EQ(p.OperationCode.Value(), QString::fromLatin1(c.code));
            EXPECT_EQ(Copied(p.ParentIndex), 0);
            EXPECT_EQ(Copied(p.IsOriginObject), 0);
            EXPECT_EQ(Copied(p.HasAuxLines), 1);
            // The translation's fields: the object's own in place, the image's empty slot otherwise.
            EXPECT_EQ(Copied(p.OperationParams[0]), keep ? 0.0 : 7.5);

            for (int kind : {kKindSTR, kKindPFE, kKindPFD}) {
                SCOPED_TRACE(kObjectKinds[kind].Code);
                ASSERT_EQ(SegmentArray(kind)->size(), static_cast<std::size_t>(at) + 2);
                const TPfeil& s = (*SegmentArray(kind))[static_cast<std::size_t>(at)];
                double sx, sy, tx, ty;
                c.matrix.Apply(2, 0, sx, sy);
                c.matrix.Apply(4, 1, tx, ty);
                EXPECT_NEAR(Copied(s.X1), sx, 1e-12);
                EXPECT_NEAR(Copied(s.Y1), sy, 1e-12);
                EXPECT_NEAR(Copied(s.X2), tx, 1e-12);
                EXPECT_NEAR(Copied(s.Y2), ty, 1e-12);
                EXPECT_NEAR(Copied(s.PickerX[0]), sx, 1e-12);
                EXPECT_NEAR(Copied(s.PickerY[0]), sy, 1e-12);
                EXPECT_NEAR(Copied(s.PickerX[1]), tx, 1e-12);
                EXPECT_NEAR(Copied(s.PickerY[1]), ty, 1e-12);
                if (similarity) {
                    c.turn.Apply(2, 0, sx, sy);
                    c.turn.Apply(4, 1, tx, ty);
                    EXPECT_NEAR(Copied(s.TurnedPoint1X), sx, 1e-12);
                    EXPECT_NEAR(Copied(s.TurnedPoint1Y), sy, 1e-12);
                    EXPECT_NEAR(Copied(s.TurnedPoint2X), tx, 1e-12);
                    EXPECT_NEAR(Copied(s.TurnedPoint2Y), ty, 1e-12);
                }
                EXPECT_EQ(Copied(s.TransformKind), c.number);
                EXPECT_EQ(s.OperationCode.Value(), QString::fromLatin1(c.code));
                EXPECT_EQ(Copied(s.ParentIndex), 0);
                EXPECT_EQ(Copied(s.IsOriginObject), 0);
                const TPfeil& source = (*SegmentArray(kind))[0];
                EXPECT_EQ(Copied(s.Color), Copied(source.Color));
                EXPECT_EQ(Copied(s.PenStyle), 1);
                if (keep) {
                    // The source stays as it was; a segment's image has no head colour or fill.
                    EXPECT_EQ(Copied(source.X2), 4.0);
                    EXPECT_EQ(Copied(source.TransformKind), 0);
                    EXPECT_EQ(Copied(s.FillColor), kind == kKindSTR ? 0 : Copied(source.FillColor));
                    EXPECT_EQ(Copied(s.HeadFilled), kind == kKindSTR ? 0 : Copied(source.HeadFilled));
                }
            }
            // The parameters of the map, and only those.
            const auto& r = ObjectsPFE[static_cast<std::size_t>(at)];
            const double params[5] = {r.OperationParams[3], r.OperationParams[4], r.OperationParams[5],
                                      r.OperationParams[6], r.OperationParams[7]};
            switch (c.dialog) {
            case Dialog::Stretching:
                EXPECT_EQ(Copied(r.StretchingPointX), 1.0);
                EXPECT_EQ(Copied(r.StretchingPointY), -2.0);
                EXPECT_EQ(std::vector<double>(params, params + 5), (std::vector<double>{3, 0, 0, 0, 0}));
                break;
            case Dialog::Similarity:
                EXPECT_EQ(Copied(r.SimilarityPointX), 1.0);
                EXPECT_EQ(Copied(r.SimilarityPointY), -1.0);
                EXPECT_EQ(Copied(r.StretchingPointX), 0.0);
                EXPECT_EQ(std::vector<double>(params, params + 5), (std::vector<double>{0, 2, 90, 0, 0}));
                break;
            case Dialog::ShearingX:
                EXPECT_EQ(std::vector<double>(params, params + 5), (std::vector<double>{0, 0, 0, 0.5, 0}));
                EXPECT_EQ(Copied(r.StretchingPointX), 0.0);
                break;
            case Dialog::ShearingY:
                EXPECT_EQ(std::vector<double>(params, params + 5), (std::vector<double>{0, 0, 0, 0, -2}));
                break;
            }
            EXPECT_EQ(Copied(r.MarkStretchingPoint), 0);
            EXPECT_EQ(r.StretchingPointText.Value(), QString());
        }
    }
}

TEST_F(AffineDialogTest, OneImageTakesTheDialogsStyleAndFillFlag) {
    TPfeil& a = New(kKindPFE, ObjectsPFE);
    a.X2 = a.PickerX[1] = 2, a.Y2 = a.PickerY[1] = 2, a.Color = 0x123456, a.FillColor = 0x00FF00, a.HeadFilled = 0;
    TPfeil& s = New(kKindSTR, ObjectsSTR);
    s.X2 = s.PickerX[1] = 2, s.Y2 = s.PickerY[1] = 2, s.Color = 0x123456, s.FillColor = 0x00FF00;
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = p.MainPointX = 0, p.Y = p.MainPointY = 3, p.FillColor = 0x00FF00, p.FillStyle = 5, p.Filled = 0;
    // The arrow: "Fill" shown and unchecked, the brush panel blue; checked, the image's heads are filled blue.
    Open(Dialog::ShearingX, {"PFE-0"}, [](Form& f) {
        EXPECT_TRUE(Visible(f, "Chb_Fuell"));
        EXPECT_FALSE(Visible(f, "CbBoxBer"));
        auto& d = static_cast<TForm173&>(f);
        EXPECT_EQ(d.Pan_ColFuell->Color(), clBlue);
        d.Chb_Fuell->SetChecked(true);
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("0.5"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexPFE, 1);
    // (0; 0) - (2; 2) sheared along x by 0.5: (0; 0) - (3; 2).
    EXPECT_EQ(Copied(ObjectsPFE[1].X1), 0.0);
    EXPECT_EQ(Copied(ObjectsPFE[1].X2), 3.0);
    EXPECT_EQ(Copied(ObjectsPFE[1].Y2), 2.0);
    EXPECT_EQ(Copied(ObjectsPFE[1].HeadFilled), 1);
    EXPECT_EQ(Copied(ObjectsPFE[1].FillColor), clBlue);
    EXPECT_EQ(Copied(ObjectsPFE[1].Color), 0x123456);
    // The segment along y by 0.5: (0; 0) - (2; 3); its image never gets a brush.
    Open(Dialog::ShearingY, {"STR-0"}, [](Form& f) {
        EXPECT_FALSE(Visible(f, "Chb_Fuell"));
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("0.5"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexSTR, 1);
    EXPECT_EQ(Copied(ObjectsSTR[1].X2), 2.0);
    EXPECT_EQ(Copied(ObjectsSTR[1].Y2), 3.0);
    EXPECT_EQ(Copied(ObjectsSTR[1].FillColor), 0);
    EXPECT_EQ(Copied(ObjectsSTR[1].OperationParams[7]), 0.5);   // ShearYFactor, offset 205
    EXPECT_EQ(Copied(ObjectsSTR[1].OperationParams[6]), 0.0);
    // The point: no line-style box, "Line color:", its brush colour shown although not filled;
    // the image's brush style is 0 whatever the record held.
    Open(Dialog::Stretching, {"PKT-0"}, [](Form& f) {
        EXPECT_FALSE(Visible(f, "Combo1"));
        EXPECT_EQ(test::Caption(f, "Lbl_Art"), QStringLiteral("Line color:"));
        auto& d = static_cast<TForm171&>(f);
        EXPECT_EQ(d.Pan_ColFuell->Color(), 0x00FF00);
        EXPECT_FALSE(d.Chb_Fuell->Checked());
        Keep(f, true);
        test::SetText(f, "Ed_C", QStringLiteral("-1"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexPKT, 1);
    EXPECT_EQ(Copied(ObjectsPKT[1].Y), -3.0);   // reflected through the origin
    EXPECT_EQ(Copied(ObjectsPKT[1].FillStyle), 0);
    EXPECT_EQ(Copied(ObjectsPKT[1].FillColor), 0x00FF00);
    EXPECT_EQ(Copied(ObjectsPKT[1].Filled), 0);
}

TEST_F(AffineDialogTest, RefusedInputKeepsTheDialogOpenWithTheInputAndChangesNothing) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = p.MainPointX = 2, p.Y = p.MainPointY = 3;
    struct Try {
        const char* edit;
        const char* text;
        const char* message;   // the argument of message 176; empty: the conversion's message
        bool restore;          // the field is put right again afterwards
    };
    struct Case {
        Dialog dialog;
        std::vector<std::pair<const char*, const char*>> valid;
        std::vector<Try> tries;
    };
    const Case cases[] = {
        {Dialog::Stretching,
         {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "2"}},
         {{"Ed_C", "", "", true},
          {"Ed_C", "abc", "", true},
          {"Ed_A", "1E4000", "", true},
          {"Ed_C", "0", "stretching factor", true},
          {"Ed_C", "-0", "stretching factor", true}}},
        {Dialog::Similarity,
         {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "90"}, {"Ed_D", "2"}},
         {{"Ed_D", "", "", true},
          {"Ed_C", "360.5", "absolute rotation angle", true},
          {"Ed_C", "-360.5", "absolute rotation angle", true},
          {"Ed_D", "0", "real stretching factor", false},
          {"Ed_C", "0", "absolute rotation angle", true}}},   // with k = 0 too: only the angle is told
        {Dialog::ShearingX, {{"Ed_A", "1"}}, {{"Ed_A", "x", "", true}, {"Ed_A", "0", "real shearing factor", true}}},
        {Dialog::ShearingY, {{"Ed_A", "1"}}, {{"Ed_A", "", "", true}, {"Ed_A", "0", "real shearing factor", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.dialog));
        TransformDone = 0;
        test::MessageBoxScript boxes;
        Open(c.dialog, {"PKT-0"}, [&](Form& f) {
            for (const auto& [edit, text] : c.valid) test::SetText(f, edit, QString::fromLatin1(text));
            std::size_t shown = 0;
            for (const Try& t : c.tries) {
                SCOPED_TRACE(testing::Message() << t.edit << " '" << t.text << "'");
                test::SetText(f, t.edit, QString::fromLatin1(t.text));
                const QString typed = test::Caption(f, t.edit);
                test::Click(f, "Btn_Ok");
                ASSERT_EQ(boxes.Shown().size(), ++shown);
                const auto& box = boxes.Shown().back();
                if (*t.message) {
                    EXPECT_EQ(box.CatalogueIndex, 176);
                    EXPECT_EQ(box.Type, MsgDlgType::Error);
                    EXPECT_EQ(box.Text.trimmed(), QStringLiteral("With these input value no %1 is defined !")
                                                      .arg(QString::fromLatin1(t.message)));
                } else {
                    EXPECT_TRUE(box.Text.contains(QStringLiteral("is not a valid floating point value")))
                        << box.Text.toStdString();
                }
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(test::Caption(f, t.edit), typed);
                EXPECT_EQ(TransformDone, 0);
                EXPECT_EQ(Copied(ObjectsPKT[0].X), 2.0);
                EXPECT_EQ(Copied(ObjectsPKT[0].TransformKind), 0);
                if (!t.restore) continue;
                for (const auto& [edit, text] : c.valid)
                    if (QLatin1String(edit) == QLatin1String(t.edit)) test::SetText(f, edit, QString::fromLatin1(text));
            }
            test::Click(f, "Btn_Abbruch");
        });
        EXPECT_EQ(LastIndexPKT, 0);
    }
}

TEST_F(AffineDialogTest, KindsWithoutImageStepsAreRefusedBeforeAnythingChanges) {
    int missing = -1;
    for (int kind = 0; kind < kObjectKindCount && missing < 0; ++kind)
        if (kObjectKinds[kind].Image && !AffineImageRoutineOf(QString::fromLatin1(kObjectKinds[kind].Code)))
            missing = kind;
    if (missing < 0) GTEST_SKIP() << "every kind has its image steps";
    BeginNewObject(missing);
    ObjectNames->append(ObjectEntry(missing, 0));
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = p.MainPointX = 2;
    const QString name = ObjectEntry(missing, 0);
    const QByteArray nameBytes = name.toLatin1();
    test::MessageBoxScript boxes;
    Open(Dialog::Stretching, {"PKT-0", nameBytes.constData()}, [&](Form& f) {
        Keep(f, true);
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Text.trimmed(),
                  QStringLiteral("Stretching: objects of the kind %1 cannot be mapped yet.").arg(name.left(3)));
        EXPECT_TRUE(f.isVisible());
        test::Click(f, "Btn_Abbruch");
    });
    // Not even the point that could be mapped was touched.
    EXPECT_EQ(TransformDone, 0);
    EXPECT_EQ(LastIndexPKT, 0);
    EXPECT_EQ(Copied(ObjectsPKT[0].X), 2.0);
    EXPECT_EQ(ObjectNames->size(), 2);
}

TEST_F(AffineDialogTest, AnArrowMappedInPlaceTwiceKeepsTheFirstOperationsFields) {
    TPfeil& a = New(kKindPFE, ObjectsPFE);
    a.X1 = a.PickerX[0] = 1, a.Y1 = a.PickerY[0] = 1, a.X2 = a.PickerX[1] = 3, a.Y2 = a.PickerY[1] = 2;
    Open(Dialog::Stretching, {"PFE-0"}, [](Form& f) {
        test::SetText(f, "Ed_A", QStringLiteral("1"));
        test::SetText(f, "Ed_B", QStringLiteral("1"));
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    // From (1; 1) by 2: (1; 1) - (5; 3).
    EXPECT_EQ(Copied(ObjectsPFE[0].X2), 5.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].Y2), 3.0);
    Open(Dialog::ShearingY, {"PFE-0"}, [](Form& f) {
        test::SetText(f, "Ed_A", QStringLiteral("1"));
        test::Click(f, "Btn_Ok");
    });
    // y + x: (1; 2) - (5; 8).
    EXPECT_EQ(LastIndexPFE, 0);
    EXPECT_EQ(Copied(ObjectsPFE[0].Y1), 2.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].Y2), 8.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].PickerY[1]), 8.0);
    EXPECT_EQ(ObjectsPFE[0].OperationCode.Value(), QStringLiteral("SY"));
    EXPECT_EQ(Copied(ObjectsPFE[0].TransformKind), 8);
    EXPECT_EQ(Copied(ObjectsPFE[0].OperationParams[7]), 1.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].OperationParams[3]), 2.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].StretchingPointX), 1.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].ParentIndex), 0);   // its own parent
}

TEST_F(AffineDialogTest, ImagesSavedToTheObjectFileReadBackWithTheirProvenanceAtTheFileOffsets) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = p.MainPointX = 1, p.Y = p.MainPointY = 1;
    TPfeil& s = New(kKindSTR, ObjectsSTR);
    s.X2 = s.PickerX[1] = 2, s.Y2 = s.PickerY[1] = 0;
    Open(Dialog::Similarity, {"PKT-0", "STR-0"}, [](Form& f) {
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("0"));
        test::SetText(f, "Ed_B", QStringLiteral("0"));
        test::SetText(f, "Ed_C", QStringLiteral("90"));
        test::SetText(f, "Ed_D", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    const ObjectFileSwitches switches;
    const QByteArray bytes = ObjectFileBytes(switches);
    ClearObjectStore();
    ObjectNames->clear();
    ObjectFileSwitches read;
    ASSERT_TRUE(ReadObjectFileBytes(bytes, read));
    EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("PKT-0"), QStringLiteral("STR-0"), QStringLiteral("PKT-1"),
                                         QStringLiteral("STR-1")}));
    ASSERT_EQ(LastIndexPKT, 1);
    ASSERT_EQ(LastIndexSTR, 1);
    auto field = [](const auto& record, int offset, auto value) {
        std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
        return value;
    };
    // The point (1; 1) by 90 and 2 about the origin: (-2; 2), turned alone (-1; 1).
    const TPunkt& pi = ObjectsPKT[1];
    EXPECT_NEAR(field(pi, 11, 0.0), -2, 1e-12);
    EXPECT_NEAR(field(pi, 19, 0.0), 2, 1e-12);
    EXPECT_NEAR(field(pi, 37, 0.0), -2, 1e-12);   // the picker
    EXPECT_EQ(field(pi, 89, std::uint8_t{}), 2);   // "DS"
    EXPECT_EQ(pi.OperationCode.Value(), QStringLiteral("DS"));
    EXPECT_EQ(field(pi, 124, 0.0), 2.0);
    EXPECT_EQ(field(pi, 132, 0.0), 90.0);
    EXPECT_EQ(field(pi, 156, std::uint8_t{}), 0);
    EXPECT_EQ(field(pi, 157, std::uint8_t{}), 1);
    EXPECT_EQ(field(pi, 163, std::int32_t{}), 0);
    EXPECT_EQ(field(pi, 167, std::uint8_t{}), 6);
    EXPECT_EQ(field(pi, 248, 0.0), 0.0);
    EXPECT_NEAR(field(pi, 264, 0.0), -1, 1e-12);
    EXPECT_NEAR(field(pi, 272, 0.0), 1, 1e-12);
    // The segment (0; 0) - (2; 0): its start on the centre stays within rounding, its end
    // goes to (0; 4), off by the clamped direction of a horizontal point (8.1e-6 degrees).
    const TPfeil& si = ObjectsSTR[1];
    EXPECT_NEAR(field(si, 12, 0.0), 0, 1e-8);
    EXPECT_NEAR(field(si, 20, 0.0), 0, 1e-6);
    EXPECT_NEAR(field(si, 36, 0.0), 4, 1e-12);
    EXPECT_NEAR(field(si, 70, 0.0), 4, 1e-12);   // the end picker's y
    EXPECT_EQ(si.OperationCode.Value(), QStringLiteral("DS"));
    EXPECT_EQ(field(si, 181, 0.0), 2.0);
    EXPECT_EQ(field(si, 189, 0.0), 90.0);
    EXPECT_EQ(field(si, 218, std::int32_t{}), 0);
    EXPECT_EQ(field(si, 222, std::uint8_t{}), 6);
    EXPECT_NEAR(field(si, 335, 0.0), 0, 1e-6);    // the end after the turn alone: (0; 2)
    EXPECT_NEAR(field(si, 343, 0.0), 2, 1e-12);
}

TEST_F(AffineDialogTest, WindowsFollowTheirDesignAndLoseWhatTheSelectionDoesNotNeed) {
    New(kKindPKT, ObjectsPKT);
    New(kKindSTR, ObjectsSTR);
    struct Case {
        Dialog dialog;
        std::initializer_list<const char*> names;
        std::uint8_t aux;
        int height;
        bool style, options;
    };
    // Design height, 20 more below the menu bar; outside the auxiliary mode
    // stretching and similarity lose the hidden option row (25); a kind
    // without fill loses the fill row (55, or 50); several objects lose the
    // style group; the auxiliary mode loses the options group (and 10, 5, 0).
    const Case cases[] = {
        {Dialog::Stretching, {"PKT-0"}, 0, 384 + 20 - 25, true, true},
        {Dialog::Stretching, {"STR-0"}, 0, 384 + 20 - 25 - 55, true, true},
        {Dialog::Stretching, {"PKT-0", "STR-0"}, 0, 384 + 20 - 25 - 111, false, true},
        {Dialog::Stretching, {"PKT-0"}, 1, 384 + 20 - 73 - 10, true, false},
        {Dialog::Similarity, {"PKT-0"}, 0, 420 + 20 - 25, true, true},
        {Dialog::Similarity, {"STR-0"}, 0, 420 + 20 - 25 - 50, true, true},
        {Dialog::Similarity, {"PKT-0"}, 1, 420 + 20 - 73 - 5, true, false},
        {Dialog::ShearingX, {"PKT-0"}, 0, 317 + 20, true, true},
        {Dialog::ShearingX, {"STR-0"}, 0, 317 + 20 - 50, true, true},
        {Dialog::ShearingY, {"STR-0"}, 0, 319 + 20 - 50, true, true},
        {Dialog::ShearingY, {"PKT-0"}, 1, 319 + 20 - 49, true, false},
    };
    const struct {
        const char* caption;
        int help;
    } designs[] = {{"Stretching", 1079}, {"Similarity transformation", 1076}, {"Shearing x-axis", 1080},
                   {"Shearing y-axis", 1081}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.dialog) << " " << *c.names.begin() << " aux " << int(c.aux));
        AuxObjectsMode = c.aux;
        Open(c.dialog, c.names, [&c, &designs](Form& f) {
            const auto& design = designs[static_cast<int>(c.dialog)];
            EXPECT_EQ(f.Caption(), QString::fromLatin1(design.caption));
            EXPECT_EQ(test::Caption(f, "GroupBox1"), QString::fromLatin1(design.caption));
            EXPECT_EQ(Copied(f.HelpContext), design.help);
            EXPECT_EQ(f.ClientHeight(), c.height);
            EXPECT_EQ(Visible(f, "GroupBox3"), c.style);
            EXPECT_EQ(Visible(f, "GroupBox2"), c.options);
            EXPECT_EQ(static_cast<CheckBox*>(test::FindControl(f, "Chb_Objekt_Neu"))->Checked(), !c.options);
            EXPECT_EQ(test::Caption(f, "Ed_A"), QStringLiteral("     0.000"));
            for (const char* never : {"Lbl_Text", "Ed_Text", "Chb_StreckPkt", "Chb_DrehStreckPkt"})
                if (auto* w = f.findChild<QWidget*>(QString::fromLatin1(never))) {
                    EXPECT_FALSE(w->isVisibleTo(&f)) << never;
                }
            test::Click(f, "Btn_Abbruch");
        });
    }
    AuxObjectsMode = 0;
}

TEST_F(AffineDialogTest, EnterWalksTheParametersOfStretchingAndSimilarityAndEscChangesNothing) {
    New(kKindPKT, ObjectsPKT);
    test::HelpRecorder help;
    Open(Dialog::Similarity, {"PKT-0"}, [](Form& f) {
        test::Snapshot(f, QStringLiteral("similarity-point"));
        QWidget* a = test::FindControl(f, "Ed_A");
        QWidget* b = test::FindControl(f, "Ed_B");
        QWidget* c = test::FindControl(f, "Ed_C");
        QWidget* d = test::FindControl(f, "Ed_D");
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), a);
        QTest::keyClick(a, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), d);
        QTest::keyClick(d, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), a);   // the factor wraps to the centre's x
        EXPECT_EQ(f.ModalResult(), mrNone);
        test::Trigger(f, "Hilfe1");
        test::SetText(f, "Ed_C", QStringLiteral("45"));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    Open(Dialog::ShearingX, {"PKT-0"}, [](Form& f) {
        test::Snapshot(f, QStringLiteral("shearing-x-point"));
        QWidget* a = test::FindControl(f, "Ed_A");
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), a);   // Enter does nothing here
        EXPECT_EQ(f.ModalResult(), mrNone);
        test::Click(f, "Btn_Abbruch");
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 1076);
    EXPECT_EQ(TransformDone, 0);
    EXPECT_EQ(LastIndexPKT, 0);
}

}  // namespace
}  // namespace kv
