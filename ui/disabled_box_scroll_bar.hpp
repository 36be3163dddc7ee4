#pragma once
// A disabled box cannot be scrolled: its scroll bars are disabled with it,
// and neither the mouse nor its wheel reaches them. For a disabled box whose
// text is there to be read to its end (the help text on a small screen),
// this scroll bar of the box's window lies exactly over the box's own
// vertical one, enabled and in step with it: shown while the box shows its
// own (which is while the text does not fit), dragged, clicked or turned by
// the wheel over the box's text, it scrolls the box. It takes no focus, so the
// window's tab order stays as it was.

#include <QScrollBar>

class QAbstractScrollArea;

namespace quorvane::ui {

class DisabledBoxScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  // A child of `box`'s parent; `box` must have a parent and outlive it.
  explicit DisabledBoxScrollBar(QAbstractScrollArea& box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowBox();

  QAbstractScrollArea& box_;
  QScrollBar& own_;  // the box's own bar, disabled with the box
};

}  // namespace quorvane::ui
