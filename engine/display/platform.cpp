/*
 * Keeps the quit request as one process-wide flag that stays set until ClearQuitRequest, however
 * often it is read.
 */
#include "engine/display/platform.h"

namespace engine {
namespace {
bool g_quitRequested = false;
}  // namespace

Platform CurrentPlatform() { return Platform::Desktop; }

void RequestQuit() { g_quitRequested = true; }

bool QuitRequested() { return g_quitRequested; }

void ClearQuitRequest() { g_quitRequested = false; }

}  // namespace engine
