#include "bench/viewer_bench_support.hpp"

#include <QFile>
#include <QFontDatabase>

#include "tests/worksheet/point_file/point_file_test_support.hpp"

namespace quorvane::bench {

QByteArray PointFileBytes(qint64 lines) {
  const QByteArray& line = testing::kWorkedExampleBytes;
  QByteArray bytes = testing::kDefaultHeaderBytes;
  bytes.reserve(bytes.size() + lines * line.size());
  for (qint64 n = 0; n < lines; ++n) bytes += line;
  return bytes;
}

bool WriteNewFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

std::unique_ptr<QPlainTextEdit> BareViewerBox() {
  auto box = std::make_unique<QPlainTextEdit>();
  box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setUndoRedoEnabled(false);
  return box;
}

QString BareViewerText(const QByteArray& point_file) {
  QString text = QString::fromLatin1(point_file);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith('\n')) text.chop(1);
  return text;
}

}  // namespace quorvane::bench
