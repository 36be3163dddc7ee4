#pragma once
// Window headings: the font "Arial Rounded MT Bold", 12 point, bold, falling
// back to an installed rounded or sans-serif face where it is missing (as on
// most Linux desktops), without a warning on the console; and the heading
// label itself, sized to its text.

#include <QFont>

class QLabel;
class QString;
class QWidget;

namespace quorvane::ui {

QFont HeadingFont();

// A heading label named `name` in the heading font, with its top-left
// corner at the design place (twips) and sized to its text.
QLabel* MakeHeading(const char* name, const QString& text, QWidget* parent, int left_twips,
                    int top_twips);

}  // namespace quorvane::ui
