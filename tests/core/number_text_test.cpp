// The readings and the formatter, as tables of texts a user could type and
// texts a field or the point file would show.

#include "core/number_text.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace quorvane {
namespace {

struct ReadCase {
  const char* name;
  const char* text;
  std::optional<double> strict;
  double lenient;
};

const ReadCase kReadCases[] = {
    {"integer", "49", 49, 49},
    {"negative_decimal", "-117.125", -117.125, -117.125},
    {"plus_sign", "+2.5", 2.5, 2.5},
    {"leading_point", ".5", 0.5, 0.5},
    {"negative_leading_point", "-.25", -0.25, -0.25},
    {"trailing_point", "5.", 5, 5},
    {"surrounding_blanks", "  12.5\t ", 12.5, 12.5},
    {"pattern_text", "0000000.00", 0, 0},
    {"empty", "", std::nullopt, 0},
    {"blanks_only", "   ", std::nullopt, 0},
    {"sign_alone", "-", std::nullopt, 0},
    {"point_alone", ".", std::nullopt, 0},
    {"sign_and_point", "-.", std::nullopt, 0},
    {"comma_decimal", "1,5", std::nullopt, 1},
    {"trailing_letters", "1.5abc", std::nullopt, 1.5},
    {"leading_letters", "abc", std::nullopt, 0},
    {"degrees_with_letters", "45abc", std::nullopt, 45},
    {"inner_blank", "1 2", std::nullopt, 1},
    {"two_points", "1.2.3", std::nullopt, 1.2},
    {"two_signs", "--1", std::nullopt, 0},
    {"exponent_not_read", "1e5", std::nullopt, 1},
    {"nan", "nan", std::nullopt, 0},
    {"inf", "inf", std::nullopt, 0},
    {"infinity", "-infinity", std::nullopt, 0},
    {"hexadecimal", "0x1A", std::nullopt, 0},
    {"blank_before_sign_ok", " -3", -3, -3},
    {"blank_after_sign", "- 3", std::nullopt, 0},
};

class Readings : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Readings, StrictAndLenient) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadStrict(c.text), c.strict) << '"' << c.text << '"';
  EXPECT_EQ(ReadLenient(c.text), c.lenient) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, Readings, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Readings, NegativeZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(*ReadStrict("-0")));
  EXPECT_TRUE(std::signbit(ReadLenient("-0.0")));
  EXPECT_FALSE(std::signbit(ReadLenient("-x")));
}

TEST(Readings, LiteralBeyondDoubleRange) {
  const std::string huge = std::string(400, '9');
  EXPECT_EQ(ReadStrict(huge), std::nullopt);
  EXPECT_EQ(ReadLenient(huge), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadLenient("-" + huge), -std::numeric_limits<double>::infinity());
  // A fraction too small for a double is zero, not a failure.
  EXPECT_EQ(ReadStrict("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Readings, BeyondRangeOnlyForAWholeNumberText) {
  const std::string huge = std::string(400, '9');
  EXPECT_TRUE(IsBeyondRange(huge));
  EXPECT_TRUE(IsBeyondRange(" -" + huge + ".5\t"));
  EXPECT_FALSE(IsBeyondRange(huge + "x"));  // not a number at all
  EXPECT_FALSE(IsBeyondRange("1e400"));
  EXPECT_FALSE(IsBeyondRange("0." + std::string(400, '0') + "1"));
  EXPECT_FALSE(IsBeyondRange("12"));
  EXPECT_FALSE(IsBeyondRange(""));
}

TEST(Readings, IgnoreACommaLocale) {
  // The program's Qt start-up adopts the user's locale; the readings and the
  // formatter must still use "." whatever it is.
  // The name is copied: the next setlocale call may free the string it returned.
  std::string chosen;
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"}) {
    if (const char* set = std::setlocale(LC_ALL, name)) {
      chosen = set;
      break;
    }
  }
  EXPECT_EQ(ReadStrict("1.5"), 1.5);
  EXPECT_EQ(ReadStrict("1,5"), std::nullopt);
  EXPECT_EQ(FormatPattern(1.5, "00.00"), "01.50");
  EXPECT_EQ(FormatGeneral(10.3416666666667), "10.3416666666667");
  std::setlocale(LC_ALL, "C");
  if (chosen.empty() || chosen.rfind("C", 0) == 0)
    GTEST_SKIP() << "no comma locale installed; checked under " << (chosen.empty() ? "C" : chosen);
}

struct PatternCase {
  const char* name;
  double value;
  const char* pattern;
  const char* text;
};

const PatternCase kPatternCases[] = {
    {"x_false_easting", 500000, "000000.00", "500000.00"},
    {"x_padded", 12345.6, "000000.00", "012345.60"},
    {"x_negative", -12345.6, "000000.00", "-012345.60"},
    {"y_zero", 0, "0000000.00", "0000000.00"},
    {"y_padded", 27631.01, "0000000.00", "0027631.01"},
    {"y_rounds_down", 5456789.014, "0000000.00", "5456789.01"},
    {"y_negative", -3737641.36, "0000000.00", "-3737641.36"},
    {"y_wider_than_pattern", 17991771.91, "0000000.00", "17991771.91"},
    {"dd_hash_fraction", 0.5, "#.000000", ".500000"},
    {"dd_hash_negative_fraction", -0.25, "#.000000", "-.250000"},
    {"dd_hash_zero", 0, "#.000000", ".000000"},
    {"dd_hash_integer", 49.5, "#.000000", "49.500000"},
    {"dd_hash_negative", -117, "#.000000", "-117.000000"},
    {"lat_pattern", -5.5, "00.000000", "-05.500000"},
    {"lat_pattern_rounds", 10.3416666666667, "00.000000", "10.341667"},
    {"lon_pattern", 5.5, "000.000000", "005.500000"},
    {"lon_pattern_negative", -117.125, "000.000000", "-117.125000"},
    {"file_lon_two_digits", 5.25, "00.000000", "05.250000"},
    {"file_lon_three_digits", -117.5, "00.000000", "-117.500000"},
    {"minutes", 7, "00", "07"},
    {"minutes_wide", 123, "00", "123"},
    {"degrees_file", -117, "000", "-117"},
    {"seconds", 24.4452, "00.00", "24.45"},
    {"seconds_carry", 59.999, "00.00", "60.00"},
    {"carry_adds_digit", 99.996, "00.00", "100.00"},
    {"negative_zero", -0.0, "00", "-00"},
    {"negative_rounds_to_zero", -0.0000001, "#.000000", "-.000000"},
    // Exact binary ties round away from zero.
    {"tie_two_places", 0.125, "00.00", "00.13"},
    {"tie_negative", -0.125, "00.00", "-00.13"},
    {"tie_no_places", 2.5, "00", "03"},
    {"tie_no_places_odd", 3.5, "00", "04"},
    {"tie_carries", 9.5, "0", "10"},
    {"tie_six_places", 0.0078125, "#.000000", ".007813"},
    // 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
    {"near_tie_is_not_a_tie", 2.675, "0.00", "2.67"},
    {"large_value", 1e20, "000000.00", "100000000000000000000.00"},
};

class Patterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(Patterns, Format) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, Patterns, ::testing::ValuesIn(kPatternCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GeneralCase {
  const char* name;
  double value;
  const char* text;
};

const GeneralCase kGeneralCases[] = {
    {"integer", 49, "49"},
    {"negative_integer", -117, "-117"},
    {"fifteen_digits", 10 + 20.0 / 60 + 30.0 / 3600, "10.3416666666667"},
    {"pi_like_error_hidden", -117.00000000000001, "-117"},
    {"sum_error_hidden", 0.1 + 0.2, "0.3"},
    {"half", 0.5, "0.5"},
    {"negative_fraction", -0.5, "-0.5"},
    {"zero", 0, "0"},
    {"negative_zero", -0.0, "-0"},
    {"six_decimals", -117.123457, "-117.123457"},
    {"small_no_exponent", 0.00001234, "0.00001234"},
    {"tiny_no_exponent", 1.5e-10, "0.00000000015"},
    {"large_no_exponent", 1e20, "100000000000000000000"},
    {"rounds_to_fifteen", 1234567.891234567891, "1234567.89123457"},
    {"carry_to_next_power", 9.9999999999999999, "10"},
    // 100000000000000.5 is an exact double: a tie at 15 significant digits.
    {"exact_tie_away_from_zero", 100000000000000.5, "100000000000001"},
    {"exact_tie_negative", -100000000000000.5, "-100000000000001"},
    {"exact_tie_tens", 1234567890123455.0, "1234567890123460"},
};

class General : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(General, Format) {
  const GeneralCase& c = GetParam();
  EXPECT_EQ(FormatGeneral(c.value), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, General, ::testing::ValuesIn(kGeneralCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(General, ReadsBackStrictly) {
  for (double v : {1e-300, 1e300, -4.9e-324, 123456.789, -0.000123}) {
    const std::string text = FormatGeneral(v);
    ASSERT_TRUE(ReadStrict(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace quorvane
