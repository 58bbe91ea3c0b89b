// Poisson distribution window: the mean mu; the probabilities and
// distribution function up to x in the results window, k = 0 .. 1000 as bars
// in the 2D graph window.
#pragma once
#include <cstdint>

#include "topics/stochastics/DistributionWindow.h"

namespace kv {

class PoissonDistributionWindow : public DistributionWindow {
public:
    explicit PoissonDistributionWindow(QWidget* parent);

    MaskEdit *Ed_x = nullptr, *Ed_my = nullptr;
    std::int32_t PoissonEvents = 0;   // x of the last calculation
    double PoissonMean = 0;           // mu of the last calculation

protected:
    void FormCreate() override;
    void FormActivate() override;
    std::optional<std::vector<long double>> Compute() override;
    void FillExample() override;
    bool GraphRefused() override;
};

inline constinit PoissonDistributionWindow* gPoissonDistributionWindow = nullptr;

}  // namespace kv
