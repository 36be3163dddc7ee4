#pragma once
// The coordinate-text reader: a point as a person pastes it, copied from a
// GPS, a report or a spreadsheet, read into the numbers the worksheet works
// with, and what it was read as said plainly. It shows nothing and reads no
// setting: the caller says whether MGRS lettering applies (the axes of
// WGS 1984 or GRS 1980, HasMgrsLettering), shows the notes, asks the
// question, or shows the refusal.
//
// A point text, blanks around it ignored, is one of:
//
//   MGRS         zone band column row digits, e.g. "11SLT8521268464",
//                "11S LT 85212 68464", "4QFJ1267": blanks allowed after the
//                zone, the band and the square and between easting and
//                northing; 1 to 5 digits each for easting and northing; read
//                as the centre of the square it names (mgrs.hpp), and only
//                with MGRS lettering
//   UTM          zone letter easting northing, e.g. "11N 385212 3768464",
//                "11 south 500000 4000000": the zone 1 to 60; the letter a
//                hemisphere (N, S, or the words north, south) or a latitude
//                band C to X (without I and O); easting and northing in
//                metres with the strict reading's grammar, blanks or one
//                comma, semicolon, tab or slash between them. Eastings run
//                from 100000 to 900000 m, northings from 0 to 9500000 m in
//                the North and from 1000000 to 10000000 m in the South (as far
//                as MGRS letters reach). The letter S is both the southern
//                hemisphere and band S (32 N to 40 N): alone, it is a question
//                (below), unless the point lies outside band S
//   a pair       two coordinates: a latitude and a longitude, or grid X and Y
//
// A pair is split at a comma, semicolon, tab or slash (one of them, once),
// or else at blanks where the split is plain: where there is one gap of
// blanks ("49.5 -123.1", "49°30'15\" -123°06'"), or else at the one gap that
// follows a mark or a hemisphere letter or comes before a letter ("49 30
// 15.2N 123 6W") and leaves two coordinates. A text that blanks alone could
// split more than one way ("49 30 15.2 -123 6": a sign does not show where
// the second begins, since a positive one has none) is refused, asking for a
// comma. Where the separator is a semicolon, tab or slash, "," in a number
// is a decimal comma ("49,5; -123,1"), and a note says so; otherwise a comma
// separates and never stands for a point.
//
// A geographic coordinate (coordinate_text_parts.hpp gives its grammar):
// decimal degrees ("49.5", "-123.1", "49.5°"), degrees and decimal minutes
// ("49 30.25", "49°30.25'", "49:30.25"), or degrees, minutes and seconds
// ("49 30 15.2", "49°30'15.2\"", "49:30:15.2", "49d30m15.2s"), with "°" "º"
// for degrees, "'" "′" "’" for minutes, '"' "″" "”" (or two minute marks)
// for seconds, a sign or a hemisphere letter (N S E W, either case, before
// or after). In the writing with letters, a lowercase s after whole minutes
// marked m marks the seconds ("49d30m15.2s"); an uppercase S there is south
// ("49d30m15.2S"). "-0 30 00" and "S 0 30 00" are south. A minus sign beside
// a letter ("-123W") is refused, not guessed. A plain number (no mark, no
// letter) is read as the worksheet's strict reading reads it.
//
// Latitude comes first unless the letters say otherwise ("123W 49N");
// latitudes lie within 90 degrees, longitudes within 180. Two plain numbers
// are a latitude and a longitude when they lie within those, and grid X and
// Y (in the parameters' unit) otherwise.
//
// Every refusal quotes the text (shortened as every message shortens it:
// quoted_text.hpp) and says what is wrong; the text that is no point at all
// is told which notations are read.

#include <string_view>

#include "core/coordinate_reading.hpp"

namespace quorvane {

struct PointTextOptions {
  // Whether MGRS references are read: the caller's parameters have the axes
  // whose lettering MGRS uses (HasMgrsLettering in mgrs.hpp). Without it an
  // MGRS reference is refused with a message saying why.
  bool mgrs_lettering = false;
};

// Reads a point text as above.
PointTextReading ReadPointText(std::string_view text, const PointTextOptions& options);

// Reads one coordinate (grammar as above; a comma is a decimal comma here,
// there being no pair to separate, and a note says so). A latitude must lie
// within 90 degrees and may not have E or W; a longitude within 180 and no
// N or S; Either takes any letter and, without one, a value within 180.
CoordinateTextReading ReadCoordinateText(std::string_view text, CoordinateAxis axis);

}  // namespace quorvane
