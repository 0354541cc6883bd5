/*
 * Delivers a named message to an object's components, in component order, through the MessageTable
 * of each. An inactive object gets nothing, which counts as unanswered.
 */
#include "engine/messages/message.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace engine {

bool SendMessage(Object& target, std::string_view name, const MessageArg& arg, SendMessageOptions options) {
  bool answered = false;
  if (target.activeInHierarchy()) {
    // Handlers may add or destroy components: walk handles taken before the first call.
    std::vector<Handle<Component>> receivers;
    receivers.reserve(static_cast<std::size_t>(target.componentCount()));
    for (int i = 0; i < target.componentCount(); ++i) receivers.emplace_back(&target.component(i));
    for (auto& h : receivers) {
      Component* c = h.Get();
      // Checked just before the call, since an earlier handler may have destroyed this component.
      // Components that handlers add are not in the list and miss this message.
      if (c == nullptr || !c->awakened()) continue;
      if (const auto* entry = c->Messages().Find(name)) {
        answered = true;
        entry->call(*c, arg);
      }
    }
  }
  if (!answered && options == SendMessageOptions::RequireReceiver) {
    log::Error("SendMessage " + std::string(name) + " has no receiver!");
  }
  return answered;
}

}  // namespace engine
