#include "point_file_commands.hpp"

#include <optional>

namespace quorvane::worksheet {
namespace {

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

void OpenPointFile(PointFileSession& session, PointFileWindow& window, MessageSink& messages,
                   const std::function<const ParameterSource&()>& parameters) {
  // The window shows the file open while the user is asked for its name.
  window.ShowPointFileOpen(true);
  const std::optional<std::string> name = messages.PromptLine(kFileNamePrompt);
  // Nothing to open: the user changed their mind, which needs no message.
  if (!name || IsBlank(*name)) {
    window.ShowPointFileOpen(false);
    return;
  }
  const ParameterSource& source = parameters();
  if (!session.Open(*name, source, messages)) window.ShowPointFileOpen(false);
}

void ClosePointFile(PointFileSession& session, PointFileWindow& window, MessageSink& messages) {
  if (!messages.AskYesNo(kConfirmCloseQuestion, DefaultAnswer::Yes)) return;
  window.ShowPointFileOpen(false);
  session.Close(messages);
}

void FillIfEmpty(PointFields& fields, PointField field, const char* filler) {
  if (fields.PointFieldText(field).empty()) fields.SetPointFieldText(field, filler);
}

}  // namespace

void ToggleSavePoints(PointFileSession& session, PointFileWindow& window,
                      MessageSink& messages,
                      const std::function<const ParameterSource&()>& parameters) {
  if (session.IsOpen())
    ClosePointFile(session, window, messages);
  else
    OpenPointFile(session, window, messages, parameters);
}

void SavePoint(PointFileSession& session, PointFields& fields, PointFileWindow& window,
               MessageSink& messages) {
  if (!session.IsOpen()) return;
  FillIfEmpty(fields, PointField::LatMin, "00");
  FillIfEmpty(fields, PointField::LatSec, "00.00");
  FillIfEmpty(fields, PointField::LonMin, "00");
  FillIfEmpty(fields, PointField::LonSec, "00.00");

  PointRecordTexts texts;
  texts.lat_deg = fields.PointFieldText(PointField::LatDeg);
  texts.lat_min = fields.PointFieldText(PointField::LatMin);
  texts.lat_sec = fields.PointFieldText(PointField::LatSec);
  texts.lon_deg = fields.PointFieldText(PointField::LonDeg);
  texts.lon_min = fields.PointFieldText(PointField::LonMin);
  texts.lon_sec = fields.PointFieldText(PointField::LonSec);
  texts.lat_dd = fields.PointFieldText(PointField::LatDD);
  texts.lon_dd = fields.PointFieldText(PointField::LonDD);
  texts.x = fields.PointFieldText(PointField::X);
  texts.y = fields.PointFieldText(PointField::Y);
  texts.comment = fields.PointFieldText(PointField::Comments);

  session.Save(texts, messages);
  if (!session.IsOpen()) window.ShowPointFileOpen(false);
}

}  // namespace quorvane::worksheet
