// The options of the construction's auxiliary graphics: the style lists'
// entries and codes, the window in its full and its reduced layout, OK with
// and without saving, the factory values, the three ways to cancel, and the
// graph window's command that opens it. Expected keys and values are those
// of the options' table (codes "0" solid, "1" dash, "2" dash-dot, "3" dot;
// factory colours 0, 16711680 and 32768).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyleTable.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "objects2d/management/ConstructionOptionsDialog.h"
#include "platform/print/PdfPages.h"
#include "platform/print/Printer.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv::test {
namespace {

// Pen style ordinals of the records.
constexpr std::uint8_t kSolid = 0, kDash = 1, kDot = 2, kDashDot = 3;

TEST(ConstructionOptionRules, StyleEntriesAndCodes) {
    struct Case {
        std::uint8_t style, width;
        int entry;
        const char* code;
    };
    // Width counts only for a solid line, where 2 selects entry 4; a dash is entry 1 at either
    // width. Entries and codes follow a different order from the pen ordinals: kDot is ordinal 2
    // but entry 3, kDashDot is ordinal 3 but entry 2. An unknown style such as 7 yields -1 and an
    // empty code.
    const Case cases[] = {
        {kSolid, 1, 0, "0"}, {kSolid, 2, 4, "0"}, {kDash, 1, 1, "1"}, {kDash, 2, 1, "1"},
        {kDashDot, 1, 2, "2"}, {kDot, 1, 3, "3"}, {7, 1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << "/" << int(c.width));
        EXPECT_EQ(OptionStyleEntryOf(c.style, c.width), c.entry);
        EXPECT_EQ(OptionLineStyleCode(c.style), QString::fromLatin1(c.code));
    }
    // Leaving a list: the entry's pen, width 1 except for the thick entry;
    // no entry keeps the style and still makes the width 1.
    struct Leave {
        int entry;
        std::uint8_t style, width;
    };
    const Leave leaves[] = {{0, kSolid, 1}, {1, kDash, 1}, {2, kDashDot, 1}, {3, kDot, 1}, {4, kSolid, 2}, {-1, kDash, 1}};
    for (const Leave& l : leaves) {
        SCOPED_TRACE(l.entry);
        // Starting from a dash of width 2 makes both effects of entry -1 visible: the style stays
        // a dash, the width drops to 1.
        std::uint8_t style = kDash, width = 2;
        TakeOptionStyleEntry(l.entry, style, width);
        EXPECT_EQ(style, l.style);
        EXPECT_EQ(width, l.width);
    }
    // The codes read back as the pens they were written for.
    for (std::uint8_t style : {kSolid, kDash, kDot, kDashDot}) {
        // No pen has the value 99, so a style that was not written back cannot pass by chance.
        std::uint8_t back = 99;
        ApplyStoredPenStyle(OptionLineStyleCode(style).toInt(), back);
        EXPECT_EQ(back, style);
    }
}

class ConstructionOptionsWindow : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ObjectDialogCancelled = 0;
        // The default values are the starting point the tests count on: dash-dot help line of
        // width 1 in colour 0, mirror line in 0xFF0000, reference points on in 0x008000.
        ApplyConstructionOptions(ConstructionOptionValues{});
        // This index selects the layout: the auxiliary construction style gives the full window,
        // while tests of the reduced one set it to 0 before opening.
        GraphStyleIndex = kStyleAuxConstruction;
    }
    void TearDown() override {
        // Some tests end with the window still open or its deletion pending. Both are finished
        // here, before the base class takes down what the window was built on.
        if (gConstructionOptionsDialog) gConstructionOptionsDialog->Free();
        ProcessDeferredDeletes();
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
    // Show returns at once, so a test can work on the window. The reference is valid only until
    // the closed window has been deleted by ProcessDeferredDeletes; after that the global pointer
    // is null and the next call creates a new window.
    static ConstructionOptionsDialog& Open() {
        CreateFormIfNeeded(gConstructionOptionsDialog);
        gConstructionOptionsDialog->Show();
        return *gConstructionOptionsDialog;
    }
    QString Key(const char* key) const {
        return IniReadString(GlobalIni.get(), QStringLiteral("Objekt"), QString::fromLatin1(key));
    }
    // Reads the file from disk rather than through GlobalIni, so that a comparison covers every
    // byte. A file that cannot be opened counts as empty.
    QByteArray GlobalIniBytes() const {
        QFile file(folder_->Path() + QStringLiteral("/IniFiles/Global.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The selected entry is turned into a pen by the list's exit handler. It is called directly
    // here because setting the index does not by itself stand for leaving the list.
    static void Choose(ComboBox* box, int entry, ConstructionOptionsDialog& f) {
        box->SetItemIndex(entry);
        if (box == f.Combo1) f.Combo1Exit(box);
        else f.Combo2Exit(box);
    }
};

TEST_F(ConstructionOptionsWindow, OpensWithTheCurrentOptions) {
    // The options are set before opening because the window fills its controls from them.
    HelplinePenStyle = kDash;
    HelplineWidth = 2;   // a thick dashed line, possible from Global.ini
    MirrorLinePenStyle = kDot;
    ReferencePointsOption = 0;
    ConstructionOptionsDialog& f = Open();
    EXPECT_EQ(f.Caption(), QStringLiteral("Options"));
    EXPECT_EQ(f.Combo1->count(), 5);
    // A dash has no thick entry, so the width of 2 does not show in the list; it must survive in
    // the window's own values until OK.
    EXPECT_EQ(f.Combo1->ItemIndex(), 1);
    EXPECT_EQ(f.Combo2->ItemIndex(), 3);
    EXPECT_EQ(f.Pan_Col->Color(), 0);
    EXPECT_EQ(f.Pan_Col_Spiegel->Color(), 0xFF0000);
    EXPECT_EQ(f.Pan_Hilfspkt->Color(), 0x008000);
    EXPECT_FALSE(f.Chb_Refpkt->Checked());
    EXPECT_FALSE(f.Chb_Speichern->Checked());
    EXPECT_TRUE(f.Combo1->isVisibleTo(&f));
    Snapshot(f, QStringLiteral("construction-options"));
    // OK without touching the list keeps the width 2 and stores it as bold.
    f.Chb_Speichern->SetChecked(true);
    Click(f, "Btn_Ok");
    ProcessDeferredDeletes();
    EXPECT_EQ(gConstructionOptionsDialog, nullptr);
    EXPECT_EQ(HelplinePenStyle, kDash);
    EXPECT_EQ(HelplineWidth, 2);
    // Style and thickness have separate keys, which is how a thick dash can be stored although no
    // entry offers it: style 1 with bold 1.
    EXPECT_EQ(Key("HelplineStyle"), QStringLiteral("1"));
    EXPECT_EQ(Key("HelplineBold"), QStringLiteral("1"));
    EXPECT_EQ(Key("HelpMirrStyle"), QStringLiteral("3"));
    EXPECT_EQ(Key("Refpkt"), QStringLiteral("0"));
    EXPECT_EQ(ObjectDialogCancelled, 0);
    // Leaving the list once makes the line thin.
    ConstructionOptionsDialog& g = Open();
    // The entry is still the dash, but taking it again sets its width of 1.
    g.Combo1Exit(g.Combo1);
    Click(g, "Btn_Ok");
    EXPECT_EQ(HelplinePenStyle, kDash);
    EXPECT_EQ(HelplineWidth, 1);
}

TEST_F(ConstructionOptionsWindow, OkSavesTheChosenPensAndColours) {
    struct Case {
        int entry1, entry2;
        const char *style1, *bold1, *style2, *bold2;
        std::uint8_t pen1, width1, pen2, width2;
    };
    // Entry 4 is the thick solid line and is stored as code 0 with bold 1. In the second case
    // entries 2 and 4 give code 2, bold 0 for the help line and code 0, bold 1 for the mirror
    // line, applied as widths 1 and 2.
    const Case cases[] = {
        {3, 0, "3", "0", "0", "0", kDot, 1, kSolid, 1},
        {2, 4, "2", "0", "0", "1", kDashDot, 1, kSolid, 2},
        {4, 1, "0", "1", "1", "0", kSolid, 2, kDash, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry1);
        DialogScript dialogs;
        // The answers are used up in this order, so the clicks below must come in the same one:
        // help line, mirror line, reference points.
        dialogs.Color(0x0000FF).Color(0x00FFFF).Color(0x123456);
        ConstructionOptionsDialog& f = Open();
        Choose(f.Combo1, c.entry1, f);
        Choose(f.Combo2, c.entry2, f);
        Click(f, "BitBtn1");
        EXPECT_EQ(f.Pan_Col->Color(), 0x0000FF);
        QTest::mouseClick(f.Pan_Col_Spiegel, Qt::LeftButton);   // the colour panel opens the dialog too
        EXPECT_EQ(f.Pan_Col_Spiegel->Color(), 0x00FFFF);
        Click(f, "BitBtn3");
        f.Chb_Refpkt->SetChecked(false);
        f.Chb_Speichern->SetChecked(true);
        Click(f, "Btn_Ok");
        // Deletes the closed window, so that the next case opens a fresh one with the options then
        // in force.
        ProcessDeferredDeletes();
        EXPECT_EQ(dialogs.ShownDialogs().size(), 3u);
        // Colours are stored as decimal numbers: 0x0000FF is 255, 0x00FFFF is 65535 and 0x123456
        // is 1193046.
        EXPECT_EQ(Key("HelplineCol"), QStringLiteral("255"));
        EXPECT_EQ(Key("HelplineStyle"), QString::fromLatin1(c.style1));
        EXPECT_EQ(Key("HelplineBold"), QString::fromLatin1(c.bold1));
        EXPECT_EQ(Key("HelpMirrCol"), QStringLiteral("65535"));
        EXPECT_EQ(Key("HelpMirrStyle"), QString::fromLatin1(c.style2));
        EXPECT_EQ(Key("HelpMirrBold"), QString::fromLatin1(c.bold2));
        EXPECT_EQ(Key("Refpkt"), QStringLiteral("0"));
        EXPECT_EQ(Key("RefpktCol"), QStringLiteral("1193046"));
        EXPECT_EQ(HelplineColor, 0x0000FF);
        EXPECT_EQ(HelplinePenStyle, c.pen1);
        EXPECT_EQ(HelplineWidth, c.width1);
        EXPECT_EQ(MirrorLineColor, 0x00FFFF);
        EXPECT_EQ(MirrorLinePenStyle, c.pen2);
        EXPECT_EQ(MirrorLineWidth, c.width2);
        EXPECT_EQ(ReferencePointsOption, 0);
        EXPECT_EQ(ReferencePointColor, 0x123456);
        // Back to the default values, so that no case can pass on what the one before it left
        // behind.
        ApplyConstructionOptions(ConstructionOptionValues{});
    }
}

TEST_F(ConstructionOptionsWindow, WithoutSavingOkChangesTheDrawingOnly) {
    // Taken before the window opens, so that a write at any point up to OK would show.
    const QByteArray before = GlobalIniBytes();
    DialogScript dialogs;
    dialogs.Cancel();   // a cancelled colour dialog changes nothing
    ConstructionOptionsDialog& f = Open();
    Click(f, "BitBtn1");
    EXPECT_EQ(f.Pan_Col->Color(), 0);
    Choose(f.Combo1, 3, f);
    // The save box was never ticked, so OK sets the options in memory and leaves the file as it
    // was.
    Click(f, "Btn_Ok");
    EXPECT_EQ(HelplinePenStyle, kDot);
    EXPECT_EQ(HelplineColor, 0);
    EXPECT_EQ(GlobalIniBytes(), before);
}

TEST_F(ConstructionOptionsWindow, OutsideTheConstructionsOnlyTheReferencePointColourIsOffered) {
    GraphStyleIndex = 0;
    // Both values differ from the defaults. The hidden controls still exist, and OK must not reset
    // or overwrite the options behind them.
    HelplinePenStyle = kDot;
    ReferencePointsOption = 0;
    ConstructionOptionsDialog& f = Open();
    for (QWidget* w : std::initializer_list<QWidget*>{f.Combo1, f.Combo2, f.BitBtn1, f.BitBtn2, f.Pan_Col,
                                                      f.Pan_Col_Spiegel, f.Lbl_Hilfslinie, f.Lbl_Spiegel, f.Chb_Refpkt})
        EXPECT_FALSE(w->isVisibleTo(&f)) << w->objectName().toStdString();
    EXPECT_TRUE(f.BitBtn3->isVisibleTo(&f));
    // The reduced layout takes 135 from all four measures: the client height becomes 194, the
    // group box 65 high, the lower box starts at 99 and the label at 31. The 20 enters only the
    // client height and the top of the lower box.
    EXPECT_EQ(f.ClientHeight(), 309 + 20 - 135);
    EXPECT_EQ(f.GroupBox3->Height(), 200 - 135);
    EXPECT_EQ(f.GroupBox2->Top(), 214 + 20 - 135);
    EXPECT_EQ(f.Lbl_Fuell->Top(), 166 - 135);
    Snapshot(f, QStringLiteral("construction-options-reduced"));
    DialogScript dialogs;
    dialogs.Color(0x00FF00);
    Click(f, "BitBtn3");
    Click(f, "Btn_Ok");
    EXPECT_EQ(ReferencePointColor, 0x00FF00);
    EXPECT_EQ(HelplinePenStyle, kDot);
    EXPECT_EQ(ReferencePointsOption, 0);
}

TEST_F(ConstructionOptionsWindow, OriginStateWritesAndAppliesTheFactoryValues) {
    GraphStyleIndex = 0;   // in the reduced layout too
    // Two keys are stored with other values first, to show that the button overwrites existing
    // entries.
    IniWriteString(GlobalIni.get(), QStringLiteral("Objekt"), QStringLiteral("HelplineStyle"), QStringLiteral("3"));
    IniWriteBool(GlobalIni.get(), QStringLiteral("Objekt"), QStringLiteral("Refpkt"), false);
    // All eight options are moved away from their factory values, so each check below depends on
    // the button having acted, or, for ReferencePointsOption, on its having left the value alone.
    HelplineColor = 0x0000FF;
    HelplinePenStyle = kDot;
    HelplineWidth = 2;
    MirrorLineColor = 0;
    MirrorLinePenStyle = kDash;
    MirrorLineWidth = 2;
    ReferencePointColor = 0;
    ReferencePointsOption = 0;
    ConstructionOptionsDialog& f = Open();
    // The button stores, applies and closes by itself; neither OK nor the save box is used.
    Click(f, "Btn_Urzustand");
    ProcessDeferredDeletes();
    EXPECT_EQ(gConstructionOptionsDialog, nullptr);
    // The same factory values appear as text here and as numbers below: 16711680 is 0xFF0000 and
    // 32768 is 0x008000.
    const char* const keys[][2] = {{"HelplineCol", "0"},        {"HelplineStyle", "2"}, {"HelplineBold", "0"},
                                   {"HelpMirrCol", "16711680"}, {"HelpMirrStyle", "0"}, {"HelpMirrBold", "0"},
                                   {"Refpkt", "1"},             {"RefpktCol", "32768"}};
    for (const auto& [key, value] : keys) EXPECT_EQ(Key(key), QString::fromLatin1(value)) << key;
    EXPECT_EQ(HelplineColor, 0);
    EXPECT_EQ(HelplinePenStyle, kDashDot);
    EXPECT_EQ(HelplineWidth, 1);
    EXPECT_EQ(MirrorLineColor, 0xFF0000);
    EXPECT_EQ(MirrorLinePenStyle, kSolid);
    EXPECT_EQ(MirrorLineWidth, 1);
    EXPECT_EQ(ReferencePointColor, 0x008000);
    // The one option where file and memory differ afterwards: Refpkt is stored as 1 while the
    // running value stays 0.
    EXPECT_EQ(ReferencePointsOption, 0);   // until the next start
    EXPECT_EQ(ObjectDialogCancelled, 0);
}

TEST_F(ConstructionOptionsWindow, CancelChangesNeitherOptionsNorFilesNorObjects) {
    // A construction whose file image must come out of the window unchanged.
    const std::int32_t i = BeginNewObject(kKindKRE);
    ObjectNames->append(ObjectEntry(kKindKRE, i));
    ObjectsKRE[0].Radius = 2;
    // Both images are taken before the first round and compared after each one, so a change made
    // by any of the three ways is found.
    const QByteArray objects = ObjectFileBytes({});
    const QByteArray ini = GlobalIniBytes();
    for (const char* how : {"Btn_Abbruch", "Esc", "Beenden1"}) {
        SCOPED_TRACE(how);
        // The first two ways leave the flag at 1, so it is cleared before each round.
        ObjectDialogCancelled = 0;
        DialogScript dialogs;
        // The colour dialog is confirmed, not cancelled, so the window really holds a new colour
        // to throw away.
        dialogs.Color(0x0000FF);
        ConstructionOptionsDialog& f = Open();
        Choose(f.Combo1, 4, f);
        Click(f, "BitBtn1");
        f.Chb_Refpkt->SetChecked(false);
        // Even with saving ticked, leaving without OK must not write anything.
        f.Chb_Speichern->SetChecked(true);
        if (QByteArray(how) == "Esc") QTest::keyClick(&f, Qt::Key_Escape);
        else if (QByteArray(how) == "Beenden1") Trigger(f, "Beenden1");
        else Click(f, "Btn_Abbruch");
        ProcessDeferredDeletes();
        EXPECT_EQ(gConstructionOptionsDialog, nullptr);
        // The menu's Cancel only closes: the graph is still redrawn.
        EXPECT_EQ(ObjectDialogCancelled, QByteArray(how) == "Beenden1" ? 0 : 1);
        // Entry 4 would have made this a solid line of width 2. The lists and buttons therefore
        // work on the window's own values, and the options change only on OK or on the factory
        // button.
        EXPECT_EQ(HelplinePenStyle, kDashDot);
        EXPECT_EQ(HelplineWidth, 1);
        EXPECT_EQ(HelplineColor, 0);
        EXPECT_EQ(ReferencePointsOption, 1);
        EXPECT_EQ(GlobalIniBytes(), ini);
        EXPECT_EQ(ObjectFileBytes({}), objects);
    }
}

TEST_F(ConstructionOptionsWindow, PrintsItsImageAsOnePage) {
    ConstructionOptionsDialog& f = Open();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("options.pdf"));
    // The hook names the file that printing writes to. The previous hook is put back right after
    // the command; left in place, it would send later printing to a folder that is deleted with
    // this test.
    PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    Trigger(f, "Fensterausdrucken1");
    SetPrintOutputHook(previous);
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

TEST_F(ConstructionOptionsWindow, TheGraphWindowOpensItFromItsOptionMenu) {
    // These modes are global and are set before the graph window runs; the last line of the test
    // sets them back to 0.
    AuxConstructionMode = AuxObjectsMode = 1;
    ObjectConstructionMode = 1;
    RunGraphWindow([&](GraphWindow& graph) {
        const std::int32_t i = BeginNewObject(kKindKRE);
        ObjectNames->append(ObjectEntry(kKindKRE, i));
        // The menu commands are refreshed after the object has been added, and only then is the
        // option command expected to be enabled.
        graph.UpdateObjectCommands(0);
        // A failure here leaves only the lambda, so the modes are still reset at the end of the
        // test.
        ASSERT_TRUE(graph.M_Hilfslinien_Option->Enabled());
        EXPECT_EQ(graph.M_Hilfslinien_Option->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
        // The command does not return until the window is closed, so what happens inside must be
        // scripted before the command is triggered. The two expectations serve the two openings in
        // order: first OK, then Cancel.
        ModalScript modal;
        modal.Expect(QStringLiteral("Form175"), [](Form& f) {
            // The cast is not checked; it relies on the expected name belonging to this window.
            auto& options = static_cast<ConstructionOptionsDialog&>(f);
            options.Combo1->SetItemIndex(3);
            options.Combo1Exit(options.Combo1);
            Click(f, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form175"), [](Form& f) { Click(f, "Btn_Abbruch"); });
        Trigger(graph, "M_Hilfslinien_Option");
        ProcessDeferredDeletes();
        EXPECT_EQ(HelplinePenStyle, kDot);
        // OK leaves the cancel flag at 0, which lets the second opening prove that Cancel sets it
        // to 1.
        EXPECT_EQ(ObjectDialogCancelled, 0);
        Trigger(graph, "M_Hilfslinien_Option");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 2u);
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_EQ(gConstructionOptionsDialog, nullptr);
    });
    AuxConstructionMode = AuxObjectsMode = ObjectConstructionMode = 0;
}

}  // namespace
}  // namespace kv::test
