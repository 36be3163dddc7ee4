#include "viewer/viewed_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "worksheet/point_file/point_file_encoding.hpp"

namespace quorvane::viewer {
namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Closes the descriptor at the end of the scope, whichever way it is left.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

ViewedFile ReadViewedFile(const QString& path) {
  ViewedFile result;
  // Not blocking: a pipe opened for reading would otherwise wait for a
  // writer, and the window with it.
  const Descriptor file(::open(QFile::encodeName(path).constData(),
                               O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    result.failure = SystemReason(errno);
    return result;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    result.failure = SystemReason(errno);
    return result;
  }
  if (S_ISDIR(status.st_mode)) {
    result.failure = SystemReason(EISDIR);
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    result.failure = QStringLiteral("Not a regular file");
    return result;
  }
  QByteArray bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      result.failure = SystemReason(errno);
      return result;
    }
    bytes.append(buffer, got);
  }
  result.read = true;
  result.text = ViewedText(bytes);
  return result;
}

QString ViewedText(const QByteArray& bytes) {
  QString text = worksheet::DecodeWindows1252(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  if (text.endsWith(QChar('\n'))) text.chop(1);
  return text;
}

QString CannotReadMessage(const QString& path, const QString& reason) {
  return QStringLiteral("The file \"%1\" cannot be read: %2.").arg(path, reason);
}

}  // namespace quorvane::viewer
