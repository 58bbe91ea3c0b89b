/*
 * Lays out the count field, four check boxes and the points button on a side panel, working
 * downwards from a given pixel row, and stores each control through the caller's pointers.
 */
#include "topics/geometry/graph-topics/PolygonSwitchRows.h"

#include <QLineEdit>

#include "platform/ui/Make.h"

namespace kv {

int MakePolygonSwitches(Panel* panel, int top, const PolygonSwitchDesign& design, const PolygonSwitches& made) {
    Label* label =
        Make<Label>(panel, "Label2", design.countLabel.translated(0, top), QString::fromUtf16(design.countCaption));
    // Only this target is tested for null; the other pointers must all be set.
    if (made.countLabel) *made.countLabel = label;
    SpinEdit* count = *made.count = Make<SpinEdit>(panel, "Spin_Anzahl", {design.countLeft, top, 66, 24});
    count->SetMinValue(3);
    count->SetMaxValue(10);
    count->SetIncrement(1);
    count->SetValue(design.startCount);
    // Typing is blocked in the inner line edit, which leaves the arrows to change the count.
    if (auto* text = count->findChild<QLineEdit*>()) text->setReadOnly(true);
    top += 34;
    struct Box {
        CheckBox** box;
        const char* name;
        const char* caption;
    };
    const Box boxes[] = {{made.points, "Chb_Punkte", "Points"},
                         {made.coordinates, "Chb_Koord", "Coordinates"},
                         {made.fill, "Chb_Fuellen", "Fill polygons"},
                         {made.auxiliary, "Chb_Hilfslinien", design.auxiliaryCaption}};
    // Fills two columns row by row: the fourth box, i = 3, lands at x = 170, 22 pixels below the
    // first pair.
    for (int i = 0; i < 4; ++i) {
        *boxes[i].box = Make<CheckBox>(panel, boxes[i].name, {14 + (i % 2) * 156, top + (i / 2) * 22, 140, 19},
                                       QString::fromLatin1(boxes[i].caption));
        (*boxes[i].box)->SetChecked(true);
    }
    top += 52;
    *made.pointsButton = Make<SpeedButton>(panel, design.buttonName, {14, top, 140, 25}, QStringLiteral("&Points"));
    // The starting row plus 86: 34 for the count and 52 for the boxes.
    return top;
}

}  // namespace kv
