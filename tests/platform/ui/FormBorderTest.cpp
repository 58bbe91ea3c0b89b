// Border styles and caption buttons of forms: sizes set by code apply in any
// order with the border style, a fixed border keeps the user from resizing,
// and the caption buttons survive a later border style.
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"

namespace kv {
namespace {

enum class Order : std::uint8_t { StyleThenSize, SizeThenStyle, StyleThenPlainResize };

TEST(FormBorder, SizesSetByCodeApplyInEitherOrderAndFixedBordersStayFixed) {
    struct Case { BorderStyle style; Order order; bool fixed; };
    constexpr Case kCases[] = {
        {BorderStyle::Single, Order::StyleThenSize, true},
        {BorderStyle::Single, Order::SizeThenStyle, true},
        {BorderStyle::Dialog, Order::StyleThenSize, true},
        {BorderStyle::Dialog, Order::SizeThenStyle, true},
        {BorderStyle::ToolWindow, Order::StyleThenPlainResize, true},
        {BorderStyle::Sizeable, Order::StyleThenSize, false},
        {BorderStyle::SizeToolWin, Order::StyleThenSize, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "style " << int(c.style) << ", order " << int(c.order));
        Form form;   // made in 320 x 240
        switch (c.order) {
        case Order::StyleThenSize: form.SetBorderStyle(c.style), form.SetClientSize(410, 290); break;
        case Order::SizeThenStyle: form.SetClientSize(410, 290), form.SetBorderStyle(c.style); break;
        case Order::StyleThenPlainResize: form.SetBorderStyle(c.style), form.resize(410, 290); break;
        }
        form.Show();
        EXPECT_EQ(form.ClientWidth(), 410);
        EXPECT_EQ(form.ClientHeight(), 290);
        if (c.fixed) {
            EXPECT_EQ(form.minimumSize(), QSize(410, 290)) << "the user cannot resize the form";
            EXPECT_EQ(form.maximumSize(), QSize(410, 290));
        } else {
            EXPECT_EQ(form.minimumSize(), QSize(0, 0));
            EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
        // Code may still resize a shown form; a fixed border fixes the new size.
        form.SetClientSize(300, 200);
        EXPECT_EQ(form.ClientWidth(), 300);
        EXPECT_EQ(form.ClientHeight(), 200);
        if (c.fixed) {
            EXPECT_EQ(form.maximumSize(), QSize(300, 200));
        }
    }
}

// A form that asks for its client size and then makes its menu bar keeps
// the whole client area below the menu bar once it shows (the bar takes its
// height only as its items come), whichever comes first; a size set for the
// whole window afterwards is kept as it is.
TEST(FormBorder, TheClientSizeAskedForStaysBelowAMenuBarMadeLater) {
    enum class Step : std::uint8_t { SizeThenMenu, MenuThenSize, SizeMenuThenBounds };
    for (const Step step : {Step::SizeThenMenu, Step::MenuThenSize, Step::SizeMenuThenBounds}) {
        SCOPED_TRACE(int(step));
        Form form;
        form.SetBorderStyle(BorderStyle::Dialog);
        const auto makeMenu = [&form] {
            auto* menu = Make<MainMenu>(&form, "MainMenu1");
            Make<MenuItem>(menu, "Abbrechen1", {}, QStringLiteral("&Cancel"));
            Make<MenuItem>(menu, "Hilfe1", {}, QStringLiteral("&Help"));
        };
        auto* panel = Make<Panel>(form.Client(), "Panel1", {0, 356, 617, 52});
        if (step == Step::MenuThenSize) makeMenu();
        form.SetClientSize(617, 408);
        if (step != Step::MenuThenSize) makeMenu();
        if (step == Step::SizeMenuThenBounds) form.SetBounds(0, 0, 640, 400);
        form.Show();
        QCoreApplication::processEvents();
        const int menuHeight = form.Menu()->height();
        ASSERT_GT(menuHeight, 0);
        if (step == Step::SizeMenuThenBounds) {
            EXPECT_EQ(form.size(), QSize(640, 400));
            EXPECT_EQ(form.ClientHeight(), 400 - menuHeight);
            continue;
        }
        EXPECT_EQ(form.ClientHeight(), 408);
        EXPECT_EQ(form.height(), 408 + menuHeight);
        EXPECT_LE(panel->geometry().bottom(), form.Client()->height() - 1) << "the bottom panel stands whole";
    }
}

TEST(FormBorder, ASizeableBorderLiftsTheFixedSize) {
    Form form;
    form.SetBorderStyle(BorderStyle::Single);
    form.Show();
    ASSERT_EQ(form.maximumSize(), form.size());
    form.SetBorderStyle(BorderStyle::Sizeable);
    EXPECT_EQ(form.minimumSize(), QSize(0, 0));
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST(FormBorder, CaptionButtonsSurviveALaterBorderStyle) {
    constexpr Qt::WindowFlags kButtons =
        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    struct Case { BorderStyle style; Qt::WindowFlags buttons; };
    const Case kCases[] = {
        // A single border's own buttons: system menu, close and minimise.
        {BorderStyle::Single, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint},
        {BorderStyle::Dialog, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.style));
        Form form;
        form.SetBorderStyle(c.style);
        EXPECT_EQ(form.windowFlags() & kButtons, c.buttons) << "the border style's own buttons";
    }
    for (BorderStyle style : {BorderStyle::Single, BorderStyle::Dialog, BorderStyle::Sizeable}) {
        for (bool iconsFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "style " << int(style) << (iconsFirst ? ", icons first" : ", style first"));
            Form form;
            if (iconsFirst) form.SetBorderIcons(false, false, false), form.SetBorderStyle(style);
            else form.SetBorderStyle(style), form.SetBorderIcons(false, false, false);
            form.Show();
            EXPECT_EQ(form.windowFlags() & kButtons, Qt::WindowFlags()) << "no caption buttons";
            EXPECT_TRUE(form.windowFlags() & Qt::WindowTitleHint) << "the caption stays";
        }
    }
    Form form;
    form.SetBorderIcons(true, false, false);
    form.SetBorderStyle(BorderStyle::Single);
    EXPECT_EQ(form.windowFlags() & kButtons, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

}  // namespace
}  // namespace kv
