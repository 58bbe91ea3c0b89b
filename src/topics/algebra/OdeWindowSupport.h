// What the windows of the second-order equations, the equation systems and
// the direction fields share: the capitals of their formula edits, their
// number fields, the saving of a checked formula to their list file, and
// their run state while a calculation goes on.
#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>

#include "topics/calculus/FormulaStore.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

// The tab order of `widgets`, one after the other.
void ChainTabOrder(std::initializer_list<QWidget*> widgets);

// The formula group "Groupbox1" at the top of `panel`, `width` x `height`,
// titled `caption`, with the label "Label1" (`labelWidth` wide) saying
// `label` before the formula edit `editName`. The edit stands on the panel
// over the group (the layout pass moves it with the group) and has the
// formula popup.
Edit* BuildFormulaGroup(Panel* panel, GroupBox*& group, int width, int height, const QString& caption,
                        const QString& label, int labelWidth, const char* editName, PopupMenu* popup);

// Typed and set texts of the edit are shown in capitals.
void ShowInCapitals(Edit* edit);

// The number of a field, blanks removed, in the locale's form; ConvertError
// for a text that is no number.
long double FieldNumber(const MaskEdit* edit);

// The save of `formula` to the list file `path`: message 74 with `name` and
// an empty text when it is empty or `valid` is false, message 75 when the
// file holds it already, else the line appended.
SavePlan PlanListFileSave(const QString& formula, bool valid, const QString& name, const QString& path);

// The items of a list box, in order.
QStringList ListBoxLines(ListBox& list);

// "Formulae for differential equations", opened modally.
void OpenDifferentialEquationFormulas();

// The "&Formula" menu with "Get formula" and "Save formula", and the popup
// of the formula edits with the same two items.
struct FormulaMenuItems {
    MenuItem *Menu, *Get, *Save;
};
FormulaMenuItems AddFormulaMenu(MainMenu* bar);
FormulaMenuItems AddFormulaPopup(QWidget* window, PopupMenu*& popup);


}  // namespace kv
