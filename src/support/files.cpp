#include "support/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>
#include <utility>

#include "support/text/strings.h"

namespace support {
namespace {

// "e" keeps the descriptor from the programs that the host may start meanwhile.
file_handle open_for_reading(const std::string& path) {
  return file_handle(std::fopen(path.c_str(), "rbe"));
}

// The result has room for one more byte.
std::optional<std::string> read_whole(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) return std::nullopt;
  std::string bytes;
  if (std::cmp_greater_equal(status.st_size, bytes.max_size())) throw std::bad_alloc();
  const auto size = static_cast<size_t>(status.st_size);
  bytes.resize(size + 1);
  if (std::fread(bytes.data(), 1, size, file) != size) return std::nullopt;
  bytes.pop_back();
  return bytes;
}

}  // namespace

bool file_exists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFDIR) == 0;
}

std::time_t modification_time(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

std::optional<std::string> read_bytes(const std::string& path) {
  const file_handle file = open_for_reading(path);
  return file ? read_whole(file.get()) : std::nullopt;
}

size_t line_with_zero_byte(const std::string& path) {
  const auto bytes = read_bytes(path);
  if (!bytes) return 0;
  const std::string_view text = without_trailing_zeros(*bytes);
  const size_t zero = text.find('\0');
  return zero == text.npos ? 0 : count_byte(text.substr(0, zero), '\n') + 1;
}

std::unique_ptr<char[]> read_lines(const std::string& path, std::vector<std::string_view>& lines,
                                   bool skip_bom) {
  lines.clear();
  const auto bytes = read_bytes(path);
  if (!bytes) return nullptr;
  const std::string_view text = up_to_zero(skip_bom ? without_bom(*bytes) : *bytes);

  auto buffer = std::make_unique<char[]>(text.size() + 1);
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view line = take_line(rest);
    char* place = buffer.get() + (line.data() - text.data());
    std::ranges::copy(line, place);
    if (!line.empty()) lines.emplace_back(place, line.size());
  }
  if (text.ends_with('\n') || text.ends_with('\r')) lines.emplace_back(&buffer[text.size()], 0);
  return buffer;
}

int read_file(const std::string& path, std::string& buffer, size_t& length) {
  buffer.clear();
  length = 0;
  const file_handle file = open_for_reading(path);
  if (!file) return read_file_unreadable;  // The code says it; a library writes no stream.
  try {
    auto bytes = read_whole(file.get());
    if (!bytes) return read_file_unreadable;
    buffer = std::move(*bytes);
  } catch (const std::bad_alloc&) {
    return read_file_no_memory;
  }
  length = buffer.size();
  if (!buffer.ends_with('\n')) buffer += '\n';
  return 0;
}

}  // namespace support
