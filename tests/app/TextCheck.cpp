/*
 * Collects the texts of a window and turns each slip that TextSlips reports into a finding.
 * CheckTexts takes the title, then the child widgets, then the menu items, and hands each text to
 * CheckText, which can also be called alone for a text from elsewhere.
 */
#include "app/TextCheck.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "UserTexts.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"

namespace kv::test {

std::vector<TextFinding> CheckText(const QString& window, const QString& control, const QString& text) {
    std::vector<TextFinding> found;
    // A text with two slips gives two findings, each with the whole text; one without slips gives
    // none.
    for (const QString& slip : user_texts::TextSlips(text)) found.push_back({window, control, slip, text});
    return found;
}

std::vector<TextFinding> CheckTexts(QWidget& window) {
    const QString name = window.objectName();
    std::vector<TextFinding> found;
    const auto check = [&](const QString& control, const QString& text) {
        for (TextFinding& f : CheckText(name, control, text)) found.push_back(std::move(f));
    };
    // Items count from 0, so the first entry of Lb_Liste is "Lb_Liste[0]".
    const auto item = [](const QString& control, int index) { return QStringLiteral("%1[%2]").arg(control).arg(index); };
    check(QStringLiteral("caption"), window.windowTitle());
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // findChildren also goes down into windows that are children of this one; their controls
        // are left out.
        if (w->window() != &window) continue;
        const QString control = w->objectName();
        if (!w->toolTip().isEmpty()) check(control, w->toolTip());
        // The first type that fits decides which text is read. ShownCaption takes out the shortcut
        // mark, so "&Plane" is checked as "Plane".
        if (const auto* b = qobject_cast<QAbstractButton*>(w)) check(control, ShownCaption(b->text()));
        else if (const auto* l = qobject_cast<QLabel*>(w)) check(control, l->text());
        else if (const auto* p = dynamic_cast<Panel*>(w)) check(control, p->Caption());
        else if (const auto* g = dynamic_cast<GroupBox*>(w)) check(control, ShownCaption(g->Caption()));
        else if (const auto* t = dynamic_cast<TabSheet*>(w)) check(control, ShownCaption(t->Caption()));
        else if (const auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) check(item(control, i), c->itemText(i));
        else if (const auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) check(item(control, i), list->item(i)->text());
        else if (const auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) check(item(control, i), ShownCaption(tabs->tabText(i)));
        else if (auto* grid = dynamic_cast<StringGrid*>(w))
            for (int r = 0; r < grid->RowCount(); ++r)
                for (int c = 0; c < grid->ColCount(); ++c)
                    check(QStringLiteral("%1[%2,%3]").arg(control).arg(c).arg(r), grid->Cells(c, r));
        else if (const auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && memo->isReadOnly())
            check(control, memo->toPlainText());
        // Stands outside the chain, so the title is read even if a branch above has taken the
        // widget.
        if (const auto* g = qobject_cast<QGroupBox*>(w)) check(control, ShownCaption(g->title()));
    }
    // Menu items are searched for separately, submenus included; a caption of "-" is a separating
    // line without text.
    for (const MenuItem* m : window.findChildren<MenuItem*>())
        if (m->Caption() != QStringLiteral("-")) check(m->Name(), ShownCaption(m->Caption()));
    return found;
}

}  // namespace kv::test
