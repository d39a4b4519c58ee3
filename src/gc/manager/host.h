// The callbacks of a handle together with the user data of the current compile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gc/gc.h"

namespace gc {

// The members of a host's record that its size covers, with null for those beyond it. Reads the
// size, and then only what it covers.
GCInstCB covered_callbacks(const GCInstCB* record);

// Whether a function that a covered record holds is null. One that it does not hold is no such
// fault: the record is then too small, which set_callback refuses.
bool has_null_callback(const GCInstCB& covered);

// Each call returns the low 32 bits of the callback's status.
class Host {
 public:
  // Takes a covered record, and refuses one that is too small to hold the four functions.
  int set_callback(const GCInstCB& callbacks);
  bool has_callbacks() const { return callbacks_.size != 0; }
  void set_user_data(void* user_data) { user_data_ = user_data; }

  int read_file(const std::string& path, const char*& data, int64_t& size) const;
  int release_buffer(const char* data) const;
  int write_file(const std::string& path, std::string_view bytes) const;
  // The host's room for the output, or null where it lends none.
  char* place_output(const std::string& path, size_t size) const;
  void report_progress(const char* stage, int64_t total, int64_t current,
                       const std::string& name) const;

 private:
  GCInstCB callbacks_{};
  void* user_data_ = nullptr;
};

// A source file on loan from the host, given back at the end of the scope at the latest.
class SourceFile {
 public:
  SourceFile(const Host& host, const std::string& path);
  ~SourceFile();
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  // Of the read. A size that is negative or beyond 31 bits makes it a failure.
  int status() const { return status_; }
  std::string_view text() const { return text_; }

  int release();

 private:
  const Host& host_;
  const char* data_ = nullptr;
  std::string_view text_;
  int status_ = 0;
  bool on_loan_ = false;
};

}  // namespace gc
