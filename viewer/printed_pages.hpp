#pragma once
// Prints the lines of a text file page by page: above the lines of each page
// a header with the file's name on the left and "Page n of m" on the right,
// over a thin rule. The lines are set in the font given (the viewer's
// fixed-pitch face); a line wider than the page is wrapped, at a blank where
// one falls on the line and anywhere where none does, so that nothing is
// cut off. An empty file prints one page with its header.

#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;

namespace quorvane::viewer {

// Prints onto `printer`, which the caller has set up (a dialog, or a file
// name and format). `title` heads every page; when it is wider than its
// room it is shortened in the middle with "…". `font`'s point size is kept:
// the printed lines have the same size on any printer. False when the
// printer cannot start (a PDF file that cannot be written); then nothing is
// printed.
bool PrintLines(QPrinter& printer, const QString& title, const QStringList& lines,
                const QFont& font);

// "Page 2 of 3".
QString PageNumberText(int page, int pages);

}  // namespace quorvane::viewer
