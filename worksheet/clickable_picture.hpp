#pragma once
// A picture that works as a button: it shows its picture stretched to its
// whole size, never takes the focus (so a click leaves the focus where it
// was), and can show a single-line border, which the worksheet switches on
// while the picture's command runs.

#include <QPixmap>
#include <QWidget>

namespace quorvane::worksheet {

class ClickablePicture : public QWidget {
  Q_OBJECT

 public:
  ClickablePicture(const QPixmap& picture, QWidget* parent);

  void SetBorder(bool on);
  bool HasBorder() const { return border_; }
  const QPixmap& Picture() const { return picture_; }

 signals:
  // A left-button press and release both on the picture.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  bool border_ = false;
  bool pressed_ = false;
};

}  // namespace quorvane::worksheet
