// Arbitrary bytes as Graph.ini, each scene section loaded again as the
// resets of the 3D options do, on either display class. A damaged section
// falls back to the values of a new file with the conversion's message;
// nothing may escape. A section read as it stands gives no message, and one
// that gave a message leaves exactly the values of a new file behind.
#include <cstdint>

#include "FuzzWindow.h"
#include "core/settings/Graph3DDefaults.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/IniFile.h"
#include "view3d/state/Graph3DOptions.h"
#include "view3d/state/Graph3DSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = kv::fuzz::InputBytes(data, size);
    kv::HighColourDisplay = !bytes.isEmpty() && (bytes.front() & 1) ? 1 : 0;
    kv::GraphIni = kv::IniFile::InMemory(bytes);
    for (const char16_t* name : kv::kScene3DSections) {
        const QString section = QString::fromUtf16(name);
        const QString message = kv::ReloadGraph3DSection(section, (size & 1) != 0);
        if (message.isEmpty()) continue;
        // What a new file holds for the section, loaded the same way.
        const kv::TColor damaged[] = {kv::Graph3DFrameColor, kv::Graph3DScaleColor, kv::Graph3DBackColor1,
                                      kv::Graph3DObjectColor1, kv::Graph3DFrameFillColor};
        kv::GraphIni = kv::IniFile::InMemory(QByteArray());
        kv::WriteGraphIniDefaults(*kv::GraphIni, kv::HighColourDisplay != 0);
        if (!kv::ReloadGraph3DSection(section, (size & 1) != 0).isEmpty()) __builtin_trap();
        const kv::TColor fresh[] = {kv::Graph3DFrameColor, kv::Graph3DScaleColor, kv::Graph3DBackColor1,
                                    kv::Graph3DObjectColor1, kv::Graph3DFrameFillColor};
        for (std::size_t i = 0; i < std::size(fresh); ++i) {
            if (damaged[i] != fresh[i]) __builtin_trap();
        }
        kv::GraphIni = kv::IniFile::InMemory(bytes);
    }
    kv::GraphIni.reset();
    return 0;
}
