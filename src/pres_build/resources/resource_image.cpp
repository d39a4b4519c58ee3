// The header is filled in place as the sections become known; its checksum comes last.
#include "pres_build/resources/resource_image.h"

#include <pres_build.h>

#include <cstdint>

#include "checksum.h"
#include "little_endian.h"
#include "pres_build/log.h"

namespace pres {
namespace {

// The offsets of the header's fields.
namespace per_res_head {
constexpr size_t headsize = 0;
// A text field runs up to the next offset, which leaves 128 bytes for magic, 32 for version and 64
// for resname.
constexpr size_t magic = 4;
constexpr size_t checksum = 132;
constexpr size_t fmtver = 136;
constexpr size_t version = 140;
constexpr size_t resname = 172;
constexpr size_t sectype = 236;  // This and the next two are arrays of sixteen.
constexpr size_t secoffset = 300;
constexpr size_t secsize = 364;
constexpr size_t seccount = 428;
constexpr size_t filesize = 432;
constexpr size_t end = 436;
}  // namespace per_res_head

constexpr std::string_view magic_text = "zorvane_nlu_per_res";
constexpr std::string_view version_text = "2.0.0.3090";
constexpr uint32_t format_version = 0x02010001;

// Unscoped, so that a kind converts to the number that put takes.
enum section_kind : uint32_t { fuzzy_index_section = 1, dictionary_section = 2 };

void put(char* image, size_t field, size_t value) {
  little_endian::store<uint32_t>(image + field, static_cast<uint32_t>(value));
}

// Writes no terminator and checks no length; what the text leaves of its field stays zero from the
// resize.
void put(char* image, size_t field, std::string_view bytes) {
  bytes.copy(image + field, bytes.size());
}

size_t get(const char* image, size_t field) { return little_endian::load<uint32_t>(image + field); }

// The count in the image picks the slot. With one section present, the second goes to 236 + 4 =
// 240 for its kind, 304 for its offset and 368 for its size.
void add_section(char* image, section_kind kind, size_t offset, size_t size) {
  const size_t count = get(image, per_res_head::seccount);
  const size_t entry = count * sizeof(uint32_t);
  put(image, per_res_head::sectype + entry, kind);
  put(image, per_res_head::secoffset + entry, offset);
  put(image, per_res_head::secsize + entry, size);
  put(image, per_res_head::seccount, count + 1);
}

// An index that ends on a multiple of four is still followed by four zero bytes.
size_t padded(size_t size) { return size + 4 - size % 4; }

}  // namespace

void begin_resource_image(std::string_view type, support::AutoBuffer& image) {
  image.clear();
  // After the clear every header byte is a new zero, so seccount starts at 0, as add_section
  // needs.
  image.resize(per_res_head::end);

  char* const bytes = image.data();
  put(bytes, per_res_head::headsize, per_res_head::end);
  put(bytes, per_res_head::magic, magic_text);
  put(bytes, per_res_head::fmtver, format_version);
  put(bytes, per_res_head::version, version_text);
  put(bytes, per_res_head::resname, type.substr(0, PRES_MAX_TYPE_NAME));
  put(bytes, per_res_head::filesize, image.size());
}

void place_fuzzy_index(support::AutoBuffer& image) {
  // Everything behind the header counts as index, so this must run before the dictionary is
  // appended.
  const size_t index_size = image.size() - per_res_head::end;
  image.resize(per_res_head::end + padded(index_size));  // AutoBuffer fills with zeros.
  char* const bytes = image.data();
  // Records the size without padding, while filesize includes it: an index of 10 bytes is padded
  // to 12, and filesize becomes 436 + 12 = 448.
  add_section(bytes, fuzzy_index_section, per_res_head::end, index_size);
  put(bytes, per_res_head::filesize, image.size());
}

void begin_resource_image(std::string_view type, std::optional<std::string_view> fuzzy_index,
                          support::AutoBuffer& image) {
  begin_resource_image(type, image);
  // No index means no section, but an empty one still gets a section of size 0 and four zero
  // bytes.
  if (!fuzzy_index) return;
  image.append(fuzzy_index->data(), fuzzy_index->size());
  place_fuzzy_index(image);
}

int end_resource_image(support::AutoBuffer& image) {
  if (image.size() > INT32_MAX) {
    log_error(the_log, "end_resource_image | p_head->filesize != image_size");
    return image_size_mismatch;
  }
  char* const bytes = image.data();
  // Until here filesize holds the end of what precedes the dictionary. If that is 448 and the
  // image has 1448 bytes, the dictionary starts at 448 and has 1000.
  const size_t size_so_far = get(bytes, per_res_head::filesize);
  add_section(bytes, dictionary_section, size_so_far, image.size() - size_so_far);
  put(bytes, per_res_head::filesize, image.size());
  // Covers everything from fmtver to the end of the image, so the section table and filesize must
  // be final by now. The checksum's own field lies before that range.
  put(bytes, per_res_head::checksum, checksum(image.view().substr(per_res_head::fmtver)));
  return 0;
}

}  // namespace pres
