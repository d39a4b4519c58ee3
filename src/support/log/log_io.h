// The device that a logger writes through. A device takes no lock: its callers hold the logger's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/files.h"
#include "support/log/log_config.h"
#include "support/log/log_mutex.h"

namespace support {

class Log_IO {
 public:
  // Returns 0 or an error number. The mode is one of log_mode.
  virtual int open(const std::string& path, Log_Mutex* lock, int mode) = 0;
  virtual int close() = 0;

  // While no file is open these do nothing and return 0, or -1 in the case of truncate.
  virtual int write(const char* text) = 0;
  virtual int write_w(const wchar_t* text) = 0;
  virtual int write_bytes(const void* bytes, size_t length) = 0;
  virtual int truncate() = 0;
  virtual int flush() = 0;
  virtual uint64_t size() = 0;

  // Moves the file to the new path and goes on in an empty one. Given its own path, in any letter
  // case, it empties the file in place.
  virtual int backup(const std::string& new_path) = 0;

  virtual std::FILE* file() const = 0;

  // Kept, not owned, for another logger that is handed this device.
  virtual Log_Mutex* lock() const = 0;
  virtual void set_lock(Log_Mutex* lock) = 0;
  virtual const Log_Cfg* cfg() const = 0;
  virtual void set_cfg(const Log_Cfg* cfg) = 0;

 protected:
  ~Log_IO() = default;
};

// A file that is only ever appended to, so that several processes can share it.
class Log_IO_FILE : public Log_IO {
 public:
  virtual ~Log_IO_FILE() = default;

  int open(const std::string& path, Log_Mutex* lock, int mode) override;
  int close() override;
  int write(const char* text) override;
  int write_w(const wchar_t* text) override;
  int write_bytes(const void* bytes, size_t length) override;
  int truncate() override;
  int flush() override;
  uint64_t size() override;
  int backup(const std::string& new_path) override;

  std::FILE* file() const override { return file_.get(); }
  Log_Mutex* lock() const override { return lock_; }
  void set_lock(Log_Mutex* lock) override { lock_ = lock; }
  const Log_Cfg* cfg() const override { return cfg_; }
  void set_cfg(const Log_Cfg* cfg) override { cfg_ = cfg; }

 private:
  // False while no file is open.
  bool seek_to_end();

  file_handle file_;
  std::string path_;
  Log_Mutex* lock_ = nullptr;
  const Log_Cfg* cfg_ = nullptr;
};

// The device that a logger makes for itself.
class Log_Uni_Type final : public Log_IO_FILE {};

}  // namespace support
