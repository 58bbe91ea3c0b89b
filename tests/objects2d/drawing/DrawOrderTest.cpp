#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>

#include "objects2d/drawing/DrawOrder.h"

namespace kv {
namespace {

QString Codes(const DrawOrder& order) {
    QStringList codes;
    for (std::uint8_t k : order) codes << QString::fromLatin1(kDrawKindCodes[k]);
    return codes.join(u' ');
}

TEST(DrawOrder, OrdersOfTheFrontAndBackKinds) {
    const struct {
        std::uint8_t front, back;
        const char* codes;
    } cases[] = {
        {0, 0, "PUF KRS KRA REC DRE VIE KRE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
               "BVE PKT TEE TME"},
        // Out of range counts as none.
        {30, 0, "PUF KRS KRA REC DRE VIE KRE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
                "BVE PKT TEE TME"},
        // The circle with centre and radius: the polygons take its place.
        {19, 0, "PUF KRS KRA REC DRE VIE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
                "BVE PKT TEE TME KRE"},
        {0, 19, "KRE PUF KRS KRA REC DRE VIE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB "
                "BHO BVE PKT TEE TME"},
        // A front kind wins over a back kind.
        {19, 25, "PUF KRS KRA REC DRE VIE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
                 "BVE PKT TEE TME KRE"},
        {1, 0, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
               "PKT TEE TME PLY"},
        {0, 1, "PLY PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
               "BVE PKT TEE TME"},
        // Series of arrows in front: arrows still once, after GTE.
        {8, 0, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PLY GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
               "PKT TEE TME PFO"},
        {5, 0, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL PLY LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
               "PKT TEE POL TME"},
        {0, 6, "POL PUF KRS KRA REC DRE PLY VIE KRE KRV KDP KKO ELL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO "
               "BVE PKT TEE TME"},
        {9, 0, "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GTE GPE PLY PFE PFD STR KRB BHO BVE "
               "PKT TEE TME GSE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "front " << int(c.front) << " back " << int(c.back));
        EXPECT_EQ(Codes(ObjectDrawOrder(c.front, c.back)), QString::fromLatin1(c.codes));
    }
}

TEST(DrawOrder, EveryOrderDrawsEachKindOnce) {
    for (std::uint8_t k = 1; k <= 29; ++k) {
        for (const auto& [front, back] : {std::pair<std::uint8_t, std::uint8_t>{k, 0}, {0, k}}) {
            SCOPED_TRACE(testing::Message() << "front " << int(front) << " back " << int(back));
            DrawOrder order = ObjectDrawOrder(front, back);
            EXPECT_EQ(front ? order.back() : order.front(), k);
            std::sort(order.begin(), order.end());
            for (std::uint8_t i = 0; i < 29; ++i) EXPECT_EQ(order[i], i + 1);
        }
    }
}

}  // namespace
}  // namespace kv
