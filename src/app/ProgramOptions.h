#pragma once

#include "engine/platform/CommandLine.h"

#include <span>

namespace app {

// The program's own switches with their lines of --help, beside the engine's options. A new switch is
// listed here; an argument that is neither is refused.
std::span<const engine::FlagOption> ProgramFlags();

} // namespace app
