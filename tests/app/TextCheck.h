// Reads the texts a user reads in a shown window, as the window shows them,
// against the slips of tools/texts/UserTexts.h (a backtick for an apostrophe,
// two blanks between words): its title; the captions and hints of its
// buttons, labels, panels, group boxes and tab pages; the items of its lists,
// combo boxes and radio groups; the cells of its grids; its read-only memos;
// the commands of its menus and pop-up menus.
#pragma once
#include <QString>
#include <vector>

class QWidget;

namespace kv::test {

struct TextFinding {
    QString window;    // the window's object name ("Form88")
    QString control;   // the control's object name, or "caption" for the title; an item as "Lb_Liste[2]"
    QString slip;      // as UserTexts.h writes it: a backtick for an apostrophe: "Eulers`"
    QString text;      // the whole text
};

// The slips of the window as it is shown now (its current tab pages).
std::vector<TextFinding> CheckTexts(QWidget& window);

// The slips of one text of the window's control.
std::vector<TextFinding> CheckText(const QString& window, const QString& control, const QString& text);

}  // namespace kv::test
