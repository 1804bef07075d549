#include "model/modelservices.h"

#include "model/draw.h"
#include "model/drawxml.h"
#include "model/entry.h"
#include "model/link.h"
#include "model/match.h"
#include "model/matchlist.h"

// Until the match lists' round order is installed: by round number, list order kept.
void TModelServices::SortMatchesByRound(TMatchList& matches) {
  std::stable_sort(matches.Data().begin(), matches.Data().end(),
                   [](const TMatch* a, const TMatch* b) { return a->RoundNr < b->RoundNr; });
}

// ---- links, event final places and the draw document ----------------------------------------

bool TModelServices::LinkIsLinked(const TLink* link) {
  return link && link->Linked();
}

bool TModelServices::LinkIsForwarded(const TLink* link) {
  return link && link->Forwarded();
}

bool TModelServices::LinkIsCorrect(const TLink* link) {
  return link && link->IsCorrect();
}

void TModelServices::DrawAsXML(TDraw* draw, QStringList& xml) {
  if (draw)
    WriteDrawXML(*draw, xml);
}

void TModelServices::EntryMatchesToPlay(const TEntry* entry, TMatchList& list, bool includeFinished,
                                        bool includeNotScheduled) {
  if (!entry)
    return;
  auto add = [&](TMatch* match) {
    if (match && match->IsMatch() && (includeFinished || !match->Winner()) && !list.Contains(match))
      list.Add(match);
  };
  for (TMatch* position : entry->Matches()) {
    if (position->Draw() && position->Draw()->IsRoundRobin()) {
      TMatchList group;
      position->GetPouleMatches(group);
      for (TMatch* match : group)
        add(match);
    } else {
      add(position->WinnerTo());
    }
  }
}
