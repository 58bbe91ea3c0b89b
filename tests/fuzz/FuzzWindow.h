// Support of the fuzz targets that drive a command of a window as a user
// does: a temporary program folder, message boxes recorded and answered, open
// dialogs answered with the file that holds the input, other dialogs
// cancelled, and modal windows either worked by the steps a target gives for
// them or closed as soon as their loop runs. Nothing here catches an error:
// one that escapes a command escapes the target and ends the run as a crash,
// as it would end the program. With KV_FUZZ_TRACE set, the boxes shown, the
// modal windows and the commands that could not be reached are written to
// stderr.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "platform/ui/Form.h"

class QObject;

namespace kv {
class MenuItem;
}

namespace kv::fuzz {

// Makes a temporary folder the program folder (and the current folder), with
// copies of the named shipped data files (paths below data/), and installs
// the handlers below. Later calls only copy the files not yet there.
void PrepareProgramFolder(std::initializer_list<const char*> dataFiles = {});

// The absolute path of a file below the program folder.
QString ProgramPath(const QString& relative);
// Writes bytes to a file below the program folder, creating its folders;
// returns its absolute path.
QString WriteProgramFile(const QString& relative, const QByteArray& bytes);
// The input as bytes of its own.
QByteArray InputBytes(const std::uint8_t* data, std::size_t size);
// The input cut into `parts` pieces at each line "--8<--" (the files of a
// command that reads several); missing pieces are empty.
QList<QByteArray> InputParts(const QByteArray& input, int parts);

// Sets the decimal separator as the program's start sets it from the locale:
// the comma when the input holds one, else the point, so that a file
// written with either reads as written, and the fuzzer reaches both.
void UseSeparatorFor(const QByteArray& input);

// Open dialogs choose this file from now on; every other dialog is
// cancelled, save dialogs too unless ChooseInSaveDialogs gave a file.
void ChooseInOpenDialogs(const QString& path);
// Save dialogs choose this file from now on (an empty path: cancelled).
void ChooseInSaveDialogs(const QString& path);
// Questions get this answer from now on (mrNo unless set); boxes with OK
// only are confirmed.
void AnswerQuestions(int modalResult);

// The next time the window named `formName` runs its modal loop, `steps`
// run inside it; the window is closed afterwards if they left it open.
// Modal windows without steps are closed at once.
void WhenShown(const QString& formName, std::function<void(Form&)> steps);
// Whether steps were given for a window that has not been shown since.
bool StepsPending();
// Runs the menu item `item` of `root`, which opens the window `formName`
// modally, with `steps` inside it. False (and nothing run) when the item is
// hidden or disabled.
bool TriggerWithSteps(QObject& root, const char* item, const QString& formName, std::function<void(Form&)> steps);

// Runs the menu item `name` of `root` as a click on it does. A hidden or
// disabled item is not run (the user cannot reach it); returns whether it ran.
bool Trigger(QObject& root, const char* name);
// The same for a menu item at hand.
bool TriggerItem(MenuItem* item);
// Clicks the button `name` of `root` when it is visible and enabled.
bool Click(QObject& root, const char* name);
// Moves the current row of the list box `name` of `root` to `row` as the
// keyboard or a click does (which runs the list's click handler); false when
// the list has no such row.
bool ChooseListRow(QObject& root, const char* name, int row);
// Lets the posted events (repaints, deferred deletes) run.
void ProcessEvents();
// Stops the run with a message: the harness, not the product, went wrong.
[[noreturn]] void SetupFailed(const char* what);

}  // namespace kv::fuzz
