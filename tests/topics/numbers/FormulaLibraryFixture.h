// The formula library window opened from the main menu of a started program,
// with helpers for its dialogs, its lists and the library files.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"
#include "topics/numbers/VariableDefinitionDialog.h"
#include "topics/numbers/FormulaDesignationDialog.h"
#include "topics/numbers/LibraryOptionsDialog.h"

namespace kv::test {

class FormulaLibraryTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from its menu item, makes it the active window as the
    // screen does, runs `script` in it and closes it by Esc.
    void Run(const std::function<void(SelfDefinedLibraryWindow&)>& script) {
        modal.Expect(QStringLiteral("Form125"), [&](Form& form) {
            auto& window = static_cast<SelfDefinedLibraryWindow&>(form);
            Activate(window);
            form.Repaint();
            script(window);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        Trigger(*gMainWindow, "M_Formelbibliothek");
        ProcessDeferredDeletes();
        EXPECT_EQ(gSelfDefinedLibraryWindow, nullptr);
        EXPECT_EQ(Panel(1), QString());
    }

    // The window becomes the active one again, as after any of its dialogs.
    static void Activate(Form& window) {
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }

    // Runs a command that opens dialog `name` modally; `drive` works it.
    template <class D>
    void InDialog(SelfDefinedLibraryWindow& window, const char* command, const char* name, const std::function<void(D&)>& drive) {
        bool shown = false;
        modal.Expect(QString::fromLatin1(name), [&](Form& form) {
            shown = true;
            Activate(form);
            drive(static_cast<D&>(form));
        });
        ClickCommand(window, command);
        ProcessDeferredDeletes();
        EXPECT_TRUE(shown) << name;
    }

    // Defines a variable through the variable dialog.
    void DefineVariable(SelfDefinedLibraryWindow& window, const QString& name, const QString& value, const QString& text) {
        InDialog<VariableDefinitionDialog>(window, "Btn_Def", "Form126", [&](VariableDefinitionDialog& dialog) {
            dialog.Ed_Bez->SetText(name);
            dialog.Ed_Wert->SetText(value);
            dialog.Ed_Text->SetText(text);
            Click(dialog, "Btn_Uebernehmen");
        });
        Activate(window);
    }

    // Types a name and a formula and stores it.
    static void Store(SelfDefinedLibraryWindow& window, const QString& name, const QString& formula) {
        Click(window, "Btn_Def_Formel");
        window.Ed_Links->SetText(name);
        window.Ed_Formel->SetText(formula);
        Click(window, "Btn_Form_Speichern");
    }

    // A button by a click, a menu item by its trigger.
    static void ClickCommand(SelfDefinedLibraryWindow& window, const char* name) {
        if (window.findChild<QAbstractButton*>(QString::fromLatin1(name))) Click(window, name);
        else Trigger(window, name);
    }

    static QStringList Items(ListBox* list) { return list->Items().ToStringList(); }

    QString LibraryPath(const QString& name) const { return folder.Path() + QStringLiteral("/Formulas/") + name; }
    QStringList FileLines(const QString& name) const { return ReadTextLines(LibraryPath(name)); }
    // Writes the five files of a library from lines joined with CR LF.
    void WriteLibrary(const QString& base, const std::array<QStringList, 5>& lists) {
        const char* extensions[] = {"fmv", "fmw", "fmt", "fmf", "fmk"};
        for (std::size_t k = 0; k < lists.size(); ++k)
            folder.WriteFile(QStringLiteral("Formulas/") + base + u'.' + QLatin1String(extensions[k]),
                             EncodeTextLines(lists[k]));
    }

    // Boxes shown since `from`, by catalogue number (-1 for plain boxes).
    std::vector<int> BoxesSince(std::size_t from) const {
        std::vector<int> numbers;
        for (std::size_t k = from; k < boxes.Shown().size(); ++k) numbers.push_back(boxes.Shown()[k].CatalogueIndex);
        return numbers;
    }

    ModalScript modal;
    DialogScript dialogs;
};

}  // namespace kv::test
