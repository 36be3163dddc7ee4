#pragma once
// The fixed text of the help window: 22 lines given word for word (blanks at
// their ends included), then a closing paragraph that invites suggestions.

#include <QString>
#include <array>
#include <string_view>

namespace quorvane::info {

inline constexpr std::array<std::string_view, 22> kHelpLines{{
    "This program will convert to and from Universal Transverse ",
    "Mercator Projection ( UTM) and Geographical (Latitude and ",
    "Longitude). Most of the menus are self explanatory, however I ",
    "suggest that you check your spheroid and Centeral Meridian, ",
    "under the Projection Paramaters Menu, which is under the ",
    "Options menu. If you don't find the Spheroid you want, you may ",
    "create a User Defined Spheroid by selecting User Defined... from ",
    "the Drop Down spheroid box. If you make any changes to the ",
    "projection paramaters, make sure to hit the SAVE button.",
    "",
    "If you choose to save to A file, make sure to hit the Save Point ",
    "Button AFTER you run the conversion,",
    "",
    "The following features are under consideration for the next ",
    "release",
    "   1.  An option to automatically determine  the Central Meridian",
    "   2.  An automatic hemisphere determination",
    "   3. Print out the saved file within the program ",
    "   4. The option to Append to your output files",
    "   5. More spheroids",
    "Other ideas?",
    "",
}};

inline constexpr std::string_view kHelpClosingParagraph =
    "This version has the first two of these under Options > UTM Zone..., which "
    "proposes the zone and hemisphere of the point on the worksheet, the third "
    "under File > View Points..., the fourth when File > Save Points names a "
    "file that exists, and the fifth under Options > More Spheroids...; "
    "Options > Point Details adds the grid convergence, scale "
    "factor and MGRS reference of the point. Suggestions are welcome: send your "
    "ideas, and any fault you find, to the issue tracker of the Quorvane "
    "Worksheet project.";

// The whole text as the box holds it: each of the 22 lines ended by CR LF,
// then the closing paragraph.
QString HelpText();

}  // namespace quorvane::info
