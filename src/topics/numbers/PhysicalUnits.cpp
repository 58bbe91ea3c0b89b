/*
 * Converts between units of the same kind through constant tables, in which a unit is stored as
 * its text and the number of such units in one base unit. A kind number picks a table, and a row
 * in a list is the index into that table, so the texts handed out and the factors looked up must
 * keep the same order. The relation of two units is the quotient of their factors, which makes the
 * base unit cancel out. The functions keep no state, and a kind or row outside the tables gives an
 * empty or zero result instead of an error.
 */
#include "topics/numbers/PhysicalUnits.h"

#include <array>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Factors are units per base unit: gram, metre, second, square metre, joule,
// newton, cubic metre, kilopascal, metre per second, kilowatt, the basic
// unit, metre per square second and ampere. The years hold the reciprocal
// of their length in seconds. Where no conventional value exists, the pace
// is five feet, the atomic energy unit the Hartree energy, the span of the
// volume table a cubic span and the mile per square hour 1609.344 m / (3600 s)^2.

// Mass: 26 units
constexpr PhysicalUnit kMass[] = {
    {u"Carats", 5.0L},
    {u"Carats (troy)", 4.87336559501357L},
    {u"Cloves (UK)", 0.000314946088835539L},
    {u"Drams (apoth)", 0.257205972549024L},
    {u"Drams (avdp)", 0.564383391093746L},
    {u"Drams (troy)", 0.257205972549024L},
    {u"Dynes square second per centimeter", 1.0L},
    {u"Grains (apoth, avdp, troy)", 15.4323583529414L},
    {u"Grams g", 1.0L},
    {u"Hundredweights (long)", 1.9684130552221e-5L},
    {u"Hundredweights (short)", 2.20462262184878e-5L},
    {u"Kilograms kg", 0.001L},
    {u"Micrograms µg", 1000000.0L},
    {u"Milligrams mg", 1000.0L},
    {u"Ounces (apoth)", 0.032150746568628L},
    {u"Ounces (avdp)", 0.0352739619433592L},
    {u"Ounces (troy)", 0.032150746568628L},
    {u"Pennyweights (troy)", 0.64301493137256L},
    {u"Pounds (apoth)", 0.002679228880719L},
    {u"Pounds (avdp)", 0.00220462262184878L},
    {u"Pounds (troy)", 0.002679228880719L},
    {u"Scruples (UK, apoth)", 0.771617917647072L},
    {u"Stones", 0.00015747304441777L},
    {u"Tons (long)", 9.84206527611061e-7L},
    {u"Tonnes (metric)", 1e-6L},
    {u"Tons (short)", 1.10231131092438e-6L},
};

// Lengths: 57 units
constexpr PhysicalUnit kLengths[] = {
    {u"Atomic unit of length", 1.88972613392125e10L},
    {u"Angstrom", 1e10L},
    {u"Astronomical unit", 6.68458134467038e-12L},
    {u"Bicron", 1e12L},
    {u"Bolt (US cloth)", 0.0273403333333333L},
    {u"Cable (US,survey)", 0.004556713L},
    {u"Caliber", 3937.0079L},
    {u"Centimeter", 100.0L},
    {u"Chain (engineer)", 0.032808399L},
    {u"Chain (Gunter)", 0.049709596L},
    {u"Chain (Ramsden)", 0.032808399L},
    {u"Chain (US,survey)", 0.049709596L},
    {u"Cubit (UK)", 2.18722659667541L},
    {u"Decimeter", 10.0L},
    {u"Dekameter", 0.1L},
    {u"Digit", 52.493438L},
    {u"Fathom (US, survey)", 0.546806649168854L},
    {u"Feet (international)", 3.28083989501312L},
    {u"Feet (US, survey)", 3.28083333333333L},
    {u"Fermi", 1e15L},
    {u"Furlong (US, survey)", 0.00497096953789867L},
    {u"Gigameter", 1e-9L},
    {u"Hand (horse)", 9.84251968503937L},
    {u"Hectometer", 0.01L},
    {u"Inch", 39.37007874015748L},
    {u"Kilometer", 0.001L},
    {u"Light-year", 1.05702341108135e-16L},
    {u"Meter", 1.0L},
    {u"Micrometer (micron)", 1000000.0L},
    {u"Mile (Int, US nautical)", 0.000539956803455724L},
    {u"Mile (international)", 0.000621371192237334L},
    {u"Mile (UK, nautical)", 0.00053961182L},
    {u"Mile (UK, statute)", 0.000621369949494949L},
    {u"Mile (US, survey)", 0.000621369949494949L},
    {u"Millimeter", 1000.0L},
    {u"Millimicron", 1e9L},
    {u"Myriameter", 0.0001L},
    {u"Nail (cloth)", 17.4978127734033L},
    {u"Out", 0.0099419192L},
    {u"Pace (geometrical)", 1 / 1.524L},
    {u"Pace (US, survey)", 1.3123333L},
    {u"Palm", 13.12336L},
    {u"Parsec", 3.24077648680546e-17L},
    {u"Perch (US,survey)", 0.198838781515947L},
    {u"Point (US printers)", 2845.2756L},
    {u"Pole (US, survey)", 0.198838781515947L},
    {u"Range (US, survey)", 0.00010356166L},
    {u"Rod", 0.198838781515947L},
    {u"Rope", 0.16404199L},
    {u"Span", 4.37445319335083L},
    {u"Spat", 1e-12L},
    {u"Stigma", 1e12L},
    {u"Tenthmeters", 1e10L},
    {u"Thou", 39370.0787401575L},
    {u"Township", 0.00010356166L},
    {u"Yard (international)", 1.09361329833771L},
    {u"Yard (UK)", 1.09361329833771L},
};

// Time: 24 units
constexpr PhysicalUnit kTime[] = {
    {u"Atomic unit of time", 4.13413733365614e16L},
    {u"Blinks", 1.15740740740741L},
    {u"Days", 1.15740740740741e-5L},
    {u"Days (sidereal)", 1.16058e-5L},
    {u"Fortnights", 8.26719576719577e-7L},
    {u"Hours", 0.000277777777777778L},
    {u"Jordan's elementary time", 1.06387505851313e23L},
    {u"Microseconds", 1000000.0L},
    {u"Milliseconds", 1000.0L},
    {u"Minutes", 0.0166666666666667L},
    {u"Months (30 days)", 3.85802e-7L},
    {u"Months (sidereal)", 4.23623e-7L},
    {u"Months (solar mean)", 3.80518e-7L},
    {u"Months (synodic), lunar month", 3.91935e-7L},
    {u"Nanoseconds", 1e9L},
    {u"Seconds", 1.0L},
    {u"Shakes", 1e8L},
    {u"Weeks", 1.65343915343915e-6L},
    {u"Winks", 3e9L},
    {u"Years (astronomical), Bessel year", 1 / 3.15579e7L},
    {u"Years (calendar)", 1 / 3.153600197e7L},
    {u"Years (sidereal)", 1 / 3.15581e7L},
    {u"Years (solar mean)", 1 / 3.15576e7L},
    {u"Years (tropical)", 1 / 3.15569e7L},
};

// Surface: 25 units
constexpr PhysicalUnit kSurface[] = {
    {u"Acres", 0.000247105381467165L},
    {u"Ares", 0.01L},
    {u"Centare", 1.0L},
    {u"Hectares", 0.0001L},
    {u"Labors (US survey)", 1.3949667e-6L},
    {u"Roods", 0.00098841757L},
    {u"Sections", 3.86102158547813e-7L},
    {u"Squares", 0.1076391L},
    {u"Angstroms", 1e20L},
    {u"Square calibers", 1.5500031e7L},
    {u"Square centimeters (cm²)", 10000.0L},
    {u"Square cubits", 4.78396018520432L},
    {u"Square digits", 2755.5611L},
    {u"Square fathoms", 0.29899751157527L},
    {u"Square feet", 10.7639104167097L},
    {u"Square furlongs", 2.47105381613712e-5L},
    {u"Square inches (in²)", 1550.0031000062L},
    {u"Square kilometers (km²)", 1e-6L},
    {u"Square meters (m²)", 1.0L},
    {u"Square miles (int. nautical)", 2.91564432719612e-7L},
    {u"Square miles (int.)", 3.86102158542446e-7L},
    {u"Square millimeter (mm²)", 1000000.0L},
    {u"Square rods", 0.0395368610347465L},
    {u"Square yards", 1.19599004630108L},
    {u"Townships", 1.07250156485797e-8L},
};

// Energy: 44 units
constexpr PhysicalUnit kEnergy[] = {
    {u"atomic energy unit", 1 / 4.3597447222071e-18L},
    {u"British thermal units (4 ° C)", 0.00094369002L},
    {u"British thermal units (16 °C)", 0.00094804343L},
    {u"British thermal units (mean)", 0.00094708629L},
    {u"BTU (mean)", 0.000947086289031794L},
    {u"BTU (thermal)", 0.000948451652677004L},
    {u"BTU (int)", 0.000947817886271332L},
    {u"Calories", 0.238845896627496L},
    {u"Calories (int)", 0.238845896627496L},
    {u"Calories (mean)", 0.238902957618615L},
    {u"Calories (therm)", 0.239005736137667L},
    {u"Calories 16°C", 0.238902957618615L},
    {u"Calories 20°C", 0.239125756235204L},
    {u"Cals", 0.238845896627496L},
    {u"Celsius heat unit (int.)", 0.00052656507L},
    {u"Cubic centimeter atmospheres", 9.8692327L},
    {u"Cubic foot atmospheres", 0.00034852866L},
    {u"Cubic meter atmospheres", 9.8692327e-6L},
    {u"Dutys", 0.737562149457546L},
    {u"Dyne centimeters", 1e7L},
    {u"Electron volts", 6.24149596175211e18L},
    {u"Ergs", 1e7L},
    {u"Foot-grains", 5162.94246416918L},
    {u"Foot-poundals", 23.73036L},
    {u"Foot-pounds (force)", 0.73756215L},
    {u"Gram calories (mean)", 0.23890296L},
    {u"Horsepower hours", 3.7250614e-7L},
    {u"Horsepower hours (metric)", 3.7767267e-7L},
    {u"Inch pounds", 8.85074548014777L},
    {u"Joules = Nm = Ws", 1.0L},
    {u"Joules (international)", 0.99981803L},
    {u"Kilocalories", 0.0002388458966275L},
    {u"Kilogram calories (int.)", 0.0002388458966275L},
    {u"Kilogram force meters", 0.10197162L},
    {u"Kilojoules", 0.001L},
    {u"Kilowatt hours", 2.77777777777778e-7L},
    {u"Kilowatt minutes", 1.66666666666887e-5L},
    {u"Kilowatt seconds", 0.001L},
    {u"Megawatt hours", 2.77777777777778e-10L},
    {u"Newton meters", 1.0L},
    {u"Therms (EC)", 9.47817886271332e-9L},
    {u"Therms (US)", 9.48043428e-9L},
    {u"Watt hours", 0.000277777777777778L},
    {u"Watt seconds", 1.0L},
};

// Force: 22 units
constexpr PhysicalUnit kForce[] = {
    {u"Atomic unit of force", 1.213780451322294e7L},
    {u"Crinals", 10.0L},
    {u"Dyne", 100000.0L},
    {u"Gram force = pond p", 101.971621297793L},
    {u"Joules per centimeter", 0.01L},
    {u"Kilogram force = kilopond kp", 0.101971621297793L},
    {u"Kilogram meter/second2", 1.0L},
    {u"Kilonewton kN", 0.001L},
    {u"Kilopounds force (kip force)", 0.00022480894309971L},
    {u"Millinewton mN", 1000.0L},
    {u"Newton N", 1.0L},
    {u"Ounces force (avdp)", 3.59694308959537L},
    {u"Pounds force", 0.22480894309971L},
    {u"Pounds force foot per inch", 0.0187341L},
    {u"Poundal", 7.23301385120989L},
    {u"Slug foot/second2", 0.224809L},
    {u"Slug force", 0.00698728L},
    {u"Square foot - inch of mercury (0 °C)", 0.00317859L},
    {u"Square foot - inch of mercury (16 °C)", 0.00318725L},
    {u"Ton force (long)", 0.000100361135312371L},
    {u"Ton force (short)", 0.000112404471549855L},
    {u"Ton force (metric)", 0.000101971621297793L},
};

// Volume: 38 units
constexpr PhysicalUnit kVolume[] = {
    {u"Acre-feet", 0.000810713193821145L},
    {u"Acre-inches", 0.00972855832538052L},
    {u"Barrels (UK oil)", 6.11026642964506L},
    {u"Barrels (US oil)", 6.28981077035298L},
    {u"Board feet", 423.776000657863L},
    {u"Bushels (UK)", 27.496156037386L},
    {u"Bushels (US, dry)", 28.3778571865884L},
    {u"Cubic centimeters (cm³)", 1000000.0L},
    {u"Cubic feet (ft³)", 35.3146667214886L},
    {u"Cubic inches (in³)", 61023.7440947323L},
    {u"Cubic meters (m³)", 1.0L},
    {u"Cubic millimeters (mm³)", 1e9L},
    {u"Cubic yards = ft³/27", 1.30795061931439L},
    {u"Cups (US, flu)", 4226.75283773037L},
    {u"Drams (UK, flu)", 281560.637822832L},
    {u"Drams (US, flu)", 270512.181615659L},
    {u"Firkins (UK, flu)", 24.4410275887875L},
    {u"Gallons (UK)", 219.969157332561L},
    {u"Gallons (US, dry)", 227.022857495284L},
    {u"Gallons (US, flu)", 264.172052358148L},
    {u"Gills (UK)", 7039.01304702889L},
    {u"Gills (US, flu)", 8453.50567546075L},
    {u"Liter (dm3)", 1000.0L},
    {u"Minims (UK)", 1.68936046245941e7L},
    {u"Minims (US)", 1.62307308968517e7L},
    {u"Ounces (UK, flu)", 35195.079727854L},
    {u"Ounces (US, flu)", 33814.0227012713L},
    {u"Pecks (UK)", 109.984624149544L},
    {u"Pecks (US, dry)", 113.511428747641L},
    {u"Pints (UK)", 1759.75325866049L},
    {u"Pints (US, dry)", 1816.18285996227L},
    {u"Pints (US, flu)", 2113.37641886519L},
    {u"Quarts (UK)", 879.876629330246L},
    {u"Quarts (US, dry)", 908.091429981135L},
    {u"Quarts (US, flu)", 1056.68820943259L},
    {u"Spans", 1 / (0.2286L * 0.2286L * 0.2286L)},
    {u"Tablespoons (US)", 67628.0454048294L},
    {u"Teaspoons (US)", 202884.136209L},
};

// Pressure: 45 units
constexpr PhysicalUnit kPressure[] = {
    {u"Atmosphere (at) techn.", 0.0101971621297793L},
    {u"Atmosphere (atm) phys.", 0.00986923266716013L},
    {u"Bar", 0.01L},
    {u"Barad", 10000.0L},
    {u"Barye", 10000.0L},
    {u"Cm of mercury Hg (0°C)", 0.75006168270417L},
    {u"Cm of water H2O (4°C)", 10.1971621297793L},
    {u"Dyne / cm²", 10000.0L},
    {u"Foot of water H2O (4°C)", 0.334552563312969L},
    {u"Gigapascal", 1e-6L},
    {u"Hectopascal inch of mercury Hg (0°C)", 10.0L},
    {u"Inch of mercury Hg (16°C)", 0.295299827284505L},
    {u"Inch of water H2O (16°C)", 4.0185657738753L},
    {u"Inch of water H2O (4°C)", 4.01463075975562L},
    {u"Kg force/cm²", 0.0101971621297793L},
    {u"Kg force/dm²", 1.01971621297793L},
    {u"Kg force/m²", 101.971621297793L},
    {u"Kg force/mm2", 0.000101971621297793L},
    {u"Kilopascal", 1.0L},
    {u"Kips per square inch", 0.00014503774389728L},
    {u"Megapascal", 0.001L},
    {u"Meter of water m H2O (16°C)", 0.102071570657417L},
    {u"Meter of water m H2O (4°C)", 0.101971621297793L},
    {u"Microbar (µbar), barye, barrie", 10000.0L},
    {u"Micron of mercury (Millitorr)", 7500.6168270417L},
    {u"Millibar", 10.0L},
    {u"Millimeter of mercury mm Hg (0°C)", 7.5006168270417L},
    {u"Millimeter of water mm H2O (16°C)", 102.071570657417L},
    {u"Millimeter of water mm H2O (4°C)", 101.971621297793L},
    {u"Millitorr", 7500.6168270417L},
    {u"Newton/m² = pascal", 1000.0L},
    {u"Ounce (avdp) / square inch", 2.32060390235653L},
    {u"Pascal = N/m²", 1000.0L},
    {u"Pounds per square foot", 20.8854L},
    {u"Psi = pounds per square inch", 0.145037743897283L},
    {u"Poundal per square foot", 671.968949658774L},
    {u"Poundal per square inch", 4.66645L},
    {u"Standard atmosphere atm", 0.00986923266716013L},
    {u"Ton (long) per square foot", 0.009323835L},
    {u"Ton (long) per square inch", 6.4748807003231e-5L},
    {u"Tonne (metric) / cm²", 1.0197162129779e-5L},
    {u"Ton (short) per square foot", 0.0104427171122863L},
    {u"Ton (short) per square inch", 7.2518945574531e-5L},
    {u"Ton per square inch", 6.4748807003231e-5L},
    {u"Torr", 7.5006168270417L},
};

// Velocity: 22 units
constexpr PhysicalUnit kVelocity[] = {
    {u"Benz", 1.0L},
    {u"Centimeters per minute cm/min", 6000.0L},
    {u"Centimeters per second cm/s", 100.0L},
    {u"Foot/hour", 11811.0236L},
    {u"Foot/minute", 196.85L},
    {u"Foot/second", 3.28084L},
    {u"Furlongs/fortnight", 6012.9L},
    {u"Inches per second", 39.3701L},
    {u"Kilometers per hour km/h", 3.6L},
    {u"Knots (noeud)", 1.94384L},
    {u"Kynes", 100.0L},
    {u"Meters per hour m/h", 3600.0L},
    {u"Meters per minute m/min", 60.0L},
    {u"Meters per second m/s", 1.0L},
    {u"Mils/year", 1.24328e12L},
    {u"Miles (naut.)/hour (knot, noeud)", 1.94384L},
    {u"Miles (stat.)/hour", 2.23694L},
    {u"Miles (stat.)/minute", 0.0372823L},
    {u"Millimeters per minute mm/min", 60000.0L},
    {u"Millimeters per second mm/s", 1000.0L},
    {u"Speed of light", 3.33564e-9L},
    {u"Yards per second", 1.0936133L},
};

// Power: 34 units
constexpr PhysicalUnit kPower[] = {
    {u"Abwatt (emu of power)", 1e10L},
    {u"Btu (IT) per hour", 3412.14L},
    {u"Btu (IT) per minute", 56.869L},
    {u"Btu (IT) per second", 0.947817L},
    {u"Btu (therm.) per hour", 3414.43L},
    {u"Btu (therm.) per minute", 56.9071L},
    {u"Btu (therm.) per second", 0.948452L},
    {u"Calorie (IT) per hour", 859858.0L},
    {u"Calorie (IT) per minute", 14330.95L},
    {u"Calorie (IT) per second", 238.849L},
    {u"Calorie (therm.) per hour", 860421.6L},
    {u"Calorie (therm.) per minute", 14340.3L},
    {u"Calorie (therm.) per second", 239.006L},
    {u"Cheval-vapeur (horsepower)", 1.35962L},
    {u"Dynecentimeter per second", 1e10L},
    {u"Erg per second", 1e10L},
    {u"Foot-pound force per hour", 2655220.0L},
    {u"Foot-pound force per minute", 44253.7L},
    {u"Foot-pound force per second", 737.562L},
    {u"Foot-poundal per second", 23730.4L},
    {u"Horsepower (550 ft-lbf/s)", 1.34102L},
    {u"Horsepower (boiler)", 0.101942L},
    {u"Horsepower (British)", 1.34102L},
    {u"Horsepower (cheval-vapeur)", 1.35962L},
    {u"Horsepower (PS metric)", 1.3596216173039L},
    {u"Horsepower (water)", 1.34041L},
    {u"Kilogram force-meter/second", 101.972L},
    {u"Prony", 10.1972L},
    {u"Ton (refrigeration, UK)", 0.254927L},
    {u"Ton (refrigeration, US)", 0.284349L},
    {u"Voltamperes", 1000.0L},
    {u"Watts", 1000.0L},
    {u"Watt (int. mean)", 999.81L},
    {u"Watt (int. US)", 999.835L},
};

// Prefixes: 25 units
constexpr PhysicalUnit kPrefixes[] = {
    {u"pico p", 1e12L},
    {u"10 pico", 1e11L},
    {u"100 pico", 1e10L},
    {u"1000 pico = nano n", 1e9L},
    {u"10 nano", 1e8L},
    {u"100 nano", 1e7L},
    {u"1000 nano = micro µ", 1000000.0L},
    {u"10 micro", 100000.0L},
    {u"100 micro", 10000.0L},
    {u"1000 micro = milli m", 1000.0L},
    {u"10 milli", 100.0L},
    {u"10 centi", 10.0L},
    {u"1 (basic unit)", 1.0L},
    {u"1 deka (deca) da", 0.1L},
    {u"10 deka = 1 hecto h", 0.01L},
    {u"10 hecto = 1 kilo k", 0.001L},
    {u"10 kilo", 0.0001L},
    {u"100 kilo", 1e-5L},
    {u"1000 kilo = mega M", 1e-6L},
    {u"10 mega", 1e-7L},
    {u"100 mega", 1e-8L},
    {u"1000 Mega = giga G", 1e-9L},
    {u"10 giga", 1e-10L},
    {u"100 giga", 1e-11L},
    {u"tera T", 1e-12L},
};

// Acceleration: 13 units
constexpr PhysicalUnit kAcceleration[] = {
    {u"Celo", 3.2808399L},
    {u"Centimeters per square second", 100.0L},
    {u"Feet per square second", 3.28083989501312L},
    {u"G (earth gravity)", 0.10197162129779L},
    {u"Galileo", 100.0L},
    {u"Inches per square second", 39.3700787401575L},
    {u"Kilometers per hour per second", 3.6L},
    {u"Kilometers per square second", 0.001L},
    {u"Leo", 0.1L},
    {u"Meters per square second", 1.0L},
    {u"Miles per square hour", (3600.0L * 3600.0L) / 1609.344L},
    {u"Miles per square second", 0.000621371192237334L},
    {u"Millimeters per square second", 1000.0L},
};

// Amperage: 9 units
constexpr PhysicalUnit kAmperage[] = {
    {u"Abampere", 0.1L},
    {u"Ampere (A)", 1.0L},
    {u"Coulomb per second (C/s)", 1.0L},
    {u"Edison", 0.01L},
    {u"Faraday per second (F/s)", 1.03630164668402e-5L},
    {u"Kilo ampere (kA)", 0.001L},
    {u"Micro ampere", 1000000.0L},
    {u"Milli ampere (mA)", 1000.0L},
    {u"Stat ampere", 2.99796138625717e9L},
};

// Indexed by kind number minus one, so the order here must match the numbering of the kinds: kind
// 1 reads the mass table, kind 2 the lengths, kind 13 the amperage. Swapping two entries would
// still compile but would show one quantity's units under another's button. The tables differ in
// length, from 9 to 57 rows, and the spans let them sit in one array, each carrying its own size.
// Nothing is copied, as a span only points at the constant table. Too many entries for
// kQuantityKindCount do not compile, while too few leave empty spans at the end.
constexpr std::array<std::span<const PhysicalUnit>, kQuantityKindCount> kTables = {
    std::span<const PhysicalUnit>(kMass),     std::span<const PhysicalUnit>(kLengths),
    std::span<const PhysicalUnit>(kTime),     std::span<const PhysicalUnit>(kSurface),
    std::span<const PhysicalUnit>(kEnergy),   std::span<const PhysicalUnit>(kForce),
    std::span<const PhysicalUnit>(kVolume),   std::span<const PhysicalUnit>(kPressure),
    std::span<const PhysicalUnit>(kVelocity), std::span<const PhysicalUnit>(kPower),
    std::span<const PhysicalUnit>(kPrefixes), std::span<const PhysicalUnit>(kAcceleration),
    std::span<const PhysicalUnit>(kAmperage),
};

}  // namespace

// Gives a view of the table of a kind. The tables are constants that last as long as the program,
// so the caller may keep the span and owns nothing. UnitTexts and RelationValue both fetch their
// rows here, which is what makes a row number mean the same unit in the lists and in the
// computation.
std::span<const PhysicalUnit> UnitTable(std::uint8_t kind) {
    // Kind 0 stands for no choice yet and has to be caught before the subtraction below, where it
    // would give -1 and, once cast, an enormous index. Kinds above the count are turned away as
    // well. The empty span lets callers go on without a special case: a loop over it does nothing,
    // and its size of 0 rejects any row.
    if (kind < 1 || kind > kQuantityKindCount) return {};
    // The kinds count from 1 and the array from 0. The subtraction is done in int, and after the
    // check above the result lies between 0 and kQuantityKindCount - 1, so the cast cannot wrap
    // around.
    return kTables[static_cast<std::size_t>(kind - 1)];
}

// Collects the texts of a kind in table order, so that entry n of the result belongs to row n of
// the table. Callers depend on this, because a selected list row comes back to RelationValue as a
// plain index. An unknown kind, or 0, gives an empty list, which leaves the list boxes empty.
QStringList UnitTexts(std::uint8_t kind) {
    QStringList texts;
    // The texts are UTF-16 literals, as some contain characters such as µ, ², ³ and °. fromUtf16
    // reads up to the terminating zero and makes a copy, so the strings in the list do not depend
    // on the table. The loop runs over a temporary span, which lives until the loop ends.
    for (const PhysicalUnit& unit : UnitTable(kind)) texts << QString::fromUtf16(unit.Text);
    return texts;
}

// Tells how many units of the left row make up `value` units of the right row. The factors are
// units per base unit, so left divided by right is left units per right unit. With Grams (1) on
// the left and Kilograms (0.001) on the right, a value of 1 gives 1 * 1 / 0.001 = 1000, as one
// kilogram has 1000 grams. Swapping the rows gives 0.001. The same row on both sides returns the
// value itself, apart from rounding.
long double RelationValue(std::uint8_t kind, int leftRow, int rightRow, long double value) {
    const std::span<const PhysicalUnit> table = UnitTable(kind);
    // Brought to int so that it can be compared with the rows, which are signed because a list
    // without a selection reports -1. Compared with an unsigned size, -1 would turn into a huge
    // number.
    const auto size = static_cast<int>(table.size());
    // Covers a missing selection (-1), a row past the end and, through the size of 0, an unknown
    // kind. The result 0 is not reserved for these cases, since a value of 0 with two valid rows
    // gives 0 too. A caller that has to tell them apart must look at the rows itself, as the
    // window does before it shows its displays.
    if (leftRow < 0 || rightRow < 0 || leftRow >= size || rightRow >= size) return 0;
    // Only the left factor is applied here, which turns the value into left units per base unit.
    // Long double has ample range for this: the widest span in the length table, fermis against
    // parsecs, is 1e15 / 3.24e-17, or about 3.1e31.
    const long double product = value * table[static_cast<std::size_t>(leftRow)].Factor;
    // No factor in the tables is 0, so the division is always defined. A new unit must keep to
    // that, and must state its factor as units per base unit, not the other way round. For Hours
    // on the left and Minutes on the right, 0.000277777777777778 / 0.0166666666666667 gives about
    // 0.016667, the hours in one minute, and the reverse order gives 60.
    return product / table[static_cast<std::size_t>(rightRow)].Factor;
}

// Turns a relation into the bare number text. The caller adds the "1 : " or " : 1" around it, so
// the same function serves both displays. The rounding happens only in the text, and the value
// passed in keeps its full precision.
QString RelationText(long double relation) {
    // The number of significant digits depends on the size of the relation. From 0.00001 upwards
    // five digits are used, so 100 / 196.85 = 0.508001... comes out as 0.508. Smaller values get
    // fifteen, about as many as the longer table factors have: Light-year against Meter keeps all
    // of 1.05702341108135E-16. Zero falls into the second case as well. The width of the displays
    // in the window is meant for this long form, so more digits here would need more room there.
    return FloatToStrF(relation, ffGeneral, relation < 0.00001L ? 15 : 5, 0);
}

}  // namespace kv
