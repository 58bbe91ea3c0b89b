// What the Fourier series' view preset reads of its window, kept in the view
// preset snapshot under the topic's record.
#pragma once
#include <QString>

namespace kv {

struct FourierViewValues {
    QString Analyse;   // the trimmed text of its formula edit
};

}  // namespace kv
