#pragma once
// Runs the game: in a window with sound, or headless under an automation script.

#include "app/app_options.h"

namespace app {

// The process's exit code.
int RunApp(const AppOptions& options);

}  // namespace app
