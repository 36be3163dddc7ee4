// Build-time tool: writes the program's globe as PNG icons for the desktop's
// icon theme, one file per size, drawn by the same code that draws the
// window's icon, so that the menu and the running program show one picture.
//
//   render_icons OUTPUT_FOLDER SIZE...
//
// writes OUTPUT_FOLDER/quorvane-worksheet-SIZE.png for each SIZE (pixels).
// It needs no display: run it with QT_QPA_PLATFORM=offscreen.

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>
#include <cstdio>

#include "worksheet/globe_picture.hpp"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: render_icons OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  const QDir folder(arguments.at(1));
  if (!QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "render_icons: cannot create %s\n", qPrintable(folder.path()));
    return 1;
  }
  for (qsizetype i = 2; i < arguments.size(); ++i) {
    bool is_number = false;
    const int size = arguments.at(i).toInt(&is_number);
    if (!is_number || size <= 0) {
      std::fprintf(stderr, "render_icons: %s is not a size in pixels\n",
                   qPrintable(arguments.at(i)));
      return 2;
    }
    const QString file = folder.filePath(QString("quorvane-worksheet-%1.png").arg(size));
    if (!quorvane::worksheet::GlobeIcon().pixmap(size).save(file, "PNG")) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
