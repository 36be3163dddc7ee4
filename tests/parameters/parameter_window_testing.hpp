#pragma once
// Helpers shared by the parameters window suites: every test starts without
// a window and leaves none behind.

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "frm_parm.hpp"
#include "parameter_window.hpp"

namespace quorvane::testing {

// Closes the window, if any, the way its frame's close control does, and
// lets Qt finish deleting it.
inline void DiscardParameterWindow() {
  if (parameters::FrmParm* window = parameters::ExistingParameterWindow()) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the window from the menu routine and waits until it is active, so
// that key presses reach it as they would from the keyboard.
inline parameters::FrmParm& ShowActiveParameterWindow() {
  parameters::FrmParm& window = parameters::ShowParameterWindow();
  if (!QTest::qWaitForWindowActive(&window)) qWarning("parameters window did not become active");
  return window;
}

// Replaces a field's whole text as the user does: select all, then type.
inline void TypeInto(QWidget* field, const QString& text) {
  field->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  if (auto* box = qobject_cast<QComboBox*>(field)) box->lineEdit()->selectAll();
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    QTest::keyClicks(field, text);
}

}  // namespace quorvane::testing
