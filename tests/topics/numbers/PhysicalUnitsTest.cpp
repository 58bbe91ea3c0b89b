// The unit tables: every pair of units of a kind converted both ways against
// unit sizes worked out here from the definitions of the units in SI terms,
// and the worked conversions of the relation rule.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "topics/numbers/PhysicalUnits.h"

namespace kv {
namespace {

// One unit's size in the base unit of its kind, from its definition, and the
// relative accuracy to which the table is expected to hold it (the table
// gives some factors to fewer digits, and some units have no single
// accepted definition).
struct UnitSize {
    // Must equal the text of the table row letter for letter, because the test compares the two.
    const char16_t* text;
    // A conversion uses the ratio of two sizes, so the base unit is free as long as a whole table
    // keeps to one: grams for mass, kilopascals for pressure.
    long double size;
    // Relative, not absolute. For a pair of units the two tolerances are added.
    double tolerance = 1e-9;
};

// --- definitions ----------------------------------------------------------------------
constexpr long double kIn = 0.0254L;                     // international inch, m
// 0.3048 m exactly; the yard and the mile below follow as 0.9144 m and 1609.344 m.
constexpr long double kFt = 12 * kIn;
constexpr long double kYd = 3 * kFt;
constexpr long double kMi = 1760 * kYd;
// About 0.3048006 m, two parts in a million longer than kFt. With the default tolerance of 1e-9
// the two feet cannot stand in for each other.
constexpr long double kSurveyFt = 1200.0L / 3937.0L;     // US survey foot, m
constexpr long double kNauticalMile = 1852.0L;
constexpr long double kLbKg = 0.45359237L;               // avoirdupois pound, kg
// The mass table counts in grams while the force constants need kilograms, so the pound exists in
// both forms; mixing them is wrong by a factor of 1000.
constexpr long double kLb = 1000 * kLbKg;                // in grams
// 453.59237 / 7000 = 0.06479891 g. The troy and apothecaries' weights are built on it.
constexpr long double kGrain = kLb / 7000;               // in grams
constexpr long double kG0 = 9.80665L;                    // standard gravity, m/s^2
// 0.45359237 * 9.80665 = 4.4482216 N.
constexpr long double kLbf = kLbKg * kG0;                // pound-force, N
// A pound accelerated by one foot per square second, so kG0 does not enter: about 0.138255 N.
constexpr long double kPoundal = kLbKg * kFt;            // N
constexpr long double kDay = 86400.0L;
constexpr long double kAcre = 4840 * kYd * kYd;          // m^2
// Built on the survey foot: about 1609.3472 m against 1609.344 m for kMi.
constexpr long double kSurveyMile = 5280 * kSurveyFt;
constexpr long double kCalIT = 4.1868L;                  // J
// The calorie is per gram, so the pound has to be the one in grams: 4.1868 * 453.59237 / 1.8 =
// 1055.056 J.
constexpr long double kBtuIT = kCalIT * kLb / 1.8L;      // J: a pound of water by 1 degree Fahrenheit
// The same rule with the thermochemical calorie of 4.184 J, giving about 1054.350 J.
constexpr long double kBtuTh = 4.184L * kLb / 1.8L;
constexpr long double kMeanCal16 = 4.1858L;              // the calorie at 16 degrees Celsius, J
constexpr long double kGalUK = 4.54609e-3L;              // m^3
// 231 cubic inches, or 3.785411784 litres.
constexpr long double kGalUS = 231 * kIn * kIn * kIn;
// An eighth of the bushel below: 2150.42 / 8 = 268.8025 cubic inches.
constexpr long double kDryGalUS = 268.8025L * kIn * kIn * kIn;
constexpr long double kBushelUS = 2150.42L * kIn * kIn * kIn;
constexpr long double kAtmKPa = 101.325L;
constexpr long double kMmHgKPa = 0.133322387415L;
// Derived from the atmosphere, about 0.1333223684 kPa. It differs from kMmHgKPa by roughly 1.4e-7
// of its value, so the two constants are kept apart.
constexpr long double kTorrKPa = kAtmKPa / 760;
// 550 foot-pounds per second, about 745.700 W.
constexpr long double kHorsepowerW = 550 * kFt * kLbf;
// 75 kilogram-force meters per second, 735.49875 W, and so about 1.4 percent less than the
// horsepower above.
constexpr long double kMetricHorsepowerW = 75 * kG0;

// Rows stand in the order of the window's list, because the test matches them by index; a row
// added to the unit table needs its partner at the same place here. The ounces show why the
// systems are separate: 453.59237 / 16 = 28.3495 g avoirdupois, but 480 grains = 31.1035 g troy.
const UnitSize kMassSizes[] = {   // grams
    {u"Carats", 0.2L},
    {u"Carats (troy)", 19 * kGrain / 6, 1e-5},
    {u"Cloves (UK)", 7 * kLb},
    {u"Drams (apoth)", 60 * kGrain},
    {u"Drams (avdp)", kLb / 256},
    {u"Drams (troy)", 60 * kGrain},
    {u"Dynes square second per centimeter", 1},
    {u"Grains (apoth, avdp, troy)", kGrain},
    {u"Grams g", 1},
    {u"Hundredweights (long)", 112 * kLb},
    {u"Hundredweights (short)", 100 * kLb},
    {u"Kilograms kg", 1000},
    {u"Micrograms µg", 1e-6L},
    {u"Milligrams mg", 1e-3L},
    {u"Ounces (apoth)", 480 * kGrain},
    {u"Ounces (avdp)", kLb / 16},
    {u"Ounces (troy)", 480 * kGrain},
    {u"Pennyweights (troy)", 24 * kGrain},
    {u"Pounds (apoth)", 5760 * kGrain},
    {u"Pounds (avdp)", kLb},
    {u"Pounds (troy)", 5760 * kGrain},
    {u"Scruples (UK, apoth)", 20 * kGrain},
    {u"Stones", 14 * kLb},
    {u"Tons (long)", 2240 * kLb},
    {u"Tonnes (metric)", 1e6L},
    {u"Tons (short)", 2000 * kLb},
};

// Several names share one size, such as rod, pole and perch at 16.5 ft, and their mutual factor is
// 1. The light-year shows the use of a tolerance: the definition gives 9.46073E15 m, a table value
// of 9.4605E15 m is 2.4e-5 away, and 3e-5 admits it.
const UnitSize kLengthSizes[] = {   // metres
    {u"Atomic unit of length", 5.29177210903e-11L, 1e-8},
    {u"Angstrom", 1e-10L},
    {u"Astronomical unit", 149597870700.0L, 2e-6},
    {u"Bicron", 1e-12L},
    {u"Bolt (US cloth)", 40 * kYd, 1e-7},
    {u"Cable (US,survey)", 720 * kSurveyFt, 1e-6},
    {u"Caliber", kIn / 100, 1e-8},
    {u"Centimeter", 0.01L},
    {u"Chain (engineer)", 100 * kFt, 1e-8},
    {u"Chain (Gunter)", 66 * kFt, 5e-6},
    {u"Chain (Ramsden)", 100 * kFt, 1e-8},
    {u"Chain (US,survey)", 66 * kSurveyFt, 1e-5},
    {u"Cubit (UK)", 18 * kIn},
    {u"Decimeter", 0.1L},
    {u"Dekameter", 10},
    {u"Digit", 0.75L * kIn, 1e-8},
    {u"Fathom (US, survey)", 6 * kSurveyFt, 1e-5},
    {u"Feet (international)", kFt},
    {u"Feet (US, survey)", kSurveyFt},
    {u"Fermi", 1e-15L},
    {u"Furlong (US, survey)", 660 * kSurveyFt, 1e-5},
    {u"Gigameter", 1e9L},
    {u"Hand (horse)", 4 * kIn},
    {u"Hectometer", 100},
    {u"Inch", kIn},
    {u"Kilometer", 1000},
    {u"Light-year", 299792458.0L * 365.25L * kDay, 3e-5},
    {u"Meter", 1},
    {u"Micrometer (micron)", 1e-6L},
    {u"Mile (Int, US nautical)", kNauticalMile},
    {u"Mile (international)", kMi},
    {u"Mile (UK, nautical)", 6080 * kFt, 1e-8},
    {u"Mile (UK, statute)", kMi, 1e-5},
    {u"Mile (US, survey)", kSurveyMile},
    {u"Millimeter", 0.001L},
    {u"Millimicron", 1e-9L},
    {u"Myriameter", 1e4L},
    {u"Nail (cloth)", 2.25L * kIn},
    {u"Out", 330 * kFt, 5e-6},
    {u"Pace (geometrical)", 5 * kFt},
    {u"Pace (US, survey)", 2.5L * kFt, 5e-6},
    {u"Palm", 3 * kIn, 1e-6},
    {u"Parsec", 3.0856775814913673e16L, 2e-6},
    {u"Perch (US,survey)", 16.5L * kFt},
    {u"Point (US printers)", 0.013837L * kIn, 1e-7},
    {u"Pole (US, survey)", 16.5L * kFt},
    {u"Range (US, survey)", 6 * kSurveyMile, 1e-7},
    {u"Rod", 16.5L * kFt},
    {u"Rope", 20 * kFt, 1e-7},
    {u"Span", 9 * kIn},
    {u"Spat", 1e12L},
    {u"Stigma", 1e-12L},
    {u"Tenthmeters", 1e-10L},
    {u"Thou", kIn / 1000},
    {u"Township", 6 * kSurveyMile, 1e-7},
    {u"Yard (international)", kYd},
    {u"Yard (UK)", kYd},
};

// Years and months differ by definition and not by rounding: 365 days for the calendar year,
// 365.25 for the solar mean, and 365 / 12 = 30.4167 days for the solar mean month. Their
// tolerances are far below these differences, so exchanged rows would fail.
const UnitSize kTimeSizes[] = {   // seconds
    {u"Atomic unit of time", 2.4188843265857e-17L, 1e-9},
    {u"Blinks", 1e-5L * kDay},
    {u"Days", kDay},
    {u"Days (sidereal)", 86164.0905L, 1e-5},
    {u"Fortnights", 14 * kDay},
    {u"Hours", 3600},
    {u"Jordan's elementary time", 2.8179403262e-15L / 299792458.0L, 1e-5},   // electron radius / c
    {u"Microseconds", 1e-6L},
    {u"Milliseconds", 1e-3L},
    {u"Minutes", 60},
    {u"Months (30 days)", 30 * kDay, 2e-6},
    {u"Months (sidereal)", 27.321661L * kDay, 1e-5},
    {u"Months (solar mean)", 365 * kDay / 12, 1e-5},
    {u"Months (synodic), lunar month", 29.530589L * kDay, 1e-5},
    {u"Nanoseconds", 1e-9L},
    {u"Seconds", 1},
    {u"Shakes", 1e-8L},
    {u"Weeks", 7 * kDay},
    {u"Winks", 1 / 3e9L},
    {u"Years (astronomical), Bessel year", 365.2421988L * kDay, 5e-5},
    {u"Years (calendar)", 365 * kDay, 1e-7},
    {u"Years (sidereal)", 365.256363L * kDay, 1e-5},
    {u"Years (solar mean)", 365.25L * kDay, 1e-5},
    {u"Years (tropical)", 365.24219L * kDay, 1e-5},
};

// Areas are products of the length constants, so a section is 1609.344 squared, about 2589988 m².
// Townships use the survey mile, 36 of its squares, while the plain square mile uses the
// international one.
const UnitSize kSurfaceSizes[] = {   // square metres
    {u"Acres", kAcre},
    {u"Ares", 100},
    {u"Centare", 1},
    {u"Hectares", 1e4L},
    {u"Labors (US survey)", 177.136L * kAcre, 1e-4},
    {u"Roods", kAcre / 4, 1e-5},
    {u"Sections", kMi * kMi, 1e-8},
    {u"Squares", 100 * kFt * kFt, 1e-7},
    {u"Angstroms", 1e-20L},
    {u"Square calibers", (kIn / 100) * (kIn / 100), 1e-8},
    {u"Square centimeters (cm²)", 1e-4L},
    {u"Square cubits", (18 * kIn) * (18 * kIn)},
    {u"Square digits", (0.75L * kIn) * (0.75L * kIn), 2e-8},
    {u"Square fathoms", (6 * kFt) * (6 * kFt)},
    {u"Square feet", kFt * kFt},
    {u"Square furlongs", (660 * kFt) * (660 * kFt)},
    {u"Square inches (in²)", kIn * kIn},
    {u"Square kilometers (km²)", 1e6L},
    {u"Square meters (m²)", 1},
    {u"Square miles (int. nautical)", kNauticalMile * kNauticalMile, 5e-5},
    {u"Square miles (int.)", kMi * kMi},
    {u"Square millimeter (mm²)", 1e-6L},
    {u"Square rods", (16.5L * kFt) * (16.5L * kFt)},
    {u"Square yards", kYd * kYd},
    {u"Townships", 36 * kSurveyMile * kSurveyMile, 1e-6},
};

// The variants of the calorie and the BTU lie close together: 4.1868 J and 4.184 J differ by 7e-4
// of their value. Tolerances of 1e-4 and less still tell those two apart. In foot-grains the grain
// is divided by 1000, because kGrain is in grams and the joule needs kilograms.
const UnitSize kEnergySizes[] = {   // joules
    {u"atomic energy unit", 4.3597447222071e-18L},   // the Hartree energy
    {u"British thermal units (4 ° C)", 1059.67L, 1e-4},
    {u"British thermal units (16 °C)", 1054.68L, 3e-4},
    {u"British thermal units (mean)", 1055.87L, 1e-5},
    {u"BTU (mean)", 1055.87L, 1e-5},
    {u"BTU (thermal)", kBtuTh, 1e-6},
    {u"BTU (int)", kBtuIT, 2e-6},
    {u"Calories", kCalIT},
    {u"Calories (int)", kCalIT},
    {u"Calories (mean)", kMeanCal16, 1e-4},
    {u"Calories (therm)", 4.184L},
    {u"Calories 16°C", kMeanCal16, 1e-4},
    {u"Calories 20°C", 4.1819L, 1e-4},
    {u"Cals", kCalIT},
    {u"Celsius heat unit (int.)", 1.8L * kBtuIT, 1e-7},
    {u"Cubic centimeter atmospheres", 1e-6L * 101325, 1e-8},
    {u"Cubic foot atmospheres", kFt * kFt * kFt * 101325, 1e-7},
    {u"Cubic meter atmospheres", 101325, 1e-8},
    {u"Dutys", kFt * kLbf},
    {u"Dyne centimeters", 1e-7L},
    {u"Electron volts", 1.602176634e-19L, 5e-6},
    {u"Ergs", 1e-7L},
    {u"Foot-grains", kFt * kGrain / 1000 * kG0, 3e-6},
    {u"Foot-poundals", kFt * kPoundal, 1e-7},
    {u"Foot-pounds (force)", kFt * kLbf, 1e-8},
    {u"Gram calories (mean)", kMeanCal16, 1e-4},
    {u"Horsepower hours", kHorsepowerW * 3600, 1e-7},
    {u"Horsepower hours (metric)", kMetricHorsepowerW * 3600, 1e-7},
    {u"Inch pounds", kIn * kLbf, 1e-7},
    {u"Joules = Nm = Ws", 1},
    {u"Joules (international)", 1.000182L, 5e-5},
    {u"Kilocalories", 1000 * kCalIT},
    {u"Kilogram calories (int.)", 1000 * kCalIT},
    {u"Kilogram force meters", kG0, 2e-8},
    {u"Kilojoules", 1000},
    {u"Kilowatt hours", 3.6e6L},
    {u"Kilowatt minutes", 6e4L},
    {u"Kilowatt seconds", 1000},
    {u"Megawatt hours", 3.6e9L},
    {u"Newton meters", 1},
    {u"Therms (EC)", 1e5L * kBtuIT, 2e-6},
    {u"Therms (US)", 1.054804e8L, 1e-8},
    {u"Watt hours", 3600},
    {u"Watt seconds", 1},
};

const UnitSize kForceSizes[] = {   // newtons
    {u"Atomic unit of force", 8.2387234983e-8L, 5e-7},
    {u"Crinals", 0.1L},
    {u"Dyne", 1e-5L},
    {u"Gram force = pond p", kG0 / 1000},
    {u"Joules per centimeter", 100},
    {u"Kilogram force = kilopond kp", kG0},
    {u"Kilogram meter/second2", 1},
    {u"Kilonewton kN", 1000},
    {u"Kilopounds force (kip force)", 1000 * kLbf},
    {u"Millinewton mN", 1e-3L},
    {u"Newton N", 1},
    {u"Ounces force (avdp)", kLbf / 16},
    {u"Pounds force", kLbf},
    {u"Pounds force foot per inch", 12 * kLbf, 1e-5},
    {u"Poundal", kPoundal},
    {u"Slug foot/second2", kLbf, 2e-6},
    {u"Slug force", kLbKg / kFt * kG0 * kG0, 2e-6},   // a slug (lbf s^2/ft) under standard gravity
    {u"Square foot - inch of mercury (0 °C)", kFt * kFt * 25.4L * kMmHgKPa * 1000, 5e-6},
    {u"Square foot - inch of mercury (16 °C)", kFt * kFt * 3377.2L, 1e-4},
    {u"Ton force (long)", 2240 * kLbf},
    {u"Ton force (short)", 2000 * kLbf},
    {u"Ton force (metric)", 1000 * kG0},
};

const UnitSize kVolumeSizes[] = {   // cubic metres
    {u"Acre-feet", kAcre * kFt},
    {u"Acre-inches", kAcre * kIn},
    {u"Barrels (UK oil)", 36 * kGalUK, 3e-6},
    {u"Barrels (US oil)", 42 * kGalUS},
    {u"Board feet", 144 * kIn * kIn * kIn},
    {u"Bushels (UK)", 8 * kGalUK},
    {u"Bushels (US, dry)", kBushelUS, 2e-5},
    {u"Cubic centimeters (cm³)", 1e-6L},
    {u"Cubic feet (ft³)", kFt * kFt * kFt},
    {u"Cubic inches (in³)", kIn * kIn * kIn},
    {u"Cubic meters (m³)", 1},
    {u"Cubic millimeters (mm³)", 1e-9L},
    {u"Cubic yards = ft³/27", kYd * kYd * kYd},
    {u"Cups (US, flu)", kGalUS / 16},
    {u"Drams (UK, flu)", kGalUK / 1280},
    {u"Drams (US, flu)", kGalUS / 1024},
    {u"Firkins (UK, flu)", 9 * kGalUK},
    {u"Gallons (UK)", kGalUK, 1e-6},
    {u"Gallons (US, dry)", kDryGalUS, 2e-5},
    {u"Gallons (US, flu)", kGalUS},
    {u"Gills (UK)", kGalUK / 32, 1e-6},
    {u"Gills (US, flu)", kGalUS / 32},
    {u"Liter (dm3)", 1e-3L},
    {u"Minims (UK)", kGalUK / 76800, 3e-6},
    {u"Minims (US)", kGalUS / 61440},
    {u"Ounces (UK, flu)", kGalUK / 160},
    {u"Ounces (US, flu)", kGalUS / 128},
    {u"Pecks (UK)", 2 * kGalUK},
    {u"Pecks (US, dry)", kBushelUS / 4, 2e-5},
    {u"Pints (UK)", kGalUK / 8, 1e-6},
    {u"Pints (US, dry)", kDryGalUS / 8, 2e-5},
    {u"Pints (US, flu)", kGalUS / 8},
    {u"Quarts (UK)", kGalUK / 4, 1e-6},
    {u"Quarts (US, dry)", kDryGalUS / 4, 2e-5},
    {u"Quarts (US, flu)", kGalUS / 4},
    {u"Spans", (9 * kIn) * (9 * kIn) * (9 * kIn)},   // a cubic span
    {u"Tablespoons (US)", kGalUS / 256},
    {u"Teaspoons (US)", kGalUS / 768},
};

// The base is the kilopascal, so a force in newtons over square metres is divided by 1000: a psi
// is 6894.76 Pa, here 6.89476. In the kips row that division cancels against the 1000 pounds of a
// kip and is therefore absent. Water at 4 °C counts as 1000 kg/m³, which makes a metre of it kG0
// kilopascals.
const UnitSize kPressureSizes[] = {   // kilopascals
    {u"Atmosphere (at) techn.", 10 * kG0},
    {u"Atmosphere (atm) phys.", kAtmKPa},
    {u"Bar", 100},
    {u"Barad", 1e-4L},
    {u"Barye", 1e-4L},
    {u"Cm of mercury Hg (0°C)", 10 * kMmHgKPa, 3e-7},
    {u"Cm of water H2O (4°C)", kG0 / 100},
    {u"Dyne / cm²", 1e-4L},
    {u"Foot of water H2O (4°C)", kFt * kG0},
    {u"Gigapascal", 1e6L},
    {u"Hectopascal inch of mercury Hg (0°C)", 0.1L},   // a hectopascal
    {u"Inch of mercury Hg (16°C)", 3.37685L, 3e-3},
    {u"Inch of water H2O (16°C)", 0.24884L, 1e-4},
    {u"Inch of water H2O (4°C)", kIn * kG0},
    {u"Kg force/cm²", kG0 * 10},
    {u"Kg force/dm²", kG0 / 10},
    {u"Kg force/m²", kG0 / 1000},
    {u"Kg force/mm2", kG0 * 1000},
    {u"Kilopascal", 1},
    {u"Kips per square inch", kLbf / (kIn * kIn), 1e-7},
    {u"Megapascal", 1000},
    {u"Meter of water m H2O (16°C)", 9.797L, 1e-4},
    {u"Meter of water m H2O (4°C)", kG0},
    {u"Microbar (µbar), barye, barrie", 1e-4L},
    {u"Micron of mercury (Millitorr)", kMmHgKPa / 1000, 3e-7},
    {u"Millibar", 0.1L},
    {u"Millimeter of mercury mm Hg (0°C)", kMmHgKPa, 3e-7},
    {u"Millimeter of water mm H2O (16°C)", 9.797e-3L, 1e-4},
    {u"Millimeter of water mm H2O (4°C)", kG0 / 1000},
    {u"Millitorr", kTorrKPa / 1000, 1e-6},
    {u"Newton/m² = pascal", 1e-3L},
    {u"Ounce (avdp) / square inch", kLbf / 16 / (kIn * kIn) / 1000, 1e-7},
    {u"Pascal = N/m²", 1e-3L},
    {u"Pounds per square foot", kLbf / (kFt * kFt) / 1000, 2e-6},
    {u"Psi = pounds per square inch", kLbf / (kIn * kIn) / 1000, 1e-7},
    {u"Poundal per square foot", kPoundal / (kFt * kFt) / 1000, 1e-7},
    {u"Poundal per square inch", kPoundal / (kIn * kIn) / 1000, 2e-6},
    {u"Standard atmosphere atm", kAtmKPa},
    {u"Ton (long) per square foot", 2240 * kLbf / (kFt * kFt) / 1000, 5e-6},
    {u"Ton (long) per square inch", 2240 * kLbf / (kIn * kIn) / 1000, 5e-6},
    {u"Tonne (metric) / cm²", 1000 * kG0 / 1e-4L / 1000, 1e-8},
    {u"Ton (short) per square foot", 2000 * kLbf / (kFt * kFt) / 1000},
    {u"Ton (short) per square inch", 2000 * kLbf / (kIn * kIn) / 1000, 3e-6},
    {u"Ton per square inch", 2240 * kLbf / (kIn * kIn) / 1000, 5e-6},
    {u"Torr", kTorrKPa, 1e-6},
};

// Quotients of whole numbers are written with a long double operand such as 1.0L / 3600, since 1 /
// 3600 in integers would be 0. A furlong per fortnight is 201.168 m / 1209600 s, about 1.6631e-4
// m/s.
const UnitSize kVelocitySizes[] = {   // metres per second
    {u"Benz", 1},
    {u"Centimeters per minute cm/min", 0.01L / 60},
    {u"Centimeters per second cm/s", 0.01L},
    {u"Foot/hour", kFt / 3600, 1e-8},
    {u"Foot/minute", kFt / 60, 5e-6},
    {u"Foot/second", kFt, 2e-6},
    {u"Furlongs/fortnight", 660 * kFt / (14 * kDay), 1e-5},
    {u"Inches per second", kIn, 2e-6},
    {u"Kilometers per hour km/h", 1 / 3.6L},
    {u"Knots (noeud)", kNauticalMile / 3600, 5e-6},
    {u"Kynes", 0.01L},
    {u"Meters per hour m/h", 1.0L / 3600},
    {u"Meters per minute m/min", 1.0L / 60},
    {u"Meters per second m/s", 1},
    {u"Mils/year", kIn / 1000 / (365.25L * kDay), 1e-3},
    {u"Miles (naut.)/hour (knot, noeud)", kNauticalMile / 3600, 5e-6},
    {u"Miles (stat.)/hour", kMi / 3600, 2e-6},
    {u"Miles (stat.)/minute", kMi / 60, 2e-6},
    {u"Millimeters per minute mm/min", 0.001L / 60},
    {u"Millimeters per second mm/s", 0.001L},
    {u"Speed of light", 299792458.0L, 2e-6},
    {u"Yards per second", kYd, 1e-7},
};

// Energies per hour, minute or second are divided by 3600, 60 or 1 to get watts and then by 1000
// for kilowatts. The US ton of refrigeration is 12000 BTU an hour: 12000 * 1055.056 / 3600 / 1000
// = 3.5169 kW.
const UnitSize kPowerSizes[] = {   // kilowatts
    {u"Abwatt (emu of power)", 1e-10L},
    {u"Btu (IT) per hour", kBtuIT / 3600 / 1000, 2e-6},
    {u"Btu (IT) per minute", kBtuIT / 60 / 1000, 2e-5},
    {u"Btu (IT) per second", kBtuIT / 1000, 2e-6},
    {u"Btu (therm.) per hour", kBtuTh / 3600 / 1000, 2e-6},
    {u"Btu (therm.) per minute", kBtuTh / 60 / 1000, 2e-6},
    {u"Btu (therm.) per second", kBtuTh / 1000, 2e-6},
    {u"Calorie (IT) per hour", kCalIT / 3600 / 1000, 3e-5},
    {u"Calorie (IT) per minute", kCalIT / 60 / 1000, 3e-5},
    {u"Calorie (IT) per second", kCalIT / 1000, 3e-5},
    {u"Calorie (therm.) per hour", 4.184L / 3600 / 1000, 2e-6},
    {u"Calorie (therm.) per minute", 4.184L / 60 / 1000, 5e-6},
    {u"Calorie (therm.) per second", 4.184L / 1000, 2e-6},
    {u"Cheval-vapeur (horsepower)", kMetricHorsepowerW / 1000, 2e-6},
    {u"Dynecentimeter per second", 1e-10L},
    {u"Erg per second", 1e-10L},
    {u"Foot-pound force per hour", kFt * kLbf / 3600 / 1000, 2e-6},
    {u"Foot-pound force per minute", kFt * kLbf / 60 / 1000, 2e-6},
    {u"Foot-pound force per second", kFt * kLbf / 1000, 2e-6},
    {u"Foot-poundal per second", kFt * kPoundal / 1000, 2e-6},
    {u"Horsepower (550 ft-lbf/s)", kHorsepowerW / 1000, 2e-6},
    {u"Horsepower (boiler)", 9.8095L, 5e-6},
    {u"Horsepower (British)", kHorsepowerW / 1000, 2e-6},
    {u"Horsepower (cheval-vapeur)", kMetricHorsepowerW / 1000, 2e-6},
    {u"Horsepower (PS metric)", kMetricHorsepowerW / 1000, 1e-8},
    {u"Horsepower (water)", 0.746043L, 5e-6},
    {u"Kilogram force-meter/second", kG0 / 1000, 5e-6},
    {u"Prony", 10 * kG0 / 1000, 5e-6},
    {u"Ton (refrigeration, UK)", 2240 * kLbKg * 333.55L / kDay, 1e-3},   // a long ton of ice melted a day
    {u"Ton (refrigeration, US)", 12000 * kBtuIT / 3600 / 1000, 2e-5},
    {u"Voltamperes", 1e-3L},
    {u"Watts", 1e-3L},
    {u"Watt (int. mean)", 1.00019e-3L, 1e-6},
    {u"Watt (int. US)", 1.000165e-3L, 1e-6},
};

// Each row is ten times the one before, so row r stands for 10 to the power r - 12: row 0 is pico,
// row 12 the basic unit and row 24 tera.
const UnitSize kPrefixSizes[] = {   // the basic unit
    {u"pico p", 1e-12L},  {u"10 pico", 1e-11L},   {u"100 pico", 1e-10L},  {u"1000 pico = nano n", 1e-9L},
    {u"10 nano", 1e-8L},  {u"100 nano", 1e-7L},   {u"1000 nano = micro µ", 1e-6L},
    {u"10 micro", 1e-5L}, {u"100 micro", 1e-4L},  {u"1000 micro = milli m", 1e-3L},
    {u"10 milli", 1e-2L}, {u"10 centi", 0.1L},    {u"1 (basic unit)", 1},  {u"1 deka (deca) da", 10},
    {u"10 deka = 1 hecto h", 100},                {u"10 hecto = 1 kilo k", 1000},
    {u"10 kilo", 1e4L},   {u"100 kilo", 1e5L},    {u"1000 kilo = mega M", 1e6L},
    {u"10 mega", 1e7L},   {u"100 mega", 1e8L},    {u"1000 Mega = giga G", 1e9L},
    {u"10 giga", 1e10L},  {u"100 giga", 1e11L},   {u"tera T", 1e12L},
};

// A mile per square hour divides by 3600 twice: 1609.344 / 12960000, about 1.24178e-4 m/s².
const UnitSize kAccelerationSizes[] = {   // metres per square second
    {u"Celo", kFt, 1e-8},
    {u"Centimeters per square second", 0.01L},
    {u"Feet per square second", kFt},
    {u"G (earth gravity)", kG0},
    {u"Galileo", 0.01L},
    {u"Inches per square second", kIn},
    {u"Kilometers per hour per second", 1 / 3.6L},
    {u"Kilometers per square second", 1000},
    {u"Leo", 10},
    {u"Meters per square second", 1},
    {u"Miles per square hour", kMi / (3600.0L * 3600.0L)},
    {u"Miles per square second", kMi},
    {u"Millimeters per square second", 0.001L},
};

// The statampere is 0.1 A divided by the speed of light in metres per second, about 3.33564e-10 A.
const UnitSize kAmperageSizes[] = {   // amperes
    {u"Abampere", 10},
    {u"Ampere (A)", 1},
    {u"Coulomb per second (C/s)", 1},
    {u"Edison", 100},
    {u"Faraday per second (F/s)", 96485.33212L, 2e-4},
    {u"Kilo ampere (kA)", 1000},
    {u"Micro ampere", 1e-6L},
    {u"Milli ampere (mA)", 1e-3L},
    {u"Stat ampere", 0.1L / 299792458.0L, 2e-5},   // 1 statcoulomb per second
};

struct KindSizes {
    // Selects the table in both UnitTexts and RelationValue.
    std::uint8_t kind;
    // Serves only to name the kind in failure messages.
    const char* name;
    std::vector<UnitSize> units;
};

// Gathers the tables for the loop over the kinds. A kind is checked only if it is listed here, so
// a new table needs an entry as well.
std::vector<KindSizes> AllKinds() {
    // The arrays have different lengths and so different types; copying them into vectors gives
    // them one type that a single struct can hold.
    auto rows = [](const auto& table) { return std::vector<UnitSize>(std::begin(table), std::end(table)); };
    return {
        {kMass, "Mass", rows(kMassSizes)},
        {kLengths, "Lengths", rows(kLengthSizes)},
        {kTime, "Time", rows(kTimeSizes)},
        {kSurface, "Surface", rows(kSurfaceSizes)},
        {kEnergy, "Energy", rows(kEnergySizes)},
        {kForce, "Force", rows(kForceSizes)},
        {kVolume, "Volume", rows(kVolumeSizes)},
        {kPressure, "Pressure", rows(kPressureSizes)},
        {kVelocity, "Velocity", rows(kVelocitySizes)},
        {kPower, "Power", rows(kPowerSizes)},
        {kPrefixes, "Prefixes", rows(kPrefixSizes)},
        {kAcceleration, "Acceleration", rows(kAccelerationSizes)},
        {kAmperage, "Amperage", rows(kAmperageSizes)},
    };
}

// The expected value must not be zero, which holds for ratios of the positive sizes above. The
// difference is formed in long double and narrowed at the end.
double RelativeError(long double actual, long double expected) {
    return static_cast<double>(std::fabs(actual - expected) / std::fabs(expected));
}

TEST(PhysicalUnits, EveryConversionBothWays) {
    for (const KindSizes& k : AllKinds()) {
        SCOPED_TRACE(k.name);
        const QStringList texts = UnitTexts(k.kind);
        // The rows are indexed by the size of the expected table below, so a different count ends
        // the test here, before the remaining kinds.
        ASSERT_EQ(texts.size(), static_cast<qsizetype>(k.units.size()));
        for (std::size_t i = 0; i < k.units.size(); ++i) {
            const UnitSize& left = k.units[i];
            // Checks the order as well as the wording, since row i of both sides is compared.
            EXPECT_EQ(texts[static_cast<qsizetype>(i)], QString::fromUtf16(left.text)) << "row " << i;
            // the worst of the row's conversions to every unit of the kind, both ways,
            // measured against the tolerance of the pair
            double worst = 0;
            std::size_t worstPartner = 0;
            // The unit itself is among the partners and must give exactly the ratio 1 within its
            // tolerance.
            for (std::size_t j = 0; j < k.units.size(); ++j) {
                const UnitSize& right = k.units[j];
                // Errors of the two sizes add up in a quotient: a light-year against a meter may
                // be off by 3e-5 + 1e-9.
                const double tolerance = left.tolerance + right.tolerance;
                // left units that equal one right unit, and the way back
                const long double there = RelationValue(k.kind, static_cast<int>(i), static_cast<int>(j), 1);
                // For grams on the left and kilograms on the right the first value should be 1000
                // / 1 and this one 1 / 1000. Testing both catches a rule that holds in one
                // direction only.
                const long double back = RelationValue(k.kind, static_cast<int>(j), static_cast<int>(i), 1);
                // Dividing by the tolerance makes pairs of different accuracy comparable: 1.0 is
                // just allowed, 2.0 is twice the permitted error.
                const double ratio = std::max(RelativeError(there, right.size / left.size),
                                              RelativeError(back, left.size / right.size)) / tolerance;
                if (ratio > worst) {
                    worst = ratio;
                    worstPartner = j;
                }
            }
            // One check per row names the worst partner, so a wrong factor is not reported once
            // for every unit it is paired with.
            EXPECT_LE(worst, 1.0) << QString::fromUtf16(left.text).toStdString() << " with "
                                  << QString::fromUtf16(k.units[worstPartner].text).toStdString()
                                  << ": error / tolerance";
        }
    }
}

// Gives -1 for a text that is not in the table; the caller asserts against that before using the
// row.
int Row(std::uint8_t kind, const char16_t* text) { return static_cast<int>(UnitTexts(kind).indexOf(QString::fromUtf16(text))); }

TEST(PhysicalUnits, WorkedRelations) {
    struct Case {
        std::uint8_t kind;
        const char16_t* left;
        const char16_t* right;
        // The value counts right units and the expected number counts left units. The tolerance is
        // absolute here, unlike the relative one in UnitSize.
        long double value, expected, tolerance;
    };
    // One kilogram on the right gives 1000 grams on the left, and 7.5 poles are 7.5 rods.
    // Tolerance 0 is used for units of equal size and for the number 0, where no rounding is
    // accepted. The light-year row needs 1e-28 because its result is itself only about 1e-16.
    const Case cases[] = {
        {kMass, u"Grams g", u"Kilograms kg", 1, 1000, 1e-15L},
        {kLengths, u"Centimeter", u"Decimeter", 1, 10, 1e-15L},
        {kVelocity, u"Centimeters per second cm/s", u"Foot/minute", 1, 0.508L, 1e-5L},
        {kLengths, u"Meter", u"Kilometer", 1, 1000, 1e-15L},
        {kLengths, u"Rod", u"Pole (US, survey)", 7.5L, 7.5L, 0},
        {kLengths, u"Inch", u"Inch", 3.25L, 3.25L, 0},
        {kLengths, u"Meter", u"Kilometer", 0, 0, 0},
        {kLengths, u"Light-year", u"Meter", 1, 1.05702341108135e-16L, 1e-28L},
        {kPrefixes, u"1 (basic unit)", u"tera T", 1, 1e12L, 1e-3L},
        {kPrefixes, u"tera T", u"1 (basic unit)", 1, 1e-12L, 1e-27L},
        {kPrefixes, u"10 centi", u"10 deka = 1 hecto h", 1, 1000, 1e-12L},
        {kPower, u"Watts", u"Horsepower (PS metric)", 1, 735.499L, 1e-3L},
        {kTime, u"Days", u"Months (sidereal)", 1, 27.32L, 0.01L},
        {kTime, u"Days", u"Years (calendar)", 1, 365, 1e-4L},
        {kTime, u"Seconds", u"Hours", 1, 3600, 1e-9L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.left).toStdString() + " / " + QString::fromUtf16(c.right).toStdString());
        const int left = Row(c.kind, c.left), right = Row(c.kind, c.right);
        ASSERT_GE(left, 0);
        ASSERT_GE(right, 0);
        // The comparison is made in double. Near 1000 neighbouring doubles are about 1e-13 apart,
        // so a tolerance of 1e-15 there amounts to demanding the same double.
        EXPECT_NEAR(static_cast<double>(RelationValue(c.kind, left, right, c.value)), static_cast<double>(c.expected),
                    static_cast<double>(c.tolerance));
    }
}

TEST(PhysicalUnits, NoSelectionGivesZero) {
    // Covers a missing left row, a missing right row, both missing, and row 26, the first one past
    // the 26 rows of the mass table.
    for (auto [left, right] : {std::pair{-1, 3}, std::pair{3, -1}, std::pair{-1, -1}, std::pair{0, 26}}) {
        // The number is 5 and not 0, so a zero result can come only from the missing row.
        EXPECT_EQ(RelationValue(kMass, left, right, 5), 0) << left << " " << right;
    }
    // Without a kind even row 0 does not exist, and the list of texts is empty.
    EXPECT_EQ(RelationValue(kNoQuantity, 0, 0, 5), 0);
    EXPECT_TRUE(UnitTexts(kNoQuantity).isEmpty());
}

}  // namespace
}  // namespace kv
