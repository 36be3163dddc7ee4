#pragma once
// What the two benchmarks of the point-file viewer share: point files of a
// given length, and the bare box that stands beside the viewer, a
// QPlainTextEdit set up as the viewer's box is (its fixed-pitch font,
// read-only, lines not wrapped, no undo).

#include <QByteArray>
#include <QPlainTextEdit>
#include <QString>
#include <memory>

namespace quorvane::bench {

// The default header and `lines` copies of the worked example's record
// line, as the worksheet writes them.
QByteArray PointFileBytes(qint64 lines);

// Writes `bytes` to a new file at `path`; false when it cannot.
bool WriteNewFile(const QString& path, const QByteArray& bytes);

// A new bare box, hidden, empty.
std::unique_ptr<QPlainTextEdit> BareViewerBox();

// The text of `point_file` as the viewer shows it: the line ends made one
// break each, the last one dropped (a point file holds no byte that Latin-1
// and Windows-1252 read differently, so the bare box reads it as Latin-1).
QString BareViewerText(const QByteArray& point_file);

}  // namespace quorvane::bench
