/*
 * Answers size, depth and resolution queries from one place: an override if set, else the primary
 * screen, else fixed values. The values are fetched anew on each call, so a changed screen or
 * override shows at once.
 */
#include "platform/gfx/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace kv {

namespace {
inline constinit std::optional<ScreenMetrics> gOverride{};

ScreenMetrics Current() {
    if (gOverride) return *gOverride;
    ScreenMetrics m;
    // Without a GUI application there is no screen to ask, so the fallback below applies.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen) return ScreenMetrics{800, 600, 32, 96};
    m.Width = screen->geometry().width();
    m.Height = screen->geometry().height();
    m.ColourDepth = screen->depth();
    m.PixelsPerInch = qRound(screen->logicalDotsPerInch());
    return m;
}
}  // namespace

int ScreenWidth() { return Current().Width; }
int ScreenHeight() { return Current().Height; }
int ScreenColourDepth() { return Current().ColourDepth; }
int ScreenPixelsPerInch() { return Current().PixelsPerInch; }

std::optional<ScreenMetrics> SetScreenOverride(std::optional<ScreenMetrics> metrics) {
    // Handing the returned value back later restores nested overrides.
    std::optional<ScreenMetrics> previous = gOverride;
    gOverride = metrics;
    return previous;
}

}  // namespace kv
