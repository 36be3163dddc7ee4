#pragma once
// Writes the point file: opens a name for writing (replacing or creating
// it), writes lines as Windows-1252 bytes ended by CR LF, and closes it. Each
// line is handed to the operating system before WriteLine returns, so a
// program that is killed afterwards loses none of the lines written so far.
// Every failure keeps the system's reason ("No space left on device").

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace quorvane::worksheet {

class PointFileWriter {
 public:
  PointFileWriter() = default;
  PointFileWriter(const PointFileWriter&) = delete;
  PointFileWriter& operator=(const PointFileWriter&) = delete;
  // Closes a file still open, without a word: callers that care close first.
  ~PointFileWriter();

  // Opens `name` (UTF-8; relative to the current folder when it names no
  // folder) from its start, replacing a file of that name or creating one.
  // A file still open is closed first. False when it cannot be opened:
  // FailureReason() says why, and nothing is open.
  bool Open(std::string_view name);

  // Writes `line` (UTF-8, without a line end) and CR LF. A character that
  // Windows-1252 cannot hold is written as "?" and listed in
  // UnheldCharacters() until the next write. False when the line could not be
  // written: FailureReason() says why, and the bytes of this line that did
  // reach the file are cut off again, so that the file keeps whole lines only.
  // Should even that fail, the file is closed (IsOpen() turns false), so
  // nothing more is written after a broken line.
  bool WriteLine(std::string_view line);

  // Closes the file. False when closing reported an error: FailureReason()
  // says why. Nothing is open afterwards either way.
  bool Close();

  bool IsOpen() const;
  // The absolute path of the file open, or of the one last opened or tried.
  const std::string& FileName() const { return file_name_; }
  // The system's reason for the last failure.
  const std::string& FailureReason() const { return failure_reason_; }
  // The characters of the last line written as "?" (UTF-8), each once.
  const std::string& UnheldCharacters() const { return unheld_; }

 private:
  bool WriteAll(const QByteArray& bytes);
  bool Fail();

  QFile file_;
  std::string file_name_;
  std::string failure_reason_;
  std::string unheld_;
};

}  // namespace quorvane::worksheet
