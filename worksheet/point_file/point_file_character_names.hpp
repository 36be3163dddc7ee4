#pragma once
// How the point file's messages name the characters its code page cannot
// hold, so that the user can see which ones were written as "?".
//
// A character that a message box shows as itself (a letter, a digit, a
// sign, a symbol, an emoji) is quoted as it was typed. One that would show
// nothing, or something other than itself, is named by its code point
// instead, "U+" and at least four upper-case hexadecimal digits (U+2028,
// U+E0041): line and paragraph separators, blanks other than the space,
// format characters (zero-width ones, joiners, direction marks), combining
// marks (which would sit on the quotation mark), control characters,
// private-use and unassigned code points, an unpaired surrogate, and the
// replacement character U+FFFD (which would read as "unknown").

#include <QStringView>
#include <string>

namespace quorvane::worksheet {

// `characters` as a message names them (UTF-8), in their order: each run of
// characters shown as themselves in one pair of quotation marks, each other
// character by its code, separated by ", ", as in
//   "Ω"    "Ω☃"    "Ω", U+2028, "😀"    U+200B, U+E0041
// A character outside the Basic Multilingual Plane is one character, one
// code (U+E0041), although it takes two UTF-16 units.
std::string CharacterNames(QStringView characters);

}  // namespace quorvane::worksheet
