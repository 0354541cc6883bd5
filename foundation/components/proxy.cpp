/*
 * Relays a fixed set of messages to the target. The table from Messages ties each message name to
 * a call of Forward, which resends it under that name. The forwarding_ flag, one per proxy, is
 * what stops a loop.
 */
#include "foundation/components/proxy.h"

#include <string>

#include "engine/log/log.h"

namespace {

engine::MessageTable::Item<Proxy> Forwarding(std::string_view name) {
  // The lambda keeps a view, not a copy, of the name, so the characters must outlive the table.
  // The string literals passed below do; a temporary string would not.
  return {name, [name](Proxy& proxy, const engine::MessageArg& arg) { proxy.Forward(name, arg); }};
}

}  // namespace

void Proxy::Forward(std::string_view name, const engine::MessageArg& arg) {
  engine::Object* to = target.Get();
  // With no target the message is dropped silently, before the flag is looked at.
  if (to == nullptr) return;
  // With proxies A and B aimed at each other's objects, A sets its flag and sends to B, B sends
  // back, and A finds its flag set and stops there. The flag does not look at the name, so a
  // different message arriving during the send is dropped as well.
  if (forwarding_) {
    engine::log::Error("Proxy on '" + object().name() + "': \"" + std::string(name) +
                       "\" came back to it; dropped");
    return;
  }
  forwarding_ = true;
  engine::SendMessage(*to, name, arg, engine::SendMessageOptions::RequireReceiver);
  forwarding_ = false;
}

const engine::MessageTable& Proxy::Messages() const {
  // Built on the first call and shared by all proxies, which is why the entries take the proxy as
  // an argument instead of capturing one.
  static const engine::MessageTable table =
      engine::MessageTable::For<Proxy>(Behaviour::Messages(), {
                                                                  Forwarding("OnTriggerEnter"),
                                                                  Forwarding("OnTriggerStay"),
                                                                  Forwarding("OnTriggerExit"),
                                                                  Forwarding("OnTriggerEnter2D"),
                                                                  Forwarding("OnTriggerStay2D"),
                                                                  Forwarding("OnTriggerExit2D"),
                                                                  Forwarding("OnCollisionEnter"),
                                                                  Forwarding("OnCollisionStay"),
                                                                  Forwarding("OnCollisionExit"),
                                                                  Forwarding("OnCollisionEnter2D"),
                                                                  Forwarding("OnCollisionStay2D"),
                                                                  Forwarding("OnCollisionExit2D"),
                                                                  Forwarding("OnPress"),
                                                                  Forwarding("OnHover"),
                                                                  Forwarding("OnBecameVisible"),
                                                                  Forwarding("OnBecameInvisible"),
                                                              });
  return table;
}
