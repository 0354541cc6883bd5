#pragma once
// Which platform the app runs on, and the request to quit that the frame loop honours.
// This build is a desktop build.

namespace engine {

enum class Platform { Desktop, Ios, Android };

Platform CurrentPlatform();

// Asks the app to end: the frame loop reads QuitRequested() and stops. Asking twice is harmless.
void RequestQuit();
bool QuitRequested();
// Withdraws the request (for tests, and for a runner that starts another session).
void ClearQuitRequest();

}  // namespace engine
