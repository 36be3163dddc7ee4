// The coordinate-text reader beside GeographicLib: angles beside
// DMS::Decode and DMS::DecodeLatLon, MGRS references beside MGRS::Reverse,
// over texts generated at random from fixed seeds.
//
// Each generated angle is written twice: in one of the writings the reader
// takes (blanks, colons, symbols or the letters d m s; marks of each kind;
// the last mark left out; blanks after marks; a sign, or a hemisphere letter
// before or after, either case) and in the writing GeographicLib takes for
// the same angle (colons for blanks, ' and " for m and s, no blanks). The
// reader must read the first as GeographicLib reads the second: the same
// degrees within 1e-12 (the two add the parts in different orders) and the
// same hemisphere. Texts where the reader and GeographicLib differ on
// purpose are not generated: a minus sign beside a hemisphere letter
// (GeographicLib multiplies; the reader refuses), parts left out ("30'"
// alone, 4d9"; refused), sums of signed pieces ("S3-2.5+4.1N"; refused), and
// an "s" straight after the seconds of "49d30m15" (the reader takes it for
// the seconds mark of the d m s writing, GeographicLib for south).
//
// Random texts over GeographicLib's own characters are also read both ways:
// whatever the reader reads, GeographicLib reads the same.

#include <gtest/gtest.h>

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/MGRS.hpp>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/coordinate_text.hpp"
#include "tests/reference/random_mgrs_reference.hpp"

namespace quorvane {
namespace {

using GeographicLib::DMS;
using GeographicLib::MGRS;

template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& choices) {
  return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

bool Chance(std::mt19937& random, double p) {
  return std::uniform_real_distribution<double>(0, 1)(random) < p;
}

// Digits of a whole number, at least `width` of them.
std::string Whole(int value, int width) {
  std::string digits = std::to_string(value);
  while (static_cast<int>(digits.size()) < width) digits.insert(0, "0");
  return digits;
}

// A number with 0 to 4 decimals, the last part of an angle.
std::string Decimal(std::mt19937& random, int whole, int width) {
  std::string digits = Whole(whole, width);
  const int decimals = std::uniform_int_distribution<int>(0, 4)(random);
  if (decimals > 0) {
    digits += '.';
    for (int i = 0; i < decimals; ++i)
      digits += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
  }
  return digits;
}

struct WrittenAngle {
  std::string ours;
  std::string theirs;
  bool latitude = true;
  bool leading_letter = false;
  bool trailing_letter = false;
  bool letter_blank = false;  // a blank between the letter and the angle
  bool ends_with_mark = false;
  bool plain = false;  // a single number, no mark, no letter
};

enum class Style { Blanks, Colons, Symbols, Letters };

WrittenAngle Angle(std::mt19937& random, bool latitude) {
  WrittenAngle angle;
  angle.latitude = latitude;
  const int parts = std::uniform_int_distribution<int>(1, 3)(random);
  const int degrees = std::uniform_int_distribution<int>(0, latitude ? 89 : 179)(random);
  const int width = [&] { return Chance(random, 0.3) ? 2 : 1; }();
  std::vector<std::string> numbers;
  if (parts == 1) {
    numbers.push_back(Decimal(random, degrees, 1));
  } else {
    numbers.push_back(Whole(degrees, Chance(random, 0.2) ? 3 : 1));
    const int minutes = std::uniform_int_distribution<int>(0, 59)(random);
    if (parts == 2) {
      numbers.push_back(Decimal(random, minutes, width));
    } else {
      numbers.push_back(Whole(minutes, width));
      numbers.push_back(Decimal(random, std::uniform_int_distribution<int>(0, 59)(random), width));
    }
  }
  const Style style =
      parts == 1 ? Pick(random, std::vector<Style>{Style::Blanks, Style::Symbols, Style::Letters})
                 : Pick(random, std::vector<Style>{Style::Blanks, Style::Colons, Style::Symbols,
                                                   Style::Letters});
  const std::vector<std::vector<std::string>> symbols = {
      {"\u00B0", "\u00BA", "d", "D"}, {"'", "\u2032", "\u2019"}, {"\"", "\u2033", "\u201D", "''"}};
  const std::vector<std::vector<std::string>> letters = {{"d", "D"}, {"m", "M"}, {"s"}};
  const std::vector<std::string> theirs_for_letters = {"d", "'", "\""};
  const bool omit_last_mark = parts > 1 && Chance(random, 0.3);
  const bool blanks_after_marks = Chance(random, 0.4);

  // The sign or the hemisphere.
  const bool negative = Chance(random, 0.5);
  const int hemisphere = std::uniform_int_distribution<int>(0, 2)(random);  // none, before, after
  std::string letter;
  if (hemisphere > 0) {
    letter = latitude ? (negative ? "S" : "N") : (negative ? "W" : "E");
    if (Chance(random, 0.3)) letter[0] = static_cast<char>(letter[0] - 'A' + 'a');
  }
  const bool sign = hemisphere == 0 && (negative || Chance(random, 0.2));

  std::string ours;
  std::string theirs;
  for (int k = 0; k < parts; ++k) {
    if (k > 0) {
      if (style == Style::Blanks) {
        ours += " ";
        theirs += ":";
      } else if (style == Style::Colons) {
        ours += ":";
        theirs += ":";
      } else if (blanks_after_marks) {
        ours += " ";
      }
    }
    ours += numbers[k];
    theirs += numbers[k];
    const bool last = k + 1 == parts;
    const bool marked = style == Style::Symbols || style == Style::Letters;
    // A single number may carry a degree mark or none.
    if (!marked || (last && (omit_last_mark || (parts == 1 && Chance(random, 0.5))))) continue;
    if (style == Style::Symbols) {
      const std::string& mark = Pick(random, symbols[k]);
      ours += mark;
      theirs += mark;
    } else {
      ours += Pick(random, letters[k]);
      theirs += theirs_for_letters[k];
    }
    if (last) angle.ends_with_mark = true;
  }
  // In the d m s writing, an "s" straight after unmarked seconds is their
  // mark: keep a blank there (the one writing the reader reads otherwise).
  const bool letter_style_seconds_unmarked =
      style == Style::Letters && parts == 3 && omit_last_mark;
  angle.letter_blank = Chance(random, 0.4) || (hemisphere == 2 && letter_style_seconds_unmarked);
  const std::string blank = angle.letter_blank ? " " : "";
  if (hemisphere == 1) {
    ours = letter + blank + ours;
    theirs = letter + theirs;
    angle.leading_letter = true;
  } else if (hemisphere == 2) {
    ours += blank + letter;
    theirs += letter;
    angle.trailing_letter = true;
  } else if (sign) {
    ours = (negative ? "-" : "+") + ours;
    theirs = (negative ? "-" : "+") + theirs;
  }
  angle.plain = parts == 1 && !angle.ends_with_mark && hemisphere == 0;
  angle.ours = ours;
  angle.theirs = theirs;
  return angle;
}

double Decode(const std::string& text, DMS::flag& indicator) {
  return DMS::Decode(text, indicator);
}

CoordinateAxis AxisOf(DMS::flag indicator) {
  return indicator == DMS::LATITUDE    ? CoordinateAxis::Latitude
         : indicator == DMS::LONGITUDE ? CoordinateAxis::Longitude
                                       : CoordinateAxis::Either;
}

TEST(CoordinateTextBesideGeographicLib, OneAngleInEveryWriting) {
  std::mt19937 random(49301520);
  for (int i = 0; i < 40000; ++i) {
    const WrittenAngle angle = Angle(random, Chance(random, 0.5));
    SCOPED_TRACE(angle.ours + "  /  " + angle.theirs);
    DMS::flag indicator = DMS::NONE;
    const double theirs = Decode(angle.theirs, indicator);
    const CoordinateTextReading reading = ReadCoordinateText(angle.ours, CoordinateAxis::Either);
    const auto* read = std::get_if<CoordinateRead>(&reading);
    ASSERT_NE(read, nullptr) << std::get<TextRefused>(reading).message;
    EXPECT_NEAR(read->coordinate.degrees, theirs, 1e-12);
    EXPECT_EQ(std::signbit(read->coordinate.degrees), std::signbit(theirs));
    EXPECT_EQ(read->axis, AxisOf(indicator));
  }
}

// Whether blanks alone show plainly where the second angle begins.
bool BlankSplitIsPlain(const WrittenAngle& first, const WrittenAngle& second) {
  if (first.plain && second.plain) return true;
  // A letter with blanks on both sides of it at the junction could belong
  // to either angle: such a pair needs a comma.
  if (first.trailing_letter && first.letter_blank && !second.leading_letter) return false;
  if (second.leading_letter && second.letter_blank && !first.trailing_letter) return false;
  return first.trailing_letter || first.ends_with_mark || second.leading_letter;
}

TEST(CoordinateTextBesideGeographicLib, PairsWithEachSeparator) {
  std::mt19937 random(123064);
  int blank_split = 0;
  for (int i = 0; i < 40000; ++i) {
    WrittenAngle first = Angle(random, true);
    WrittenAngle second = Angle(random, false);
    // Longitude first only where letters say so.
    if ((first.leading_letter || first.trailing_letter) &&
        (second.leading_letter || second.trailing_letter) && Chance(random, 0.5))
      std::swap(first, second);
    std::string separator = Pick(random, std::vector<std::string>{", ", ";", "\t", " / ", " "});
    if (separator == " " && !BlankSplitIsPlain(first, second)) separator = ",";
    // "26m 23.6s": after minutes written with m, a lowercase s marks seconds.
    if (separator == " " && (first.ours.ends_with('m') || first.ours.ends_with('M')) &&
        second.ours.find_first_not_of("0123456789.") != std::string::npos &&
        second.ours[second.ours.find_first_not_of("0123456789.")] == 's')
      separator = ",";
    if (separator == " ") ++blank_split;
    const std::string text = first.ours + separator + second.ours;
    SCOPED_TRACE(text + "  /  " + first.theirs + "  " + second.theirs);
    double latitude = 0, longitude = 0;
    DMS::DecodeLatLon(first.theirs, second.theirs, latitude, longitude);
    const PointTextReading reading = ReadPointText(text, {});
    const auto* read = std::get_if<PointRead>(&reading);
    ASSERT_NE(read, nullptr) << std::get<TextRefused>(reading).message;
    const auto* point = std::get_if<GeographicPointRead>(&read->point);
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(point->latitude.degrees, latitude, 1e-12);
    EXPECT_NEAR(point->longitude.degrees, longitude, 1e-12);
  }
  EXPECT_GT(blank_split, 4000);
}

TEST(CoordinateTextBesideGeographicLib, WhatTheReaderReadsGeographicLibReadsAlike) {
  std::mt19937 random(2718);
  const std::vector<std::string> pieces = {
      "0",      "1",      "2",  "3", "4", "5", "6", "7",      "8", "9", "0",  "5",
      "12",     "59",     "60", ".", ".", ":", ":", "\u00B0", "d", "'", "''", "\"",
      "\u2032", "\u2033", "N",  "S", "E", "W", "n", "-",      "+", "+"};
  int read_count = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(1, 8)(random);
    for (int k = 0; k < length; ++k) text += Pick(random, pieces);
    const CoordinateTextReading reading = ReadCoordinateText(text, CoordinateAxis::Either);
    const auto* read = std::get_if<CoordinateRead>(&reading);
    if (!read) continue;
    ++read_count;
    SCOPED_TRACE(text);
    DMS::flag indicator = DMS::NONE;
    double theirs = 0;
    try {
      theirs = Decode(text, indicator);
    } catch (const GeographicLib::GeographicErr& error) {
      ADD_FAILURE() << "GeographicLib refuses it: " << error.what();
      continue;
    }
    EXPECT_NEAR(read->coordinate.degrees, theirs, 1e-12);
    EXPECT_EQ(read->axis, AxisOf(indicator));
  }
  EXPECT_GT(read_count, 10000);
}

// References GeographicLib writes for random points, 1 to 5 digit pairs,
// written with blanks where the reader allows them and in either case.
TEST(CoordinateTextBesideGeographicLib, MgrsReferences) {
  std::mt19937 random(85212);
  for (int i = 0; i < 20000; ++i) {
    const testing::RandomReference generated =
        testing::RandomPointReference(random, std::uniform_int_distribution<int>(1, 5)(random));
    const std::string& reference = generated.text;
    const std::size_t band = generated.band;
    std::string text = reference.substr(0, band);
    if (text[0] == '0' && Chance(random, 0.5)) text.erase(0, 1);  // "4Q..." for "04Q..."
    const auto blank = [&] { return Chance(random, 0.3) ? " " : ""; };
    text += blank() + reference.substr(band, 1) + blank() + reference.substr(band + 1, 2);
    const std::string numbers = reference.substr(band + 3);
    if (Chance(random, 0.5))
      text +=
          " " + numbers.substr(0, numbers.size() / 2) + " " + numbers.substr(numbers.size() / 2);
    else
      text += blank() + numbers;
    if (Chance(random, 0.3))
      for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SCOPED_TRACE(text + "  /  " + reference);
    int their_zone = 0;
    bool their_north = true;
    double easting = 0, northing = 0;
    int precision = 0;
    MGRS::Reverse(reference, their_zone, their_north, easting, northing, precision, true);
    const PointTextReading reading = ReadPointText(text, {true});
    const auto* read = std::get_if<PointRead>(&reading);
    ASSERT_NE(read, nullptr) << std::get<TextRefused>(reading).message;
    EXPECT_EQ(read->notation, CoordinateNotation::Mgrs);
    const UtmPointRead& point = std::get<UtmPointRead>(read->point);
    EXPECT_EQ(point.zone.number, their_zone);
    EXPECT_EQ(point.zone.hemisphere == Hemisphere::North, their_north);
    EXPECT_EQ(point.easting, easting);
    EXPECT_EQ(point.northing, northing);
    EXPECT_EQ(point.mgrs_digits, precision);
  }
}

}  // namespace
}  // namespace quorvane
