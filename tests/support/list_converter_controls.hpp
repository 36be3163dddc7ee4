#pragma once
// The list converter's controls as the tests reach them: found once by
// their object names, which are also the names of ListConverterWindow's own (private)
// members. A name the window does not have stops the test program at once.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>

#include "lists/list_converter_window.hpp"
#include "tests/support/worksheet_controls.hpp"

namespace quorvane::testing {

struct ListConverterControls {
  ListConverterControls() = default;
  explicit ListConverterControls(const lists::ListConverterWindow& w)
      : OpenButton(FindControl<QPushButton>(w, "OpenButton")),
        SourceLabel(FindControl<QLabel>(w, "SourceLabel")),
        PasteBox(FindControl<QPlainTextEdit>(w, "PasteBox")),
        SeparatorBox(FindControl<QComboBox>(w, "SeparatorBox")),
        NamesCheck(FindControl<QCheckBox>(w, "NamesCheck")),
        CodePageLabel(FindControl<QLabel>(w, "CodePageLabel")),
        GeoToGridOption(FindControl<QRadioButton>(w, "GeoToGridOption")),
        GridToGeoOption(FindControl<QRadioButton>(w, "GridToGeoOption")),
        FirstColumnCaption(FindControl<QLabel>(w, "FirstColumnCaption")),
        FirstColumnBox(FindControl<QComboBox>(w, "FirstColumnBox")),
        SecondColumnCaption(FindControl<QLabel>(w, "SecondColumnCaption")),
        SecondColumnBox(FindControl<QComboBox>(w, "SecondColumnBox")),
        PreviewTable(FindControl<QTableWidget>(w, "PreviewTable")),
        OutputBox(FindControl<QComboBox>(w, "OutputBox")),
        ConvertButton(FindControl<QPushButton>(w, "ConvertButton")),
        CancelButton(FindControl<QPushButton>(w, "CancelButton")),
        ProgressBar(FindControl<QProgressBar>(w, "ProgressBar")),
        ProgressNote(FindControl<QLabel>(w, "ProgressNote")),
        SummaryNote(FindControl<QLabel>(w, "SummaryNote")) {}

  // The preview's column names, left to right.
  QStringList PreviewHeaders() const {
    QStringList names;
    for (int c = 0; c < PreviewTable->columnCount(); ++c)
      names << PreviewTable->horizontalHeaderItem(c)->text();
    return names;
  }
  // One preview row's cells, left to right (an empty cell as "").
  QStringList PreviewRow(int row) const {
    QStringList cells;
    for (int c = 0; c < PreviewTable->columnCount(); ++c) {
      const QTableWidgetItem* item = PreviewTable->item(row, c);
      cells << (item ? item->text() : QString());
    }
    return cells;
  }

  QPushButton* OpenButton = nullptr;
  QLabel* SourceLabel = nullptr;
  QPlainTextEdit* PasteBox = nullptr;
  QComboBox* SeparatorBox = nullptr;
  QCheckBox* NamesCheck = nullptr;
  QLabel* CodePageLabel = nullptr;
  QRadioButton* GeoToGridOption = nullptr;
  QRadioButton* GridToGeoOption = nullptr;
  QLabel* FirstColumnCaption = nullptr;
  QComboBox* FirstColumnBox = nullptr;
  QLabel* SecondColumnCaption = nullptr;
  QComboBox* SecondColumnBox = nullptr;
  QTableWidget* PreviewTable = nullptr;
  QComboBox* OutputBox = nullptr;
  QPushButton* ConvertButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QLabel* ProgressNote = nullptr;
  QLabel* SummaryNote = nullptr;
};

}  // namespace quorvane::testing
