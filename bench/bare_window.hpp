#pragma once
// The anchor of the window benchmark: a copy of one of the program's
// windows made of plain Qt widgets only. A sketch records, once, what a
// built window holds (each widget's kind, name, rectangle, text, font,
// items and picture, and the menus); building from the sketch then makes
// the same widgets with none of the program's own work: no font fitting,
// no icons, no heading lookup, no pictures to draw, no placement.

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace quorvane::bench {

struct WidgetSketch {
  enum class Kind {
    Widget, MainWindow, Label, LineEdit, ComboBox, GroupBox, RadioButton, PushButton, TextEdit,
    Fill  // a widget that only fills its rectangle (the program's rule lines)
  };
  Kind kind = Kind::Widget;
  QString name;
  QRect geometry;
  QString text;
  QFont font;
  bool own_font = false;
  bool hidden = false;
  bool enabled = true;
  bool checked = false;
  QStringList items;  // of a combo box; of a main window: "menu|action|action"
  QPixmap picture;    // of a label or a picture
  bool scaled = false;  // the picture is stretched to the rectangle
  std::vector<WidgetSketch> children;
};

// What `window` holds, read once outside any timing.
WidgetSketch Sketch(const QWidget& window);

// A new top-level window of plain Qt widgets as `sketch` describes, hidden.
std::unique_ptr<QWidget> BuildBare(const WidgetSketch& sketch);

}  // namespace quorvane::bench
