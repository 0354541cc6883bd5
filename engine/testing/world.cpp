#include "engine/testing/world.h"
