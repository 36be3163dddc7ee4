#pragma once
// What every Qt Test suite shares, whichever window it tests: typing into a
// field as a user does, the recorded boxes' texts as QStrings, what a
// window's controls show where, counting the top-level windows of a kind,
// and destroying the windows a test function leaves behind.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <string>

#include "tests/support/recording_messages.hpp"

namespace quorvane::testing {

// Replaces a field's whole text as the user does: a click into it (which
// gives it the focus), Ctrl+A to select what it holds, then `text` key by
// key, or Delete for an empty text. A text field or an editable combo box;
// the click goes to the combo box's own line, the keys to the combo box,
// which has the focus then.
inline void TypeInto(QWidget* field, const QString& text) {
  auto* box = qobject_cast<QComboBox*>(field);
  QTest::mouseClick(box ? box->lineEdit() : field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    QTest::keyClicks(field, text);
}

// The boxes' texts in the order shown, as the window tests compare them.
inline QStringList Shown(const RecordingMessages& boxes) {
  QStringList texts;
  for (const std::string& text : boxes.shown) texts << QString::fromStdString(text);
  return texts;
}

// Box texts joined for a failure report.
inline QString Joined(const RecordingMessages& boxes) { return Shown(boxes).join(" | "); }

// What every control shown in `window` shows where: name, rectangle and
// font, after the window's own font (a list that drops down is laid out
// afresh each time it does).
inline QStringList Appearance(const QWidget& window) {
  QStringList controls = {window.font().toString()};
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    const QRect rect = control->geometry();
    controls << QString("%1 %2,%3 %4x%5 %6")
                    .arg(control->objectName())
                    .arg(rect.x())
                    .arg(rect.y())
                    .arg(rect.width())
                    .arg(rect.height())
                    .arg(control->font().toString());
  }
  return controls;
}

// Gives `window` the keys again, as clicking it does, and waits until it
// has them: the offscreen platform does not hand the activation back from a
// closed window, as a window manager does. False when it never became active.
[[nodiscard]] inline bool Activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Lets Qt finish every deletion already asked for: the windows closed with
// WA_DeleteOnClose, and whatever asked to be deleted later.
inline void DeleteClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How many top-level widgets of the kind Window exist, shown or hidden.
template <typename Window>
int CountTopLevel() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<Window*>(widget)) ++count;
  return count;
}

// Destroys each of `windows` that exists (null for one that does not),
// shown, hidden or minimized, and lets Qt finish every deletion already
// asked for, so that the next test function starts as the program does.
template <typename... Window>
void DestroyWindows(Window*... windows) {
  (delete windows, ...);
  DeleteClosedWindows();
}

}  // namespace quorvane::testing
