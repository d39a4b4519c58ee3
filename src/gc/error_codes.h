// Every status that the grammar compiler returns or records. Where the details of an error take
// arguments (see format_error), they are named beside its code.
#pragma once

namespace gc::error {

enum Code : int {
  // General: parameters, handles, files and the interface.
  exception = -2,
  failure = -1,
  ok = 0,
  generic = 10000,
  out_of_memory = 10001,
  file_not_found = 10002,  // file_name
  not_supported = 10003,
  not_implemented = 10004,
  invalid_parameter = 10006,        // param_name
  invalid_parameter_value = 10007,  // param_value, param_name
  invalid_handle = 10008,           // handle_name
  invalid_data = 10009,             // data_name
  not_initialised = 10011,
  null_handle = 10012,
  cannot_open_file = 10015,  // file_name
  buffer_too_small = 10017,
  module_not_loaded = 10023,  // module_name
  invalid_config = 10025,
  version_mismatch = 10026,  // resource or module name, etc.
  invalid_argument = 10027,  // argument names
  invalid_callback = 10028,  // callback names
  compiling_failed = 10029,
  path_not_absolute = 10030,  // path
  already_initialised = 10031,

  // ABNF sources.
  abnf_generic = 20000,  // file_name, line_num, column_num
  no_contents = 20101,
  no_abnf_header = 20102,
  no_abnf_head_end = 20103,
  no_abnf_body = 20104,
  malformed_abnf_header = 20105,  // errorinfo
  invalid_include_line = 20106,   // line_content
  invalid_head_line = 20107,      // line_content
  invalid_included_file = 20108,  // file_name
  invalid_business = 20109,       // business
  invalid_type = 20110,           // type
  invalid_root = 20111,           // root
  unsupported_version = 20112,    // version
  unsupported_encoding = 20113,   // encoding
  invalid_mount_line = 20114,     // line_content
  business_redefined = 20115,     // line_content
  root_redefined = 20116,         // line_content
  root_not_specified = 20117,
  type_redefined = 20118,        // line_content
  invalid_meta_partial = 20119,  // meta
  annotation_on_optional = 20201,
  annotation_without_target = 20202,
  missing_semicolon = 20203,
  nothing_to_reduce = 20204,
  unknown_token = 20205,
  needless_escape = 20206,  // error char
  nested_comment = 20207,
  unterminated_comment = 20208,
  mean_too_long = 20301,
  mean_nested_too_deep = 20302,
  unescaped_character = 20303,
  unmatched_brace = 20304,
  name_too_long = 20401,  // rule_name/text
  malformed_rule = 20402,
  undefined_special_rule = 20403,
  unknown_rule = 20404,           // rule_name
  local_rule_redefined = 20405,   // rule_name
  global_rule_redefined = 20406,  // rule_name
  rule_is_optional = 20407,       // rule_name
  reserved_rule_name = 20408,     // rule_name
  expected_rule_reference = 20409,
  no_root_rule = 20410,                  // root_name
  rule_conflicts_with_variable = 20411,  // rule_name
  variable_conflicts_with_rule = 20412,  // dynamic_var_name
  global_name_conflict = 20413,          // rule_name
  illegal_repeat = 20501,
  repeat_too_large = 20502,
  meaningless_repeat = 20503,
  illegal_weight = 20601,
  unmatched_bracket = 20701,
  unmatched_quote = 20702,
  empty_token = 20801,
  too_many_assignments = 20802,
  no_assignment = 20803,
  empty_right_side = 20804,
  bad_statement_start = 20805,
  no_rule_name = 20806,
  nothing_left_of_assignment = 20807,
  nothing_right_of_assignment = 20808,
  unexpected_token_on_left = 20809,
  several_rules_on_left = 20810,
  cyclic_dependency = 20901,        // cycle_dependency_path
  dynamic_illegal_keyword = 21001,  // token content
  dynamic_several_rules = 21002,
  dynamic_bad_start = 21003,

  // Dictionary sources.
  dict_generic = 30000,         // file_name, line_num, column_num
  dict_invalid_format = 30001,  // file_name, line_num, invalid_info
  dict_no_head = 30002,         // file_name
  dict_no_end_line = 30003,
  dict_empty = 30004,
  dict_no_equals = 30005,     // file_name, line_num, line_content
  dict_no_semicolon = 30006,  // file_name, line_num, line_content
  dict_invalid_name = 30007,  // word_name
  dict_invalid_line = 30008,  // line_num, line_content
  dict_invalid_head = 30009,  // line_content
  dict_no_data = 30010,
  dict_too_many_equals = 30011,      // file_name, line_num, line_content
  dict_too_many_semicolons = 30012,  // file_name, line_num, line_content
  dict_no_head_end = 30013,
  dict_type_redefined = 30014,  // line_content
  dict_invalid_type = 30015,    // type

  // Faults of the compiler itself, and limits of the resource formats.
  internal = 40000,
  mean_not_found = 40001,
  output_not_found = 40002,
  input_not_found = 40003,
  unknown_block_type = 40004,
  block_too_large = 40005,
  block_broken = 40006,
  shell_missing = 40007,
  word_not_found = 40008,
  encode_failed = 40009,
  index_out_of_range = 40010,
  null_pointer = 40011,  // pointer_name
  dict_build_failed = 40012,
  node_count_mismatch = 40013,  // current node number,theoretical node number
  out_arc_count_mismatch = 40014,
  in_arc_count_mismatch = 40015,
  abnormal_filler = 40016,
  filler_has_input = 40017,
  filler_has_output = 40018,
  empty_arc_has_input = 40019,
  solid_arc_has_shell = 40020,
  input_table_size = 40021,
  linked_too_often = 40022,
  shell_not_matched = 40023,
  complement_not_single = 40024,

  // Text and encoding.
  text_generic = 50000,
  invalid_encoding = 50001,  // file_name, encoding_name
};

}  // namespace gc::error
