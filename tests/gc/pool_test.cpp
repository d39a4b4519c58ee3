// The per-thread pools of objects and of labels.
#include "gc/pool.h"

#include <gtest/gtest.h>

#include <thread>

#include "gc/string_pool.h"
#include "tests/gc/test_host.h"

namespace gc {
namespace {

// Counts its live objects, so that a test sees when the pool deletes one. The counter is not
// atomic: the main thread touches it only before the other thread starts or after join.
struct Counted {
  Counted() { ++alive; }
  ~Counted() { --alive; }
  void reset() noexcept { used = false; }

  bool used = false;
  static inline int alive = 0;
};

TEST(Pool, EachThreadReusesItsLastObjectAndFreesAllWhenItEnds) {
  const Pooled<Counted> of_main_thread = make_pooled<Counted>();
  std::thread([] {
    auto* first = gc_alloc<Counted>();
    auto* second = gc_alloc<Counted>();
    second->used = true;
    gc_free(first);
    gc_free(second);
    gc_free<Counted>(nullptr);
    // The last object freed is the first handed out again, with `used` cleared by reset.
    const Pooled<Counted> again = make_pooled<Counted>();
    EXPECT_EQ(again.get(), second);
    EXPECT_FALSE(again->used);
    EXPECT_EQ(pool_total<Counted>(), 2);
    EXPECT_EQ(pool_active<Counted>(), 1);
    // The two of this thread and the one of the main thread, which pool_total leaves out.
    EXPECT_EQ(Counted::alive, 3);
  }).join();
  EXPECT_EQ(Counted::alive, 1);
}

TEST(Pool, TrimmingDeletesTheColdestObjectsAndKeepsTheCounts) {
  const int alive_before = Counted::alive;
  std::thread([&] {
    Counted* objects[5];
    for (Counted*& object : objects) object = gc_alloc<Counted>();
    for (Counted* object : objects) gc_free(object);
    const Pooled<Counted> in_use = make_pooled<Counted>();
    // The fifth object is in use again, so four are kept; the first two freed go, and objects[3]
    // is next out. The total stays 5.
    trim_pool<Counted>(2);
    EXPECT_EQ(Counted::alive - alive_before, 3);
    EXPECT_EQ(pool_kept<Counted>(), 2U);
    EXPECT_EQ(pool_total<Counted>(), 5);
    EXPECT_EQ(pool_active<Counted>(), 1);
    EXPECT_EQ(make_pooled<Counted>().get(), objects[3]);
  }).join();
  EXPECT_EQ(Counted::alive, alive_before);
}

TEST(StringPool, TextsStayInPlaceUntilTheLastHandleGoes) {
  const InitialisedCompiler compiler;
  {
    const TestHost outer;
    const char* label = nullptr;
    {
      const TestHost inner;
      label = StringPool::intern("label");
      // A thousand more texts must not move the label.
      for (int i = 0; i < 1000; ++i) StringPool::intern(std::to_string(i));
    }
    EXPECT_EQ(StringPool::intern("label"), label);
    EXPECT_STREQ(label, "label");
    EXPECT_EQ(StringPool::size(), 1001u);
  }
  EXPECT_EQ(StringPool::size(), 0u);
}

}  // namespace
}  // namespace gc
