#include "bench/offscreen_windows.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QtGlobal>

namespace quorvane::bench {
namespace {

QtMessageHandler qt_message_handler = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith("This plugin does not support")) return;
  if (qt_message_handler) qt_message_handler(type, context, text);
}

}  // namespace

void UseQuietOffscreenPlatform() {
  qt_message_handler = qInstallMessageHandler(QuietOffscreenNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace quorvane::bench
