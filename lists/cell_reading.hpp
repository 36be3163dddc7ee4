#pragma once
// How the list converter reads the coordinates in a row's cells: the one
// place where a cell's text becomes a point. Everything else of the list
// converter sees only what these functions return, so that a reader of more
// notations can take their place without a change elsewhere.
//
// What they read:
//   - a plain number, with the worksheet's strict reading
//     (core/number_text.hpp): "34.0523611", " -118.25 ", its text kept as
//     the worksheet's field would hold it;
//   - an angle in degrees, minutes and seconds with their marks, as the point
//     file writes it: 34°03'08.50", -118°14'37.3", 45°30' (minutes and
//     seconds may be left out; blanks may stand between the parts; ′ and ″
//     may stand for ' and "), its parts read as the worksheet's DMS fields
//     read them, so that a list converts exactly as those fields would;
//   - any other coordinate the coordinate-text reader reads
//     (core/coordinate_text.hpp): degrees, minutes and seconds without
//     marks or with letters, degrees and decimal minutes, a hemisphere
//     letter, a decimal comma (said in the row's note): 49 30 15.2N,
//     123d06mW, 49,5;
//   - a pair in one cell: two plain numbers split at a comma, a semicolon,
//     a tab or the blanks between them ("34.05, -118.25"), else any point
//     text of the reader, UTM text and MGRS included for a grid list
//     ("11N 385212 3768464", "11SLT8521268464"), which then names its zone.
//
// An angle's text is the general number text of its decimal degrees, which
// Enter in a DMS field writes.
// Plain numbers and angles as the point file writes them, which most lists
// hold, are read as the worksheet reads its fields and refused with its
// messages; everything else with the reader's.

#include <optional>
#include <string>
#include <string_view>

#include "core/conversion_outcome.hpp"
#include "core/coordinate_text.hpp"
#include "core/utm_zone.hpp"

namespace quorvane::lists {

struct GeographicReading {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  // The texts the worksheet's decimal-degree fields would hold.
  std::string latitude_text;
  std::string longitude_text;
  // What the reader says of how it read the cells (a decimal comma), for
  // the row's note; empty for plain numbers.
  std::string note;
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
  std::string note;  // as for GeographicReading
};

// A latitude cell and a longitude cell, the latitude read first. Refusals:
//   The Latitude is empty.
//   The Latitude "12a" is not a number.         (a text in no notation read)
//   The Latitude "95" lies beyond the poles: a latitude runs from -90 to 90 degrees.
//   The latitude "49.5E" has the letter of a longitude (E or W).  (the reader's)
Outcome<GeographicReading> ReadGeographicCells(std::string_view latitude_cell,
                                               std::string_view longitude_cell);

// One cell that holds the latitude and the longitude (in that order unless
// its letters say otherwise).
//   The text "34.05" holds one coordinate only: a point needs a latitude and
//   a longitude, or an X and a Y.
//   The cell "11N 385212 3768464" is read as UTM, not as a latitude and a longitude.
Outcome<GeographicReading> ReadGeographicPair(std::string_view cell);

// An X cell and a Y cell, X read first ("The X is empty.", The X "1,5" is
// not a number.).
Outcome<GridReading> ReadGridCells(std::string_view x_cell, std::string_view y_cell);

// One cell that holds X and then Y, or UTM text or an MGRS reference
// (MGRS only with `options.mgrs_lettering`). UTM text whose letter S may be
// the southern hemisphere or band S is refused: a list asks no questions.
//   The cell "49.5 -123.1" is read as decimal degrees, not as an X and a Y.
Outcome<GridReading> ReadGridPair(std::string_view cell, const PointTextOptions& options);

// Whether `cell` holds one coordinate this reader reads (a number or a
// marked angle; a decimal comma is not taken for one here), as the first
// lines of a list are told apart from a row of names.
bool LooksLikeCoordinate(std::string_view cell);

// The value of such a cell in degrees or grid units, or nothing.
std::optional<double> CoordinateValue(std::string_view cell);

// Whether `cell` reads whole as a point in any notation of the reader (MGRS
// lettering taken as given), as a list's only row is told from a row of
// names.
bool LooksLikePoint(std::string_view cell);

// Whether a cell that holds a whole pair holds a grid point (X and Y, UTM,
// MGRS) rather than a latitude and a longitude, as far as it can be told.
bool PairLooksLikeGrid(std::string_view cell);

}  // namespace quorvane::lists
