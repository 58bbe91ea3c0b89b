// The densities, formula texts and tables of the continuous distributions,
// against values computed independently with mpmath at 40 digits (the
// density formulas with the gamma function, 20 points per distribution) and
// against hand-checked rows.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "platform/base/FormatSettings.h"
#include "topics/stochastics/ContinuousDistributionMath.h"

// Checks the numeric layer below the distributions window: single density values, the gamma
// function, the formula texts and the rows of the density and quantile tables. Density values are
// compared as ratios to a constant table, while table rows are mostly compared as finished text,
// so rounding and decimal places are under test too. Rows and QuantileRows collect what the table
// runners pass to a callback. Tests that read or write number texts use the ContinuousTexts
// fixture and set the global decimal separator first, because both the expected strings and the
// parsing depend on it.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// One density sample: the page selects the formula, A and B are its parameters, and Expected is
// the density at X. B is 1 where the distribution has a single parameter; the expected values
// there do not depend on it.
struct DensityCase {
    ContinuousPage Page;
    // Held as double, so 0.4 differs from the long double 0.4 by a few parts in 1e17, far below
    // the 1e-12 the comparison allows.
    double A, B;
    // The literals have more digits than an 80-bit long double keeps; the L suffix stops them from
    // being rounded to double first.
    long double X, Expected;
};

// mpmath, 40 digits: Maxwell a = 1.5 (the density sqrt(2/pi) x^2/a^3
// e^(-x^2/(2a^2))); exponential lambda = 0.4; Weibull a = 2, b = 1.5;
// Gaussian variance 0.2; chi-square n = 5; Student-t n = 7;
// F a = b = 150 (whose gamma values are far beyond any integration range
// near the table's x).
constexpr DensityCase kDensities[] = {
    {ContinuousPage::Maxwell, 1.5, 1, 1.977L, 0.3876751281807527340414668L},
    {ContinuousPage::Maxwell, 1.5, 1, 0.948L, 0.1739999563858887754459075L},
    {ContinuousPage::Maxwell, 1.5, 1, 3.923L, 0.1190207341210541068129792L},
    {ContinuousPage::Maxwell, 1.5, 1, 0.481L, 0.05195505556070666306081954L},
    {ContinuousPage::Maxwell, 1.5, 1, 3.238L, 0.2411838302002180099777717L},
    {ContinuousPage::Maxwell, 1.5, 1, 2.226L, 0.389495809940772783827144L},
    {ContinuousPage::Maxwell, 1.5, 1, 0.395L, 0.0356289087414606638969397L},
    {ContinuousPage::Maxwell, 1.5, 1, 3.069L, 0.2745721734334319925625766L},
    {ContinuousPage::Maxwell, 1.5, 1, 0.273L, 0.01733000919687828698939435L},
    {ContinuousPage::Maxwell, 1.5, 1, 2.63L, 0.3515835594602163145472888L},
    {ContinuousPage::Maxwell, 1.5, 1, 0.466L, 0.04891932063272157787508491L},
    {ContinuousPage::Maxwell, 1.5, 1, 0.59L, 0.07616846731566675049885182L},
    {ContinuousPage::Maxwell, 1.5, 1, 2.576L, 0.35903767583890453310814L},
    {ContinuousPage::Maxwell, 1.5, 1, 4.97L, 0.02412670681042416314811683L},
    {ContinuousPage::Maxwell, 1.5, 1, 0.787L, 0.1275970160345262218847854L},
    {ContinuousPage::Maxwell, 1.5, 1, 1.378L, 0.294376842853010454723174L},
    {ContinuousPage::Maxwell, 1.5, 1, 3.783L, 0.1406622030953358742131533L},
    {ContinuousPage::Maxwell, 1.5, 1, 5.689L, 0.005757350298972155427692446L},
    {ContinuousPage::Maxwell, 1.5, 1, 3.484L, 0.1933574401966035524337051L},
    {ContinuousPage::Maxwell, 1.5, 1, 2.41L, 0.3777124561511287877914349L},
    {ContinuousPage::Exponential, 0.4, 1, 5.859L, 0.03839259287503556446902836L},
    {ContinuousPage::Exponential, 0.4, 1, 0.327L, 0.3509572941965787922910758L},
    {ContinuousPage::Exponential, 0.4, 1, 5.158L, 0.05081870762398841539846069L},
    {ContinuousPage::Exponential, 0.4, 1, 1.773L, 0.1968150680748156471841528L},
    {ContinuousPage::Exponential, 0.4, 1, 0.908L, 0.2781789320492786108248276L},
    {ContinuousPage::Exponential, 0.4, 1, 0.751L, 0.2962087810604006364302761L},
    {ContinuousPage::Exponential, 0.4, 1, 1.885L, 0.1881923441715722267986547L},
    {ContinuousPage::Exponential, 0.4, 1, 4.906L, 0.05620830642349743115305106L},
    {ContinuousPage::Exponential, 0.4, 1, 1.125L, 0.2550512606487093250445014L},
    {ContinuousPage::Exponential, 0.4, 1, 3.511L, 0.09820572834468111378950942L},
    {ContinuousPage::Exponential, 0.4, 1, 3.852L, 0.08568386605179945499492431L},
    {ContinuousPage::Exponential, 0.4, 1, 2.266L, 0.1615903690919904892135248L},
    {ContinuousPage::Exponential, 0.4, 1, 3.309L, 0.1064701375360616366175022L},
    {ContinuousPage::Exponential, 0.4, 1, 0.424L, 0.3376009400100830390085939L},
    {ContinuousPage::Exponential, 0.4, 1, 0.405L, 0.340176481816093211509673L},
    {ContinuousPage::Exponential, 0.4, 1, 1.275L, 0.2401982315249063921866471L},
    {ContinuousPage::Exponential, 0.4, 1, 4.098L, 0.07765411536595777017782591L},
    {ContinuousPage::Exponential, 0.4, 1, 2.594L, 0.1417215967839254873226287L},
    {ContinuousPage::Exponential, 0.4, 1, 1.919L, 0.1856502536880936966844897L},
    {ContinuousPage::Exponential, 0.4, 1, 3.534L, 0.0973063789943235074754456L},
    {ContinuousPage::Weibull, 2, 1.5, 2.746L, 0.0005546680560138564616429285L},
    {ContinuousPage::Weibull, 2, 1.5, 1.834L, 0.02828181049838831056507774L},
    {ContinuousPage::Weibull, 2, 1.5, 4.777L, 5.596987322418071020046438e-9L},
    {ContinuousPage::Weibull, 2, 1.5, 4.209L, 0.0000001944646147446613963840415L},
    {ContinuousPage::Weibull, 2, 1.5, 1.502L, 0.09258996921498398529641734L},
    {ContinuousPage::Weibull, 2, 1.5, 3.468L, 0.00001372610420125945150279941L},
    {ContinuousPage::Weibull, 2, 1.5, 3.175L, 0.00006517072175490090541767062L},
    {ContinuousPage::Weibull, 2, 1.5, 5.257L, 2.334010425756625962235903e-10L},
    {ContinuousPage::Weibull, 2, 1.5, 4.39L, 6.441843010040505505575612e-8L},
    {ContinuousPage::Weibull, 2, 1.5, 1.763L, 0.03689674658506608777694117L},
    {ContinuousPage::Weibull, 2, 1.5, 5.882L, 2.958099096633934927885374e-12L},
    {ContinuousPage::Weibull, 2, 1.5, 0.752L, 0.7060036231857223169622802L},
    {ContinuousPage::Weibull, 2, 1.5, 2.538L, 0.001470244261530642783660308L},
    {ContinuousPage::Weibull, 2, 1.5, 4.555L, 2.303517998551228346370117e-8L},
    {ContinuousPage::Weibull, 2, 1.5, 0.954L, 0.4545111210348980172265743L},
    {ContinuousPage::Weibull, 2, 1.5, 2.959L, 0.0001956948144038323065284441L},
    {ContinuousPage::Weibull, 2, 1.5, 0.283L, 1.180996844338431342506327L},
    {ContinuousPage::Weibull, 2, 1.5, 4.026L, 0.0000005794107061627932443156402L},
    {ContinuousPage::Weibull, 2, 1.5, 4.599L, 1.745157253144282954001769e-8L},
    {ContinuousPage::Weibull, 2, 1.5, 3.46L, 0.00001433656227496364944498684L},
    {ContinuousPage::Gaussian, 0.2, 1, 2.253L, 0.000002749085967504619763611734L},
    {ContinuousPage::Gaussian, 0.2, 1, -1.118L, 0.03920191909073976074615866L},
    {ContinuousPage::Gaussian, 0.2, 1, 1.172L, 0.02877697827404832129769303L},
    {ContinuousPage::Gaussian, 0.2, 1, 0.566L, 0.4004727410898761079391117L},
    {ContinuousPage::Gaussian, 0.2, 1, 0.479L, 0.5026696535684882400963625L},
    {ContinuousPage::Gaussian, 0.2, 1, -0.263L, 0.7504051059659669079698956L},
    {ContinuousPage::Gaussian, 0.2, 1, 2.04L, 0.00002703928966317344764015862L},
    {ContinuousPage::Gaussian, 0.2, 1, 2.668L, 1.666792576753684159195961e-8L},
    {ContinuousPage::Gaussian, 0.2, 1, -0.155L, 0.8400599026678192903713431L},
    {ContinuousPage::Gaussian, 0.2, 1, 0.985L, 0.07888358846692873645804314L},
    {ContinuousPage::Gaussian, 0.2, 1, -2.636L, 2.547776879510851324603749e-8L},
    {ContinuousPage::Gaussian, 0.2, 1, 1.209L, 0.02308846638145615292431706L},
    {ContinuousPage::Gaussian, 0.2, 1, 0.883L, 0.1270160176830803684371321L},
    {ContinuousPage::Gaussian, 0.2, 1, 2.959L, 2.779938632873136979422775e-10L},
    {ContinuousPage::Gaussian, 0.2, 1, 1.932L, 0.00007902237031894895419836674L},
    {ContinuousPage::Gaussian, 0.2, 1, -1.292L, 0.01374088509335870255624067L},
    {ContinuousPage::Gaussian, 0.2, 1, -0.685L, 0.276019965534660081563715L},
    {ContinuousPage::Gaussian, 0.2, 1, 1.012L, 0.06893580450171393177582234L},
    {ContinuousPage::Gaussian, 0.2, 1, -2.865L, 1.092516509953261161101515e-9L},
    {ContinuousPage::Gaussian, 0.2, 1, -0.23L, 0.7815551384369706412967256L},
    {ContinuousPage::ChiSquare, 5, 1, 1.05L, 0.08463853872447168738456606L},
    {ContinuousPage::ChiSquare, 5, 1, 0.747L, 0.05909635907482470898667907L},
    {ContinuousPage::ChiSquare, 5, 1, 0.401L, 0.02763308204033773793701581L},
    {ContinuousPage::ChiSquare, 5, 1, 4.621L, 0.1310555337256384910248585L},
    {ContinuousPage::ChiSquare, 5, 1, 0.82L, 0.06553131034915852926748003L},
    {ContinuousPage::ChiSquare, 5, 1, 1.523L, 0.1167141249024426630939802L},
    {ContinuousPage::ChiSquare, 5, 1, 2.376L, 0.1484624492643735913644675L},
    {ContinuousPage::ChiSquare, 5, 1, 5.235L, 0.1162513577062839437800284L},
    {ContinuousPage::ChiSquare, 5, 1, 0.529L, 0.03927366476231979133680823L},
    {ContinuousPage::ChiSquare, 5, 1, 2.723L, 0.1531328396414352079880996L},
    {ContinuousPage::ChiSquare, 5, 1, 3.319L, 0.1529635650669607008874968L},
    {ContinuousPage::ChiSquare, 5, 1, 5.306L, 0.114487064256088639599041L},
    {ContinuousPage::ChiSquare, 5, 1, 4.925L, 0.123864827356178228578253L},
    {ContinuousPage::ChiSquare, 5, 1, 5.191L, 0.1173421460367188156741779L},
    {ContinuousPage::ChiSquare, 5, 1, 1.707L, 0.1263190213876457941774463L},
    {ContinuousPage::ChiSquare, 5, 1, 2.521L, 0.1509106484296052170340223L},
    {ContinuousPage::ChiSquare, 5, 1, 2.185L, 0.1440453527915048191692777L},
    {ContinuousPage::ChiSquare, 5, 1, 5.311L, 0.1143626648266837461139354L},
    {ContinuousPage::ChiSquare, 5, 1, 5.749L, 0.1034660300827292542309755L},
    {ContinuousPage::ChiSquare, 5, 1, 0.948L, 0.07640921407822881991743197L},
    {ContinuousPage::Student, 7, 1, -1.943L, 0.06856997423480261639016344L},
    {ContinuousPage::Student, 7, 1, -1.608L, 0.1094849534724556503877328L},
    {ContinuousPage::Student, 7, 1, -1.6L, 0.1106653537395520006988917L},
    {ContinuousPage::Student, 7, 1, -0.09L, 0.383214633453728238099217L},
    {ContinuousPage::Student, 7, 1, 0.535L, 0.3279691036066204906615717L},
    {ContinuousPage::Student, 7, 1, -1.424L, 0.1391618350518609865190637L},
    {ContinuousPage::Student, 7, 1, -2.975L, 0.01464393120973657481967156L},
    {ContinuousPage::Student, 7, 1, -0.486L, 0.3371335385924020271447168L},
    {ContinuousPage::Student, 7, 1, -0.784L, 0.2749426359384339407424592L},
    {ContinuousPage::Student, 7, 1, 0.398L, 0.3520289865079391050583347L},
    {ContinuousPage::Student, 7, 1, 2.719L, 0.02153984884139235183758538L},
    {ContinuousPage::Student, 7, 1, 1.143L, 0.1941697779480331344339551L},
    {ContinuousPage::Student, 7, 1, 0.093L, 0.3830945760130848195270188L},
    {ContinuousPage::Student, 7, 1, 0.706L, 0.2923886360670712583706786L},
    {ContinuousPage::Student, 7, 1, 1.057L, 0.2129157419960878951513862L},
    {ContinuousPage::Student, 7, 1, -2.676L, 0.02298637559223444629670291L},
    {ContinuousPage::Student, 7, 1, 2.397L, 0.03502683367277144395850363L},
    {ContinuousPage::Student, 7, 1, 1.68L, 0.09930538089666476763986245L},
    {ContinuousPage::Student, 7, 1, 2.247L, 0.04385690000050377307178952L},
    {ContinuousPage::Student, 7, 1, 1.787L, 0.08561941611919275970922276L},
    {ContinuousPage::F, 150, 150, 0.967L, 2.469484614525695853136751L},
    {ContinuousPage::F, 150, 150, 0.978L, 2.470776122141942093242257L},
    {ContinuousPage::F, 150, 150, 0.476L, 0.0002097307494569713431952551L},
    {ContinuousPage::F, 150, 150, 1.378L, 0.2596365253261864320228841L},
    {ContinuousPage::F, 150, 150, 0.406L, 0.000002370443523835029197558853L},
    {ContinuousPage::F, 150, 150, 0.414L, 0.000004288595191636855526413835L},
    {ContinuousPage::F, 150, 150, 0.655L, 0.1330018595778512209132685L},
    {ContinuousPage::F, 150, 150, 0.576L, 0.01511934687016140393616392L},
    {ContinuousPage::F, 150, 150, 0.878L, 2.022819902709870647366851L},
    {ContinuousPage::F, 150, 150, 0.389L, 0.0000006203472594654295418903388L},
    {ContinuousPage::F, 150, 150, 0.3L, 5.717040038368792462306941e-11L},
    {ContinuousPage::F, 150, 150, 0.557L, 0.007792804625985708807117075L},
    {ContinuousPage::F, 150, 150, 0.472L, 0.0001687476094733107544683177L},
    {ContinuousPage::F, 150, 150, 0.918L, 2.316163504472373069242758L},
    {ContinuousPage::F, 150, 150, 0.343L, 8.751131570372590896233574e-9L},
    {ContinuousPage::F, 150, 150, 1.786L, 0.002714951365355178570255868L},
    {ContinuousPage::F, 150, 150, 1.344L, 0.3544916531191028427211831L},
    {ContinuousPage::F, 150, 150, 0.553L, 0.006724230431269959122227807L},
    {ContinuousPage::F, 150, 150, 0.729L, 0.5179517860092652189192118L},
    {ContinuousPage::F, 150, 150, 0.891L, 2.132661861364873573931237L},
};

// Value reports through its result whether a density exists and writes the number to y. Every
// sample here lies where the density is defined, so a false result is an error in itself and ends
// the test, whereas a wrong number is recorded and the loop goes on to the next sample.
TEST(ContinuousDensity, AgreesWithTheGammaFunctionFormulas) {
    for (const DensityCase& c : kDensities) {
        const ContinuousDensity density(c.Page, {c.A, c.B});
        long double y = 0;
        ASSERT_TRUE(density.Value(c.X, y)) << static_cast<int>(c.Page) << " x " << static_cast<double>(c.X);
        // The ratio makes the tolerance relative. The smallest expected value, 2.96e-12 for
        // Weibull at x = 5.882, would pass an absolute tolerance of 1e-12 even if it were a third
        // off. The division is done in long double and only the quotient, close to 1, is narrowed.
        EXPECT_NEAR(static_cast<double>(y / c.Expected), 1.0, 1e-12)
            << static_cast<int>(c.Page) << " x " << static_cast<double>(c.X);
    }
}

// The gamma values the chi-square density needs at its start: n = 2 is
// e^(-x/2) / 2 exactly (Gamma(1) = 1), and the density at 0 is 1/2.
TEST(ContinuousDensity, ChiSquareOfTwoDegreesStartsAtOneHalf) {
    // With n = 2 the power of x has exponent 2/2 - 1 = 0, so the factor x^0 must count as 1 even
    // at x = 0.
    const ContinuousDensity chi(ContinuousPage::ChiSquare, {2, 1});
    long double y = 0;
    ASSERT_TRUE(chi.Value(0, y));
    EXPECT_DOUBLE_EQ(static_cast<double>(y), 0.5);
    ASSERT_TRUE(chi.Value(0.1L, y));
    EXPECT_NEAR(static_cast<double>(y), 0.475614712250357, 1e-15);   // e^-0.05 / 2
    const ContinuousDensity f(ContinuousPage::F, {150, 150});
    // At x = 0 the F density yields no value, only false. The density table turns this point into
    // its "Overflow" row and still lists the rows after it.
    EXPECT_FALSE(f.Value(0, y));
    // A chi-square variable is not negative, so x = -1 is refused by the result; y is not looked
    // at after a false result.
    EXPECT_FALSE(chi.Value(-1, y));
}

TEST(ContinuousDensity, GammaIsExactAtIntegersAndHalves) {
    // (n-1)! and sqrt(pi) (2n)! / (4^n n!).
    const struct {
        // X = 5 gives 4! = 24 and X = 10 gives 9! = 362880. The halves start at sqrt(pi) for 0.5,
        // and 1.5 is half of that, since Gamma(x + 1) = x Gamma(x).
        long double X, Gamma;
    } cases[] = {{1, 1}, {5, 24}, {10, 362880}, {0.5L, 1.772453850905516027298L}, {1.5L, 0.886226925452758013649L},
                 {35.5L, 1.7403941995805607e39L}};
    // Again a ratio, because the values run from 0.886 to 1.7e39. Near 1 a double has steps of
    // about 2.2e-16, so 1e-15 leaves room for only four of them.
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(GammaProduct(c.X) / c.Gamma), 1.0, 1e-15) << static_cast<double>(c.X);
    // Gamma(2000) = 1999! has more than 5700 digits, beyond the largest 80-bit long double of
    // about 1.2e4932. The function answers such an argument with the fixed value 1E200 instead of
    // infinity, and exact equality is right here because nothing is rounded.
    EXPECT_EQ(GammaProduct(2000), 1E200L);
}

// The decimal separator is a global that number formatting reads, and the tests of this fixture
// overwrite it. SetUp keeps the value found and TearDown puts it back, which also happens after a
// failed ASSERT, so that no later test inherits a comma or a point.
class ContinuousTexts : public ::testing::Test {
protected:
    void SetUp() override { saved_ = FormatSettings.DecimalSeparator; }
    void TearDown() override { FormatSettings.DecimalSeparator = saved_; }
    QChar saved_;
};

// The parameters arrive as text and are written into the formula in their shortest form: "  1.500"
// becomes 1.5 and "2.000" becomes 2. Computed constants are rounded, the chi-square gamma value to
// six decimals and the Student factor to four, so 0.36755 appears as 0.3676. The F page has no
// formula text and gives an empty string.
TEST_F(ContinuousTexts, FormulaTextsCarryTheParametersAndGammaValues) {
    FormatSettings.DecimalSeparator = u'.';
    const struct {
        ContinuousPage Page;
        // A and B are the parameter texts, with B empty where the distribution has one parameter.
        const char *A, *B, *Text;
    } cases[] = {
        {ContinuousPage::Maxwell, "  1.500", "", "SQRT(2/PI)*X^2/1.5^3*E^(-X^2/(2*1.5^2))"},
        {ContinuousPage::Exponential, "0.400", "", "0.4*E^(-0.4*X)"},
        {ContinuousPage::Weibull, "2.000", "1.500", "2*1.5*X^(1.5-1)*E^(-2*X^1.5)"},
        {ContinuousPage::Gaussian, "0.200", "", "1/((2*PI*0.2)^0,5)*E^(-X^2/(2*0.2))"},
        // Gamma(5) = 24 and Gamma(10) = 362880 exactly, Gamma(3/2) = 0.886227.
        {ContinuousPage::ChiSquare, "10", "", "(X^((10/2)-1)*E^(-X/2))/((2^(10/2))*24)"},
        {ContinuousPage::ChiSquare, "20", "", "(X^((20/2)-1)*E^(-X/2))/((2^(20/2))*362880)"},
        {ContinuousPage::ChiSquare, "3", "", "(X^((3/2)-1)*E^(-X/2))/((2^(3/2))*0.886227)"},
        // Gamma(2) / (sqrt(3 pi) Gamma(3/2)) = 0.3675525969.
        {ContinuousPage::Student, "3", "", "0.3676*((1+X^2/3))^(-(3+1)/2)"},
        {ContinuousPage::F, "3", "3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContinuousFormulaText(c.Page, QString::fromLatin1(c.A), QString::fromLatin1(c.B)),
                  QString::fromLatin1(c.Text));
    // The graph's texts keep the zeros of their numbers.
    EXPECT_EQ(ContinuousFormulaText(ContinuousPage::ChiSquare, QStringLiteral("10"), {}, true),
              QStringLiteral("(X^((10/2)-1)*E^(-X/2))/((2^(10/2))*24.000000)"));
}

// Runs a density table to its end and returns its rows in order. The first callback receives each
// finished row; the second is the abort poll, which answers false here, so a run can stop early
// only by itself. How it ended is passed on when the caller gives a pointer, and is dropped
// otherwise.
QStringList Rows(ContinuousPage page, ContinuousParameters p, ContinuousRange range, TableEnd* end = nullptr) {
    QStringList rows;
    const TableEnd e = RunDensityTable(page, p, range, {[&](const QString& r) { rows << r; }, [] { return false; }});
    if (end) *end = e;
    return rows;
}

// The quantile counterpart takes no range, since the grid follows from page and parameters. The
// end state is dropped; a table cut short shows up as a missing alpha or a wrong row count.
QStringList QuantileRows(ContinuousPage page, ContinuousParameters p) {
    QStringList rows;
    RunQuantileTable(page, p, {[&](const QString& r) { rows << r; }, [] { return false; }});
    return rows;
}

// The end of a range is not listed: 0 to 1 in steps of 0.1 gives the ten rows 0 to 0.9. Each row
// is a blank, x, a tab and the density, and the number of decimals depends on the page, six for
// the exponential but three for F.
TEST_F(ContinuousTexts, DensityTablesListTheRangeWithTheirPagesForms) {
    FormatSettings.DecimalSeparator = u',';
    // Exponential, lambda 0.4 on 0 .. 1: ten rows, 0.4 e^(-0.4 x).
    QStringList rows = Rows(ContinuousPage::Exponential, {0.4L, 1}, {0, 1, 0.1L});
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.front(), QStringLiteral(" 0\t0,400000"));
    // 0.4 e^(-0.36) = 0.279071, with the comma used in both columns.
    EXPECT_EQ(rows.back(), QStringLiteral(" 0,9\t0,279071"));
    // Gaussian from -1: the sum of steps at 0 is a tiny value, written 0
    // with three decimals of 1/sqrt(2 pi 0.2) = 0.892062.
    rows = Rows(ContinuousPage::Gaussian, {0.2L, 1}, {-1, 1, 0.1L});
    ASSERT_EQ(rows.size(), 20);
    // The exponent is -1/(2*0.2) = -2.5, so the row shows 0.892062 * 0.082085 = 0.07322.
    EXPECT_EQ(rows[0], QStringLiteral(" -1\t0,07322"));
    EXPECT_EQ(rows[10], QStringLiteral(" 0\t0,892"));
    // Chi-square, n = 2: e^(-x/2)/2 (0.5, 0.475615, 0.452419 ...).
    rows = Rows(ContinuousPage::ChiSquare, {2, 1}, {0, 1, 0.1L});
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0], QStringLiteral(" 0\t0,50000"));
    EXPECT_EQ(rows[1], QStringLiteral(" 0,1\t0,47561"));
    EXPECT_EQ(rows[2], QStringLiteral(" 0,2\t0,45242"));
    // F with a = b = 150: "Overflow" at 0, then the density around its peak
    // at 1 (2.438944 at x = 1).
    rows = Rows(ContinuousPage::F, {150, 150}, {0, 2, 0.1L});
    ASSERT_EQ(rows.size(), 20);
    // The point without a value keeps its row, so x = 1 is still at index 10.
    EXPECT_EQ(rows[0], QStringLiteral(" 0\tOverflow"));
    EXPECT_EQ(rows[10], QStringLiteral(" 1\t2,439"));
    // Weibull from 0: "0", "0", then from 1E-20 + the step.
    rows = Rows(ContinuousPage::Weibull, {1, 1}, {0, 0.3L, 0.1L});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringLiteral(" 0\t0"));
    EXPECT_EQ(rows[1], QStringLiteral(" 0,1\t0,904837"));
}

TEST_F(ContinuousTexts, AValueThatIsNoNumberEndsTheTable) {
    FormatSettings.DecimalSeparator = u'.';
    // lambda e^(-lambda x) with lambda = -99 overflows at x = 500.
    TableEnd end{};
    // A negative lambda turns the exponent into +99 x, so it grows by 9900 with each step of 100
    // until e^(99 x) exceeds every long double. The table must then stop with Failed.
    const QStringList rows = Rows(ContinuousPage::Exponential, {-99, 1}, {0, 1000, 100}, &end);
    EXPECT_EQ(end, TableEnd::Failed);
    // The value that overflowed must not reach the row callback as text.
    for (const QString& r : rows) EXPECT_FALSE(r.contains(QStringLiteral("inf")) || r.contains(QStringLiteral("nan")));
    // An abort stops at once.
    int polls = 0;
    // The poll answers false five times and true at the sixth call. The rows are ignored, since
    // only the end state and the number of polls matter here.
    EXPECT_EQ(RunQuantileTable(ContinuousPage::Gaussian, {1, 1}, {[](const QString&) {}, [&] { return ++polls > 5; }}),
              TableEnd::Aborted);
    // Exactly six means that the runner does not poll again once it has been told to stop.
    EXPECT_EQ(polls, 6);
}

// The quantile rows: alpha = 1 - k/1000 paired with the first grid point at
// which the (two-sided) probability exceeds k/1000. Compared with quantiles
// from mpmath (erfinv for the normal, findroot on the regularized
// incomplete gamma / beta functions): the listed x lies at most two grid
// steps past the true quantile.
TEST_F(ContinuousTexts, QuantilesLieWithinTwoGridStepsOfTheTrueOnes) {
    FormatSettings.DecimalSeparator = u'.';
    const struct {
        ContinuousPage Page;
        ContinuousParameters P;
        const char* Alpha;
        // For the Gaussian and Student pages alpha is shared by both tails, hence 1.96 rather than
        // 1.645 for 0.05. For chi-square and F it is the upper tail alone, hence 11.07 for n = 5.
        double Quantile;
    } cases[] = {
        {ContinuousPage::Gaussian, {1, 1}, "0.05", 1.959963984540054},
        // Variance 4: twice the standard normal quantile.
        {ContinuousPage::Gaussian, {4, 1}, "0.01", 2 * 2.5758293035489},
        {ContinuousPage::Gaussian, {1, 1}, "0.5", 0.6744897501960817},
        {ContinuousPage::ChiSquare, {5, 1}, "0.05", 11.070497693516351},
        {ContinuousPage::ChiSquare, {5, 1}, "0.9", 1.6103079869623229},
        {ContinuousPage::Student, {3, 1}, "0.05", 3.182446305284263},
        {ContinuousPage::Student, {11, 1}, "0.1", 1.7958848187040437},
        {ContinuousPage::F, {5, 10, }, "0.05", 3.325834530413011},
    };
    for (const auto& c : cases) {
        const QStringList rows = QuantileRows(c.Page, c.P);
        const QuantileGrid grid = QuantileGridOf(c.Page, c.P);
        // The grid spacing is taken from the code under test, so the tolerance follows the page
        // and its parameters. For a Gaussian of variance 1 it is 11/1000000, which makes two steps
        // 0.000022.
        const double h = static_cast<double>((grid.End - grid.Start) / grid.Intervals);
        QString found;
        // The whole first column is compared, including its leading blank, so 0.05 cannot match
        // the row of 0.051.
        for (const QString& r : rows)
            if (r.section(u'\t', 0, 0) == u' ' + QString::fromLatin1(c.Alpha)) found = r.section(u'\t', 1);
        // Without this stop an empty text would convert to 0 and look like a wrong quantile
        // instead of a missing row.
        ASSERT_FALSE(found.isEmpty()) << c.Alpha;
        const double x = found.toDouble();
        // The listed point lies past the true quantile, so only rounding can bring it below.
        // 0.00051 is just over half a unit of the third decimal: for chi-square at 0.05 any x from
        // about 11.06999 passes.
        EXPECT_GE(x, c.Quantile - 0.00051) << c.Alpha;    // the text's rounding
        // Two grid steps are added on this side only, because the running sum notices the crossing
        // late, not early.
        EXPECT_LE(x, c.Quantile + 2 * h + 0.00051) << c.Alpha;
    }
    // The Gaussian rows run 0.999 .. 0.001.
    const QStringList gauss = QuantileRows(ContinuousPage::Gaussian, {1, 1});
    // k runs from 1 to 999, one row for each; the ends 0 and 1000 have no row. The stop also
    // protects front() and back(), which need a list that is not empty.
    ASSERT_EQ(gauss.size(), 999);
    EXPECT_TRUE(gauss.front().startsWith(QStringLiteral(" 0.999\t")));
    EXPECT_TRUE(gauss.back().startsWith(QStringLiteral(" 0.001\t")));
}

}  // namespace
}  // namespace kv
