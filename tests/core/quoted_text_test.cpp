// How messages quote what the user typed: a long text by its two ends and its
// length, counted in characters, never cut inside one; and the messages of
// the conversions that quote their fields' and settings' texts.

#include <gtest/gtest.h>

#include <string>

#include "core/conversion_inputs.hpp"
#include "core/projection_settings.hpp"
#include "core/quoted_text.hpp"

namespace quorvane::testing {
namespace {

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

struct QuoteCase {
  const char* name;
  std::string text;
  std::string quoted;
};

const std::string kDegree = "\u00B0";     // two bytes in UTF-8
const std::string kEmoji = "\U0001F30D";  // four bytes, one character
const std::string k28x(28, 'x');

const QuoteCase kQuoteCases[] = {
    {"Empty", "", "\"\""},
    {"Short", "49\u00B030'15.2\"N", "\"49\u00B030'15.2\"N\""},
    {"SixtyCharactersWhole", std::string(60, 'a'), "\"" + std::string(60, 'a') + "\""},
    {"SixtyOneShortened", std::string(61, 'x'),
     "\"" + k28x + "\u2026" + k28x + "\" (61 characters)"},
    // The case: 3,000 "x" in a decimal-degree field.
    {"ThreeThousand", std::string(3000, 'x'),
     "\"" + k28x + "\u2026" + k28x + "\" (3,000 characters)"},
    // Characters, not bytes: sixty degree signs are 120 bytes and stay whole.
    {"SixtyTwoByteCharactersWhole", Repeated(kDegree, 60), "\"" + Repeated(kDegree, 60) + "\""},
    {"TwoByteCharactersCutBetween", Repeated(kDegree, 100),
     "\"" + Repeated(kDegree, 28) + "\u2026" + Repeated(kDegree, 28) + "\" (100 characters)"},
    // A four-byte character at each cut is kept whole or left out whole.
    {"EmojiAtTheCuts", std::string(27, 'a') + kEmoji + "b" + std::string(40, 'c') + "d" + kEmoji +
                           std::string(27, 'e'),
     "\"" + std::string(27, 'a') + kEmoji + "\u2026" + kEmoji + std::string(27, 'e') +
         "\" (98 characters)"},
    // Bytes that are not UTF-8 each count as a character.
    {"StrayBytes", std::string(70, '\x80'),
     "\"" + std::string(28, '\x80') + "\u2026" + std::string(28, '\x80') +
         "\" (70 characters)"},
};

class Quotes : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quotes, ShowWholeOrBothEnds) { EXPECT_EQ(QuotedText(GetParam().text), GetParam().quoted); }

INSTANTIATE_TEST_SUITE_P(Table, Quotes, ::testing::ValuesIn(kQuoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Quotes, CountsWithThousandsCommas) {
  EXPECT_EQ(CountWithThousands(61), "61");
  EXPECT_EQ(CountWithThousands(999), "999");
  EXPECT_EQ(CountWithThousands(1000), "1,000");
  EXPECT_EQ(CountWithThousands(32767), "32,767");
  EXPECT_EQ(CountWithThousands(1234567), "1,234,567");
}

// 3,000 "x" in a decimal-degree field gave a message as wide as the text.
TEST(ConversionMessages, QuoteALongCoordinateByItsEnds) {
  const Outcome<double> latitude = ReadCoordinate(Coordinate::Latitude, std::string(3000, 'x'));
  ASSERT_FALSE(latitude);
  EXPECT_EQ(latitude.refusal().message, "The Latitude \"" + k28x + "\u2026" + k28x +
                                            "\" (3,000 characters) is not a number.");
}

TEST(ConversionMessages, QuoteALongSettingByItsEnds) {
  SettingTexts texts;
  texts[Setting::FalseEasting] = "500000 " + std::string(70, 'm');
  texts[Setting::SemiMajorAxis] = std::string(65, ' ');
  const ProjectionSettings parameters(texts);
  SettingCheck settings(parameters);
  EXPECT_FALSE(settings.Strict(Setting::FalseEasting));
  EXPECT_EQ(settings.refusal().message, "The False Easting \"500000 " + std::string(21, 'm') + "\u2026" +
                                    std::string(28, 'm') +
                                    "\" (77 characters) in the projection parameters is not a "
                                    "number.");
  SettingCheck zero(parameters);
  zero.RejectZero(Setting::SemiMajorAxis);
  EXPECT_EQ(zero.refusal().message, "The Semi-Major Axis \"" + std::string(28, ' ') + "\u2026" +
                                std::string(28, ' ') +
                                "\" (65 characters) in the projection parameters reads as 0, "
                                "which makes this conversion impossible.");
}

// A number too large keeps its own shortening, after twelve characters.
TEST(ConversionMessages, KeepTheTooLargeShortening) {
  const Outcome<double> x = ReadCoordinate(Coordinate::X, std::string(400, '9'));
  ASSERT_FALSE(x);
  EXPECT_EQ(x.refusal().message, "The X \"999999999999\u2026\" is too large to compute with.");
}

}  // namespace
}  // namespace quorvane::testing
