/*
 * Drives the rounds as a chain of flock events. SelectNumbers draws two numbers and sends the
 * flocks in, and the arrival of both enables the check button. Validate then either empties the
 * pager for another try or has both flocks cheer and leave, and once both are out SelectNumbers
 * runs again. The numbers are read back from the label texts, which give the flock sizes, the sum
 * and the chosen answer. Finish flags on the two groups let either flock be the first to end its
 * walk.
 */
#include "activities/maths/a_2_3_2/logic/activity_2_3_2.h"

#include <string>

#include "activities/maths/a_2_3_2/logic/result.h"
#include "activities/maths/a_2_3_2/logic/sheep_group.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "foundation/extensions/string_extensions.h"

namespace a_2_3_2::Logic {

namespace {

// What an empty or unreadable label reads as: no sum is below 2.
constexpr int kNoNumber = -1;

// A missing label reads the same as an unreadable one, so callers need no check of their own.
int Read(const engine::Handle<engine::UILabel>& label) {
  const engine::UILabel* widget = label.Get();
  return widget != nullptr ? StringExtensions::ToInteger(widget->text(), kNoNumber) : kNoNumber;
}

void Show(const engine::Handle<engine::UILabel>& label, const std::string& text) {
  if (auto* widget = label.Get()) widget->SetText(text);
}

}  // namespace

// The two clips are left out, being shared pointers and not handles.
void Activity_2_3_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(upNumber);
  visitor(downNumber);
  visitor(result);
  visitor(counter);
  visitor(upSheepGroup);
  visitor(downSheepGroup);
  visitor(validateButton);
}

void Activity_2_3_2::OnActivityLoaded() {
  maxValue = Var(kMaxVar).AsInt();
  // The badge counts right sums: it shows 0 until the first.
  if (auto* badge = counter.Get()) badge->SetValue(0, false);
  if (auto* button = validateButton.Get()) button->SetIsEnabled(false);
  // Checked before the first round, because the draw relies on the range of maxValue and the walk
  // on the size of the flocks.
  if (!CheckData()) {
    Return();
    return;
  }
  SelectNumbers();
  // The callbacks hold a handle and look the activity up on each call, so one that comes after it
  // is gone does nothing. Connecting after SelectNumbers loses no event, since a walk takes 3 s to
  // end.
  const engine::Handle<Activity_2_3_2> self(this);
  if (auto* group = upSheepGroup.Get()) {
    upOut = group->OnFinishedOut.Connect([self] {
      if (auto* activity = self.Get()) activity->UpSheepGroupOnFinishedOut();
    });
    upIn = group->OnFinishedIn.Connect([self] {
      if (auto* activity = self.Get()) activity->UpSheepGroupOnFinishedIn();
    });
  }
  if (auto* group = downSheepGroup.Get()) {
    downOut = group->OnFinishedOut.Connect([self] {
      if (auto* activity = self.Get()) activity->DownSheepGroupOnFinishedOut();
    });
    downIn = group->OnFinishedIn.Connect([self] {
      if (auto* activity = self.Get()) activity->DownSheepGroupOnFinishedIn();
    });
  }
}

bool Activity_2_3_2::CheckData() const {
  const std::string where = "Activity_2_3_2: config.xml var \"" + std::string(kMaxVar) + "\" ";
  if (maxValue < kLeastMax || maxValue > kMostMax) {
    engine::log::Error(where + "is " + std::to_string(maxValue) + ", not within " +
                       std::to_string(kLeastMax) + " to " + std::to_string(kMostMax));
    return false;
  }
  const SheepGroup* up = upSheepGroup.Get();
  const SheepGroup* down = downSheepGroup.Get();
  if (up == nullptr || down == nullptr || result.Get() == nullptr) {
    engine::log::Error("Activity_2_3_2: the scene lacks a flock or the pager of sums");
    return false;
  }
  for (const SheepGroup* group : {up, down}) {
    // The other number is at least 1, so neither flock has to show more than max − 1: with max 10,
    // nine sheep are enough.
    if (group->SheepCount() < maxValue - 1) {
      engine::log::Error(where + std::to_string(maxValue) + " needs " + std::to_string(maxValue - 1) +
                         " sheep in the flock " + group->object().name() + ", which has " +
                         std::to_string(group->SheepCount()));
      return false;
    }
  }
  return true;
}

void Activity_2_3_2::ResetResult() {
  if (auto* pager = result.Get()) pager->ResetPageIndex();
}

void Activity_2_3_2::SelectNumbers() {
  ResetResult();
  // Cleared before the flocks set off. With a flag left from the last round, BothIn would enable
  // the check when only one flock had arrived.
  if (auto* group = upSheepGroup.Get()) group->ResetInOutFlags();
  if (auto* group = downSheepGroup.Get()) group->ResetInOutFlags();
  // One draw among the first numbers other than the last: with max 3 that leaves exactly one.
  if (randomNumber == lastNumber) {
    // The draw skips the last number by closing its gap. With max 10 and last 4 there are 8
    // choices: a draw of 1 to 3 stays, and 4 to 8 moves up to 5 to 9. In the first round last is
    // 0, outside the range, so all nine numbers are open.
    const int choices = maxValue - 1 - (lastNumber >= 1 && lastNumber < maxValue ? 1 : 0);
    if (choices < 1) return;
    int drawn = engine::random::Range(1, choices + 1);
    if (lastNumber >= 1 && drawn >= lastNumber) ++drawn;
    randomNumber = drawn;
  }
  // Keeps the two equal, so the test above holds at the next call and a new number is drawn.
  lastNumber = randomNumber;
  Show(upNumber, std::to_string(randomNumber));
  // The upper bound is exclusive: with max 10 and a first number of 7, the second is 1 to 3 and
  // the sum 8 to 10.
  Show(downNumber, std::to_string(engine::random::Range(1, maxValue - randomNumber + 1)));
  if (auto* group = upSheepGroup.Get()) group->Activate(Read(upNumber));
  // Drops a wait still pending under this name, so the lower flock is not activated twice.
  StopCoroutine("WaitAndDownSheepGroup");
  StartCoroutine("WaitAndDownSheepGroup", WaitAndDownSheepGroup());
}

engine::Routine Activity_2_3_2::WaitAndDownSheepGroup() {
  co_await engine::WaitSeconds(kDownDelay);
  if (auto* group = downSheepGroup.Get()) group->Activate(Read(downNumber));
}

void Activity_2_3_2::SetResult(int index) {
  if (auto* pager = result.Get()) Show(pager->resultNumber, std::to_string(index + 1));
}

void Activity_2_3_2::UpSheepGroupOnFinishedIn() {
  if (auto* group = upSheepGroup.Get()) group->GroupFinishIn = true;
  BothIn();
}

void Activity_2_3_2::DownSheepGroupOnFinishedIn() {
  if (auto* group = downSheepGroup.Get()) group->GroupFinishIn = true;
  BothIn();
}

void Activity_2_3_2::UpSheepGroupOnFinishedOut() {
  if (auto* group = upSheepGroup.Get()) group->GroupFinishOut = true;
  BothOut();
}

void Activity_2_3_2::DownSheepGroupOnFinishedOut() {
  if (auto* group = downSheepGroup.Get()) group->GroupFinishOut = true;
  BothOut();
}

// Runs at each arrival. The first finds the other flock's flag still down and returns, and the
// second enables the check.
void Activity_2_3_2::BothIn() {
  const SheepGroup* up = upSheepGroup.Get();
  const SheepGroup* down = downSheepGroup.Get();
  if (up == nullptr || down == nullptr || !up->GroupFinishIn || !down->GroupFinishIn) return;
  if (auto* button = validateButton.Get()) {
    button->SetIsEnabled(true);
    button->Blink(kBlinkSize, -1);
  }
}

// Starts the next round only when both flocks have left; SelectNumbers then lowers the flags
// again.
void Activity_2_3_2::BothOut() {
  const SheepGroup* up = upSheepGroup.Get();
  const SheepGroup* down = downSheepGroup.Get();
  if (up == nullptr || down == nullptr || !up->GroupFinishOut || !down->GroupFinishOut) return;
  SelectNumbers();
}

void Activity_2_3_2::PlayAnswer(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->SetClip(clip);
    source->Play();
  }
}

// The button goes off before the answer is judged. After a right sum it stays off until both
// flocks of the next round have arrived, so one sum counts once.
void Activity_2_3_2::Validate() {
  if (auto* button = validateButton.Get()) {
    button->SetIsEnabled(false);
    button->StopBlink(true);
  }
  const int sum = Read(upNumber) + Read(downNumber);
  // An empty pager reads as −1, which no sum of two shown numbers equals, so checking without a
  // choice counts as wrong.
  const int chosen = result.Get() != nullptr ? Read(result.Get()->resultNumber) : kNoNumber;
  if (chosen == sum) {
    PlayAnswer(ok);
    if (auto* badge = counter.Get()) badge->SetValue(badge->GetValue() + 1, true);
    if (auto* group = upSheepGroup.Get()) group->PlayCorrect();
    if (auto* group = downSheepGroup.Get()) group->PlayCorrect();
    return;
  }
  // Comes after the chosen number has been read, because it empties that label.
  ResetResult();
  PlayAnswer(wrong);
  if (auto* button = validateButton.Get()) button->SetIsEnabled(true);
  StartCoroutine("DelayBlink", DelayBlink());
}

// Starts the pulse again one frame after Validate stopped it, not within the same call.
engine::Routine Activity_2_3_2::DelayBlink() {
  co_await engine::NextFrame();
  if (auto* button = validateButton.Get()) button->Blink(kBlinkSize, -1);
}

}  // namespace a_2_3_2::Logic
