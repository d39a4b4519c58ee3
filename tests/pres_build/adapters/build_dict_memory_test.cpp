// A compile whose memory runs out: the buffer that was to receive the resource is left as it was.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "pres_build/adapters/build_dict.h"
#include "tests/failing_allocations.h"
#include "tests/gc/test_host.h"

namespace pres::namexp_imp {
namespace {

// Each allocation fails in turn, also those after the compiler has placed the resource in the
// buffer. The buffer starts full, so that a placed resource moves it to the heap, and its capacity
// tells that it was placed. A run that ends in success holds the resource behind the head.
TEST(BuildDictMemory, ACompileThatFailsAfterPlacingTakesTheRoomBack) {
  const InitialisedCompiler compiler;
  const std::string text = dictionary_text("$LST_contacts=zhang|wang|li;");
  const std::string head(support::AutoBuffer::inline_capacity, 'h');
  support::AutoBuffer whole;
  ASSERT_EQ(build_and_write_nlp_dict(text, whole), 0);
  const std::string built = head + std::string(whole.view());

  int failed_after_placing = 0;
  for (long failing = 0;; ++failing) {
    support::AutoBuffer buffer;
    buffer.append(head);
    int status = -1;
    const bool failed = failing_allocation(failing, [&] {
      try {
        status = build_and_write_nlp_dict(text, buffer);
      } catch (const std::bad_alloc&) {
      }
    });
    if (status == 0) {
      EXPECT_TRUE(buffer.view() == built) << failing;
    } else {
      EXPECT_TRUE(buffer.view() == head) << failing << ": " << buffer.size() << " bytes";
      failed_after_placing += buffer.capacity() > support::AutoBuffer::inline_capacity;
    }
    if (!failed) break;
  }
  EXPECT_GT(failed_after_placing, 0);
}

}  // namespace
}  // namespace pres::namexp_imp
