/*
 * Creates one object with two child audio sources, one for effects and one looping the theme, and
 * gives its sound component references to both, to the configuration and to the dialog.
 */
#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/audio/audio_source.h"
#include "foundation/config/config.h"
#include "framework/interface/ui_menu_sounds.h"
#include "framework/interface/ui_message_dialog.h"

namespace app::shell {

Common::Interface::UIMenuSounds& BuildMenuSounds(engine::Object& root, engine::Object& config,
                                                 Common::Interface::UIMessageDialog& dialog) {
  engine::Object& holder = Node(root, "Sounds");
  auto& sounds = holder.AddComponent<Common::Interface::UIMenuSounds>();
  sounds.effects = Common::Kit::AddAudioSource(Node(holder, "Effects"));
  sounds.music = Common::Kit::AddAudioSource(Node(holder, "Theme"), {.loop = true});
  // The Config component must already be on that object for this lookup to find it.
  sounds.config = config.GetComponent<Config>();
  sounds.dialog = dialog;
  return sounds;
}

}  // namespace app::shell
