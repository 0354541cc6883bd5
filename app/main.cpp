#include "engine/log/log.h"

int main(int /*argc*/, char** /*argv*/) {
  engine::log::Info("ramat: no scene yet");
  return 0;
}
