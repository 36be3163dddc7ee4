#include "frm_help.hpp"

#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

#include "font_fit.hpp"
#include "heading_font.hpp"
#include "help_text.hpp"
#include "info_icons.hpp"
#include "named_control.hpp"
#include "rule_line.hpp"
#include "twips.hpp"
#include "window_frame.hpp"

namespace quorvane::info {

FrmHelp::FrmHelp(QWidget* parent) : QWidget(parent, ui::kResizableFrame) {
  setObjectName("FrmHelp");
  setWindowTitle("Help");
  setWindowIcon(QuestionMarkIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  resize(ui::TwipsSize(4944, 7320));
  ui::PlaceOnScreen(*this, 912, 1236);
  CreateControls();
}

void FrmHelp::CreateControls() {
  Label1 = ui::MakeHeading("Label1", "Help", this, 120, 120);
  // The rule runs at the height of the heading's descenders.
  Line1 = ui::Named<ui::RuleLine>("Line1", this, 720, 360, 4800, 360, 2);
  Line1->StartAfter(*Label1);

  Text1 = ui::Named<QTextEdit>("Text1", this);
  Text1->setAccessibleName("Help text");
  Text1->setGeometry(ui::TwipsRect(120, 480, 4692, 6732));
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setLineWrapMode(QTextEdit::WidgetWidth);
  Text1->setAcceptRichText(false);
  Text1->setReadOnly(true);
  Text1->setTextInteractionFlags(Qt::NoTextInteraction);
  Text1->setFocusPolicy(Qt::NoFocus);
  // Disabled: shown greyed, out of the tab order, and unreachable by the mouse.
  Text1->setEnabled(false);
  // The whole text in view, and each given line on one line of the box: a
  // large desktop font is made smaller until both hold. The fitting lays
  // the text out in the box as it measures; a font found before is taken
  // without measuring, and the text goes in afterwards.
  const QString text = HelpText();
  ui::ShrinkFontToFit(*Text1,
                      ui::TextFitsBox(*Text1, text, static_cast<int>(kHelpLines.size())));
  if (Text1->document()->isEmpty()) Text1->setPlainText(text);
}

}  // namespace quorvane::info
