#include "ui/keyboard_rules.hpp"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QTextEdit>

namespace quorvane::ui {
namespace {

// Whether a key press delivered to `widget` would type into it: a field or
// an editable box. An editable drop-down box takes the key itself and hands
// it to its line edit directly, past any filter on the line edit, so the box
// counts as well.
bool TypesInto(const QObject* widget) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return !edit->isReadOnly();
  if (const auto* box = qobject_cast<const QComboBox*>(widget)) return box->isEditable();
  if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return !text->isReadOnly();
  return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

bool IsTypingWithAltOrMeta(const QKeyEvent& key) {
  const bool alt_or_meta = key.modifiers() & (Qt::AltModifier | Qt::MetaModifier);
  return alt_or_meta && !key.text().isEmpty() && key.text().at(0).isPrint();
}

// One filter on the application sees every event before its receiver does.
class KeyboardRules : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        // Swallowed: the field never inserts it, and nothing else wants
        // it, since an access key or shortcut for it would have taken it.
        return TypesInto(watched) && IsTypingWithAltOrMeta(static_cast<const QKeyEvent&>(*event));
      case QEvent::Shortcut:
        return PressedAtOnce(watched, static_cast<const QShortcutEvent&>(*event));
      default:
        return false;
    }
  }

 private:
  // A button's own access key clicks it before the key press returns. An
  // access key shared with another control only moves the focus, as Qt's
  // button does, and is left to it.
  static bool PressedAtOnce(QObject* watched, const QShortcutEvent& shortcut) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || shortcut.isAmbiguous() || shortcut.key() != button->shortcut()) return false;
    button->click();
    return true;
  }
};

}  // namespace

void ApplyKeyboardRules() {
  // The filter is the application's child, named so that it is found again
  // and installed once for each application object.
  static const QString kName = QStringLiteral("quorvane-keyboard-rules");
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || application->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  auto* rules = new KeyboardRules(application);
  rules->setObjectName(kName);
  application->installEventFilter(rules);
}

}  // namespace quorvane::ui
