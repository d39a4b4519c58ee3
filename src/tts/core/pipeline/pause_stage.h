// The stage for punctuation that no language took. Of the marks between two flushes it reports the
// strongest, and a strong pause if any of them was a comma or a stop.
#pragma once

#include "tts/core/pipeline/stage.h"

namespace tts {

stage_factory* pause_create(tts_context& ctx, const module_services& services);

}  // namespace tts
