#include "support/fresh_pages.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace support {

// Small blocks go through operator new, as all else does, so that a program that replaces it sees
// them too.
void* allocate_fresh_pages(size_t size) {
  if (size < fresh_pages_threshold) return std::memset(::operator new(size), 0, size);
  void* const block =
      mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

void free_fresh_pages(void* block, size_t size) noexcept {
  if (block == nullptr) return;
  if (size < fresh_pages_threshold) {
    ::operator delete(block);
  } else {
    munmap(block, size);
  }
}

}  // namespace support
