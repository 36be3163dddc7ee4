#include "spheroid_list.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <string>

#include "projection_parameters.hpp"
#include "qt_text.hpp"

namespace quorvane::parameters {
using ui::ToQString;

void AddSortedEntry(QComboBox& box, const QString& name) {
  int position = 0;
  while (position < box.count() &&
         QString::compare(box.itemText(position), name, Qt::CaseInsensitive) <= 0)
    ++position;
  box.insertItem(position, name);
}

void FillSpheroidList(QComboBox& box) {
  // Adding the first entry to an empty list makes it current, which would
  // replace the text part; keep the text and select nothing afterwards.
  const QString text = box.currentText();
  const QSignalBlocker quiet(box);
  box.clear();
  for (const Spheroid& spheroid : kSpheroidCatalogue) AddSortedEntry(box, ToQString(spheroid.name));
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
