#include "frm_about.hpp"

#include <QLabel>
#include <QPushButton>

FrmAbout::FrmAbout(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("FrmAbout");
  setWindowTitle("Credits");
  setAttribute(Qt::WA_DeleteOnClose);
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Label1 = new QLabel("", this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel("Programmed : February 1996", this);
  Label2->setObjectName("Label2");
  Label3 = new QLabel("Version : 1.0", this);
  Label3->setObjectName("Label3");
  Close = new QPushButton("Close", this);
  Close->setObjectName("Close");
  connect(Close, &QPushButton::clicked, this, &QWidget::close);
}
