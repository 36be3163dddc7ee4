#pragma once
// What the first lines of a list tell before anything is converted: its
// code page, the separator between its fields, whether its first row holds
// names, its columns' names, and which columns hold the coordinates. The
// window shows each finding so that the user can change it. Plain C++.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_records.hpp"
#include "lists/row_conversion.hpp"
#include "lists/text_code_page.hpp"

namespace quorvane::lists {

// How the list's text is read.
struct ListFormat {
  TextEncoding encoding = TextEncoding::Utf8;
  Separator separator = Separator::Comma;
  bool header = true;  // the first row holds the columns' names
};

// The separator of UTF-8 `text` (whole records; at most the first 50 are
// looked at): the first of tab, semicolon and comma that gives every row
// the same number of fields, at least two; else blanks, when they do; else
// the one of the four that gives the most rows two fields or more; a comma
// when none does. Blanks are not taken when one of the first lines reads
// whole as a point that has blanks inside its coordinates (DMS without
// marks, UTM text, MGRS with blanks): the list is then one column of points.
Separator DetectSeparator(std::string_view text);

// Whether the first record holds names: a cell of it is not a coordinate
// while the cell under it in the second record is, or, in a list of one
// record, none of its cells is a coordinate or a point.
bool DetectHeader(std::string_view text, Separator separator);

// The names the window offers for the columns: the first record's fields
// when it holds names (an empty one as "Column n"), else "Column 1",
// "Column 2", ...; as many as the widest of the first 50 records has.
std::vector<std::string> ColumnNames(std::string_view text, const ListFormat& format);

// The columns proposed from the names (any case; a name may hold more, as
// "Latitude (deg)"): a word "lat" or "latitude" and a word "lon", "long"
// or "longitude" make a geographic list, a word "x" or "easting" and a
// word "y" or "northing" a grid list. Without such names, the first two
// columns that hold coordinates in the first data row: geographic when
// both lie within 180 (degrees), grid otherwise; one column alone is taken
// to hold the pair. The choice also holds the count of the names
// (NamedFields).
ColumnChoice ProposeColumns(std::string_view text, const ListFormat& format);

// The fields of the row of names (its first record), or 0 when `format`
// says the list has none.
std::size_t NamedFields(std::string_view text, const ListFormat& format);

// The columns of `direction` named as above, or nothing.
std::optional<ColumnChoice> ColumnsNamedFor(Direction direction,
                                            const std::vector<std::string>& names);

// The first line end of `text`, or CR LF when it has none.
std::string FirstLineEnd(std::string_view text);

// Everything at once, from the first bytes of the list (`sample`, raw,
// which may end inside a record unless `complete`).
struct ListLook {
  ListFormat format;
  std::vector<std::string> names;
  ColumnChoice columns;
  std::string line_end;
};
ListLook LookAtList(std::string_view sample, bool complete);

// The UTF-8 text of the whole records of a raw `sample` read in
// `encoding` (a byte-order mark taken off).
std::string SampleText(std::string_view sample, bool complete, TextEncoding encoding,
                       Separator separator);

}  // namespace quorvane::lists
