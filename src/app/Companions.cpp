// The companion programs and whether this build makes them.
#include "app/Companions.h"

// The build defines KV_HAVE_<program> as 1 for each companion program it makes.
#ifndef KV_HAVE_KVTEXT
#define KV_HAVE_KVTEXT 0
#endif
#ifndef KV_HAVE_KVPAINT
#define KV_HAVE_KVPAINT 0
#endif
#ifndef KV_HAVE_KVBLOCKFALL
#define KV_HAVE_KVBLOCKFALL 0
#endif

namespace kv {

QString CompanionFileName(Companion companion) {
    switch (companion) {
    case Companion::TextEditor: return QStringLiteral("KVText.exe");
    case Companion::PaintProgram: return QStringLiteral("KVPaint.exe");
    case Companion::Blockfall: return QStringLiteral("KVBlockfall.exe");
    }
    return QString();
}

bool CompanionBuilt(Companion companion) {
    switch (companion) {
    case Companion::TextEditor: return KV_HAVE_KVTEXT != 0;
    case Companion::PaintProgram: return KV_HAVE_KVPAINT != 0;
    case Companion::Blockfall: return KV_HAVE_KVBLOCKFALL != 0;
    }
    return false;
}

}  // namespace kv
