// Binomial distribution window: n trials, success probability p; the
// probabilities and distribution function up to x in the results window, the
// whole distribution as bars in the 2D graph window.
#pragma once
#include "topics/stochastics/DistributionWindow.h"

namespace kv {

class TForm26 : public DistributionWindow {
public:
    explicit TForm26(QWidget* parent);

    MaskEdit *Ed_n = nullptr, *Ed_x = nullptr, *Ed_p = nullptr;

protected:
    void FormCreate() override;
    void FormActivate() override;
    std::optional<std::vector<long double>> Compute() override;
    void FillExample() override;
};

inline constinit TForm26* Form26 = nullptr;

}  // namespace kv
