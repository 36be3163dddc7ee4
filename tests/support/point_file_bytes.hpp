#pragma once
// The point file's header with every parameter at its default, byte for
// byte (Windows-1252, CR LF), as the point file and the list converter's
// point-file output write it. Plain C++, for tests with and without Qt.

#include <string_view>

namespace quorvane::testing {

inline constexpr std::string_view kDefaultHeaderText =
    "            Quorvane Conversion ver 1.0\r\n"
    "\r\n"
    "========================================================\r\n"
    "The Spheroid is         :   Clarke 1866\r\n"
    "The semi major axis is  :   6378206.4\r\n"
    "The semi minor axis is  :   6356583.8\r\n"
    "The Units are           :   Metres\r\n"
    "The scale factor is     :   0.9996\r\n"
    "The Central Meridian is :   -117\r\n"
    "The Base Parallel is    :   0\r\n"
    "The false Easting is    :   500000\r\n"
    "The false Northing is   :   0\r\n"
    "\r\n";

}  // namespace quorvane::testing
