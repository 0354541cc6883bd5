/*
 * Logs one fixed line per page change, whatever the index.
 */
#include "framework/interface/ui_pager_test.h"

#include "engine/log/log.h"

namespace Common::Interface {

void UIPagerTest::PageChanged() { engine::log::Info(kPageChangedText); }

}  // namespace Common::Interface
