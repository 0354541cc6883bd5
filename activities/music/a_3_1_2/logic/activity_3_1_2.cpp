/*
 * Fetches the song list of the loaded activity, keeps it and hands each song with its clip to the
 * cassette in list order. An empty list is logged and leads back to the selector before the
 * cassette is touched.
 */
#include "activities/music/a_3_1_2/logic/activity_3_1_2.h"

#include "activities/music/a_3_1_2/logic/cassette.h"
#include "engine/log/log.h"
#include "framework/logic/activity_controller.h"

namespace a_3_1_2::Logic {

void Activity_3_1_2::OnActivityLoaded() {
  LoadCustomData<DataModel::SongsData>(
      std::string(DataModel::SongsData::kXmlRoot),
      [self = engine::Handle<Activity_3_1_2>(this)](DataModel::SongsData songs) {
        // The list arrives through a callback, so a handle is held: if the activity is gone by
        // then, the songs are dropped.
        if (Activity_3_1_2* activity = self.Get()) activity->OnSongsLoaded(std::move(songs));
      });
}

void Activity_3_1_2::OnSongsLoaded(DataModel::SongsData songs) {
  songsData = std::move(songs);
  if (songsData.songs.empty()) {
    engine::log::Error("Activity_3_1_2: '" + GetConfigPath(category, level, id) +
                       "' lists no <song> under <songs>: there is nothing to play");
    if (Common::Logic::ActivityController::Initialized()) {
      if (auto* controller = Common::Logic::ActivityController::Instance()) {
        controller->UnloadActivity(Common::Logic::ActivityController::ReturnMode::ActivitySelector);
      }
    }
    return;
  }
  Cassette* deck = cassette.Get();
  if (deck == nullptr) return;
  for (const DataModel::SongData& song : songsData.songs) deck->AddClip(song, Audio(song.id));
  // Comes after the loop, when the clips are in place; 0 is the first song of the list.
  deck->Init(0);
}

}  // namespace a_3_1_2::Logic
