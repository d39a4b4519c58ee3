// Start-up and shutdown of everything that the builds share. The library's state machine sees to it
// that each runs alone.
#pragma once

namespace pres {

// Returns a pres_status. Whatever the result, shut_down() releases what was prepared.
int start_up(const char* config_path) noexcept;

void shut_down() noexcept;

}  // namespace pres
