#include "lists/frm_list.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "ui/access_keys.hpp"
#include "ui/heading_font.hpp"
#include "ui/message_boxes.hpp"
#include "ui/named_control.hpp"
#include "ui/option_pair.hpp"
#include "ui/qt_text.hpp"
#include "ui/twips.hpp"
#include "ui/window_frame.hpp"

namespace quorvane::lists {
namespace {

using ui::Named;
using ui::ToQString;

// The design size of the window's client area and its smallest size, in
// twips, and its place on the screen: below and right of the worksheet's.
constexpr int kWidth = 11400;
constexpr int kHeight = 8400;
constexpr int kMinimumWidth = 7800;
constexpr int kMinimumHeight = 6000;
constexpr int kLeft = 1200;
constexpr int kTop = 1800;

// How much of a source is read for what its first lines tell and for the
// preview: far more than 200 rows of any list of points.
constexpr std::size_t kSampleBytes = 1U << 20;

constexpr int kProgressSteps = 1000;
constexpr const char* kDialogTitle = "Convert List";
constexpr const char* kInTheSameCell = "(in the same cell)";

const std::vector<std::string> kListFilters = {"Lists of points (*.csv *.txt *.tsv)",
                                               "All files (*)"};
const std::vector<std::string> kCsvFilters = {"CSV files (*.csv)", "All files (*)"};
const std::vector<std::string> kPointFileFilters = {"Text files (*.txt)", "All files (*)"};

constexpr Separator kSeparators[] = {Separator::Comma, Separator::Semicolon, Separator::Tab,
                                     Separator::Blanks};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The first kSampleBytes of the file, and whether that is all of it; the
// system's reason when it cannot be read.
struct Sample {
  std::string bytes;
  bool complete = true;
  std::string failure;
};

Sample ReadSample(const std::string& path) {
  Sample sample;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    sample.failure = error ? error.message() : "Not a regular file";
    return sample;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    sample.failure = std::strerror(errno);
    return sample;
  }
  sample.bytes.resize(kSampleBytes + 1);
  file.read(sample.bytes.data(), static_cast<std::streamsize>(sample.bytes.size()));
  sample.bytes.resize(static_cast<std::size_t>(file.gcount()));
  sample.complete = sample.bytes.size() <= kSampleBytes;
  if (!sample.complete) sample.bytes.resize(kSampleBytes);
  return sample;
}

QString Megabytes(std::uint64_t bytes) {
  return QString::number(static_cast<double>(bytes) / 1e6, 'f', 1);
}

// The name proposed for the output: the list's own name with "converted".
std::string SuggestedTarget(const std::string& source, OutputFormat format) {
  const char* ending = format == OutputFormat::Csv ? ".csv" : ".txt";
  if (source.empty()) return std::string("converted") + ending;
  const QFileInfo info(ToQString(source));
  return info.dir().filePath(info.completeBaseName() + " converted" + ending).toStdString();
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

FrmList::FrmList(ParameterReader parameters, QWidget* parent)
    : QWidget(parent, ui::kResizableFrame), parameters_(std::move(parameters)) {
  setObjectName("FrmList");
  setWindowTitle("Convert List");
  setAttribute(Qt::WA_DeleteOnClose);
  resize(ui::TwipsSize(kWidth, kHeight));
  setMinimumSize(ui::TwipsSize(kMinimumWidth, kMinimumHeight));
  ui::PlaceOnScreen(*this, kLeft, kTop);
  BuildControls();
  ConnectEvents();
  ShowRunning(false);
}

FrmList::~FrmList() {
  // The run's thread posts to this window: it ends before the window does.
  run_.Cancel();
  run_.Wait();
}

void FrmList::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  LblHeading = ui::MakeHeading("LblHeading", "Convert a List of Points", this, 0, 0);
  layout->addWidget(LblHeading);

  // The source: a file, or text pasted into the box.
  auto* source = new QHBoxLayout;
  BtnOpen = Named<ui::AccessKeyButton>("BtnOpen", "&Open...", this);
  LblSource = Named<QLabel>("LblSource", "No list yet.", this);
  LblSource->setTextInteractionFlags(Qt::TextSelectableByMouse);
  source->addWidget(BtnOpen);
  source->addWidget(LblSource, 1);
  layout->addLayout(source);
  LblPaste = Named<QLabel>("LblPaste", "Or paste the list &here:", this);
  TxtPaste = Named<QPlainTextEdit>("TxtPaste", this);
  TxtPaste->setLineWrapMode(QPlainTextEdit::NoWrap);
  TxtPaste->setFixedHeight(ui::TwipsToPixels(1200));
  LblPaste->setBuddy(TxtPaste);
  ui::KeepAltKeysFromTyping(*TxtPaste);
  layout->addWidget(LblPaste);
  layout->addWidget(TxtPaste);

  // What the first lines tell, for the user to change.
  auto* format = new QHBoxLayout;
  LblSeparator = Named<QLabel>("LblSeparator", "&Separator:", this);
  CmbSeparator = Named<QComboBox>("CmbSeparator", this);
  for (const Separator separator : kSeparators)
    CmbSeparator->addItem(ToQString(SeparatorName(separator)), static_cast<int>(separator));
  LblSeparator->setBuddy(CmbSeparator);
  ChkNames = Named<QCheckBox>("ChkNames", "First row holds &names", this);
  LblEncoding = Named<QLabel>("LblEncoding", this);
  format->addWidget(LblSeparator);
  format->addWidget(CmbSeparator);
  format->addSpacing(ui::TwipsToPixels(240));
  format->addWidget(ChkNames);
  format->addStretch(1);
  format->addWidget(LblEncoding);
  layout->addLayout(format);

  auto* columns = new QHBoxLayout;
  OptGeoToGrid = Named<QRadioButton>("OptGeoToGrid", "&Geographic to grid", this);
  OptGridToGeo = Named<QRadioButton>("OptGridToGeo", "G&rid to geographic", this);
  OptGeoToGrid->setChecked(true);
  ui::KeepOneTabStop(*OptGeoToGrid, *OptGridToGeo);
  LblFirst = Named<QLabel>("LblFirst", this);
  CmbFirst = Named<QComboBox>("CmbFirst", this);
  LblFirst->setBuddy(CmbFirst);
  LblSecond = Named<QLabel>("LblSecond", this);
  CmbSecond = Named<QComboBox>("CmbSecond", this);
  LblSecond->setBuddy(CmbSecond);
  for (QComboBox* box : {CmbFirst, CmbSecond})
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  columns->addWidget(OptGeoToGrid);
  columns->addWidget(OptGridToGeo);
  columns->addSpacing(ui::TwipsToPixels(240));
  columns->addWidget(LblFirst);
  columns->addWidget(CmbFirst);
  columns->addWidget(LblSecond);
  columns->addWidget(CmbSecond);
  columns->addStretch(1);
  layout->addLayout(columns);
  ShowDirectionLabels();

  LblPreview = Named<QLabel>(
      "LblPreview", "&Preview: the first 200 rows, with the projection parameters in force now",
      this);
  TblPreview = Named<QTableWidget>("TblPreview", this);
  TblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TblPreview->setSelectionBehavior(QAbstractItemView::SelectRows);
  TblPreview->setWordWrap(false);
  TblPreview->verticalHeader()->setDefaultSectionSize(TblPreview->fontMetrics().height() + 6);
  LblPreview->setBuddy(TblPreview);
  layout->addWidget(LblPreview);
  layout->addWidget(TblPreview, 1);

  auto* output = new QHBoxLayout;
  LblOutput = Named<QLabel>("LblOutput", "Write &as:", this);
  CmbOutput = Named<QComboBox>("CmbOutput", this);
  CmbOutput->addItem("CSV, UTF-8", static_cast<int>(OutputFormat::Csv));
  CmbOutput->addItem("Point file, Windows-1252", static_cast<int>(OutputFormat::PointFile));
  LblOutput->setBuddy(CmbOutput);
  BtnConvert = Named<ui::AccessKeyButton>("BtnConvert", "&Convert...", this);
  BtnCancel = Named<QPushButton>("BtnCancel", "Cancel", this);
  output->addWidget(LblOutput);
  output->addWidget(CmbOutput);
  output->addStretch(1);
  output->addWidget(BtnConvert);
  output->addWidget(BtnCancel);
  layout->addLayout(output);

  PrgRun = Named<QProgressBar>("PrgRun", this);
  PrgRun->setRange(0, kProgressSteps);
  PrgRun->setValue(0);
  LblProgress = Named<QLabel>("LblProgress", this);
  LblSummary = Named<QLabel>("LblSummary", this);
  LblSummary->setWordWrap(true);
  LblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(PrgRun);
  layout->addWidget(LblProgress);
  layout->addWidget(LblSummary);
}

void FrmList::ConnectEvents() {
  connect(BtnOpen, &QPushButton::clicked, this, &FrmList::OnOpen);
  connect(TxtPaste, &QPlainTextEdit::textChanged, this, &FrmList::OnPasted);
  connect(CmbSeparator, &QComboBox::activated, this, &FrmList::OnFormatChanged);
  connect(ChkNames, &QCheckBox::toggled, this, &FrmList::OnFormatChanged);
  connect(OptGeoToGrid, &QRadioButton::toggled, this, [this](bool on) {
    if (on) OnDirectionChosen();
  });
  connect(OptGridToGeo, &QRadioButton::toggled, this, [this](bool on) {
    if (on) OnDirectionChosen();
  });
  connect(CmbFirst, &QComboBox::activated, this, &FrmList::RefreshPreview);
  connect(CmbSecond, &QComboBox::activated, this, &FrmList::RefreshPreview);
  connect(BtnConvert, &QPushButton::clicked, this, &FrmList::OnConvert);
  connect(BtnCancel, &QPushButton::clicked, this, [this] { run_.Cancel(); });
  // Escape stops a run, as Cancel does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (run_.Running()) run_.Cancel();
  });
}

void FrmList::OnOpen() {
  const std::optional<std::string> chosen =
      ui::Messages().ChooseFileToOpen(kDialogTitle, kListFilters);
  if (!chosen || chosen->empty()) return;
  Sample sample = ReadSample(*chosen);
  if (!sample.failure.empty()) {
    ui::Messages().Notify("The list " + Quoted(*chosen) + " cannot be read: " + sample.failure +
                          ".");
    return;
  }
  source_path_ = *chosen;
  {
    const QSignalBlocker quiet(TxtPaste);
    TxtPaste->clear();
  }
  LblSource->setText(QDir::toNativeSeparators(ToQString(source_path_)));
  LookAtSource(std::move(sample.bytes), sample.complete);
}

void FrmList::OnPasted() {
  const QString text = TxtPaste->toPlainText();
  if (text.isEmpty() && !source_path_.empty()) return;
  source_path_.clear();
  LblSource->setText(text.isEmpty() ? "No list yet." : "The text pasted below.");
  std::string bytes = text.left(static_cast<qsizetype>(kSampleBytes)).toStdString();
  const bool complete = text.size() <= static_cast<qsizetype>(kSampleBytes);
  LookAtSource(std::move(bytes), complete);
}

void FrmList::LookAtSource(std::string sample, bool complete) {
  sample_ = std::move(sample);
  sample_complete_ = complete;
  look_ = LookAtList(sample_, complete);
  LblEncoding->setText("Code page: " + ToQString(EncodingName(look_.format.encoding)));
  {
    const QSignalBlocker quiet_separator(CmbSeparator);
    const QSignalBlocker quiet_names(ChkNames);
    CmbSeparator->setCurrentIndex(CmbSeparator->findData(static_cast<int>(look_.format.separator)));
    ChkNames->setChecked(look_.format.header);
  }
  ShowColumns(look_.columns);
}

ListFormat FrmList::ChosenFormat() const {
  ListFormat format = look_.format;
  format.separator = static_cast<Separator>(CmbSeparator->currentData().toInt());
  format.header = ChkNames->isChecked();
  return format;
}

std::string FrmList::SampleInFormat() const {
  return SampleText(sample_, sample_complete_, look_.format.encoding, ChosenFormat().separator);
}

void FrmList::OnFormatChanged() {
  // Other fields or another first row: the names, and so the columns
  // proposed from them, are found again.
  const ListFormat format = ChosenFormat();
  const std::string text = SampleInFormat();
  look_.format = format;
  look_.names = ColumnNames(text, format);
  look_.line_end = FirstLineEnd(text);
  ShowColumns(ProposeColumns(text, format));
}

void FrmList::OnDirectionChosen() {
  ColumnChoice columns = ChosenColumns();
  if (const std::optional<ColumnChoice> named = ColumnsNamedFor(columns.direction, look_.names))
    columns = *named;
  ShowColumns(columns);
}

void FrmList::ShowDirectionLabels() {
  const bool geographic = OptGeoToGrid->isChecked();
  LblFirst->setText(geographic ? "&Latitude:" : "&X:");
  LblSecond->setText(geographic ? "Long&itude:" : "&Y:");
}

void FrmList::ShowColumns(const ColumnChoice& columns) {
  {
    const QSignalBlocker quiet_first(CmbFirst);
    const QSignalBlocker quiet_second(CmbSecond);
    const QSignalBlocker quiet_geo(OptGeoToGrid);
    const QSignalBlocker quiet_grid(OptGridToGeo);
    (columns.direction == Direction::GeographicToGrid ? OptGeoToGrid : OptGridToGeo)
        ->setChecked(true);
    (columns.direction == Direction::GeographicToGrid ? OptGridToGeo : OptGeoToGrid)
        ->setChecked(false);
    CmbFirst->clear();
    CmbSecond->clear();
    for (std::size_t i = 0; i < look_.names.size(); ++i) {
      CmbFirst->addItem(ToQString(look_.names[i]), static_cast<int>(i));
      CmbSecond->addItem(ToQString(look_.names[i]), static_cast<int>(i));
    }
    CmbSecond->addItem(kInTheSameCell, kPairInOneCell);
    CmbFirst->setCurrentIndex(std::max(0, CmbFirst->findData(columns.first)));
    CmbSecond->setCurrentIndex(std::max(0, CmbSecond->findData(columns.second)));
  }
  ShowDirectionLabels();
  RefreshPreview();
}

ColumnChoice FrmList::ChosenColumns() const {
  ColumnChoice columns;
  columns.direction =
      OptGeoToGrid->isChecked() ? Direction::GeographicToGrid : Direction::GridToGeographic;
  columns.first = CmbFirst->currentData().isValid() ? CmbFirst->currentData().toInt() : 0;
  columns.second = CmbSecond->currentData().isValid() ? CmbSecond->currentData().toInt() : 1;
  columns.named_fields = NamedFields(SampleInFormat(), ChosenFormat());
  return columns;
}

void FrmList::RefreshPreview() {
  const ListFormat format = ChosenFormat();
  const ColumnChoice columns = ChosenColumns();
  const std::vector<PreviewRow> rows =
      PreviewRows(SampleInFormat(), format, columns, parameters_());
  QStringList headers;
  for (const std::string& name : look_.names) headers << ToQString(name);
  const std::size_t input_columns = look_.names.size();
  for (const std::string& name : NewColumnNames(columns.direction)) headers << ToQString(name);
  TblPreview->clear();
  TblPreview->setColumnCount(static_cast<int>(headers.size()));
  TblPreview->setHorizontalHeaderLabels(headers);
  TblPreview->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const PreviewRow& row = rows[r];
    const auto put = [&](std::size_t column, const std::string& text) {
      auto* item = new QTableWidgetItem(ToQString(text));
      TblPreview->setItem(static_cast<int>(r), static_cast<int>(column), item);
      return item;
    };
    for (std::size_t c = 0; c < row.cells.size() && c < input_columns; ++c) put(c, row.cells[c]);
    for (std::size_t c = 0; c < row.result.cell_count; ++c)
      put(input_columns + c, row.result.cells[c]);
    put(input_columns + row.result.cell_count, row.result.note)->setToolTip(
        ToQString(row.result.note));
  }
  TblPreview->resizeColumnsToContents();
  BtnConvert->setEnabled(!run_.Running() && !rows.empty());
}

std::optional<std::string> FrmList::AskForTarget() {
  const auto format = static_cast<OutputFormat>(CmbOutput->currentData().toInt());
  const std::optional<std::string> chosen = ui::Messages().ChooseFileToSave(
      kDialogTitle, format == OutputFormat::Csv ? kCsvFilters : kPointFileFilters,
      SuggestedTarget(source_path_, format));
  if (!chosen || chosen->empty()) return std::nullopt;
  if (!source_path_.empty() && SameFile(*chosen, source_path_)) {
    ui::Messages().Notify("The converted list cannot take the place of the list it is read from (" +
                          Quoted(*chosen) + "). Choose another file.");
    return std::nullopt;
  }
  if (std::filesystem::exists(*chosen)) {
    ui::Question replace;
    replace.text = "The file " + Quoted(*chosen) +
                   " already exists. Replace it with the converted list?";
    replace.choices = {"&Replace", "Cancel"};
    replace.default_choice = 1;
    replace.escape_choice = 1;
    if (ui::Messages().Ask(replace) != 0) return std::nullopt;
  }
  return chosen;
}

void FrmList::OnConvert() {
  if (run_.Running()) return;
  // One reading of the parameters for the whole run: an edit made while it
  // goes changes nothing of it.
  RunRequest request;
  request.settings = parameters_();
  request.format = ChosenFormat();
  request.columns = ChosenColumns();
  const RowConverter probe(request.columns, request.settings, false);
  if (probe.SettingsRefusal()) {
    ui::Messages().Notify(probe.SettingsRefusal()->message);
    return;
  }
  const std::optional<std::string> target = AskForTarget();
  if (!target) return;
  target_ = *target;
  request.target = target_;
  request.source.path = source_path_;
  if (source_path_.empty()) request.source.text = TxtPaste->toPlainText().toStdString();
  request.layout.format = static_cast<OutputFormat>(CmbOutput->currentData().toInt());
  request.layout.input_separator = request.format.separator;
  request.layout.line_end = look_.line_end;
  request.layout.column_count = look_.names.size();
  LblSummary->clear();
  LblProgress->setText("Converting...");
  PrgRun->setValue(0);
  ShowRunning(true);
  run_.Start(
      std::move(request),
      [this](const RunProgress& progress) {
        QMetaObject::invokeMethod(this, [this, progress] { OnProgress(progress); },
                                  Qt::QueuedConnection);
      },
      [this](const RunSummary& summary) {
        QMetaObject::invokeMethod(this, [this, summary] { OnRunEnded(summary); },
                                  Qt::QueuedConnection);
      });
}

void FrmList::OnProgress(const RunProgress& progress) {
  if (progress.total_bytes > 0)
    PrgRun->setValue(static_cast<int>(kProgressSteps * progress.bytes / progress.total_bytes));
  const double per_second =
      progress.seconds > 0 ? static_cast<double>(progress.rows) / progress.seconds : 0;
  LblProgress->setText(QString("%1 rows, %2 of %3 MB, %4 rows a second")
                           .arg(ToQString(GroupedNumber(progress.rows)))
                           .arg(Megabytes(progress.bytes), Megabytes(progress.total_bytes))
                           .arg(ToQString(GroupedNumber(static_cast<std::uint64_t>(per_second)))));
}

void FrmList::OnRunEnded(const RunSummary& summary) {
  run_.Wait();
  ShowRunning(false);
  if (summary.end == RunSummary::End::Completed) PrgRun->setValue(kProgressSteps);
  LblSummary->setText(ToQString(SummaryText(summary, target_)));
  if (summary.end == RunSummary::End::Failed) ui::Messages().Notify(summary.failure);
  emit runEnded();
}

void FrmList::ShowRunning(bool running) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{BtnOpen, TxtPaste, CmbSeparator, ChkNames, OptGeoToGrid,
                                       OptGridToGeo, CmbFirst, CmbSecond, CmbOutput})
    control->setEnabled(!running);
  BtnConvert->setEnabled(!running && TblPreview->rowCount() > 0);
  BtnCancel->setEnabled(running);
}

bool FrmList::StopRunToAllow(std::string_view reason) {
  if (!run_.Running()) return true;
  const bool stop = ui::Messages().AskYesNo(
      "A list is being converted into " + Quoted(target_) + ". Stop converting and " +
          std::string(reason) + "? The file will be left as it was.",
      ui::DefaultAnswer::No);
  if (!stop) return false;
  run_.Cancel();
  run_.Wait();
  return true;
}

void FrmList::closeEvent(QCloseEvent* event) {
  if (!StopRunToAllow("close this window")) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace quorvane::lists
