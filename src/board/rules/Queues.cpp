#include "board/PlayPanel.h"
#include "engine/Time.h"

namespace {

// An entry leaves its list before it runs, because its action may add to that list.
QueueDataPtr TakeFirst(QueueEntries& entries) {
  QueueDataPtr first = std::move(entries.front());
  entries.pop_front();
  return first;
}

}  // namespace

void PlayPanel::CheckAllQueues() {
  for (Queue& queue : allqueue.GetAll()) CheckSpecialQueue(queue.Special);
  CheckGemHitOnWinQueue();

  const auto awaitsAnimation = [this](QueueEnum type) { return !allqueue.GetQueue(type).Special.empty(); };
  const auto isHeldBack = [&](QueueEnum type) {
    // Time stands still on the whole board while a colour bomb's ray is in flight.
    if (awaitsAnimation(QueueEnum::ColorBombBlast) || awaitsAnimation(QueueEnum::ProcessAction)) return true;
    switch (type) {
      case QueueEnum::GemHitOnWin: return true;
      case QueueEnum::ProcessAction: return !canBeginActionProcess;
      case QueueEnum::Boost:
      case QueueEnum::Nuts: return awaitsAnimation(type);
      default: return false;
    }
  };
  for (Queue& queue : allqueue.GetAll()) {
    if (!isHeldBack(queue.Type)) CheckQueue(queue.Simple);
  }
}

void PlayPanel::CheckSpecialQueue(QueueEntries& entries) {
  while (!entries.empty() && entries.front()->HasArrived()) {
    const QueueDataPtr entry = TakeFirst(entries);
    if (entry->Act) entry->Act(entry->Cell);
    if (entry->Method == QueueData::kDropsBoom0) DropsBoom0();
    if (entry->Method == QueueData::kDropsBoom1) DropsBoom1();
    if (entry->Method == QueueData::kHitCell) CheckNeedHitCell(entry->Cell, false, entry->OtherParam);
  }
}

// Every entry counts down once a step, but only the first may run: one that is due waits for those ahead of it.
void PlayPanel::CheckQueue(QueueEntries& entries) {
  for (std::size_t position = 0; position < entries.size();) {
    entries[position]->TimeToInvoke -= Time::kTick;
    if (entries.front()->TimeToInvoke > Time::kSlack) {
      ++position;
      continue;
    }
    const QueueDataPtr entry = TakeFirst(entries);
    if (entry->SimpleAct) {
      entry->SimpleAct();
    } else if (entry->Method == QueueData::kHitCell) {
      CheckNeedHitCell(entry->Cell, false, entry->OtherParam);
    }
    if (entry->Act) entry->Act(entry->Cell);
  }
}
