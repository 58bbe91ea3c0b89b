/*
 * Fills an examples menu by walking two parallel tables, object names and captions, in step. The
 * second overload only supplies fixed names and hands the resulting array out through its
 * reference parameters.
 */
#include "topics/algebra/ExampleMenuItems.h"

#include <QString>

#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"

namespace kv {

std::array<MenuItem*, 5> AddNumericAndGraphicExamples(MenuItem* examples, const std::array<const char*, 4>& names) {
    // The separator's name is put in at index 2 to match the "-" caption, so names[2] lands at
    // index 3 beside the first graphic caption.
    const char* const itemNames[] = {names[0], names[1], "N1", names[2], names[3]};
    static constexpr const char* kCaptions[] = {"Example &1 numerically", "Example &2 numerically", "-",
                                                "Example 1 &graphically", "Example 2 g&raphically"};
    std::array<MenuItem*, 5> made{};
    for (std::size_t i = 0; i < made.size(); ++i)
        made[i] = Make<MenuItem>(examples, itemNames[i], {}, QString::fromLatin1(kCaptions[i]));
    return made;
}

MenuItem* AddNumericAndGraphicExamples(MenuItem* examples, MenuItem*& numeric1, MenuItem*& numeric2,
                                       MenuItem*& graphic1, MenuItem*& graphic2) {
    const std::array<MenuItem*, 5> items =
        AddNumericAndGraphicExamples(examples, {"Beispiel1", "Beispiel3", "Beispiel2", "Beispiel4"});
    numeric1 = items[0];
    numeric2 = items[1];
    graphic1 = items[3];
    graphic2 = items[4];
    return items[2];
}

}  // namespace kv
