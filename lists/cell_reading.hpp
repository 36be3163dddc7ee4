#pragma once
// How the list converter reads the coordinates in a row's cells: the one
// place where a cell's text becomes a point. Everything else of the list
// converter sees only what these functions return, so that a reader of more
// notations can take their place without a change elsewhere.
//
// What they read now:
//   - a number, with the worksheet's strict reading (core/number_text.hpp):
//     "34.0523611", " -118.25 ";
//   - an angle in degrees, minutes and seconds with their marks, as the point
//     file writes it: 34°03'08.50", -118°14'37.3", 45°30' (minutes and
//     seconds may be left out; blanks may stand between the parts; ′ and ″
//     may stand for ' and ");
//   - a pair in one cell, its two parts split at a comma, a semicolon or a
//     tab, or at blanks when the cell holds two words: "34.05, -118.25".
//
// Each reading gives the numbers the worksheet would compute with for the
// same text typed into its fields, and the decimal-degree (or grid) texts
// its fields would hold: a number as it is written, an angle in degrees,
// minutes and seconds as the general number text of its decimal degrees,
// which Enter in a DMS field writes. A cell that cannot be read is refused
// with the message the worksheet gives for that text, or one in its style.

#include <optional>
#include <string>
#include <string_view>

#include "core/conversion_outcome.hpp"
#include "core/utm_zone.hpp"

namespace quorvane::lists {

struct GeographicReading {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  // The texts the worksheet's decimal-degree fields would hold.
  std::string latitude_text;
  std::string longitude_text;
};

struct GridReading {
  double x = 0;  // the chosen unit, false easting included
  double y = 0;  // the chosen unit, false northing included
  // The texts the worksheet's X and Y fields would hold.
  std::string x_text;
  std::string y_text;
  // The UTM zone the text names itself (UTM text, MGRS), when it names one;
  // the list converter refuses a point of another zone than the
  // parameters form.
  std::optional<UtmZone> zone;
};

// A latitude cell and a longitude cell, the latitude read first. Refusals:
//   The Latitude is empty.
//   The Latitude "12a" is not a number.
//   The Latitude "95" lies beyond the poles: a latitude runs from -90 to 90 degrees.
Outcome<GeographicReading> ReadGeographicCells(std::string_view latitude_cell,
                                               std::string_view longitude_cell);

// One cell that holds the latitude and the longitude, in that order.
//   The cell "34.05" does not hold a latitude and a longitude.
Outcome<GeographicReading> ReadGeographicPair(std::string_view cell);

// An X cell and a Y cell, X read first ("The X is empty.", The X "1,5" is
// not a number.).
Outcome<GridReading> ReadGridCells(std::string_view x_cell, std::string_view y_cell);

// One cell that holds X and then Y.
//   The cell "500000" does not hold an X and a Y.
Outcome<GridReading> ReadGridPair(std::string_view cell);

// Whether `cell` holds one coordinate this reader reads (a number or an
// angle), as the first lines of a list are told apart from a row of names.
bool LooksLikeCoordinate(std::string_view cell);

// The value of such a cell in degrees or grid units, or nothing.
std::optional<double> CoordinateValue(std::string_view cell);

}  // namespace quorvane::lists
