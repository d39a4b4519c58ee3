// Compiles the ABNF files named on the command line in one group, with determinisation, as a host
// would, and keeps only the size of what the compiler writes. For measuring the compile as a
// whole process beside other tools.
//
//   gc_compile CONFIG FILE...     prints "status CODE bytes SIZE"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "gc/gc.h"

namespace {

struct Files {
  std::map<std::string, std::string> texts;
  size_t written = 0;
};

int64_t read(void* user_data, const char* path, const char** data, int64_t* size) {
  std::string& text = static_cast<Files*>(user_data)->texts[path];
  std::ifstream file(path, std::ios::binary);
  if (!file) return -1;
  text.assign(std::istreambuf_iterator<char>(file), {});
  *data = text.data();
  *size = static_cast<int64_t>(text.size());
  return 0;
}

int64_t release(void* user_data, const char* data) {
  std::erase_if(static_cast<Files*>(user_data)->texts,
                [&](const auto& entry) { return entry.second.data() == data; });
  return 0;
}

int64_t write(void* user_data, const char* /*path*/, const char* /*data*/, int64_t size) {
  static_cast<Files*>(user_data)->written += static_cast<size_t>(size);
  return 0;
}

int64_t progress(void*, const char*, int64_t, int64_t, const char*, int) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: gc_compile CONFIG FILE...\n", stderr);
    return 2;
  }
  std::string list;
  for (int i = 2; i < argc; ++i) {
    list += (list.empty() ? "" : ",") + std::string("{\"path\":\"") + argv[i] + "\"}";
  }
  list = "{\"abnf\":[" + list + "],\"dict\":[],\"indir\":\"\",\"outdir\":\"\"}";

  gc::GCInitialize(argv[1]);
  const gc::GCInstCB callbacks = {gc::gc_callbacks_size, read, release, write, progress, nullptr};
  gc::GCHandle handle = nullptr;
  gc::GCCreateInst(&callbacks, &handle);
  gc::GCSetParam(handle, R"({"optimization":1})");
  Files files;
  const char* target = nullptr;
  const gc::GCErrorInfo* error = nullptr;
  const int64_t status = gc::GCCompile(handle, &files, list.c_str(), &target, &error);
  std::printf("status %lld bytes %zu\n", static_cast<long long>(status == 0 ? 0 : error->code),
              files.written);
  gc::GCDestroyInst(handle);
  gc::GCUninitialize();
  return status == 0 ? 0 : 1;
}
