#include "worksheet/globe_picture.hpp"

#include "ui/drawn_icon.hpp"
#include "worksheet/globe_drawing.hpp"

namespace quorvane::worksheet {
namespace {

// The drawing with the sizes the build painted of it: the worksheet's start
// shows the globe button and gives the window frame its icon sizes without
// painting them.
ui::Drawing Globe() {
  ui::Drawing drawing = GlobeDrawing();
  drawing.painted = GlobePaintedAtBuild();
  return drawing;
}

}  // namespace

QPixmap GlobePicture(int size) { return ui::DrawnPicture(Globe(), size); }

QIcon GlobeIcon() { return ui::DrawnIcon(Globe()); }

}  // namespace quorvane::worksheet
