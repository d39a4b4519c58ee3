#include "support/fresh_pages.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace support {

void* allocate_fresh_pages(size_t size) {
  void* block = nullptr;
  if (size < fresh_pages_threshold) {
    block = std::calloc(size != 0 ? size : 1, 1);
  } else {
    block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) block = nullptr;
  }
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void free_fresh_pages(void* block, size_t size) noexcept {
  if (block == nullptr) return;
  if (size < fresh_pages_threshold) {
    std::free(block);
  } else {
    munmap(block, size);
  }
}

}  // namespace support
