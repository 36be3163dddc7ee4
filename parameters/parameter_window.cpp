#include "parameter_window.hpp"

#include <QPointer>

#include "frm_parm.hpp"

namespace quorvane {
namespace {

// The window deletes itself when closed with its frame's close control; the
// guarded pointer then reads null and the next use builds a fresh window.
QPointer<FrmParm> parameter_window;

}  // namespace

FrmParm& GetParameterWindow() {
  if (!parameter_window) parameter_window = new FrmParm;
  return *parameter_window;
}

FrmParm& ShowParameterWindow() {
  FrmParm& window = GetParameterWindow();
  window.show();
  window.raise();
  window.activateWindow();
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  return window;
}

FrmParm* ExistingParameterWindow() { return parameter_window.data(); }

}  // namespace quorvane
