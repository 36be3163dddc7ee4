#include "info/eagle_picture.hpp"

#include <map>
#include <utility>

#include "info/eagle_runs.hpp"

namespace quorvane::info {

QImage EaglePicture(QSize size) {
  // The drawing never changes: each size is drawn once a run. Kept as
  // images, which need no application object, so that they may outlive it
  // at exit.
  static std::map<std::pair<int, int>, QImage> drawn;
  QImage& image = drawn[{size.width(), size.height()}];
  if (image.isNull()) image = DrawnEagle(size);
  return image;
}

QImage EaglePictureToShow(QSize size) {
  static std::map<std::pair<int, int>, QImage> shown;
  QImage& image = shown[{size.width(), size.height()}];
  if (!image.isNull()) return image;
  for (const EagleRuns& made : MadeEagles())
    if (made.width == size.width() && made.height == size.height()) {
      image = ImageFromRuns(made);
      return image;
    }
  image = EaglePicture(size).convertToFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace quorvane::info
