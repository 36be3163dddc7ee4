#include "lists/list_run.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "lists/replacing_file.hpp"
#include "lists/text_code_page.hpp"

namespace quorvane::lists {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kProgressInterval = std::chrono::milliseconds(50);

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The input, file or text, read a block of whole records at a time.
class BlockReader {
 public:
  BlockReader(const RunRequest& request) : request_(request) {}
  ~BlockReader() {
    if (fd_ >= 0) ::close(fd_);
  }

  // The system's reason when the file cannot be read.
  std::optional<std::string> Open() {
    if (request_.source.path.empty()) {
      total_ = request_.source.text.size();
      return std::nullopt;
    }
    fd_ = ::open(request_.source.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) return std::string(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return std::string(std::strerror(errno));
    // Only a regular file: a pipe or a device could make the run wait forever.
    if (!S_ISREG(status.st_mode)) return std::string("Not a regular file");
    total_ = static_cast<std::uint64_t>(status.st_size);
    return std::nullopt;
  }

  std::uint64_t Total() const { return total_; }

  // The next block of whole records into `block` (empty at the end); the
  // system's reason when reading fails.
  std::optional<std::string> Next(std::string& block) {
    block.clear();
    while (true) {
      if (!at_end_ && carry_.size() < request_.block_bytes) {
        if (std::optional<std::string> failure = Fill()) return failure;
        continue;
      }
      std::string_view bytes = carry_;
      if (first_) {
        first_ = false;
        if (request_.format.encoding == TextEncoding::Utf8WithBom &&
            bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
          skipped_ = kUtf8Bom.size();
      }
      bytes.remove_prefix(skipped_);
      const std::size_t whole = WholeRecordsLength(bytes, request_.format.separator, at_end_);
      if (whole == 0 && !at_end_) {
        // One record longer than a block: read on until it ends.
        const std::size_t before = carry_.size();
        if (std::optional<std::string> failure = Fill()) return failure;
        if (carry_.size() == before) at_end_ = true;
        continue;
      }
      block.assign(bytes.substr(0, whole));
      carry_.erase(0, skipped_ + whole);
      skipped_ = 0;
      return std::nullopt;
    }
  }

 private:
  // Reads up to one more block into the carry; at_end_ once nothing is left.
  std::optional<std::string> Fill() {
    const std::size_t want = request_.block_bytes;
    if (request_.source.path.empty()) {
      const std::string& text = request_.source.text;
      const std::size_t n = std::min<std::size_t>(want, text.size() - text_position_);
      carry_.append(text, text_position_, n);
      text_position_ += n;
      if (text_position_ == text.size()) at_end_ = true;
      return std::nullopt;
    }
    const std::size_t before = carry_.size();
    carry_.resize(before + want);
    ssize_t n = 0;
    do {
      n = ::read(fd_, carry_.data() + before, want);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      carry_.resize(before);
      return std::string(std::strerror(errno));
    }
    carry_.resize(before + static_cast<std::size_t>(n));
    if (n == 0) at_end_ = true;
    return std::nullopt;
  }

  const RunRequest& request_;
  int fd_ = -1;
  std::uint64_t total_ = 0;
  std::string carry_;
  std::size_t text_position_ = 0;
  std::size_t skipped_ = 0;
  bool first_ = true;
  bool at_end_ = false;
};

struct Block {
  std::uint64_t index = 0;
  std::string raw;
};

// A block converted: its output lines and what its rows came to.
struct ConvertedBlock {
  std::string output;
  std::uint64_t raw_bytes = 0;
  std::uint64_t rows = 0, converted = 0, refused = 0, beyond = 0;
  std::vector<std::uint64_t> refused_rows;  // within the block, from 0
};

class BlockConverter {
 public:
  explicit BlockConverter(const RunRequest& request)
      : request_(request),
        converter_(request.columns, request.settings,
                   request.layout.format == OutputFormat::PointFile) {}

  ConvertedBlock Convert(const Block& block) const {
    ConvertedBlock done;
    done.raw_bytes = block.raw.size();
    // Most blocks are UTF-8 (or ASCII) as they stand, and are read in place.
    std::string decoded;
    std::string_view text = block.raw;
    if (NeedsDecoding(block.raw, request_.format.encoding)) {
      AppendAsUtf8(decoded, block.raw, request_.format.encoding);
      text = decoded;
    }
    done.output.reserve(text.size() * 2 + 64);
    RecordReader reader(text, request_.format.separator);
    Record record;
    RowResult result;
    if (block.index == 0 && request_.format.header && reader.Next(record) &&
        request_.layout.format == OutputFormat::Csv)
      AppendHeaderLine(done.output, request_.layout, record, request_.columns.direction);
    while (reader.Next(record)) {
      converter_.Convert(record, result);
      AppendRowLine(done.output, request_.layout, record, result);
      switch (result.status) {
        case RowStatus::Converted: ++done.converted; break;
        case RowStatus::BeyondThreeDegrees:
          ++done.converted;
          ++done.beyond;
          break;
        case RowStatus::Refused:
          if (done.refused_rows.size() < kListedRefusedRows) done.refused_rows.push_back(done.rows);
          ++done.refused;
          break;
      }
      ++done.rows;
    }
    return done;
  }

 private:
  const RunRequest& request_;
  RowConverter converter_;
};

// The output side: writes the converted blocks in order, adds them up and
// tells the progress.
class OrderedWriter {
 public:
  OrderedWriter(ReplacingFile& file, const ProgressSink& progress, std::uint64_t total,
                Clock::time_point start)
      : file_(file), progress_(progress), start_(start) {
    state_.total_bytes = total;
  }

  // False, with the failure kept, when the block could not be written.
  bool Write(const ConvertedBlock& block) {
    if (std::optional<std::string> failure = file_.Write(block.output)) {
      failure_ = failure;
      return false;
    }
    for (const std::uint64_t row : block.refused_rows)
      if (summary_.refused_rows.size() < kListedRefusedRows)
        summary_.refused_rows.push_back(summary_.rows + row + 1);
    summary_.rows += block.rows;
    summary_.converted += block.converted;
    summary_.refused += block.refused;
    summary_.beyond += block.beyond;
    state_.rows = summary_.rows;
    state_.bytes += block.raw_bytes;
    const Clock::time_point now = Clock::now();
    if (now - last_told_ >= kProgressInterval) Tell(now);
    return true;
  }

  void Tell(Clock::time_point now) {
    last_told_ = now;
    state_.seconds = std::chrono::duration<double>(now - start_).count();
    if (progress_) progress_(state_);
  }

  RunSummary& summary() { return summary_; }
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  ReplacingFile& file_;
  const ProgressSink& progress_;
  Clock::time_point start_;
  Clock::time_point last_told_{};
  RunProgress state_;
  RunSummary summary_;
  std::optional<std::string> failure_;
};

// Blocks handed from the reader to the workers, and their results from the
// workers to the writer, in order.
class Pipeline {
 public:
  explicit Pipeline(std::size_t in_flight) : free_slots_(in_flight) {}

  // The reader: waits for room, then hands a block on. False once the run
  // is stopping.
  bool Push(Block block) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return free_slots_ > 0 || stopping_; });
    if (stopping_) return false;
    --free_slots_;
    work_.push_back(std::move(block));
    ++blocks_;
    work_ready_.notify_one();
    return true;
  }
  void EndOfInput() {
    std::lock_guard lock(mutex_);
    input_ended_ = true;
    work_ready_.notify_all();
    done_ready_.notify_all();
  }
  // A worker: the next block, or nothing when there is no more.
  std::optional<Block> Take() {
    std::unique_lock lock(mutex_);
    work_ready_.wait(lock, [&] { return !work_.empty() || input_ended_ || stopping_; });
    if (work_.empty() || stopping_) return std::nullopt;
    Block block = std::move(work_.front());
    work_.pop_front();
    return block;
  }
  void Done(std::uint64_t index, ConvertedBlock block) {
    std::lock_guard lock(mutex_);
    done_.emplace(index, std::move(block));
    done_ready_.notify_one();
  }
  // The writer: block `index` once converted, or nothing when the input
  // has ended before it (or the run is stopping).
  std::optional<ConvertedBlock> Next(std::uint64_t index) {
    std::unique_lock lock(mutex_);
    done_ready_.wait(lock, [&] {
      return done_.count(index) > 0 || (input_ended_ && index >= blocks_) || stopping_;
    });
    const auto found = done_.find(index);
    if (found == done_.end()) return std::nullopt;
    ConvertedBlock block = std::move(found->second);
    done_.erase(found);
    ++free_slots_;
    room_.notify_one();
    return block;
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    room_.notify_all();
    work_ready_.notify_all();
    done_ready_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable room_, work_ready_, done_ready_;
  std::size_t free_slots_;
  std::deque<Block> work_;
  std::map<std::uint64_t, ConvertedBlock> done_;
  std::uint64_t blocks_ = 0;
  bool input_ended_ = false;
  bool stopping_ = false;
};

std::string WriteFailure(const RunRequest& request, const std::string& reason, bool existed) {
  return "The converted list could not be written to " + Quoted(request.target) + ": " + reason +
         (existed ? ". The file has been left as it was." : ". No file has been made.");
}

}  // namespace

RunSummary RunList(const RunRequest& request, const ProgressSink& progress,
                   std::stop_token stop) {
  const Clock::time_point start = Clock::now();
  RunSummary failed;
  failed.end = RunSummary::End::Failed;

  BlockReader reader(request);
  if (std::optional<std::string> failure = reader.Open()) {
    failed.failure = "The list " + Quoted(request.source.path) + " cannot be read: " + *failure + ".";
    return failed;
  }
  struct stat target_status {};
  const bool existed = ::stat(request.target.c_str(), &target_status) == 0;
  ReplacingFile file;
  if (std::optional<std::string> failure = file.Open(request.target)) {
    failed.failure = WriteFailure(request, *failure, existed);
    return failed;
  }
  std::string opening;
  if (request.layout.format == OutputFormat::PointFile)
    opening = PointFileHeaderBytes(request.settings.texts());
  else if (request.format.encoding == TextEncoding::Utf8WithBom)
    opening = kUtf8Bom;
  if (std::optional<std::string> failure = file.Write(opening)) {
    failed.failure = WriteFailure(request, *failure, existed);
    return failed;
  }

  OrderedWriter writer(file, progress, reader.Total(), start);
  const BlockConverter converter(request);
  std::optional<std::string> read_failure;
  bool stopped = false;
  const unsigned threads =
      request.threads > 0 ? request.threads : std::max(1U, std::thread::hardware_concurrency());

  if (threads == 1) {
    // One thread reads, converts and writes in turn.
    for (std::uint64_t index = 0;; ++index) {
      if (stop.stop_requested()) {
        stopped = true;
        break;
      }
      Block block{index, {}};
      if ((read_failure = reader.Next(block.raw)) || block.raw.empty()) break;
      if (!writer.Write(converter.Convert(block))) break;
    }
  } else {
    // Enough blocks under way that no thread waits for work, and no more,
    // so that the memory of a run does not grow with the number of threads.
    Pipeline pipeline(threads + 2);
    std::atomic<bool> abandon{false};
    // A stop asked for while the reader waits for room is heard at once.
    const std::stop_callback on_stop(stop, [&] {
      abandon = true;
      pipeline.Stop();
    });
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i)
      workers.emplace_back([&] {
        while (std::optional<Block> block = pipeline.Take()) {
          const std::uint64_t index = block->index;
          pipeline.Done(index, abandon ? ConvertedBlock() : converter.Convert(*block));
        }
      });
    std::jthread output([&] {
      for (std::uint64_t index = 0;; ++index) {
        std::optional<ConvertedBlock> block = pipeline.Next(index);
        if (!block) return;
        if (!abandon && !writer.Write(*block)) {
          abandon = true;
          pipeline.Stop();
        }
      }
    });
    for (std::uint64_t index = 0; !abandon; ++index) {
      if (stop.stop_requested()) {
        stopped = true;
        abandon = true;
        pipeline.Stop();
        break;
      }
      Block block{index, {}};
      if ((read_failure = reader.Next(block.raw)) || block.raw.empty()) break;
      if (!pipeline.Push(std::move(block))) break;
    }
    if (read_failure) {
      abandon = true;
      pipeline.Stop();
    }
    pipeline.EndOfInput();
    output.join();
    workers.clear();
  }

  RunSummary summary = writer.summary();
  summary.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (read_failure) {
    file.Abandon();
    failed.failure = "The list " + Quoted(request.source.path) + " cannot be read: " +
                     *read_failure + ". " +
                     (existed ? "The file " + Quoted(request.target) + " has been left as it was."
                              : "No file has been made.");
    return failed;
  }
  if (writer.failure()) {
    file.Abandon();
    failed.failure = WriteFailure(request, *writer.failure(), existed);
    return failed;
  }
  if (stopped || stop.stop_requested()) {
    file.Abandon();
    summary.end = RunSummary::End::Cancelled;
    return summary;
  }
  if (std::optional<std::string> failure = file.Commit()) {
    failed.failure = WriteFailure(request, *failure, existed);
    return failed;
  }
  writer.Tell(Clock::now());
  summary.end = RunSummary::End::Completed;
  return summary;
}

std::string GroupedNumber(std::uint64_t number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string SummaryText(const RunSummary& summary, const std::string& target) {
  switch (summary.end) {
    case RunSummary::End::Failed: return summary.failure;
    case RunSummary::End::Cancelled:
      return "Cancelled after " + GroupedNumber(summary.rows) +
             (summary.rows == 1 ? " row; " : " rows; ") + Quoted(target) +
             " has been left as it was.";
    case RunSummary::End::Completed: break;
  }
  std::string text = GroupedNumber(summary.rows) + (summary.rows == 1 ? " row: " : " rows: ") +
                     GroupedNumber(summary.converted) + " converted, " +
                     GroupedNumber(summary.refused) + " refused";
  if (!summary.refused_rows.empty()) {
    text += summary.refused_rows.size() == 1 ? " (row " : " (rows ";
    for (std::size_t i = 0; i < summary.refused_rows.size(); ++i) {
      if (i > 0) text += ", ";
      text += GroupedNumber(summary.refused_rows[i]);
    }
    if (summary.refused > summary.refused_rows.size())
      text += " and " + GroupedNumber(summary.refused - summary.refused_rows.size()) + " more";
    text += ")";
  }
  text += ", " + GroupedNumber(summary.beyond) + " beyond 3\u00B0";
  return text;
}

}  // namespace quorvane::lists
