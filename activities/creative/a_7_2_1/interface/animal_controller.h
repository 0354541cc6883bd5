#pragma once
// The animals that walk across the name screens: the framework's walking line, as it is.

#include "framework/interface/animal_controller.h"

namespace a_7_2_1::Interface {

using AnimalController = Common::Interface::AnimalController;

}  // namespace a_7_2_1::Interface
