// Fuzz target of the graph window's picture import (Picture > Load as
// Bitmap): arbitrary bytes in a file read with the program's bitmap reader
// exactly as that command reads it, catching only the program's errors as
// the command does (it shows their message), and drawn on a picture of the
// window's size as the command draws it. A picture read never goes beyond
// the picture size limit.
#include <QByteArray>
#include <cstdint>

#include "FuzzWindow.h"
#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PictureLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareProgramFolder();
    const QString path = kv::fuzz::WriteProgramFile(QStringLiteral("Bitmaps/input.bmp"), kv::fuzz::InputBytes(data, size));
    kv::Bitmap loaded(64, 64);
    try {
        loaded.LoadFromFile(path);
    } catch (const kv::Error&) {
        return 0;   // the command shows the message and leaves the picture as it was
    }
    if (!kv::PictureSizeAllowed(loaded.Width(), loaded.Height())) __builtin_trap();
    kv::Bitmap combined(64, 64);
    combined.Canvas().Draw(0, 0, loaded.Image());
    return 0;
}
