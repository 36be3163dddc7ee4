#pragma once
// The "More Spheroids" window: the spheroids of the geodetic registries that
// mapping agencies use, each with its registry code, its defining parameters
// and where it comes from, and a filter field that narrows the list as one
// types. Choosing an entry (Enter or a double click in the list, Enter in
// the filter field, or "&Choose") writes its name into the parameters
// window's spheroid box and its axes into the two axis fields (through the
// editor it is handed), as picking a
// name from the box's own list does; nothing else changes, and the box's
// eleven-entry list stays as it is. The window stays open for another
// choice.
//
// Modeless, at most one at a time, resizable (the list grows with it);
// closing it destroys it.

#include <QWidget>

#include "parameters/parameter_editor.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace quorvane {
struct RegisteredSpheroid;
namespace ui {
class RuleLine;
}
}  // namespace quorvane

namespace quorvane::parameters {

class SpheroidsWindow : public QWidget {
  Q_OBJECT

 public:
  // Writes each choice through `parameters`.
  explicit SpheroidsWindow(ParameterEditor& parameters);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void NameControlsForScreenReaders();
  void ConnectEvents();

  void FillList();
  void ChooseCurrent();
  const RegisteredSpheroid* CurrentSpheroid() const;

  // The controls, each named (objectName) as its member.
  QLabel* Heading;  // "More Spheroids"
  ui::RuleLine* HeadingRule;
  QLabel* FilterCaption;  // "&Filter"
  QLineEdit* FilterField;
  QTreeWidget* SpheroidList;  // name, registry code, defining parameters, source
  QLabel* ChoiceNote;         // what the last choice wrote, or why nothing is listed
  QPushButton* ChooseButton;  // "&Choose"
  QPushButton* CloseButton;   // "Close"

  ParameterEditor& parameters_;
};

// The menu command: creates the window when absent, writing its choices
// through `parameters`, shows it modeless and brings it to the front
// (restoring it when minimized).
SpheroidsWindow& ShowSpheroidsWindow(ParameterEditor& parameters);

// The window if it exists, else nullptr. Creates nothing.
SpheroidsWindow* ExistingSpheroidsWindow();

}  // namespace quorvane::parameters
