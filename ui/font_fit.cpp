#include "ui/font_fit.hpp"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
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

// The room QLabel and the buttons lay a one-line caption out in for their
// size hints.
constexpr int kCaptionRoom = 2000;

// How a label lays its caption out: an access key shows only once the
// label has a buddy (hidden or underlined, the width is the same).
int LabelTextFlags(const QLabel& label) {
  return label.buddy() && label.text().contains(u'&') ? Qt::TextShowMnemonic : 0;
}

// The width a control's caption takes in `font`, measured as the control
// measures it for its size hint (a button shows "&Save" as "Save").
int CaptionWidth(const QWidget& control, const QFont& font) {
  const QFontMetrics metrics(font);
  const QRect room(0, 0, kCaptionRoom, kCaptionRoom);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return metrics.boundingRect(room, Qt::TextShowMnemonic, button->text()).width();
  const auto* label = qobject_cast<const QLabel*>(&control);
  Q_ASSERT(label);
  return metrics.boundingRect(room, LabelTextFlags(*label), label->text()).width();
}

// Whether a label's size hint is its margins around its caption laid out on
// one line, with nothing that depends on the font beside the caption.
bool IsPlainCaption(const QLabel& label) {
  return label.frameWidth() == 0 && label.indent() <= 0 && label.minimumWidth() == 0;
}

// The part of a control's width that does not depend on its font (margins,
// and a button's indicator and frame). For a plain label it is known
// without measuring; otherwise it is the size hint now less the caption.
int FixedWidth(const QWidget& control) {
  const auto* label = qobject_cast<const QLabel*>(&control);
  if (label && IsPlainCaption(*label)) {
    const QMargins margins = label->contentsMargins();
    return margins.left() + margins.right() + 2 * label->margin();
  }
  return control.sizeHint().width() - CaptionWidth(control, control.font());
}

// The key under which the font found for `area` is kept: the objectNames of
// its window and itself, its starting font and its size.
using FitKey = std::tuple<QString, QString, QString, int, int>;

FitKey KeyOf(const QWidget& area) {
  return std::make_tuple(area.window()->objectName(), area.objectName(), area.font().toString(),
                         area.width(), area.height());
}

// The fonts found so far in this run, as point sizes, 0 for the font
// unchanged (a QFont must not outlive the application).
std::map<FitKey, double>& FoundBefore() {
  static std::map<FitKey, double> found;
  return found;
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

bool SetFontFoundBefore(QWidget& area) {
  const auto known = FoundBefore().find(KeyOf(area));
  if (known == FoundBefore().end()) return false;
  if (known->second > 0) {
    QFont found = area.font();
    found.setPointSizeF(known->second);
    area.setFont(found);
  }
  return true;
}

QFont ShrinkFontToFit(QWidget& area, const FontFits& fits) {
  // Each window has a fixed design, so the same area of the same window,
  // starting from the same font at the same size, always ends with the same
  // font: the answer is kept for the rest of the run, for the next time the
  // window is opened.
  if (SetFontFoundBefore(area)) return area.font();
  const QFont base = area.font();
  const QFont found = LargestFittingFont(base, fits);
  FoundBefore().emplace(KeyOf(area), found == base ? 0.0 : found.pointSizeF());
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

QSize CaptionSize(const QLabel& label) {
  // (A label shows either a text or a picture, never both; a selectable or
  // rich text is laid out as a document.)
  const QString text = label.text();
  const bool plain_text = label.textFormat() == Qt::PlainText ||
                          (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
  const bool selectable =
      label.textInteractionFlags() &
      (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
  if (text.isEmpty() || !plain_text || selectable || label.wordWrap() || !IsPlainCaption(label))
    return label.sizeHint();
  // As QLabel measures a plain caption: polished first (a style may change
  // the font), in a box of the fixed room less the margins, aligned as it
  // shows but not centred (centring rounds).
  label.ensurePolished();
  const QMargins margins = label.contentsMargins();
  const int extra = 2 * label.margin();
  const QSize around(extra + margins.left() + margins.right(),
                     extra + margins.top() + margins.bottom());
  const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const Qt::Alignment shown = QStyle::visualAlignment(direction, label.alignment());
  const int flags = (shown & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | LabelTextFlags(label);
  const QRect box = label.fontMetrics().boundingRect(0, 0, kCaptionRoom - around.width(),
                                                     kCaptionRoom, flags, text);
  return (box.size() + around).expandedTo(label.minimumSize());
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
