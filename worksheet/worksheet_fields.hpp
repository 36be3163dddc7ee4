#pragma once
// What the worksheet's commands see of the window: the texts of its ten
// coordinate fields and of the comment, which view of the geographic fields
// is shown, the borders of its three picture buttons, and which form of the
// point a command has just rewritten from which. The conversion commands,
// the view selection and the point-file commands all work through it;
// FrmMain is its one implementation over controls, tests pass a plain object.

#include <string>

namespace quorvane::worksheet {

// The ten coordinate fields, then the comment of the point file's record.
enum class WorksheetField {
  LatDD,     // TxtLatDD
  LatDeg,    // TxtLatDeg
  LatMin,    // TxtLatMin
  LatSec,    // TxtLatSec
  LonDD,     // TxtLonDD
  LonDeg,    // TxtLonDeg
  LonMin,    // TxtLonMin
  LonSec,    // TxtLonSec
  X,         // TxtX
  Y,         // TxtY
  Comments,  // TxtComments
};

// The two ways the geographic fields are shown: the six DMS fields, or the
// two decimal-degree fields lying in their place.
enum class GeographicView { Dms, Decimal };

enum class PictureButton {
  Globe,    // Image1
  XyToGeo,  // Image3, the up triangle
  GeoToXy,  // Image4, the down triangle
};

// One step of a command that has rewritten one form of the point from
// another: the decimal degrees of an axis from its DMS fields
// (DmsFieldsToDecimal), the DMS fields from the decimal degrees
// (DecimalToDmsFields), the grid from both decimal-degree fields
// (GeographicToGrid), or both decimal-degree fields from the grid
// (GridToGeographic). Told only when the step has written its results.
enum class Rewrite {
  LatDecimalFromDms,
  LonDecimalFromDms,
  LatDmsFromDecimal,
  LonDmsFromDecimal,
  GridFromDecimal,
  DecimalFromGrid,
};

class WorksheetFields {
 public:
  virtual ~WorksheetFields() = default;

  // The field's text as it stands now, UTF-8. Hidden fields keep theirs.
  virtual std::string Text(WorksheetField field) const = 0;
  virtual void SetText(WorksheetField field, const std::string& text) = 0;

  // Selects the view's option button (clearing the other), shows its fields
  // and hides the other view's. Recomputes nothing; does nothing when that
  // view is already shown.
  virtual void ShowView(GeographicView view) = 0;

  // A single-line border around the picture while its command runs.
  virtual void SetPictureBorder(PictureButton picture, bool on) = 0;

  // Told after each step that rewrote a form of the point, so that the
  // window knows whether its fields still hold one point (point_in_step.hpp).
  virtual void Rewrote(Rewrite step) = 0;
};

}  // namespace quorvane::worksheet
