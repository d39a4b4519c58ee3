// The grammar compiler: turns dictionary texts and ABNF grammars into binary resources. It opens no
// source or output file itself; all of them pass through the callbacks of its host.
//
// Every function but GCSetMessageSink returns 0 or a code of gc/error_codes.h. Exceptions, which
// means lack of memory or whatever a callback throws, pass through to the caller and leave the
// handle usable.
//
// GCInitialize and GCUninitialize run while no other call does. A handle is created, used and
// destroyed on one thread; threads may compile side by side, each on handles of its own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gc {

using GCHandle = void*;

// Each callback receives the user data given to GCCompile, and has succeeded when the low 32 bits
// of its result are 0. Of the record, only the bytes that `size` covers are read: a host built
// with a shorter record has something else, or nothing, behind it.
struct GCInstCB {
  int64_t size;
  // Supplies the whole of a source file, which stays valid until it is passed to `release`.
  int64_t (*read)(void* user_data, const char* path, const char** data, int64_t* size);
  int64_t (*release)(void* user_data, const char* data);
  // Receives one output file. The bytes are valid only during the call.
  int64_t (*write)(void* user_data, const char* path, const char* data, int64_t size);
  // The result is ignored.
  int64_t (*progress)(void* user_data, const char* stage, int64_t total, int64_t current,
                      const char* name, int reserved);
  // Read only when `size` covers it, and then it may still be null.
  // Lends `size` zero bytes in which the compiler builds the dictionary resource bound for `path`,
  // so that the host holds no second copy of it; `write` then receives these very bytes. A host
  // that leaves `*data` null, or fails, has the resource built in the compiler's memory as usual.
  int64_t (*place)(void* user_data, const char* path, int64_t size, char** data);
};

// The least value of GCInstCB::size: a record of the four functions that every compile calls, as
// hosts built before `place` have it. 24 bytes on 32-bit ARM, 40 on x86-64.
inline constexpr int64_t gc_callbacks_size = offsetof(GCInstCB, place);

// The value of GCInstCB::size that makes `place` count, on this processor.
inline constexpr int64_t gc_placing_callbacks_size = sizeof(GCInstCB);

// The first error of a compile. Line and column are 0 where the error has none.
struct GCErrorInfo {
  int64_t size;  // Of this record, in bytes.
  int64_t code;
  int64_t line;
  int64_t column;
  const char* file;
  const char* description;
  const char* details;
};

// Where the compiler tells its host of the faults of its configuration, for which it has no code: a
// value that it does not take as written, and a configuration named that is no file. Each is one
// line of text, which holds only during the call. Set or cleared while no other call runs; without
// a sink, as at first, the lines reach only the compiler's own log.
using GCMessageSink = void (*)(const char* text);
void GCSetMessageSink(GCMessageSink sink);

// Reads the settings from `config_path` or, when that names no file, from ZorvGC.cfg beside the
// executable. Without either, every setting keeps its default.
int64_t GCInitialize(const char* config_path);
int64_t GCUninitialize();

// The callbacks that the record's size covers are copied; a null one is refused with 10028, and a
// record that is too small to hold the four with 10027.
int64_t GCCreateInst(const GCInstCB* pInstCB, GCHandle* phGCInst);
int64_t GCDestroyInst(GCHandle hGCInst);

// Takes a JSON object with any of "buildmode", "optimization", "gdb" and "show_input_table". They
// hold for every later compile on the handle. A call that fails changes none of them.
int64_t GCSetParam(GCHandle hGCInst, const char* szParams);

// Compiles the files of a JSON source list such as
//
//   {"abnf": [{"path": "/src/a.abnf"}], "dict": [{"path": "/src/b.lst"}],
//    "indir": "/src", "outdir": "/out"}
//
// into /out/a.gram and /out/b.dic. On success `*szTarget` is a JSON list of the files written.
// It and `*pError` belong to the handle and last until its next compile or its destruction.
int64_t GCCompile(GCHandle hGCInst, void* user_data, const char* szSource, const char** szTarget,
                  const GCErrorInfo** pError);

}  // namespace gc
