#include "font_fit.hpp"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <memory>

namespace quorvane::ui {
namespace {

// The width a control's caption takes in `font`, measured as the control
// measures it for its size hint (a button shows "&Save" as "Save").
int CaptionWidth(const QWidget& control, const QFont& font) {
  const QFontMetrics metrics(font);
  const QRect room(0, 0, 2000, 2000);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return metrics.boundingRect(room, Qt::TextShowMnemonic, button->text()).width();
  const auto* label = qobject_cast<const QLabel*>(&control);
  Q_ASSERT(label);
  const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
  return metrics.boundingRect(room, flags, label->text()).width();
}

// The control's width at `font`: its size hint now, with the caption's
// width at its present font exchanged for that at `font` (the indicator,
// margins and frame do not depend on the font).
int WidthAt(const QWidget& control, const QFont& font) {
  const QFont& shown = control.testAttribute(Qt::WA_SetFont) ? control.font() : font;
  return control.sizeHint().width() - CaptionWidth(control, control.font()) +
         CaptionWidth(control, shown);
}

}  // namespace

QFont ShrinkFontToFit(QWidget& area, const FontFits& fits) {
  const QFont base = area.font();
  if (fits(base)) return base;
  // The candidates are the half-point sizes below the font's own (for a
  // font given in pixels, below the size it shows in), largest first, so
  // that the result does not depend on where the font started.
  const double top = base.pointSizeF() > 0 ? base.pointSizeF() : QFontInfo(base).pointSizeF();
  const int first_half_points = static_cast<int>(std::ceil(top * 2 - 1e-9)) - 1;
  const int last = first_half_points - static_cast<int>(kSmallestFitPoints * 2) + 1;
  if (last < 1) return base;
  auto candidate = [&base, first_half_points](int k) {
    QFont font = base;
    font.setPointSizeF((first_half_points - (k - 1)) / 2.0);
    return font;
  };
  // Steps of 1, 2, 4, ... half points until a candidate fits, then halving
  // the span between the last that did not and the first that did: a few
  // measurements find the largest fitting size near the top as well as far
  // down.
  int too_large = 0;
  int fitting = last;
  for (int step = 1; too_large + step < last; step *= 2) {
    if (fits(candidate(too_large + step))) {
      fitting = too_large + step;
      break;
    }
    too_large += step;
  }
  while (fitting - too_large > 1) {
    const int middle = too_large + (fitting - too_large) / 2;
    (fits(candidate(middle)) ? fitting : too_large) = middle;
  }
  const QFont found = candidate(fitting);
  area.setFont(found);
  return found;
}

FontFits CaptionsFit(std::vector<CaptionRoom> rooms) {
  return [rooms = std::move(rooms)](const QFont& font) {
    return std::all_of(rooms.begin(), rooms.end(), [&font](const CaptionRoom& room) {
      return WidthAt(*room.control, font) <= room.room_pixels;
    });
  };
}

FontFits TextFitsBox(const QTextEdit& box, const QString& text) {
  // The room for text inside the box: its size less the frame on each side
  // (the box has no scroll bars to take any more). One document is laid out
  // again for each candidate.
  const int frame = box.frameWidth();
  const QSize room = box.size() - QSize(2 * frame, 2 * frame);
  auto document = std::make_shared<QTextDocument>();
  document->setDocumentMargin(box.document()->documentMargin());
  document->setPlainText(text);
  document->setTextWidth(room.width());
  return [document, room](const QFont& font) {
    document->setDefaultFont(font);
    return std::ceil(document->documentLayout()->documentSize().height()) <= room.height();
  };
}

}  // namespace quorvane::ui
