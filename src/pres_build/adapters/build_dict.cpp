// A compiler handle belongs to the thread that made it, so each compile makes and destroys its own.
#include "pres_build/adapters/build_dict.h"

#include <utility>

#include "gc/error_codes.h"
#include "gc/gc.h"
#include "pres_build/log.h"

namespace pres::namexp_imp {
namespace {

// The path is the same for every type. It ends up in the resource's header.
constexpr const char* source_list =
    R"({"abnf":[],"dict":[{"path":"/contacts.lst"}],"indir":"","outdir":""})";

constexpr catch_site create_site{"build_dict", 98, "build_dict | GCCreateInst is exception"};
constexpr catch_site compile_site{"build_dict", 119,
                                  "namexp_imp::build_and_write_nlp_dict | compile dict exception."};

struct build_dict_user_data {
  std::string text;
  support::AutoBuffer& dictionary;
  // Where the compiler has built the resource in `dictionary`, if it has.
  size_t placed_at = 0;
  size_t placed_size = 0;
};

int64_t build_dict_read_cb(void* user_data, const char* path, const char** data, int64_t* size) {
  if (user_data == nullptr) return gc::error::invalid_data;
  if (path == nullptr || data == nullptr || size == nullptr) return gc::error::invalid_argument;
  const std::string_view text = static_cast<build_dict_user_data*>(user_data)->text;
  *data = text.data();
  *size = static_cast<int64_t>(text.size());
  return 0;
}

// The compiler has its own copy of the words by now, and the text is as large as they are.
int64_t build_dict_release_cb(void* user_data, const char* data) {
  if (user_data == nullptr) return 0;
  std::string& text = static_cast<build_dict_user_data*>(user_data)->text;
  if (data == text.data()) std::string().swap(text);
  return 0;
}

// The resource is built straight behind what the buffer holds, so that the buffer is its only
// copy: appended afterwards, it would be held twice at the end of the compile, the peak of a build.
int64_t build_dict_place_cb(void* user_data, const char* path, int64_t size, char** data) {
  if (path == nullptr || data == nullptr || size < 0) return gc::error::invalid_argument;
  if (user_data == nullptr) return gc::error::invalid_data;
  auto& user = *static_cast<build_dict_user_data*>(user_data);
  user.placed_at = user.dictionary.size();
  user.placed_size = static_cast<size_t>(size);
  user.dictionary.resize(user.placed_at + user.placed_size);  // Zero bytes, as the compiler needs.
  *data = user.dictionary.data() + user.placed_at;
  return 0;
}

int64_t build_dict_write_cb(void* user_data, const char* path, const char* data, int64_t size) {
  if (path == nullptr || data == nullptr) return gc::error::invalid_argument;
  if (user_data == nullptr) return gc::error::invalid_data;
  auto& user = *static_cast<build_dict_user_data*>(user_data);
  const bool in_place = user.placed_size != 0 && data == user.dictionary.data() + user.placed_at &&
                        static_cast<size_t>(size) == user.placed_size;
  if (!in_place) user.dictionary.append(data, static_cast<uint32_t>(size));
  return 0;
}

int64_t build_dict_progress_cb(void* /*user_data*/, const char* /*stage*/, int64_t /*total*/,
                               int64_t /*current*/, const char* /*name*/, int /*reserved*/) {
  return 0;
}

constexpr gc::GCInstCB callbacks{gc::gc_placing_callbacks_size, build_dict_read_cb,
                                 build_dict_release_cb,         build_dict_write_cb,
                                 build_dict_progress_cb,        build_dict_place_cb};

struct compiler_guard {
  gc::GCHandle handle;
  ~compiler_guard() {
    containing_exceptions(compile_site, [this] { gc::GCDestroyInst(handle); });
  }
};

// Takes back the room that was placed for a resource, on every way out but success: the compiler
// may fail, or run out of memory, after it has built the resource there.
struct placed_room_guard {
  support::AutoBuffer& dictionary;
  size_t size_before = dictionary.size();
  bool kept = false;
  ~placed_room_guard() {
    if (!kept) dictionary.resize(size_before);  // Shrinking needs no memory.
  }
};

}  // namespace

int build_and_write_nlp_dict(std::string text, support::AutoBuffer& dictionary) {
  gc::GCHandle handle = nullptr;
  int64_t status =
      reporting_exceptions(create_site, [&] { return gc::GCCreateInst(&callbacks, &handle); });
  if (status != 0) return static_cast<int>(status);
  const compiler_guard compiler{handle};

  placed_room_guard room{dictionary};
  build_dict_user_data user_data{std::move(text), dictionary};
  const char* targets = nullptr;
  const gc::GCErrorInfo* error = nullptr;
  status = reporting_exceptions(compile_site, [&] {
    return gc::GCCompile(compiler.handle, &user_data, source_list, &targets, &error);
  });
  room.kept = status == 0;
  if (status != 0)
    log_error(the_log, "namexp_imp::build_and_write_nlp_dict | compile dict failed.");
  return static_cast<int>(status);
}

}  // namespace pres::namexp_imp
