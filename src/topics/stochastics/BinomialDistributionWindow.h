// Binomial distribution window: n trials, success probability p; the
// probabilities and distribution function up to x in the results window, the
// whole distribution as bars in the 2D graph window.
#pragma once
#include "topics/stochastics/DistributionWindow.h"

namespace kv {

class BinomialDistributionWindow : public DistributionWindow {
public:
    explicit BinomialDistributionWindow(QWidget* parent);

    MaskEdit *Ed_n = nullptr, *Ed_x = nullptr, *Ed_p = nullptr;

protected:
    void FormCreate() override;
    void FormActivate() override;
    std::optional<std::vector<long double>> Compute() override;
    void FillExample() override;
};

inline constinit BinomialDistributionWindow* gBinomialDistributionWindow = nullptr;

}  // namespace kv
