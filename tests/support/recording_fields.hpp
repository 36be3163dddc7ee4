#pragma once
// The tests' field sinks: each keeps the last text written to each of its
// fields and every write in order ("X=500000.00").

#include <string>
#include <vector>

#include "core/field_sinks.hpp"

namespace quorvane::testing {

struct RecordingGrid : GridFieldSink {
  void SetGridX(const std::string& t) override { writes.push_back("X=" + t); x = t; }
  void SetGridY(const std::string& t) override { writes.push_back("Y=" + t); y = t; }
  std::string x, y;
  std::vector<std::string> writes;
};

struct RecordingGeographic : GeographicFieldSink {
  void SetLatitudeDecimal(const std::string& t) override { writes.push_back("Lat=" + t); lat = t; }
  void SetLongitudeDecimal(const std::string& t) override { writes.push_back("Lon=" + t); lon = t; }
  std::string lat, lon;
  std::vector<std::string> writes;
};

}  // namespace quorvane::testing
