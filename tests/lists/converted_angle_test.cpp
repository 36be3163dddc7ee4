// The list converter's split of a grid-to-geographic result gives the texts
// of the worksheet's own split (DecimalToDmsFields on the "#.000000" text
// of the conversion, then the point file's angle): over 300,000 values of
// every kind, the poles, the equator and the meridian, values that round
// to a whole degree or minute, seconds that round to "60.00", and the signs
// of values between -1 and 0.

#include "lists/converted_angle.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "core/number_text.hpp"
#include "worksheet/angle_texts.hpp"
#include "worksheet/point_file/point_file_format.hpp"

namespace quorvane::lists {
namespace {

class Fields : public worksheet::AxisFields {
 public:
  explicit Fields(worksheet::Axis axis) : axis_(axis) {}
  worksheet::Axis WhichAxis() const override { return axis_; }
  std::string Text(Part part) const override { return texts[static_cast<std::size_t>(part)]; }
  void SetText(Part part, const std::string& text) override {
    texts[static_cast<std::size_t>(part)] = text;
  }
  std::array<std::string, 4> texts;

 private:
  worksheet::Axis axis_;
};

using Part = worksheet::AxisFields::Part;

void ExpectSameSplit(double degrees, bool longitude, ConvertedAngle& angle) {
  Fields fields(longitude ? worksheet::Axis::Longitude : worksheet::Axis::Latitude);
  fields.SetText(Part::Decimal, FormatPattern(degrees, "#.000000"));
  ASSERT_TRUE(worksheet::DecimalToDmsFields(fields));
  SplitConvertedAngle(degrees, angle);
  const auto text = [&](Part part) { return fields.Text(part); };
  ASSERT_EQ(angle.decimal, text(Part::Decimal)) << std::hexfloat << degrees;
  ASSERT_EQ(FormatGeneral(angle.degrees), text(Part::Degrees)) << std::hexfloat << degrees;
  ASSERT_EQ(angle.minutes, text(Part::Minutes)) << std::hexfloat << degrees;
  ASSERT_EQ(angle.seconds, text(Part::Seconds)) << std::hexfloat << degrees;
  std::string record;
  AppendRecordAngle(record, angle, longitude);
  ASSERT_EQ(record, worksheet::PointRecordAngle(text(Part::Degrees), text(Part::Minutes),
                                                text(Part::Seconds), longitude ? "000" : "00"))
      << std::hexfloat << degrees;
}

TEST(ConvertedAngle, TheWorksheetsSplitToTheDigit) {
  std::mt19937_64 random(1987);
  std::uniform_real_distribution<double> anywhere(-180, 180);
  std::uniform_real_distribution<double> small(-1, 1);
  ConvertedAngle angle;
  for (int i = 0; i < 150000; ++i) {
    ExpectSameSplit(anywhere(random), (i & 1) != 0, angle);
    ExpectSameSplit(small(random) * 1e-3, (i & 1) == 0, angle);
  }
  // Around every whole minute and second of a few degrees, where the
  // truncation and the rounding of the seconds meet.
  for (int minute = 0; minute < 60 * 5; ++minute)
    for (const double offset : {-5e-7, -1e-7, 0.0, 1e-7, 5e-7, 1.0 / 3600, 59.995 / 3600}) {
      const double value = minute / 60.0 + offset;
      for (const double signed_value : {value, -value, value + 117, -(value + 117)})
        ExpectSameSplit(signed_value, true, angle);
    }
  for (const double value : {0.0, -0.0, 90.0, -90.0, 12.7, -12.7, 180.0, -180.0, 0.5, -0.5,
                             -0.0000004, 0.0000004, 49.5, -117.1234567})
    ExpectSameSplit(value, false, angle);
}

TEST(ConvertedAngle, WorkedExamples) {
  ConvertedAngle angle;
  SplitConvertedAngle(-117.123457, angle);
  EXPECT_EQ(angle.decimal, "-117.123457");
  EXPECT_EQ(angle.minutes, "07");
  EXPECT_EQ(angle.seconds, "24.45");
  SplitConvertedAngle(12.7, angle);
  EXPECT_EQ(angle.seconds, "60.00");
  SplitConvertedAngle(-0.2500001, angle);
  std::string record;
  AppendRecordAngle(record, angle, false);
  EXPECT_EQ(angle.decimal, "-0.25");
  EXPECT_EQ(record, "-00\u00B015'00.00\"");
}

}  // namespace
}  // namespace quorvane::lists
