#include "point_file_writer.hpp"

#include <QDir>
#include <QFileInfo>

#include "point_file_encoding.hpp"

namespace quorvane::worksheet {
namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

PointFileWriter::~PointFileWriter() { file_.close(); }

bool PointFileWriter::IsOpen() const { return file_.isOpen(); }

bool PointFileWriter::Open(std::string_view name) {
  if (IsOpen()) Close();
  const QString path = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  file_name_ = Utf8(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  file_.setFileName(path);
  // Unbuffered: every write goes straight to the operating system and
  // reports its own failure. A buffered QFile would accept lines on a full
  // disk and keep them in memory, to fail (or be lost) later.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    return Fail();
  return true;
}

bool PointFileWriter::WriteLine(std::string_view line) {
  unheld_.clear();
  if (!IsOpen()) {
    failure_reason_ = "The file is not open";
    return false;
  }
  const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  Windows1252Text encoded = EncodeWindows1252(text);
  unheld_ = Utf8(encoded.unheld);
  encoded.bytes += "\r\n";

  const qint64 line_start = file_.pos();
  if (WriteAll(encoded.bytes) && file_.flush()) return true;
  Fail();
  // Cut off whatever part of the line got through, so that a later line does
  // not continue a broken one. A device such as /dev/full has no length to
  // cut and took nothing.
  const bool partly_written = file_.size() > line_start;
  if (partly_written && !(file_.resize(line_start) && file_.seek(line_start))) file_.close();
  return false;
}

bool PointFileWriter::WriteAll(const QByteArray& bytes) {
  // A write can be short (the disk filling up in the middle of the line);
  // writing the rest then either succeeds or fails with the reason.
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 written = file_.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return false;
    done += written;
  }
  return true;
}

bool PointFileWriter::Close() {
  if (!IsOpen()) return true;
  file_.unsetError();
  // QFile::close() returns nothing; an error of the system's close (or of a
  // last flush) is left in error().
  file_.close();
  if (file_.error() != QFileDevice::NoError) return Fail();
  return true;
}

bool PointFileWriter::Fail() {
  failure_reason_ = Utf8(file_.errorString());
  return false;
}

}  // namespace quorvane::worksheet
