#pragma once
// What the window tests of the worksheet share: typing into a field the way
// a user does, and the shared window test support.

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
