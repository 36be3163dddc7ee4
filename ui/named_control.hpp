#pragma once
// Every control of a window carries its design name as its objectName, so
// that tests, screen readers' tools and style sheets find it by that name.

#include <QString>
#include <utility>

namespace quorvane::ui {

// A new control of type `Control`, built from `args` (its text and parent,
// as Qt's constructors take them) and named `name`.
template <typename Control, typename... Args>
Control* Named(const char* name, Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)...);
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace quorvane::ui
