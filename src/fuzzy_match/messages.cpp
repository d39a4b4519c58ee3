#include "fuzzy_match/messages.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace fuzzy_match {
namespace {

constinit std::atomic<MessageSink> the_sink = nullptr;

// The longest message is a path and a few words.
constexpr size_t message_capacity = 4096;

}  // namespace

void SetMessageSink(MessageSink sink) { the_sink = sink; }

void report(MessageLevel level, const char* format, ...) {
  const MessageSink sink = the_sink;
  if (sink == nullptr) return;
  char text[message_capacity];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  sink(level, text);
}

}  // namespace fuzzy_match
