#pragma once
// The list converter's controls as the tests reach them: found once by
// their object names, which are also the names of FrmList's own (private)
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

#include "lists/frm_list.hpp"
#include "tests/support/worksheet_controls.hpp"

namespace quorvane::testing {

struct ListConverterControls {
  ListConverterControls() = default;
  explicit ListConverterControls(const lists::FrmList& w)
      : BtnOpen(FindControl<QPushButton>(w, "BtnOpen")),
        LblSource(FindControl<QLabel>(w, "LblSource")),
        TxtPaste(FindControl<QPlainTextEdit>(w, "TxtPaste")),
        CmbSeparator(FindControl<QComboBox>(w, "CmbSeparator")),
        ChkNames(FindControl<QCheckBox>(w, "ChkNames")),
        LblEncoding(FindControl<QLabel>(w, "LblEncoding")),
        OptGeoToGrid(FindControl<QRadioButton>(w, "OptGeoToGrid")),
        OptGridToGeo(FindControl<QRadioButton>(w, "OptGridToGeo")),
        LblFirst(FindControl<QLabel>(w, "LblFirst")),
        CmbFirst(FindControl<QComboBox>(w, "CmbFirst")),
        LblSecond(FindControl<QLabel>(w, "LblSecond")),
        CmbSecond(FindControl<QComboBox>(w, "CmbSecond")),
        TblPreview(FindControl<QTableWidget>(w, "TblPreview")),
        CmbOutput(FindControl<QComboBox>(w, "CmbOutput")),
        BtnConvert(FindControl<QPushButton>(w, "BtnConvert")),
        BtnCancel(FindControl<QPushButton>(w, "BtnCancel")),
        PrgRun(FindControl<QProgressBar>(w, "PrgRun")),
        LblProgress(FindControl<QLabel>(w, "LblProgress")),
        LblSummary(FindControl<QLabel>(w, "LblSummary")) {}

  // The preview's column names, left to right.
  QStringList PreviewHeaders() const {
    QStringList names;
    for (int c = 0; c < TblPreview->columnCount(); ++c)
      names << TblPreview->horizontalHeaderItem(c)->text();
    return names;
  }
  // One preview row's cells, left to right (an empty cell as "").
  QStringList PreviewRow(int row) const {
    QStringList cells;
    for (int c = 0; c < TblPreview->columnCount(); ++c) {
      const QTableWidgetItem* item = TblPreview->item(row, c);
      cells << (item ? item->text() : QString());
    }
    return cells;
  }

  QPushButton* BtnOpen = nullptr;
  QLabel* LblSource = nullptr;
  QPlainTextEdit* TxtPaste = nullptr;
  QComboBox* CmbSeparator = nullptr;
  QCheckBox* ChkNames = nullptr;
  QLabel* LblEncoding = nullptr;
  QRadioButton* OptGeoToGrid = nullptr;
  QRadioButton* OptGridToGeo = nullptr;
  QLabel* LblFirst = nullptr;
  QComboBox* CmbFirst = nullptr;
  QLabel* LblSecond = nullptr;
  QComboBox* CmbSecond = nullptr;
  QTableWidget* TblPreview = nullptr;
  QComboBox* CmbOutput = nullptr;
  QPushButton* BtnConvert = nullptr;
  QPushButton* BtnCancel = nullptr;
  QProgressBar* PrgRun = nullptr;
  QLabel* LblProgress = nullptr;
  QLabel* LblSummary = nullptr;
};

}  // namespace quorvane::testing
