#include "text_box_fit.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

namespace quorvane {
namespace {

// The room for text inside the box: its size less the frame on each side
// (the box has no scroll bars to take any more).
QSize TextRoom(const QTextEdit& box) {
  const int frame = box.frameWidth();
  return box.size() - QSize(2 * frame, 2 * frame);
}

}  // namespace

int LaidOutTextHeight(const QTextEdit& box, const QString& text, const QFont& font) {
  QTextDocument document;
  document.setDocumentMargin(box.document()->documentMargin());
  document.setDefaultFont(font);
  document.setPlainText(text);
  document.setTextWidth(TextRoom(box).width());
  return static_cast<int>(std::ceil(document.documentLayout()->documentSize().height()));
}

void SetTextToFit(QTextEdit& box, const QString& text) {
  const int room = TextRoom(box).height();
  QFont font = box.font();
  if (LaidOutTextHeight(box, text, font) > room) {
    // A font given in pixels has no point size of its own: start from the
    // size it actually shows in.
    double points = QFontInfo(font).pointSizeF();
    while (points - 0.5 >= kSmallestFitPoints) {
      points -= 0.5;
      font.setPointSizeF(points);
      if (LaidOutTextHeight(box, text, font) <= room) break;
    }
    box.setFont(font);
  }
  box.setPlainText(text);
}

}  // namespace quorvane
