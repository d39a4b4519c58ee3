// Where the grammar compiler finds its configuration file.
#pragma once

#include <string>

#include "support/module_location.h"

namespace gc {

// `given` when it names a file, else ZorvGC.cfg in the working path, or empty where that is none
// either. `given` may be null; one that is neither null nor empty and names no file is a fault.
std::string choose_config_file(const char* given);

// Puts the working path before a relative path, in place; an empty working path first becomes the
// directory of the executable. Returns the path when it names an existing entry of the wanted kind,
// else null.
const char* resolve_gc_path(std::string& working_path, std::string& path,
                            support::path_kind wanted);

// Copies the first 10,239 bytes of the file into the log.
void dump_config_file(const std::string& path);

}  // namespace gc
