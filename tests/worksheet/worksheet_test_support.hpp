#pragma once
// What the window tests of the worksheet share: a message sink that records
// each box with the picture borders seen while it was open, typing into a
// field the way a user does, and closing every window a test opened.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "clickable_picture.hpp"
#include "frm_about.hpp"
#include "frm_help.hpp"
#include "frm_parm.hpp"
#include "info_windows.hpp"
#include "message_boxes.hpp"
#include "messages.hpp"
#include "parameter_window.hpp"
#include "window_test_support.hpp"
#include "worksheet_controls.hpp"

namespace quorvane::testing {

// Each box as the text it showed; `borders_while_open` keeps, per box, which
// of Image1, Image3 and Image4 showed a border while it was open.
class BoxRecorder : public MessageSink {
 public:
  explicit BoxRecorder(const WorksheetControls* worksheet = nullptr) : worksheet_(worksheet) {}
  void Notify(std::string_view text) override {
    texts.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    QString borders;
    if (worksheet_) {
      if (worksheet_->Image1->HasBorder()) borders += "Image1 ";
      if (worksheet_->Image3->HasBorder()) borders += "Image3 ";
      if (worksheet_->Image4->HasBorder()) borders += "Image4 ";
    }
    borders_while_open.push_back(borders.trimmed());
  }
  bool AskYesNo(std::string_view text, DefaultAnswer) override {
    Notify(text);
    return true;
  }
  std::optional<std::string> PromptLine(std::string_view text) override {
    Notify(text);
    return std::nullopt;
  }

  QStringList texts;
  QStringList borders_while_open;

 private:
  const WorksheetControls* worksheet_;
};

// Clicks into the field (which gives it the focus), selects what it holds
// and types `text` over it, key by key.
inline void TypeInto(QLineEdit* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    QTest::keyClicks(field, text);
}

}  // namespace quorvane::testing
