// The one place where the compiler calls back into its host.
#include "gc/manager/host.h"

#include <cstring>
#include <limits>

#include "gc/error_codes.h"
#include "gc/log.h"

namespace gc {
namespace {

// Whether the record's size reaches the end of a member, which is where the next one begins.
bool holds(const GCInstCB& record, size_t member_end) {
  return record.size >= static_cast<int64_t>(member_end);
}

}  // namespace

// Byte by byte, since the record as a whole may not be there to be read.
GCInstCB covered_callbacks(const GCInstCB* record) {
  const auto* bytes = reinterpret_cast<const char*>(record);
  GCInstCB copy{};
  std::memcpy(&copy.size, bytes, sizeof copy.size);
  const auto take = [&](auto& member, size_t offset) {
    if (holds(copy, offset + sizeof member)) std::memcpy(&member, bytes + offset, sizeof member);
  };
  take(copy.read, offsetof(GCInstCB, read));
  take(copy.release, offsetof(GCInstCB, release));
  take(copy.write, offsetof(GCInstCB, write));
  take(copy.progress, offsetof(GCInstCB, progress));
  take(copy.place, offsetof(GCInstCB, place));
  return copy;
}

bool has_null_callback(const GCInstCB& covered) {
  return (covered.read == nullptr && holds(covered, offsetof(GCInstCB, release))) ||
         (covered.release == nullptr && holds(covered, offsetof(GCInstCB, write))) ||
         (covered.write == nullptr && holds(covered, offsetof(GCInstCB, progress))) ||
         (covered.progress == nullptr && holds(covered, offsetof(GCInstCB, place)));
}

int Host::set_callback(const GCInstCB& callbacks) {
  if (callbacks.size < gc_callbacks_size) return error::invalid_argument;
  callbacks_ = callbacks;
  return error::ok;
}

int Host::read_file(const std::string& path, const char*& data, int64_t& size) const {
  return static_cast<int32_t>(callbacks_.read(user_data_, path.c_str(), &data, &size));
}

int Host::release_buffer(const char* data) const {
  return static_cast<int32_t>(callbacks_.release(user_data_, data));
}

int Host::write_file(const std::string& path, std::string_view bytes) const {
  return static_cast<int32_t>(
      callbacks_.write(user_data_, path.c_str(), bytes.data(), std::ssize(bytes)));
}

char* Host::place_output(const std::string& path, size_t size) const {
  if (callbacks_.place == nullptr) return nullptr;
  char* data = nullptr;
  const auto status = static_cast<int32_t>(
      callbacks_.place(user_data_, path.c_str(), static_cast<int64_t>(size), &data));
  return status == error::ok ? data : nullptr;
}

void Host::report_progress(const char* stage, int64_t total, int64_t current,
                           const std::string& name) const {
  callbacks_.progress(user_data_, stage, total, current, name.c_str(), 0);
}

SourceFile::SourceFile(const Host& host, const std::string& path) : host_(host) {
  int64_t size = 0;
  status_ = host.read_file(path, data_, size);
  on_loan_ = status_ == error::ok;
  if (!on_loan_) return;
  if (size < 0 || size > std::numeric_limits<int32_t>::max()) {
    status_ = error::invalid_data;
  } else if (data_ != nullptr) {
    text_ = {data_, static_cast<size_t>(size)};
  }
}

// The loan is still open only when the load has failed, and that failure is the one to report.
SourceFile::~SourceFile() {
  try {
    release();
  } catch (...) {
    log_error("SourceFile | Releasing buffer failed.");
  }
}

int SourceFile::release() {
  if (!on_loan_) return error::ok;
  on_loan_ = false;
  text_ = {};
  return host_.release_buffer(data_);
}

}  // namespace gc
