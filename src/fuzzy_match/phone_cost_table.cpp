#include "fuzzy_match/phone_cost_table.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "fuzzy_match/fuzzy_match.h"
#include "fuzzy_match/messages.h"
#include "fuzzy_match/phone_item.h"
#include "fuzzy_match/text.h"
#include "little_endian.h"

namespace fuzzy_match {
namespace {

using PairCosts = std::map<std::pair<int, int>, float>;
using Fields = std::vector<std::string_view>;

constexpr std::string_view gap_name = "#";
constexpr float default_gap_cost = 7;
constexpr float default_cost = 10;

constexpr size_t max_line_size = 5119;
constexpr size_t max_binary_name_size = 199;

// The codes above the phones belong to the full-width digits and letters, so a table may name no
// more phones than that; a longer one would give two sounds one posting list.
constexpr size_t max_names = last_phone + 2;  // With the gap.

enum class Outcome { complete, unknown_row, too_many_phones };

Outcome read_header(const Fields& fields, PhoneMap& phone_map, PhoneList& phone_list) {
  int id = gap_id;
  for (const std::string_view name : fields) {
    if (name != gap_name && id > last_phone) return Outcome::too_many_phones;
    phone_map.emplace(name, name == gap_name ? gap_id : id);
    if (name != gap_name) phone_list.emplace_back(name);
    ++id;
  }
  return Outcome::complete;
}

bool read_row(const Fields& fields, const PhoneMap& phone_map, PairCosts& costs) {
  const auto named = phone_map.find(fields[0]);
  if (named == phone_map.end() && fields[0] != gap_name) return false;
  const int row = named != phone_map.end() ? named->second : gap_id;
  int column = gap_id;
  for (size_t k = 1; k < fields.size(); ++k) {
    costs.try_emplace(costs.end(), {row, column++}, leading_float(fields[k]));
  }
  return true;
}

Outcome read_lines(const std::vector<std::string>& lines, PhoneMap& phone_map,
                   PhoneList& phone_list, PairCosts& costs) {
  for (const std::string& line : lines) {
    Fields fields;
    split_by(line, fields, " ");
    if (fields.empty()) continue;
    if (phone_map.empty()) {
      if (read_header(fields, phone_map, phone_list) != Outcome::complete) {
        return Outcome::too_many_phones;
      }
    } else if (!read_row(fields, phone_map, costs)) {
      return Outcome::unknown_row;
    }
  }
  return Outcome::complete;
}

std::optional<size_t> cell_of(int a, int b, size_t names) {
  const size_t row = static_cast<size_t>(a) + 1;
  const size_t column = static_cast<size_t>(b) + 1;
  if (row >= names || column >= names) return std::nullopt;
  return row * names + column;
}

std::vector<float> matrix_of(const PairCosts& costs, size_t names) {
  std::vector<float> matrix(names * names);
  for (const auto& [ids, cost] : costs) {
    if (const auto cell = cell_of(ids.first, ids.second, names)) matrix[*cell] = cost;
  }
  return matrix;
}

std::optional<uint32_t> read_word(std::FILE* file) {
  std::array<char, 4> bytes;
  if (std::fread(bytes.data(), bytes.size(), 1, file) != 1) return std::nullopt;
  return little_endian::load<uint32_t>(bytes.data());
}

bool read_binary_names(std::FILE* file, PhoneList& names) {
  for (std::string& name : names) {
    const auto size = read_word(file);
    if (!size || *size > max_binary_name_size) return false;
    name.resize(*size);
  }
  for (std::string& name : names) {
    if (std::fread(name.data(), 1, name.size(), file) != name.size()) return false;
  }
  return true;
}

}  // namespace

float PhonePairTable::similarity(std::string_view a, std::string_view b) const {
  const auto first = word_ids.find(a);
  const auto second = word_ids.find(b);
  if (!has_pairs || first == word_ids.end() || second == word_ids.end()) return a == b ? 1 : 0;
  const auto stored = similarities.find({first->second, second->second});
  return stored != similarities.end() ? stored->second : 0;
}

int PhoneCostTable::load(const char* path, PhoneMap& phone_map, PhoneList& phone_list) {
  const auto lines = read_trimmed_lines(path, max_line_size);
  if (!lines) {
    report(message_error, "Error: can not open file !");
    return bad_phone_costs;
  }

  PhoneMap new_map = phone_map;
  PhoneList new_list = phone_list;
  PairCosts new_costs = pair_costs_;
  const Outcome outcome = read_lines(*lines, new_map, new_list, new_costs);
  // A table with too many phones is not taken at all; an unknown row keeps the names of its header.
  if (outcome == Outcome::too_many_phones) return bad_phone_costs;
  const bool complete = outcome == Outcome::complete;
  if (complete) {
    matrix_ = matrix_of(new_costs, new_map.size());
    loaded_ = new_map.size();
  }
  phone_map = std::move(new_map);
  phone_list = std::move(new_list);
  pair_costs_ = std::move(new_costs);
  return complete ? ok : bad_phone_costs;
}

int PhoneCostTable::save_binary(std::FILE* file, const PhoneList& phone_list) const {
  std::string bytes;
  little_endian::append<uint32_t>(bytes, loaded_);
  std::string names;
  for (size_t id = 0; id + 1 < loaded_; ++id) {
    little_endian::append<uint32_t>(bytes, phone_list.at(id).size());
    names += phone_list[id];
  }
  bytes += names;
  for (const float cell : matrix_) {
    little_endian::append<uint32_t>(bytes, std::bit_cast<uint32_t>(cell));
  }
  return std::fwrite(bytes.data(), bytes.size(), 1, file) == 1 ? ok : output_unwritable;
}

int PhoneCostTable::load_binary(std::FILE* file, PhoneMap& phone_map, PhoneList& phone_list) {
  const size_t count = read_word(file).value_or(0);
  if (count == 0 || count > max_names) return bad_phone_costs;
  report(message_info, "read bin\nint%d\nchar%d\nphone len :%d", 4, 1, static_cast<int>(count));

  PhoneList names(count - 1);
  if (!read_binary_names(file, names)) return bad_phone_costs;
  std::vector<float> matrix;
  while (matrix.size() < count * count) {
    const auto bits = read_word(file);
    if (!bits) return bad_phone_costs;
    matrix.push_back(std::bit_cast<float>(*bits));
  }

  phone_map.emplace(gap_name, gap_id);
  int id = 0;
  for (const std::string& name : names) phone_map.emplace(name, id++);
  phone_list = std::move(names);
  matrix_ = std::move(matrix);
  loaded_ = count;
  return ok;
}

float PhoneCostTable::cost(int a, int b) const {
  if (loaded_ == 0) {
    if (a == b) return 0;
    return a == gap_id || b == gap_id ? default_gap_cost : default_cost;
  }
  const auto cell = cell_of(a, b, loaded_);
  return cell ? matrix_[*cell] : default_cost;
}

}  // namespace fuzzy_match
