// A host for the grammar compiler whose files are all in memory.
//
//   const InitialisedCompiler compiler;
//   TestHost host;
//   host.sources["/a.lst"] = text;
//   host.compile({}, {"/a.lst"});  // The resource is in host.outputs["/a.dic"].
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gc/gc.h"
#include "tests/scratch_directory.h"

// Keeps the compiler initialised, with `config` as the text of its configuration file.
class InitialisedCompiler {
 public:
  explicit InitialisedCompiler(std::string_view config = "") {
    const scratch_directory directory;
    if (gc::GCInitialize(directory.write("gc.cfg", config).c_str()) != 0) {
      throw std::runtime_error("GCInitialize failed");
    }
  }
  ~InitialisedCompiler() { gc::GCUninitialize(); }
  InitialisedCompiler(const InitialisedCompiler&) = delete;
  InitialisedCompiler& operator=(const InitialisedCompiler&) = delete;
};

// Owns one handle.
class TestHost {
 public:
  using Paths = std::vector<std::string>;

  TestHost() {
    const gc::GCInstCB record = callbacks();
    if (gc::GCCreateInst(&record, &handle_) != 0) throw std::runtime_error("GCCreateInst failed");
  }
  ~TestHost() { gc::GCDestroyInst(handle_); }
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  static gc::GCInstCB callbacks() {
    return {gc::gc_placing_callbacks_size, read, release, write, progress, place};
  }

  // The paths are put between quotes as they are.
  static std::string source_list(const Paths& grammars, const Paths& dicts,
                                 const std::string& indir = "", const std::string& outdir = "") {
    return "{\"abnf\":" + items(grammars) + ",\"dict\":" + items(dicts) + ",\"indir\":\"" + indir +
           "\",\"outdir\":\"" + outdir + "\"}";
  }

  gc::GCHandle handle() const { return handle_; }
  int64_t set_param(const std::string& json) { return gc::GCSetParam(handle_, json.c_str()); }

  // Each compile begins with `outputs` and `calls` empty.
  int64_t compile_list(const std::string& json) {
    outputs.clear();
    output_sizes.clear();
    calls.clear();
    target_ = nullptr;
    return gc::GCCompile(handle_, this, json.c_str(), &target_, &error_);
  }
  int64_t compile(const Paths& grammars, const Paths& dicts = {}) {
    return compile_list(source_list(grammars, dicts));
  }

  // Of the last compile. The target list is null when that failed.
  const char* target() const { return target_; }
  const gc::GCErrorInfo& error() const { return *error_; }

  std::map<std::string, std::string> sources;
  std::map<std::string, std::string> outputs;
  // Without it, as for a host that streams its outputs to files, only their sizes are kept.
  bool keep_outputs = true;
  std::map<std::string, size_t> output_sizes;
  // "read <path>", "write <path>" and "<stage> <current>/<total> <name>", in order.
  std::vector<std::string> calls;
  int files_on_loan = 0;
  int64_t write_status = 0;
  // What the host answers when the compiler asks for room for an output: none, as a host that
  // lends none; zero bytes of its own, kept in `rooms`; or a failure.
  enum class lending { none, room, failure };
  lending lends = lending::none;
  std::map<std::string, std::string> rooms;

 private:
  static std::string items(const Paths& paths) {
    std::string list;
    for (const std::string& path : paths) {
      list += (list.empty() ? "{\"path\":\"" : ",{\"path\":\"") + path + "\"}";
    }
    return '[' + list + ']';
  }

  static TestHost& self(void* user_data) { return *static_cast<TestHost*>(user_data); }

  static int64_t read(void* user_data, const char* path, const char** data, int64_t* size) {
    TestHost& host = self(user_data);
    host.calls.push_back(std::string("read ") + path);
    const auto source = host.sources.find(path);
    if (source == host.sources.end()) return -1;
    *data = source->second.data();
    *size = std::ssize(source->second);
    ++host.files_on_loan;
    return 0;
  }

  static int64_t release(void* user_data, const char* /*data*/) {
    --self(user_data).files_on_loan;
    return 0;
  }

  static int64_t write(void* user_data, const char* path, const char* data, int64_t size) {
    TestHost& host = self(user_data);
    const auto room = host.rooms.find(path);
    const bool in_room = room != host.rooms.end() && room->second.data() == data;
    host.calls.push_back(std::string("write ") + path + (in_room ? " in its room" : ""));
    host.output_sizes[path] = static_cast<size_t>(size);
    if (host.keep_outputs) host.outputs[path].assign(data, static_cast<size_t>(size));
    return host.write_status;
  }

  static int64_t place(void* user_data, const char* path, int64_t size, char** data) {
    TestHost& host = self(user_data);
    if (host.lends == lending::failure) return -1;
    if (host.lends == lending::room) {
      std::string& room = host.rooms[path];
      room.assign(static_cast<size_t>(size), '\0');
      *data = room.data();
    }
    return 0;
  }

  static int64_t progress(void* user_data, const char* stage, int64_t total, int64_t current,
                          const char* name, int /*reserved*/) {
    self(user_data).calls.push_back(std::string(stage) + ' ' + std::to_string(current) + '/' +
                                    std::to_string(total) + ' ' + name);
    return -1;  // Which the compiler must ignore.
  }

  gc::GCHandle handle_ = nullptr;
  const char* target_ = nullptr;
  const gc::GCErrorInfo* error_ = nullptr;
};

// A dictionary with the given data lines, the first of which is line 3.
inline std::string dictionary_text(const std::string& body) {
  return "#DICT 1.0 UTF-8;\n#DICT HEAD-END;\n" + body + "\n#ZORV_WUK_RES_END;";
}

// A grammar with the given body and head lines. With a head of one line, the body begins at line 4.
inline std::string grammar_text(const std::string& body, const std::string& head = "root r;") {
  return "#ABNF 1.0 UTF-8;\n" + head + "\n#ABNF HEAD-END;\n" + body;
}
