// "Global settings 2D graph" from the File menu: what it shows of Global.ini,
// the look chosen through its colour, font and pen style dialogs stored and
// read back at the next start, the three ways out, the range checks and the
// four resolutions, and "Original state" with both answers and with a colour
// file that cannot be written.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/MainWindowFixture.h"
#include "app/StartupGraphSettings.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/InstallationState.h"
#include "graph2d/styles/GlobalGraphSettingsDialog.h"
#include "graph2d/styles/PenStyleDialog.h"
#include "platform/base/Strings.h"
#include "platform/print/Printer.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "support/BaseScripts.h"
#include "support/DialogScript.h"
#include "support/SmallFileSystem.h"

namespace kv {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the file past the largest settings file that is read.
void MakeTooLargeToRead(const QString& path) {
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(QByteArray(kMaxSettingsFileBytes + 1, '['));
}

QString Graph(const char* key) {
    return GlobalIni->ReadString(QStringLiteral("Graph"), QString::fromLatin1(key), QStringLiteral("<none>"));
}

class GlobalSettingsDialog : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the dialog from the menu; `drive` works it and leaves it.
    void Open(const std::function<void(GlobalGraphSettingsDialog&)>& drive) {
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form121"), [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            drive(static_cast<GlobalGraphSettingsDialog&>(form));
        });
        test::Trigger(*gMainWindow, "M_Einstellungen");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
        EXPECT_EQ(gGlobalGraphSettingsDialog, nullptr);
    }
    static int VisiblePenPicture(GlobalGraphSettingsDialog& dialog) {
        int shown = -1;
        for (int k = 0; k < 4; ++k)
            if (dialog.PenPanels[static_cast<std::size_t>(k)]->Visible()) shown = shown < 0 ? k : 9;
        return shown;
    }
};

TEST_F(GlobalSettingsDialog, OpensFromTheFileMenuWithTheStoredSettingsAndTheRangeGroupCollapsed) {
    EXPECT_TRUE(gMainWindow->Item("M_Einstellungen")->Enabled());
    test::HelpRecorder help;
    Open([&](GlobalGraphSettingsDialog& dialog) {
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Global settings 2D graph"));
        EXPECT_EQ(dialog.GroupBox1->Height(), 0);
        EXPECT_EQ(dialog.GroupBox2->Caption(), QStringLiteral("Global settings 2D graph"));
        EXPECT_FALSE(dialog.Btn_FarbeHauptachsen->Visible());
        EXPECT_FALSE(dialog.PanHauptfarbe->Visible());
        EXPECT_TRUE(dialog.Rb_4->Checked());
        for (RadioButton* other : {dialog.Rb_1, dialog.Rb_2, dialog.Rb_3}) EXPECT_FALSE(other->Checked());
        // The stored range keeps three decimals in its edits.
        EXPECT_EQ(Trim(dialog.Ed_Auf[0]->Text()), QStringLiteral("-30.000"));
        // More decimals than the edit holds are rounded to its three.
        EXPECT_EQ(Trim(dialog.Ed_Auf[9]->Text()), QStringLiteral("-26.667"));
        EXPECT_EQ(dialog.Sp_Schrittweite->Value(), 3);
        EXPECT_EQ(dialog.Ed_X->Text(), QStringLiteral("X"));
        EXPECT_EQ(dialog.Ed_Y->Text(), QStringLiteral("Y"));
        EXPECT_TRUE(dialog.Chb_Text->Checked());
        EXPECT_EQ(dialog.PanSchraff->Color(), 8421504);
        EXPECT_EQ(dialog.PanHintFarbe->Color(), 16777215);
        // Dotted grid: only the dotted picture, Image2, is shown.
        EXPECT_EQ(VisiblePenPicture(dialog), 1);
        dialog.Invalidate();
        QCoreApplication::processEvents();
        EXPECT_EQ(Panel(1), QStringLiteral(" Options 2D-Graph"));
        test::Trigger(dialog, "Hilfe1");
        test::Snapshot(dialog, QStringLiteral("opened"));
        // Its own image to the clipboard and to the printer.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
        const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
        test::Trigger(dialog, "InZwischenablagekopieren1");
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(dialog.ClientWidth(), dialog.ClientHeight()));
        test::Trigger(dialog, "Fensterausdrucken1");
        SetPrintOutputHook(previous);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 1950);
    EXPECT_EQ(Panel(1), QString());
}

// The look chosen in the dialog is written on OK and is what the next start reads.
TEST_F(GlobalSettingsDialog, TheChosenLookIsStoredAndReadBackAtTheNextStart) {
    const QString caption = QStringLiteral("Time in seconds since t0!");
    ASSERT_EQ(caption.size(), 25);
    test::DialogScript dialogs;
    dialogs.Color(clRed).Color(clYellow).Accept();
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form121"), [&](Form& form) {
        auto& dialog = static_cast<GlobalGraphSettingsDialog&>(form);
        test::Click(dialog, "SpeedButton2");
        EXPECT_EQ(dialog.PanSchraff->Color(), clRed);
        QTest::mouseClick(dialog.PanHintFarbe, Qt::LeftButton);
        EXPECT_EQ(dialog.PanHintFarbe->Color(), clYellow);
        QFont chosen(QStringLiteral("Liberation Serif"));
        chosen.setPointSize(12);
        chosen.setBold(true);   // the style is not taken
        dialog.FontDialog1->Font = chosen;
        dialog.FontDialog1->FontColor = clNavy;
        test::Click(dialog, "bsSkinSpeedButton2");
        test::Click(dialog, "bsSkinSpeedButton3");
        EXPECT_EQ(GraphPenStyle, 1);
        EXPECT_EQ(VisiblePenPicture(dialog), 2);   // Image3, dashed
        dialog.Ed_X->SetText(QStringLiteral("  ") + caption);
        dialog.Ed_Y->SetText(QStringLiteral("Way"));
        dialog.Chb_Text->SetChecked(false);
        test::Click(dialog, "BtnOK");
        EXPECT_EQ(dialog.ModalResult(), mrOk);
    });
    modal.Expect(QStringLiteral("Form8"), [](Form& form) {
        auto& pen = static_cast<PenStyleDialog&>(form);
        EXPECT_EQ(pen.Rg->ItemIndex(), 1);   // dotted: row "2"
        pen.Rg->SetItemIndex(2);              // row "3": dashed
        test::Click(pen, "BtnOK");
        EXPECT_TRUE(pen.isVisible());
        test::Click(pen, "Btn_Abbruch");
    });
    test::Trigger(*gMainWindow, "M_Einstellungen");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gGlobalGraphSettingsDialog, nullptr);
    EXPECT_EQ(gPenStyleDialog, nullptr);
    ASSERT_EQ(dialogs.ShownDialogs().size(), 3u);
    EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Colours"));
    EXPECT_EQ(dialogs.ShownDialogs()[2].Title, QStringLiteral("Font"));

    EXPECT_EQ(Graph("Pencolor"), QStringLiteral("255"));
    EXPECT_EQ(Graph("Maincolor"), QStringLiteral("65535"));
    EXPECT_EQ(Graph("Fontname"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(Graph("Fontsize"), QStringLiteral("12"));
    EXPECT_EQ(Graph("Fontcolor"), QStringLiteral("8388608"));
    EXPECT_EQ(Graph("Penstyle"), QStringLiteral("1"));
    EXPECT_EQ(Graph("XText"), caption);               // written whole, trimmed
    EXPECT_EQ(GraphXAxisText, caption.left(20));      // held as 20 characters

    // The next start reads the same look.
    GraphPenColor = GraphMainColor = GraphFontColor = 0;
    GraphFontSize = GraphPenStyle = 0;
    GraphFontName.clear();
    GraphXAxisText.clear();
    GraphTextBold = 1;
    ReadStartupGraphSettings();
    EXPECT_EQ(GraphPenColor, clRed);
    EXPECT_EQ(GraphMainColor, clYellow);
    EXPECT_EQ(GraphFontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(GraphFontSize, 12);
    EXPECT_EQ(GraphFontColor, clNavy);
    EXPECT_EQ(GraphPenStyle, 1);
    EXPECT_EQ(GraphTextBold, 0);
    EXPECT_EQ(GraphXAxisText, caption.left(20));
    EXPECT_EQ(GraphYAxisText, QStringLiteral("Way"));
    // And the dialog shows it again.
    Open([&](GlobalGraphSettingsDialog& dialog) {
        EXPECT_EQ(dialog.PanSchraff->Color(), clRed);
        EXPECT_EQ(dialog.PanHintFarbe->Color(), clYellow);
        EXPECT_EQ(dialog.Ed_X->Text(), caption);
        EXPECT_FALSE(dialog.Chb_Text->Checked());
        EXPECT_EQ(VisiblePenPicture(dialog), 2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// "&Cancel" puts the look back; Esc and the menu's "&Cancel" keep it in
// memory; none of them writes Global.ini.
TEST_F(GlobalSettingsDialog, CancelPutsTheLookBackEscAndTheMenuKeepItUnwritten) {
    struct Case {
        const char* way;
        TColor penColourAfter;
    };
    const QByteArray before = Bytes(GlobalIni->FileName());
    for (const Case c : {Case{"Btn_Abbruch", 8421504}, Case{"Esc", clLime}, Case{"Beenden1", clLime}}) {
        SCOPED_TRACE(c.way);
        GraphPenColor = 8421504;
        GraphPenStyle = 2;
        test::DialogScript dialogs;
        dialogs.Color(clLime);
        Open([&](GlobalGraphSettingsDialog& dialog) {
            test::Click(dialog, "SpeedButton2");
            const QString way = QString::fromLatin1(c.way);
            if (way == QStringLiteral("Esc"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (way == QStringLiteral("Beenden1"))
                test::Trigger(dialog, "Beenden1");
            else
                test::Click(dialog, "Btn_Abbruch");
        });
        EXPECT_EQ(GraphPenColor, c.penColourAfter);
        EXPECT_EQ(Bytes(GlobalIni->FileName()), before);
    }
}

TEST_F(GlobalSettingsDialog, ARangeWhoseLowerLimitIsNotBelowItsUpperOneIsRefusedWithItsNames) {
    struct Case {
        const char* type;
        const char* lowKey;
        const char* highKey;
        const char* value;   // both keys get it
        const char* lower;
        const char* upper;
    };
    constexpr Case kCases[] = {
        {"LIN", "XL-Koord", "XR-Koord", "4", "XL", "XR"},
        {"LIN", "YU-Koord", "YO-Koord", "-2.5", "YB", "YT"},
        {"NOTLIN-X", "XL-Gleich", "XR-Gleich", "7", "XL", "XR"},
        {"NOTLIN-Y", "YU-Gleich", "YO-Gleich", "0", "YB", "YT"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lowKey);
        QFile::remove(GlobalIni->FileName());
        LoadGlobalSettings();   // the installed values again
        GlobalIni->WriteString(QStringLiteral("Aufloesung"), QStringLiteral("Typ"), QString::fromLatin1(c.type));
        GlobalIni->WriteString(QStringLiteral("Graph"), QString::fromLatin1(c.lowKey), QString::fromLatin1(c.value));
        GlobalIni->WriteString(QStringLiteral("Graph"), QString::fromLatin1(c.highKey), QString::fromLatin1(c.value));
        const std::size_t told = boxes.Shown().size();
        Open([&](GlobalGraphSettingsDialog& dialog) {
            dialog.Ed_X->SetText(QStringLiteral("u"));
            test::Click(dialog, "BtnOK");
            EXPECT_EQ(dialog.ModalResult(), mrNone);
            ASSERT_EQ(boxes.Shown().size(), told + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 85);
            EXPECT_TRUE(boxes.Shown().back().Text.contains(
                QStringLiteral("Lower limit ") + QString::fromLatin1(c.lower) +
                QStringLiteral(" must be smaller then upper limit for ") + QString::fromLatin1(c.upper) +
                QStringLiteral("  !")))
                << boxes.Shown().back().Text.toStdString();
            test::Click(dialog, "Btn_Abbruch");
        });
        // What came before the check is written; the range is not.
        EXPECT_EQ(Graph("XText"), QStringLiteral("u"));
        EXPECT_EQ(Graph(c.lowKey), QString::fromLatin1(c.value));
    }
}

// OK with each stored resolution: the keys it writes and the scaling it sets.
TEST_F(GlobalSettingsDialog, EachResolutionWritesItsKeysAndItsScaling) {
    test::ScopedDecimalSeparator comma(u',');
    WriteStandardViewRange(GlobalIni.get(), 1);
    struct Case {
        const char* type;
        const char* key;        // one key the OK writes or leaves
        const char* stored;     // its value before
        const char* after;      // and after OK
        const char* stepBefore;
        const char* stepAfter;
        std::uint8_t mode, linear;
    };
    constexpr Case kCases[] = {
        {"LIN", "XR-Koord", "12,5", "12,500", "5", "5", 0, 0},
        {"NOTLIN-X", "YOPAR-Gleich", " 3,25 ", "3,250", "9", "9", 1, 1},
        {"NOTLIN-Y", "XLPAR-Gleich", "-26,666666", "-26,667", "2", "2", 2, 1},
        {"STANDARD", "XL-Gleich", "-1", "-20,000", "7", "3", 3, 0},
        // No resolution checked: no range key, mode unchanged (2), scaling by it.
        {"lin", "XR-Koord", "12,5", "12,5", "5", "5", 2, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        AxisResolutionMode = 2;
        GlobalIni->WriteString(QStringLiteral("Aufloesung"), QStringLiteral("Typ"), QString::fromLatin1(c.type));
        GlobalIni->WriteString(QStringLiteral("Graph"), QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
        GlobalIni->WriteString(QStringLiteral("Graph"), QStringLiteral("SW"), QString::fromLatin1(c.stepBefore));
        Open([](GlobalGraphSettingsDialog& dialog) {
            test::Click(dialog, "BtnOK");
            EXPECT_EQ(dialog.ModalResult(), mrOk);
        });
        EXPECT_EQ(Graph(c.key), QString::fromLatin1(c.after));
        EXPECT_EQ(Graph("SW"), QString::fromLatin1(c.stepAfter));
        EXPECT_EQ(AxisResolutionMode, c.mode);
        EXPECT_EQ(LinearScaling, c.linear);
    }
    EXPECT_EQ(GlobalIni->ReadString(QStringLiteral("Koordachs"), QStringLiteral("Show"), QString()), QStringLiteral("1"));
}

// "Original state": Yes resets both files to the very bytes a reset of the
// installed files gives, whatever was chosen before; No changes nothing on
// disk. The window closes either way.
TEST_F(GlobalSettingsDialog, OriginalStateResetsTheFilesOnYesAndNothingOnNo) {
    const QString globalPath = GlobalIni->FileName(), colourPath = ColIni->FileName();
    test::DialogScript dialogs;
    dialogs.Color(clLime).Color(clLime);
    // Changed and stored first.
    Open([](GlobalGraphSettingsDialog& dialog) {
        test::Click(dialog, "SpeedButton2");
        dialog.Ed_X->SetText(QStringLiteral("x-axis"));
        test::Click(dialog, "BtnOK");
    });
    ColIni->WriteString(QStringLiteral("U10"), QStringLiteral("Color3"), QStringLiteral("255"));
    const QByteArray changedGlobal = Bytes(globalPath), changedColours = Bytes(colourPath);

    // No: nothing on disk; the colour chosen meanwhile stays in memory.
    boxes.Answer(mrNo);
    Open([](GlobalGraphSettingsDialog& dialog) {
        test::Click(dialog, "SpeedButton2");
        test::Click(dialog, "Btn_Urzustand");
    });
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 155);
    // The question names what is reset: the settings of the 2D graphs.
    EXPECT_TRUE(boxes.Shown().back().Text.contains(
        QStringLiteral("All settings for 2D-representations will be reset to installation condition.")))
        << boxes.Shown().back().Text.toStdString();
    EXPECT_EQ(Bytes(globalPath), changedGlobal);
    EXPECT_EQ(Bytes(colourPath), changedColours);
    EXPECT_EQ(GraphPenColor, clLime);

    // Yes: the bytes of a reset of the installed files.
    boxes.Answer(mrYes);
    Open([](GlobalGraphSettingsDialog& dialog) { test::Click(dialog, "Btn_Urzustand"); });
    EXPECT_EQ(GraphPenColor, 8421504);
    const QByteArray resetGlobal = Bytes(globalPath), resetColours = Bytes(colourPath);
    QFile::remove(globalPath);
    QFile::remove(colourPath);
    LoadGlobalSettings();   // a first start again
    ResetGraphSettingsToInstallation(GlobalIni.get(), ColIni.get(), 0);
    EXPECT_EQ(resetGlobal, Bytes(globalPath));
    EXPECT_EQ(resetColours, Bytes(colourPath));
}

// A colour file too large to be read is left as it is: the user is told,
// Global.ini is reset, and nothing escapes the window.
TEST_F(GlobalSettingsDialog, OriginalStateWithAColourFileThatCannotBeReadTellsAndKeepsIt) {
    const QString colourPath = ColIni->FileName();
    MakeTooLargeToRead(colourPath);
    const QByteArray before = Bytes(colourPath);
    GlobalIni->WriteString(QStringLiteral("Graph"), QStringLiteral("Pencolor"), QStringLiteral("255"));
    const std::size_t told = boxes.Shown().size();
    boxes.Answer(mrYes);
    Open([](GlobalGraphSettingsDialog& dialog) { test::Click(dialog, "Btn_Urzustand"); });
    EXPECT_EQ(Bytes(colourPath), before);
    EXPECT_EQ(Graph("Pencolor"), QStringLiteral("8421504"));
    ASSERT_EQ(boxes.Shown().size(), told + 2);   // the question and the failure
    EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
    EXPECT_FALSE(boxes.Shown().back().Text.isEmpty());
}

// A Global.ini that cannot be written (its folder read-only, as in a school
// lab): the reset's first write says so, naming the file and the reason, and
// the write that ends the reset says nothing more of the same failure.
TEST_F(GlobalSettingsDialog, OriginalStateWithAReadOnlyGlobalIniTellsItOnce) {
    const QString path = GlobalIni->FileName();
    const QByteArray before = Bytes(path);
    const std::size_t told = boxes.Shown().size();
    {
        test::ScopedReadOnlyFolder readOnly(QFileInfo(path).path());
        boxes.Answer(mrYes);
        Open([](GlobalGraphSettingsDialog& dialog) { test::Click(dialog, "Btn_Urzustand"); });
    }
    EXPECT_EQ(Bytes(path), before);
    ASSERT_EQ(boxes.Shown().size(), told + 2);   // the question and the failure
    EXPECT_EQ(boxes.Shown()[told].CatalogueIndex, 155);   // "Original state" asks first
    const QString failure = boxes.Shown().back().Text;
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The settings file\r\n") + path + QStringLiteral("\r\ncannot be saved: ")))
        << failure.toStdString();
}

// A Global.ini that cannot be read shows nothing of it and is never written:
// OK says the settings cannot be saved and the file stays as it was.
TEST_F(GlobalSettingsDialog, AGlobalIniThatCannotBeReadIsToldAndKeptOnOk) {
    const QString path = GlobalIni->FileName();
    MakeTooLargeToRead(path);
    const QByteArray before = Bytes(path);
    const std::size_t told = boxes.Shown().size();
    Open([](GlobalGraphSettingsDialog& dialog) {
        EXPECT_EQ(dialog.Ed_X->Text(), QString());
        for (RadioButton* b : {dialog.Rb_1, dialog.Rb_2, dialog.Rb_3, dialog.Rb_4}) EXPECT_FALSE(b->Checked());
        EXPECT_EQ(dialog.Sp_Schrittweite->Value(), 3);
        dialog.Ed_X->SetText(QStringLiteral("t"));
        test::Click(dialog, "BtnOK");
        EXPECT_EQ(dialog.ModalResult(), mrOk);
    });
    EXPECT_EQ(Bytes(path), before);
    ASSERT_GT(boxes.Shown().size(), told);
    EXPECT_TRUE(boxes.Shown().back().Text.contains(QStringLiteral("Global.ini"))) << boxes.Shown().back().Text.toStdString();
    EXPECT_EQ(GraphXAxisText, QStringLiteral("t"));
}

}  // namespace
}  // namespace kv
