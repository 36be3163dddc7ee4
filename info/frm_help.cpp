#include "frm_help.hpp"

#include <QLabel>
#include <QTextEdit>

#include "heading_font.hpp"
#include "help_text.hpp"
#include "info_icons.hpp"
#include "info_window_flags.hpp"
#include "rule_line.hpp"
#include "screen_placement.hpp"
#include "text_box_fit.hpp"
#include "twips.hpp"

using quorvane::ui::TwipsPoint;
using quorvane::ui::TwipsRect;
using quorvane::ui::TwipsSize;
using quorvane::ui::TwipsToPixels;

FrmHelp::FrmHelp(QWidget* parent) : QWidget(parent, quorvane::kInfoWindowFlags) {
  setObjectName("FrmHelp");
  setWindowTitle("Help");
  setWindowIcon(quorvane::QuestionMarkIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  resize(TwipsSize(4944, 7320));
  quorvane::PlaceOnScreen(*this, 912, 1236);
  CreateControls();
}

void FrmHelp::CreateControls() {
  Label1 = new QLabel("Help", this);
  Label1->setObjectName("Label1");
  Label1->setFont(quorvane::ui::HeadingFont());
  Label1->move(TwipsPoint(120, 120));
  Label1->adjustSize();

  Line1 = new quorvane::ui::RuleLine(this, 720, 360, 4800, 360, 2);
  Line1->setObjectName("Line1");
  // The rule runs at the height of the heading's descenders. Where the
  // installed heading face is wider than the designed one, it starts just
  // after the heading instead of running into the "p".
  const int rule_start = Label1->geometry().right() + 1 + TwipsToPixels(12);
  if (rule_start > Line1->x())
    Line1->setGeometry(rule_start, Line1->y(), Line1->geometry().right() + 1 - rule_start,
                       Line1->height());

  Text1 = new QTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setAccessibleName("Help text");
  Text1->setGeometry(TwipsRect(120, 480, 4692, 6732));
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setLineWrapMode(QTextEdit::WidgetWidth);
  Text1->setAcceptRichText(false);
  Text1->setReadOnly(true);
  Text1->setTextInteractionFlags(Qt::NoTextInteraction);
  Text1->setFocusPolicy(Qt::NoFocus);
  // Disabled: shown greyed, out of the tab order, and unreachable by the mouse.
  Text1->setEnabled(false);
  quorvane::SetTextToFit(*Text1, quorvane::HelpText());
}
