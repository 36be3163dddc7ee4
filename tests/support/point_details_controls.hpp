#pragma once
// The point-details window's controls as the tests reach them
// (find_control.hpp).

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "tests/support/find_control.hpp"

namespace quorvane::testing {

struct PointDetailsControls {
  explicit PointDetailsControls(const QObject& w)
      : Heading(FindControl<QLabel>(w, "Heading")),
        ZoneValue(FindControl<QLineEdit>(w, "ZoneValue")),
        MgrsValue(FindControl<QLineEdit>(w, "MgrsValue")),
        FromMeridianValue(FindControl<QLineEdit>(w, "FromMeridianValue")),
        GridOffsetValue(FindControl<QLineEdit>(w, "GridOffsetValue")),
        ConvergenceValue(FindControl<QLineEdit>(w, "ConvergenceValue")),
        ScaleValue(FindControl<QLineEdit>(w, "ScaleValue")),
        DifferenceXValue(FindControl<QLineEdit>(w, "DifferenceXValue")),
        ExactXValue(FindControl<QLineEdit>(w, "ExactXValue")),
        DifferenceYValue(FindControl<QLineEdit>(w, "DifferenceYValue")),
        ExactYValue(FindControl<QLineEdit>(w, "ExactYValue")),
        GroundHeading(FindControl<QLabel>(w, "GroundHeading")),
        HeightCaption(FindControl<QLabel>(w, "HeightCaption")),
        HeightField(FindControl<QLineEdit>(w, "HeightField")),
        HeightNote(FindControl<QLabel>(w, "HeightNote")),
        ElevationFactorValue(FindControl<QLineEdit>(w, "ElevationFactorValue")),
        CombinedFactorValue(FindControl<QLineEdit>(w, "CombinedFactorValue")),
        GroundScaleFactorValue(FindControl<QLineEdit>(w, "GroundScaleFactorValue")),
        GroundDistanceField(FindControl<QLineEdit>(w, "GroundDistanceField")),
        GridDistanceField(FindControl<QLineEdit>(w, "GridDistanceField")),
        FactorNote(FindControl<QLabel>(w, "FactorNote")),
        StatusNote(FindControl<QLabel>(w, "StatusNote")),
        CopyButton(FindControl<QPushButton>(w, "CopyButton")) {}

  // The values of the grid rows, in the order the window reads them.
  QStringList GridValues() const {
    return {ZoneValue->text(),        MgrsValue->text(),        FromMeridianValue->text(),
            GridOffsetValue->text(),  ConvergenceValue->text(), ScaleValue->text(),
            DifferenceXValue->text(), ExactXValue->text(),      DifferenceYValue->text(),
            ExactYValue->text()};
  }

  QLabel* Heading;
  QLineEdit* ZoneValue;
  QLineEdit* MgrsValue;
  QLineEdit* FromMeridianValue;
  QLineEdit* GridOffsetValue;
  QLineEdit* ConvergenceValue;
  QLineEdit* ScaleValue;
  QLineEdit* DifferenceXValue;
  QLineEdit* ExactXValue;
  QLineEdit* DifferenceYValue;
  QLineEdit* ExactYValue;
  QLabel* GroundHeading;
  QLabel* HeightCaption;
  QLineEdit* HeightField;
  QLabel* HeightNote;
  QLineEdit* ElevationFactorValue;
  QLineEdit* CombinedFactorValue;
  QLineEdit* GroundScaleFactorValue;
  QLineEdit* GroundDistanceField;
  QLineEdit* GridDistanceField;
  QLabel* FactorNote;
  QLabel* StatusNote;
  QPushButton* CopyButton;
};

}  // namespace quorvane::testing
