#include "parameters/spheroid_list.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <string>

#include "core/projection_parameters.hpp"
#include "ui/qt_text.hpp"

namespace quorvane::parameters {
using ui::ToQString;

namespace {

// The order of the sorted entries: ascending, without regard to case.
bool SortsBefore(const QString& name, const QString& entry) {
  return QString::compare(name, entry, Qt::CaseInsensitive) < 0;
}

}  // namespace

void AddSortedEntry(QComboBox& box, const QString& name) {
  int position = 0;
  while (position < box.count() && !SortsBefore(name, box.itemText(position))) ++position;
  box.insertItem(position, name);
}

void FillSpheroidList(QComboBox& box) {
  // The names take their sorted places in catalogue order as AddSortedEntry
  // would give them, each after any equal one; the box then gets them in
  // one call (one change of its list instead of ten).
  QStringList names;
  for (const Spheroid& spheroid : kSpheroidCatalogue) {
    const QString name = ToQString(spheroid.name);
    names.insert(std::upper_bound(names.cbegin(), names.cend(), name, SortsBefore), name);
  }
  // Adding the first entry to an empty list makes it current, which would
  // replace the text part; keep the text and select nothing afterwards.
  const QString text = box.currentText();
  const QSignalBlocker quiet(box);
  box.clear();
  box.addItems(names);
  box.insertItem(10, ToQString(kUserDefinedSpheroid));
  box.setCurrentIndex(-1);
  box.setEditText(text);
}

std::optional<AxisTexts> AxesForChoice(const QString& name) {
  const std::string utf8 = name.toStdString();
  if (const Spheroid* spheroid = FindSpheroid(utf8))
    return AxisTexts{ToQString(spheroid->semi_major_axis), ToQString(spheroid->semi_minor_axis)};
  if (utf8 == kUserDefinedSpheroid) return AxisTexts{};
  return std::nullopt;
}

}  // namespace quorvane::parameters
