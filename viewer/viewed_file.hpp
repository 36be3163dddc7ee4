#pragma once
// Reading a file for the point-file viewer: any file the user names, a point
// file or not, as text. The bytes are read as Windows-1252 (the point file's
// code page, in which every byte is a character) and each line end, CR LF,
// LF or a lone CR, becomes one line break.

#include <QByteArray>
#include <QString>

namespace quorvane::viewer {

struct ViewedFile {
  bool read = false;  // false: `failure` says why
  QString text;       // the lines joined by "\n", with no line break after the last
  QString failure;    // the system's reason ("No such file or directory")
};

// Reads the whole file at `path`. Only a regular file is read: a folder
// gives the system's "Is a directory", and a pipe or device (which could
// block the window, or never end) "Not a regular file".
ViewedFile ReadViewedFile(const QString& path);

// `bytes` as Windows-1252 text with the line ends made one line break each
// and a final line end dropped, as ReadViewedFile gives it.
QString ViewedText(const QByteArray& bytes);

// The message for a file that cannot be read, naming it by `path`.
QString CannotReadMessage(const QString& path, const QString& reason);

}  // namespace quorvane::viewer
