#pragma once
// Where the conversions deliver their results: fields of the worksheet,
// written as text. The worksheet implements these over its text fields.

#include <string>

namespace quorvane {

// The grid coordinates: easting X and northing Y.
class GridFieldSink {
 public:
  virtual ~GridFieldSink() = default;
  virtual void SetGridX(const std::string& text) = 0;
  virtual void SetGridY(const std::string& text) = 0;
};

// The latitude and longitude in decimal degrees.
class GeographicFieldSink {
 public:
  virtual ~GeographicFieldSink() = default;
  virtual void SetLatitudeDecimal(const std::string& text) = 0;
  virtual void SetLongitudeDecimal(const std::string& text) = 0;
};

}  // namespace quorvane
