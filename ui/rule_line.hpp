#pragma once
// A straight horizontal or vertical line between two points given in twips,
// drawn in the palette's text colour with a thickness in pixels (the heading
// rules are 2 pixels thick, the others 1).

#include <QWidget>

namespace quorvane::ui {

class RuleLine : public QWidget {
 public:
  RuleLine(QWidget* parent, int x1_twips, int y1_twips, int x2_twips, int y2_twips,
           int thickness_pixels = 1);

  // Where the installed heading face is wider than the designed one, a
  // horizontal rule beside `heading` starts a little after the heading
  // instead of running through its last letters; its right end stays.
  void StartAfter(const QWidget& heading);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int thickness_;
  bool horizontal_;
};

}  // namespace quorvane::ui
