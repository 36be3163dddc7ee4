#pragma once
// A frame with a caption, drawn the way the windows' design expects: its
// line runs through the middle of the caption, near the frame's top edge,
// and the caption sits above the controls inside. The platform's own group
// box (Qt's Fusion style) puts the caption above the line, so its line would
// run through controls placed, as the design places them, 240 twips below
// the frame's top.
//
// The caption aligns with the design's inner margin (120 twips from the
// frame's left edge), and its font, the frame's own, is made smaller only
// where the caption would otherwise reach down to the highest control.

#include <QGroupBox>

namespace quorvane::ui {

class CaptionFrame : public QGroupBox {
 public:
  explicit CaptionFrame(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the caption is drawn and the height of the frame's top line, in
  // the frame's own pixels.
  QRect CaptionRect() const;
  int TopLineY() const;
  // The caption's font: the frame's, or smaller where its line box would
  // reach the highest control inside.
  QFont CaptionFont() const;
};

}  // namespace quorvane::ui
