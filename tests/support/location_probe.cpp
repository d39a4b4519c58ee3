// Reports where the support library believes that the file holding it lies.
#include <string>

#include "support/log/log_paths.h"
#include "support/module_location.h"

extern "C" [[gnu::visibility("default")]] void locate(std::string& directory, std::string& above,
                                                      std::string& log_directory,
                                                      std::string& file_name) {
  support::module_dir_holder holder;
  directory = holder.get_module_path();
  above = holder.get_module_dir();
  log_directory = support::ZORV_LOG::mod_dir(-1);
  file_name = support::module_file_name();
}
