#include "lists/replacing_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace quorvane::lists {
namespace {

std::string Reason(int error) { return std::strerror(error); }

constexpr std::uint64_t kHandedOnEach = 4U << 20;

}  // namespace

ReplacingFile::~ReplacingFile() { Abandon(); }

std::optional<std::string> ReplacingFile::Open(const std::string& target) {
  Abandon();
  target_ = target;
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  // The target's permissions when it exists; otherwise the umask decides,
  // as for any new file.
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate =
        folder + "." + name + "." + std::to_string(random() % 1000000) + ".part";
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Reason(errno);
    }
    fd_ = fd;
    written_ = handed_ = 0;
    temporary_ = candidate;
    if (exists) ::fchmod(fd_, existing.st_mode & 07777);
    return std::nullopt;
  }
  return Reason(EEXIST);
}

std::optional<std::string> ReplacingFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Reason(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    written_ += static_cast<std::uint64_t>(written);
  }
  // The disk starts on what has been written while the rest is being made,
  // so that Commit's fsync waits only for the last few megabytes, not for a
  // whole list's output at once. Only a start: nothing waits for it here.
  if (written_ - handed_ >= kHandedOnEach) {
    ::sync_file_range(fd_, static_cast<off_t>(handed_), static_cast<off_t>(written_ - handed_),
                      SYNC_FILE_RANGE_WRITE);
    handed_ = written_;
  }
  return std::nullopt;
}

std::optional<std::string> ReplacingFile::Commit() {
  // On the disk before the rename, so that a crash after it cannot leave
  // the target empty.
  if (::fsync(fd_) != 0) return Reason(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return Reason(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    return Reason(error);
  }
  temporary_.clear();
  return std::nullopt;
}

void ReplacingFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace quorvane::lists
