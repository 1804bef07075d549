#include "people/setentrypartner.h"

#include "foundation/userinterface.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"

#include <vector>

namespace {
// A new entry of its own for a partner who left `entry`, on the same stages.
void GiveOwnEntry(TEntry* entry, TPlayer* player) {
  TEntry* own = entry->Tournament()->Entries().Add();
  own->SetEvent(entry->Event());
  own->SetPlayer1(player);
  own->Save();
  const std::vector<TStageEntry*> stages = entry->StageEntries().Data();
  for (TStageEntry* stageEntry : stages)
    own->AddToStage(stageEntry->Stage());
}
}  // namespace

bool SetEntryPartner(TEntry* entry, TPlayer* player, bool partnerWanted, TPlayer* newPartner,
                     IUserInterface& ui, const std::function<void(TEntry*)>& deleting) {
  if (!entry || !player || !entry->Tournament())
    return false;
  std::vector<TEntry*> partnerEntries;
  if (newPartner)
    for (TEntry* other : newPartner->Entries())
      if (other != entry && other->Event() == entry->Event())
        partnerEntries.push_back(other);
  for (TEntry* other : partnerEntries)
    if (!other->CanDelete()) {
      QString text = LoadStr(str::people::EntryStillInMatches);
      text.replace(QStringLiteral("%s"), other->Caption(false));
      ui.ShowMessage(TMessageKind::Warning, text);
      return false;
    }
  for (auto it = partnerEntries.rbegin(); it != partnerEntries.rend(); ++it) {
    if (deleting)
      deleting(*it);
    (*it)->Delete();
  }

  TPlayer* former = nullptr;
  if (entry->Player1() == player) {
    former = entry->Player2();
    entry->SetPlayer2(newPartner);
  } else if (entry->Player2() == player) {
    former = entry->Player1();
    if (newPartner) {
      entry->SetPlayer1(newPartner);
    } else {
      entry->SetPlayer2(nullptr);
      entry->SetPlayer1(player);
    }
  } else {
    return false;
  }
  entry->PartnerWanted = partnerWanted;
  entry->Save();
  if (former && former != newPartner)
    GiveOwnEntry(entry, former);
  return true;
}
