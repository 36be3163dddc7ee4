#pragma once
// The projection parameters as the conversions see them: the current text of
// each setting, and the unit choice, read at the moment of use. The
// parameters window is the one store and implements ParameterSource; tests
// pass a plain object.

#include <array>
#include <string>
#include <string_view>

namespace quorvane {

enum class Setting {
  SpheroidName,     // label only; no conversion reads it
  SemiMajorAxis,    // a, metres
  SemiMinorAxis,    // b, metres
  ScaleFactor,      // k0 on the central meridian
  CentralMeridian,  // degrees, east positive
  BaseParallel,     // degrees, north positive; northing is measured from its arc
  FalseEasting,     // the chosen unit
  FalseNorthing,    // the chosen unit
};

class ParameterSource {
 public:
  virtual ~ParameterSource() = default;
  // The setting's current text, exactly as it stands (UTF-8).
  virtual std::string SettingText(Setting setting) const = 0;
  // True when the unit of the grid values is feet, false for metres.
  virtual bool FeetSelected() const = 0;
};

// The name a message uses for a setting: the caption of its field in the
// parameters window ("Semi-Major Axis", "Scale Factor", ...).
std::string_view SettingCaption(Setting setting);

// The text each setting holds when the parameters are created.
std::string_view DefaultSettingText(Setting setting);

// One named spheroid with its axis texts, stored exactly as they are written
// into the axis fields when the name is picked.
struct Spheroid {
  std::string_view name;
  std::string_view semi_major_axis;
  std::string_view semi_minor_axis;
};

// The ten named spheroids in the order in which they are entered into the
// parameters window's sorted list (the order is invisible there except that
// "User Defined..." comes after them), followed by the name that empties the
// axes.
inline constexpr std::array<Spheroid, 10> kSpheroidCatalogue{{
    {"Clarke 1880", "6378249.145", "6356514.8695"},
    {"Australian National 1965", "6378160", "6356774.179"},
    {"Bessel 1841", "6377397.155", "6356078.9629"},
    {"Clarke 1858", "6378293.645", "6356617.9376"},
    {"Everest 1830", "6377276.3452", "6356075.4135"},
    {"Hayford 1909", "6378388", "6356911.946"},
    {"Krasovsky 1940", "6378245", "6356863.019"},
    {"WGS 1972", "6378135", "6356750.5"},
    {"WGS 1984", "6378137", "6356752.3142"},
    {"Clarke 1866", "6378206.4", "6356583.8"},
}};
inline constexpr std::string_view kUserDefinedSpheroid = "User Defined...";

// The catalogue entry whose name equals `name` exactly (case-sensitive), or
// nullptr. "User Defined..." is not an entry: callers test for it themselves.
const Spheroid* FindSpheroid(std::string_view name);

}  // namespace quorvane
