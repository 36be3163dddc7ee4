#include "font_fit.hpp"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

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

// The part of a control's width that does not depend on its font (margins,
// and a button's indicator and frame). For a plain label it is known
// without measuring; otherwise it is the size hint now less the caption.
int FixedWidth(const QWidget& control) {
  const auto* label = qobject_cast<const QLabel*>(&control);
  if (label && label->frameWidth() == 0 && label->indent() <= 0 && label->minimumWidth() == 0) {
    const QMargins margins = label->contentsMargins();
    return margins.left() + margins.right() + 2 * label->margin();
  }
  return control.sizeHint().width() - CaptionWidth(control, control.font());
}

// The largest candidate size of `base` at which `fits` holds.
QFont LargestFittingFont(const QFont& base, const FontFits& fits) {
  const double too_large = fits(base);
  if (too_large <= 1.0) return base;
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
  auto fits_at = [&](int k) { return fits(candidate(k)) <= 1.0; };
  // Start at the size the measurement points to, then walk to the largest
  // candidate that fits: up while the next larger one fits, or down until
  // one does. A good guess takes two or three measurements.
  const int guess_half_points = static_cast<int>(std::floor(top / too_large * 2));
  int k = std::clamp(first_half_points - guess_half_points + 1, 1, last);
  if (fits_at(k)) {
    while (k > 1 && fits_at(k - 1)) --k;
  } else {
    while (k < last && !fits_at(++k)) {
    }
  }
  return candidate(k);
}

}  // namespace

QFont ShrinkFontToFit(QWidget& area, const FontFits& fits) {
  const QFont base = area.font();
  // Each window has a fixed design, so the same area of the same window,
  // starting from the same font at the same size, always ends with the same
  // font: the answer is kept for the rest of the run, for the next time the
  // window is opened.
  // (Kept as point sizes, 0 for the font unchanged: a QFont must not
  // outlive the application.)
  static std::map<std::tuple<QString, QString, QString, int, int>, double> found_before;
  const auto key = std::make_tuple(area.window()->objectName(), area.objectName(),
                                   base.toString(), area.width(), area.height());
  const auto known = found_before.find(key);
  QFont found = base;
  if (known == found_before.end()) {
    found = LargestFittingFont(base, fits);
    found_before.emplace(key, found == base ? 0.0 : found.pointSizeF());
  } else if (known->second > 0) {
    found.setPointSizeF(known->second);
  }
  if (found != base) area.setFont(found);
  return found;
}

FontFits CaptionsFit(std::vector<CaptionRoom> rooms) {
  std::vector<int> fixed;
  for (const CaptionRoom& room : rooms) fixed.push_back(FixedWidth(*room.control));
  return [rooms = std::move(rooms), fixed = std::move(fixed)](const QFont& font) {
    double widest = 0.0;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      const QWidget& control = *rooms[i].control;
      const QFont& shown = control.testAttribute(Qt::WA_SetFont) ? control.font() : font;
      const int width = fixed[i] + CaptionWidth(control, shown);
      widest = std::max(widest, double(width) / std::max(1, rooms[i].room_pixels));
    }
    return widest;
  };
}

FontFits TextFitsBox(const QTextEdit& box, const QString& text, int unbroken_lines) {
  // The room for text inside the box: its size less the frame on each side
  // (the box has no scroll bars to take any more). One document is laid out
  // again for each candidate.
  const int frame = box.frameWidth();
  const QSize room = box.size() - QSize(2 * frame, 2 * frame);
  auto document = std::make_shared<QTextDocument>();
  document->setDocumentMargin(box.document()->documentMargin());
  document->setPlainText(text);
  document->setTextWidth(room.width());
  const double line_width = std::max(1.0, room.width() - 2 * document->documentMargin());
  return [document, room, unbroken_lines, line_width](const QFont& font) {
    document->setDefaultFont(font);
    // Asking for the size lays the whole document out, every block included.
    const double height = std::ceil(document->documentLayout()->documentSize().height());
    double worst = std::sqrt(height / std::max(1, room.height()));
    // A given line that wraps leaves a word or two on a line of their own,
    // which reads as a break the text does not have. Its width grows in
    // proportion to the font: its lines' widths together, against the
    // width of the box, tell how far off the font is (just more than 1 at
    // the least, since it does not fit).
    QTextBlock block = document->begin();
    for (int i = 0; i < unbroken_lines && block.isValid(); ++i, block = block.next()) {
      const QTextLayout* layout = block.layout();
      if (layout->lineCount() <= 1) continue;
      double natural = 0;
      for (int j = 0; j < layout->lineCount(); ++j) natural += layout->lineAt(j).naturalTextWidth();
      worst = std::max({worst, natural / line_width, std::nextafter(1.0, 2.0)});
    }
    return worst;
  };
}

}  // namespace quorvane::ui
