/*
 * Checks the object pool in both of its modes, keeping freed objects for reuse or destroying them,
 * and the singleton that counts its uses. A small type counts its living instances, which tells a
 * kept object from a destroyed one.
 */
#include "support/mm_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/counted_singleton.h"

namespace support {
namespace {

struct counted {
  static inline std::atomic<int> alive = 0;
  static inline bool refuse = false;
  counted() {
    // Thrown before the count rises, because a failed constructor is not followed by the
    // destructor.
    if (refuse) throw std::runtime_error("refused");
    ++alive;
  }
  ~counted() { --alive; }
  int uses = 0;
};

TEST(Pool, ReusesTheNewestObjectAndDeletesAllAtTheEnd) {
  {
    mm_pool<counted> pool;
    std::vector<counted*> out;
    while (counted* object = pool.alloc()) out.push_back(object);
    ASSERT_EQ(out.size(), 128U);
    for (counted* object : out) EXPECT_TRUE(pool.is_live(object));

    // Freed in the order 7, 3 and handed out again as 3, 7, newest first.
    EXPECT_TRUE(pool.free(out[7]));
    EXPECT_TRUE(pool.free(out[3]));
    EXPECT_FALSE(pool.free(out[7]));
    EXPECT_FALSE(pool.is_live(out[3]));
    EXPECT_FALSE(pool.is_live(nullptr));
    EXPECT_FALSE(pool.is_live(&pool));
    EXPECT_EQ(pool.alloc(), out[3]);
    // The handle from take() gives the object back at the end of this statement, so it is no
    // longer live on the next line, though it still exists.
    EXPECT_EQ(pool.take().get(), out[7]);
    EXPECT_FALSE(pool.is_live(out[7]));
    EXPECT_EQ(counted::alive, 128);
  }
  EXPECT_EQ(counted::alive, 0);
}

TEST(Pool, DestroyingPoolRegainsItsPlacesAndSurvivesAConstructorThatThrows) {
  mm_pool<counted, on_free::destroy> pool;
  counted* last = nullptr;
  for (int i = 0; i < 128; ++i) last = pool.alloc();
  EXPECT_TRUE(pool.free(last));
  EXPECT_EQ(counted::alive, 127);

  counted::refuse = true;
  EXPECT_THROW(pool.alloc(), std::runtime_error);
  counted::refuse = false;
  // Only one place was free, so this succeeds only if the throwing constructor gave it back.
  EXPECT_NE(pool.alloc(), nullptr);
  EXPECT_EQ(pool.alloc(), nullptr);
}

TEST(Pool, OneOfManyThreadsDestroysAnObjectAndNoneSharesOne) {
  mm_pool<counted, on_free::destroy> instances;
  mm_pool<counted> work;
  std::vector<counted*> handles(128);
  for (counted*& handle : handles) handle = instances.alloc();

  std::atomic<int> destroyed = 0;
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (counted* handle : handles) {
        destroyed += instances.free(handle);
        // The counter is not atomic: two threads holding one object could lose an increment, and
        // the sum below would fall short.
        ++work.take()->uses;
      }
    });
  }
  threads.clear();

  EXPECT_EQ(destroyed, 128);
  int uses = 0;
  // Four threads hold at most four objects at a time, so four allocations reach them all.
  for (int i = 0; i < 4; ++i) uses += work.alloc()->uses;
  EXPECT_EQ(uses, 4 * 128);
}

TEST(CountedSingleton, LivesFromTheFirstOpenToTheLastClose) {
  counted_singleton<counted> holder;
  holder.close();
  // Opens twice, so two closes are needed. The close before it found nothing open and did no harm.
  EXPECT_EQ(&holder.open(), &holder.open());
  holder.close();
  EXPECT_EQ(counted::alive, 1);
  holder.close();
  EXPECT_EQ(counted::alive, 0);
  EXPECT_FALSE(holder);
}

}  // namespace
}  // namespace support
