// The layout of a normaliser rule set, shared by its interpreter and its compiler.
// docs/formats/normaliser_rules.md tells what each test and instruction does.
//
//   set       u16 version | u16 unused | u8 root count | the root nodes
//   node      u8 (token + 1) << 4 | test    u8 relation << 4 | flags    u8 unused
//             [u8 child count | u16 offset of the first child]          with tn_node_has_children
//             [u16 value, or offset of a pattern]                       with tn_node_has_operand
//             [u8 score | u16 offset of the program]                    with tn_node_has_program
//   pattern   u8 length | bytes
//   program   u8 length | instructions, each u8 opcode << 4 | operand, and the bytes it takes
//
// Siblings lie back to back. Offsets count from the start of the set.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tts {

constexpr uint16_t tn_rules_version = 2;
constexpr uint32_t tn_root_count_offset = 4;
constexpr uint32_t tn_first_root_offset = 5;

// A walk that goes deeper is taken to be running round a cycle.
constexpr size_t tn_max_rule_depth = 64;

enum tn_node_flag : uint8_t {
  tn_node_has_program = 0x02,
  tn_node_has_operand = 0x04,
  tn_node_has_children = 0x08,
};

constexpr size_t tn_node_head_size = 3;

constexpr size_t tn_node_size(uint8_t flags) {
  return tn_node_head_size + (flags & tn_node_has_children ? 3 : 0) +
         (flags & tn_node_has_operand ? 2 : 0) + (flags & tn_node_has_program ? 3 : 0);
}

enum class tn_test : uint8_t {
  always,
  digits,
  symbol,
  letters,
  chinese,
  number,
  month,
  unit,
  // These five hold a part of the token against a pattern.
  whole_text,
  text_start,
  upper_text,
  first_bytes,
  last_bytes,
  // These three hold a number against the operand.
  length,
  value,
  state,
};

enum class tn_relation : uint8_t {
  none = 0,
  within = 1,    // patterns
  contains = 2,  // patterns
  same_text = 3,
  less = 4,
  greater = 5,
  equal = 6,
  contains_any = 7,    // patterns
  differs = 8,         // patterns and numbers
  contains_none = 15,  // patterns
};

constexpr char tn_list_separator = '`';

enum class tn_instruction : uint8_t {
  emit_chinese,
  emit_literal_text,
  emit_latin,
  emit_literal,
  emit_number,
  emit_digits,
  emit_integer,
  emit_joined,
  emit_symbol,
  emit_literal_symbol,
  emit_by_language,
  emit_chinese_tail,
  emit_code,
  set_mode,
  en_ordinal,
  en_number,
  en_month,
  en_spell,
};

// The two sets number their instructions apart: an opcode is a position in one of these lists.
constexpr tn_instruction tn_chinese_opcodes[] = {
    tn_instruction::emit_chinese,     tn_instruction::emit_literal_text,
    tn_instruction::emit_latin,       tn_instruction::emit_literal,
    tn_instruction::emit_number,      tn_instruction::emit_digits,
    tn_instruction::emit_integer,     tn_instruction::emit_joined,
    tn_instruction::emit_symbol,      tn_instruction::emit_literal_symbol,
    tn_instruction::emit_by_language, tn_instruction::emit_chinese_tail,
    tn_instruction::emit_code,        tn_instruction::set_mode,
};

constexpr tn_instruction tn_english_opcodes[] = {
    tn_instruction::emit_chinese,     tn_instruction::emit_latin,
    tn_instruction::emit_literal,     tn_instruction::emit_number,
    tn_instruction::emit_integer,     tn_instruction::emit_joined,
    tn_instruction::emit_symbol,      tn_instruction::emit_literal_symbol,
    tn_instruction::emit_by_language, tn_instruction::emit_code,
    tn_instruction::set_mode,         tn_instruction::en_ordinal,
    tn_instruction::en_number,        tn_instruction::en_month,
    tn_instruction::en_spell,
};

}  // namespace tts
