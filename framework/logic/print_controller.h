#pragma once
// A placeholder where printing would be controlled: the app offers no printing, so it holds nothing.

namespace Common::Logic {

class PrintController {};

}  // namespace Common::Logic
