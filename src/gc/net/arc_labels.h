// The four labels of an arc. A setter interns its text; copying a label is copying one word.
#pragma once

#include <string_view>

#include "gc/net/graph.h"

namespace gc {

// The four groups of functions follow one pattern: the getter hands back a view and not a string
// of its own, and an empty label stands for no label at all.
inline std::string_view Get_input(const tagCompileArc& arc) { return arc.input.view(); }
inline bool Has_input(const tagCompileArc& arc) { return !arc.input.empty(); }
inline void Set_input(tagCompileArc& arc, std::string_view text) { arc.input = Label(text); }
inline void Copy_input(const tagCompileArc& from, tagCompileArc& to) { to.input = from.input; }
inline void Clear_input(tagCompileArc& arc) { arc.input = {}; }

inline std::string_view Get_output(const tagCompileArc& arc) { return arc.output.view(); }
inline bool Has_output(const tagCompileArc& arc) { return !arc.output.empty(); }
inline void Set_output(tagCompileArc& arc, std::string_view text) { arc.output = Label(text); }
// The source keeps its label, so moving an output takes a clear as well, as `set_mean` does when
// the closing output goes to a newer arc.
inline void Copy_output(const tagCompileArc& from, tagCompileArc& to) { to.output = from.output; }
// This leaves `output_id` alone, which is a field of its own that has to be moved or zeroed
// separately.
inline void Clear_output(tagCompileArc& arc) { arc.output = {}; }

inline std::string_view Get_mean(const tagCompileArc& arc) { return arc.mean.view(); }
inline bool Has_mean(const tagCompileArc& arc) { return !arc.mean.empty(); }
inline void Set_mean(tagCompileArc& arc, std::string_view text) { arc.mean = Label(text); }
inline void Copy_mean(const tagCompileArc& from, tagCompileArc& to) { to.mean = from.mean; }
inline void Clear_mean(tagCompileArc& arc) { arc.mean = {}; }

// Debug labels have no copy function; `make_word` assigns the input label to this field directly.
inline std::string_view Get_gdb(const tagCompileArc& arc) { return arc.gdb.view(); }
inline bool Has_gdb(const tagCompileArc& arc) { return !arc.gdb.empty(); }
inline void Set_gdb(tagCompileArc& arc, std::string_view text) { arc.gdb = Label(text); }
inline void Clear_gdb(tagCompileArc& arc) { arc.gdb = {}; }

inline bool Is_shell_open(const tagCompileArc& arc) { return Get_output(arc) == shell_open; }
// True for whatever output is not the opening one: "}}" and a rule name written over it by
// `tag_shell` both pass, while "{{" and an empty output do not.
inline bool Is_shell_output(const tagCompileArc& arc) {
  return Has_output(arc) && !Is_shell_open(arc);
}

}  // namespace gc
