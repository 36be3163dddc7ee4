#include "ui/access_keys.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QShortcutEvent>
#include <QWidget>

namespace quorvane::ui {
namespace {

// Installed on one field, as its child, so that it goes with the field.
class AltKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool alt_or_meta = key.modifiers() & (Qt::AltModifier | Qt::MetaModifier);
    const bool types = !key.text().isEmpty() && key.text().at(0).isPrint();
    // Swallowed: the field never inserts it, and nothing else wants it, since
    // an access key or shortcut for it would have taken it already.
    return alt_or_meta && types;
  }
};

}  // namespace

bool AccessKeyButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    const auto& shortcut_event = static_cast<const QShortcutEvent&>(*event);
    // An access key shared with another control only moves the focus, as
    // Qt's button does.
    if (shortcut_event.key() == shortcut() && !shortcut_event.isAmbiguous()) {
      click();
      return true;
    }
  }
  return QPushButton::event(event);
}

void KeepAltKeysFromTyping(QWidget& field) { field.installEventFilter(new AltKeyFilter(&field)); }

}  // namespace quorvane::ui
