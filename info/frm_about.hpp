#pragma once
// The credits window: a picture, who programmed it, when, and the version.

#include <QWidget>

class QLabel;
class QPushButton;

class FrmAbout : public QWidget {
  Q_OBJECT

 public:
  explicit FrmAbout(QWidget* parent = nullptr);

  QLabel* Picture1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* Close;
};
