#pragma once
// A picture in a sunken border two pixels wide, as a QLabel with the frame
// Panel | Sunken shows it, pixel for pixel, at every scale factor. Qt draws
// that border as lines, one pixel at a time (as much as the rest of the
// credits window); here, under the styles that draw it so (Fusion and
// Windows, the program's own), the same pixels are filled as rows and
// columns. Any other style draws its own frame, as for a QLabel.

#include <QLabel>

namespace quorvane::info {

class SunkenPicture : public QLabel {
 public:
  explicit SunkenPicture(QWidget* parent = nullptr);

  // The border's width, in pixels, as a frame's line width.
  static constexpr int kBorder = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvane::info
