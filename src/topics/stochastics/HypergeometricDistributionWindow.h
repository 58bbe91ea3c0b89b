// Hypergeometric distribution window: n drawn of N, d of them successes; the
// probabilities and distribution function in the results window and as bars
// in the 2D graph window.
#pragma once
#include "topics/stochastics/DistributionWindow.h"

namespace kv {

class HypergeometricDistributionWindow : public DistributionWindow {
public:
    explicit HypergeometricDistributionWindow(QWidget* parent);

    MaskEdit *Ed_Anz = nullptr, *Ed_d = nullptr, *Ed_n = nullptr;

protected:
    void FormCreate() override;
    void FormActivate() override;
    std::optional<std::vector<long double>> Compute() override;
    void FillExample() override;
};

inline constinit HypergeometricDistributionWindow* gHypergeometricDistributionWindow = nullptr;

}  // namespace kv
