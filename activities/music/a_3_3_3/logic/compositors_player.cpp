/*
 * Plays a spoken introduction and then the piece for the current composer, on one audio source.
 * What the source holds tells Play where it stands: the piece is simply continued, anything else
 * leads to the introduction and a routine that waits for its end and then swaps in the piece.
 * Pause and Stop have to cancel that routine, or the piece would start by itself. The lists filled
 * by AddClip run parallel to the base player's clips and share currentClipIndex.
 */
#include "activities/music/a_3_3_3/logic/compositors_player.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "foundation/extensions/audio_source_extensions.h"

namespace a_3_3_3::Logic {

namespace {
// Starting and cancelling the wait go by this name, so both have to use the same one.
constexpr const char* kWaitCompositorEndAudio = "WaitCompositorEndAudio";
}  // namespace

void CompositorsPlayer::VisitReferences(engine::ReferenceVisitor& visitor) {
  AudioPlayer::VisitReferences(visitor);
  visitor(activity);
  visitor(uiTexture);
  visitor(stretch);
  visitor(nameLabel);
  visitor(titleLabel);
}

void CompositorsPlayer::Awake() {
  AudioPlayer::Awake();
  if (auto* label = nameLabel.Get()) label->SetText("");
  if (auto* label = titleLabel.Get()) label->SetText("");
}

const CompositorsPlayer::ClipPtr& CompositorsPlayer::CurrentIntroduction() const {
  static const ClipPtr none;
  // A negative index turns into a huge unsigned number, so the single comparison below catches it
  // as well as one past the end.
  const auto index = static_cast<std::size_t>(currentClipIndex);
  return index < compositorClips.size() ? compositorClips[index] : none;
}

// Adds one entry to each list, even for a null picture or clip, so that an index means the same
// composer in all of them.
void CompositorsPlayer::AddClip(DataModel::CompositorData compositorData, engine::TexturePtr texture,
                                ClipPtr compositorClip, ClipPtr clip) {
  compositors.push_back(std::move(compositorData));
  textures.push_back(std::move(texture));
  compositorClips.push_back(std::move(compositorClip));
  AudioPlayer::AddClip(std::move(clip));
}

void CompositorsPlayer::SetData() {
  const auto index = static_cast<std::size_t>(currentClipIndex);
  // Checking compositors is enough for textures too, as AddClip lengthens both together.
  if (index >= compositors.size()) return;
  const auto* owner = activity.Get();
  const std::string language = owner != nullptr ? owner->LanguageCode() : "";
  if (auto* label = nameLabel.Get()) label->SetText(compositors[index].name[language]);
  if (auto* label = titleLabel.Get()) label->SetText(compositors[index].title[language]);
  if (auto* portrait = uiTexture.Get()) portrait->SetMainTexture(textures[index]);
  // Fitted after the new picture is set, because the fit depends on that picture's proportions.
  if (auto* fit = stretch.Get()) fit->DoStretch();
}

void CompositorsPlayer::Toggle(bool playing) {
  if (playing) SetData();
}

void CompositorsPlayer::Init(int index) {
  AudioPlayer::Init(index);
  SetData();
}

void CompositorsPlayer::Play() {
  auto* source = musicSource.Get();
  if (source == nullptr) return;
  // The current piece is the clip of the current index: the source's own may be none or the introduction.
  const ClipPtr piece = GetClip(currentClipIndex);
  // The null check matters when the composer has no piece: an empty source would then equal the
  // missing piece and the introduction would be skipped.
  if (source->clip() != nullptr && source->clip() == piece) {
    // The piece carries on.
    AudioPlayer::Play();
    return;
  }
  const ClipPtr& introduction = CurrentIntroduction();
  if (source->clip() != introduction) source->SetClip(introduction);
  // A paused introduction resumes; one still fading out after a pause simply carries on.
  if (!source->isPlaying()) source->Play();
  AudioSourceExtensions::FadeIn(*source, fadeAnimTime, 1.f, true);
  if (auto* button = GetButton(ControlType::Play)) button->SetIsEnabled(false);
  if (auto* button = GetButton(ControlType::Pause)) button->SetIsEnabled(true);
  if (auto* button = GetButton(ControlType::Stop)) button->SetIsEnabled(true);
  // Play can be pressed again during an introduction; ending the old wait first leaves just one
  // routine to start the piece.
  StopCoroutine(kWaitCompositorEndAudio);
  StartCoroutine(kWaitCompositorEndAudio, WaitCompositorEndAudio());
  // Counted as soon as the introduction starts, and once per piece: hearing the first of five
  // composers twice still leaves the count at 1.
  if (piece && std::find(playedClips.begin(), playedClips.end(), piece) == playedClips.end()) {
    playedClips.push_back(piece);
  }
  if (static_cast<int>(playedClips.size()) == ClipCount()) {
    if (auto* owner = activity.Get()) owner->MarkAsCompleted();
  }
  SetData();
}

engine::Routine CompositorsPlayer::WaitCompositorEndAudio() {
  float remaining = 0;
  if (auto* source = musicSource.Get(); source != nullptr && source->clip() != nullptr) {
    // Only the unheard part is waited for: a 12 s introduction resumed at 5 s gives 7 s. Without a
    // clip the wait is 0 and the piece follows at once.
    remaining = source->clip()->Length() - source->time();
  }
  co_await engine::WaitRealtime(std::max(remaining, 0.f));
  // The index is read after the wait, yet it is still the introduced composer's, since Rewind and
  // Forward cancel the wait through Stop.
  SetClip(currentClipIndex);
  AudioPlayer::Play();
}

void CompositorsPlayer::Pause() {
  AudioPlayer::Pause();
  // Play starts a new wait on resuming, measured from where the source stands.
  StopCoroutine(kWaitCompositorEndAudio);
}

void CompositorsPlayer::Stop() {
  AudioPlayer::Stop();
  StopCoroutine(kWaitCompositorEndAudio);
  SetClip(ClipPtr());
}

void CompositorsPlayer::Rewind() {
  AudioPlayer::Rewind();
  // Stop empties the source after the base has moved on. Without it the source could already hold
  // the new piece, and Play would carry on with that instead of the introduction. Forward keeps
  // the same order.
  Stop();
  SetData();
  Play();
}

void CompositorsPlayer::Forward() {
  AudioPlayer::Forward();
  Stop();
  SetData();
  Play();
}

}  // namespace a_3_3_3::Logic
