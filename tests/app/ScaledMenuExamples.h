// Topic windows opened from the main menu, shown with one of their examples
// (or inputs a user types) and then with those inputs scaled by powers of
// ten (CheckScaledExample), once for each power.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"

namespace kv::test {

struct ScaledMenuRow {
    const char* menu;      // the main menu's item
    const char* form;      // the window's object name
    const char* example;   // the example's menu item or button, or null
    // In place of an example, the inputs a user types and Calculate.
    std::function<void(Form&)> typed;
    ScaledExample fields;
    // The powers of ten the inputs are scaled by: the largest and smallest
    // the input fields take (each row says why).
    std::vector<int> exponents;
};

// Runs every row in the started program: opens the window from the menu,
// shows the example, checks it scaled and closes the window.
inline void CheckScaledMenuRows(std::span<const ScaledMenuRow> rows) {
    for (const ScaledMenuRow& row : rows) {
        for (const int exponent : row.exponents) {
            SCOPED_TRACE(std::string(row.form) + " " + (row.example ? row.example : "typed"));
            ModalScript modal;
            modal.Expect(QString::fromLatin1(row.form), [&](Form& window) {
                if (row.typed)
                    row.typed(window);
                else if (window.findChild<MenuItem*>(QString::fromLatin1(row.example)))
                    Trigger(window, row.example);
                else
                    Click(window, row.example);
                CheckScaledExample(window, row.fields, exponent);
                window.Close();
            });
            Trigger(*gMainWindow, row.menu);
            ProcessDeferredDeletes();
        }
    }
}

}  // namespace kv::test
