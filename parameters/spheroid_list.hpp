#pragma once
// The spheroid box's list and what choosing one of its entries writes.
//
// The list keeps the catalogue names in ascending order, compared without
// regard to case, and the entry that empties the axes after them, outside
// that order.

#include <QString>
#include <optional>

class QComboBox;

namespace quorvane::parameters {

// Adds `name` at its sorted place among the entries already in `box`
// (ascending, case-insensitive; after any equal entries).
void AddSortedEntry(QComboBox& box, const QString& name);

// Empties the list of `box`, adds the ten catalogue names at their sorted
// places in catalogue order, then "User Defined..." at position 10. Leaves
// no entry selected and the box's text as it was.
void FillSpheroidList(QComboBox& box);

// The two axis texts to write when the entry `name` is chosen: the
// catalogue's texts unchanged for one of the ten names (exact, case-sensitive
// match), two empty texts for "User Defined...", nothing for any other text.
struct AxisTexts {
  QString semi_major_axis;
  QString semi_minor_axis;
};
std::optional<AxisTexts> AxesForChoice(const QString& name);

}  // namespace quorvane::parameters
