// The layout check on small windows of a group box and a list: a list laid
// in the box, as a child of it or beside it on the same parent over it, is
// found where it runs past the box's frame and passes where it ends inside.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/LayoutCheck.h"
#include "platform/ui/Controls.h"

namespace kv::test {
namespace {

TEST(LayoutCheck, AListInAGroupBoxEndsInsideTheBox) {
    struct Case {
        const char* name;
        bool childOfTheBox;   // else beside the box, drawn over it
        int height;           // of the list, 20 below the box's top, in a box 100 high
        bool found;
    };
    constexpr Case cases[] = {
        {"inside, a child", true, 70, false},
        {"10 past, a child", true, 90, true},
        {"inside, beside it", false, 70, false},
        {"ending on the frame's last row, beside it", false, 80, false},
        {"10 past, beside it", false, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        form.setObjectName(QStringLiteral("Form1"));
        form.SetClientSize(300, 200);
        auto* box = Make<GroupBox>(&form, "GroupBox1", {8, 4, 200, 100}, QStringLiteral("Results"));
        if (c.childOfTheBox) Make<ListBox>(box, "Lb_Werte", {10, 20, 180, c.height});
        else Make<ListBox>(&form, "Lb_Werte", {18, 24, 180, c.height});
        form.Show();
        QCoreApplication::processEvents();
        QStringList outside;
        for (const LayoutFinding& f : CheckLayout(form))
            if (f.kind == QLatin1String("outside")) outside << f.control + QLatin1Char(' ') + f.detail;
        if (c.found) {
            ASSERT_EQ(outside.size(), 1) << outside.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(outside[0].startsWith(QLatin1String("Lb_Werte "))) << outside[0].toStdString();
            EXPECT_TRUE(outside[0].contains(QLatin1String("GroupBox1"))) << outside[0].toStdString();
        } else {
            EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
}  // namespace kv::test
