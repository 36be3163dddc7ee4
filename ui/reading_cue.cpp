#include "ui/reading_cue.hpp"

#include <QLineEdit>
#include <QString>

#include "ui/qt_text.hpp"

namespace quorvane::ui {
namespace {

// A tinted frame and a faint tint inside, in place of the style's own frame
// while the cue shows; without it the field has no style sheet of its own
// and looks as every other field does.
QString CueStyleSheet() {
  const QColor inside(255, 246, 224);
  return QString("QLineEdit { border: 2px solid %1; border-radius: 2px; background: %2; }")
      .arg(kLenientCueColour.name(), inside.name());
}

void ShowCue(QLineEdit& field, const QString& text, StrictElsewhere elsewhere) {
  const std::optional<std::string> note = LenientReadingNote(text.toStdString(), elsewhere);
  const QString shown = note ? ToQString(*note) : QString();
  if (field.toolTip() == shown) return;
  field.setStyleSheet(note ? CueStyleSheet() : QString());
  field.setToolTip(shown);
  // The description changes with the note, which tells a screen reader.
  field.setAccessibleDescription(shown);
}

}  // namespace

void ShowLenientReading(QLineEdit& field, StrictElsewhere elsewhere) {
  QObject::connect(&field, &QLineEdit::textChanged, &field,
                   [&field, elsewhere](const QString& text) { ShowCue(field, text, elsewhere); });
  ShowCue(field, field.text(), elsewhere);
}

}  // namespace quorvane::ui
