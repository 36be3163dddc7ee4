#include "frm_help.hpp"

#include <QLabel>
#include <QPlainTextEdit>

#include "rule_line.hpp"

FrmHelp::FrmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("FrmHelp");
  setWindowTitle("Help");
  setAttribute(Qt::WA_DeleteOnClose);
  Label1 = new QLabel("Help", this);
  Label1->setObjectName("Label1");
  Line1 = new quorvane::ui::RuleLine(this, 720, 360, 4800, 360, 2);
  Line1->setObjectName("Line1");
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setEnabled(false);
}
