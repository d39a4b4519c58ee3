/*
 * Keeps a log in a stdio stream over a descriptor opened for appending, so each flush lands at the
 * file's current end, even if another process has written meanwhile. Writes and size queries first
 * seek to that end. A backup renames the file and reopens the old path, or empties the file if
 * renaming fails.
 */
#include "support/log/log_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "support/log/wide_text.h"
#include "support/text/ascii.h"

namespace support {
namespace {

constexpr mode_t file_permissions = 0664;

// fdopen() does not truncate, so the "w" modes keep the existing contents too.
const char* stream_mode(int mode) {
  switch (mode) {
    case log_mode::append_binary:
      return "a+b";
    case log_mode::write_text:
      return "wt";
    case log_mode::write_binary:
      return "wb";
    default:
      return "a+t";
  }
}

bool ends_within_a_line(int descriptor) {
  const off_t size = lseek(descriptor, 0, SEEK_END);
  char last = '\n';
  return size > 0 && pread(descriptor, &last, 1, size - 1) == 1 && last != '\n';
}

}  // namespace

int Log_IO_FILE::open(const std::string& path, Log_Mutex* lock, int mode) {
  const int descriptor =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, file_permissions);
  if (descriptor < 0) return errno;
  file_.reset(fdopen(descriptor, stream_mode(mode)));
  if (!file_) {
    // Saved first, since closing may overwrite errno.
    const int error = errno;
    ::close(descriptor);
    return error;
  }
  if (mode == log_mode::append_text && ends_within_a_line(descriptor)) write("\n");
  lock_ = lock;
  path_ = path;
  return 0;
}

// The path and lock stay, as backup() needs them to reopen.
int Log_IO_FILE::close() {
  file_.reset();
  return 0;
}

bool Log_IO_FILE::seek_to_end() {
  if (file_) fseeko(file_.get(), 0, SEEK_END);
  return file_ != nullptr;
}

int Log_IO_FILE::write(const char* text) {
  return seek_to_end() ? std::fputs(text, file_.get()) : 0;
}

int Log_IO_FILE::write_w(const wchar_t* text) {
  return write(ZORV_LOG::to_multibyte(text).c_str());
}

int Log_IO_FILE::write_bytes(const void* bytes, size_t length) {
  return seek_to_end() ? static_cast<int>(std::fwrite(bytes, 1, length, file_.get())) : 0;
}

int Log_IO_FILE::truncate() {
  if (!file_) return -1;
  flush();  // Or what is still buffered would land in the emptied file.
  // No rewind is needed: in append mode the next write starts at the new end, offset 0.
  return ftruncate(fileno(file_.get()), 0);
}

int Log_IO_FILE::flush() { return file_ ? std::fflush(file_.get()) : 0; }

uint64_t Log_IO_FILE::size() { return seek_to_end() ? std::max<off_t>(ftello(file_.get()), 0) : 0; }

// Where no backup can be made, in a directory that is not writable for one, the old lines go, so
// that the log still keeps to its size.
int Log_IO_FILE::backup(const std::string& new_path) {
  if (file_ && equal_ignoring_case(new_path, path_)) return truncate();
  flush();
  if (std::rename(path_.c_str(), new_path.c_str()) != 0) return truncate();
  // The open stream still refers to the renamed file, so new lines would go into the backup
  // without this.
  close();
  return open(path_, lock_, log_mode::append_text);
}

}  // namespace support
