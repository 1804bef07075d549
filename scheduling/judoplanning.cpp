#include "scheduling/judoplanning.h"

#include "draws/drawmaker.h"
#include "draws/eventdraws.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/eventsettings.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/formats/league.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/groupsizes.h"
#include "model/vocabulary/vocabulary.h"
#include "scheduling/judomatchorder.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <algorithm>
#include <array>

namespace {

QString WithName(const TStringEntry& text, const QString& name) {
  return LoadStr(text).replace(QLatin1String("%s"), name);
}

bool WeightChecked(const TEntry* entry) {
  return entry && entry->Player1() && entry->Player1()->WeightChecked;
}

TStage* StageOfType(TEvent* event, int32_t stageType) {
  return event->Stages().ItemByStageType(stageType);
}

// The weight-checked entries of the event's main stage, in the stage's order.
TEntryList ApprovedEntries(TEvent* event) {
  TEntryList entries;
  if (TStage* stage = StageOfType(event, stageMainDraw))
    for (TStageEntry* se : stage->StageEntries())
      if (WeightChecked(se->Entry()))
        entries.Add(se->Entry());
  return entries;
}

// 2 .. 256 lines for 2G group places; 0 beyond.
int32_t PlayoffSize(int32_t places) {
  return places >= 1 && places <= 256 ? std::max(2, NextPowerOfTwo(places)) : 0;
}

TDateTime ItemStart(const TEventScheduleItem* item) {
  const TEventScheduleBlock* block = item->Block();
  const TEventSchedule* schedule = block ? block->EventSchedule() : nullptr;
  const TTournamentDay* day = schedule ? schedule->TournamentDay : nullptr;
  return (day ? day->Date : TDateTime(0)) + item->StartTime;
}

// The item of part `partNr` of the event; none when that part lies in no item.
TEventScheduleItem* PartItem(TEvent* event, int32_t partNr) {
  for (TEventPart* part : event->EventParts())
    if (part->PartNr == partNr)
      return part->EventScheduleItem();
  const int32_t index = partNr - 1;
  return index >= 0 && index < event->EventParts().Count() ? event->EventParts()[index]->EventScheduleItem()
                                                           : nullptr;
}

void Place(TMatch* match, TDateTime start, TCourt* mat) {
  match->SetPlayTime(start);
  match->CalculateMatchOrder();
  match->SetCourt(mat);
  match->Save();
  if (TMatch* reverse = match->ReverseMatch()) {
    reverse->SetPlayTime(start);
    reverse->Save();
  }
}

int32_t PlayableMatches(const TDraw* draw) {
  int32_t count = 0;
  for (const TMatch* match : draw->Matches())
    count += match->IsMatch() && match->IsPlayable();
  return count;
}

}  // namespace

TJudoPlanning::TJudoPlanning(TTournament& tournament, TDM& dm, IRandomSource& random, IUserInterface& ui,
                             TSettings* settings)
    : FTournament(tournament), FDM(dm), FRandom(random), FUI(ui), FSettings(settings) {}

void TJudoPlanning::SetDrawSettings(TEventSettings& s, const TDrawFormatItem* item, int32_t n,
                                    TEvent* event) {
  if (const TLeague* league = event->League())
    s.MatchBreak = league->MatchBreak;
  s.NumQualifications = 0;
  s.MainDrawName = event->FullName();
  s.NumMainDraws = 1;
  s.Columns = 64;
  s.SelectedDrawStructure = item ? item->DrawComposition : -1;
  const auto groups = [&] { return CalculateGroupSizes(item->GroupMethod(), n, item->MaxGroupSize); };
  switch (item ? item->DrawComposition : -1) {
    case compositionElimination:
      s.MainDrawType = 1;
      s.Consolation = item->Consolation;
      if (n <= 4)
        s.MainDrawSize = 4;
      else if (n <= 256)
        s.MainDrawSize = NextPowerOfTwo(n);
      s.MainDrawStage = StageOfType(event, stageMainDraw);
      break;
    case compositionRoundRobinPlayoff: {
      const TGroupSizes g = groups();
      const int32_t count = g.Full + g.Short;
      s.SelectedDrawStructure = 2;
      s.NumQualifications = count;
      s.QualificationType = 2;
      s.QualificationSize = g.Size;
      s.QualificationName = LoadStr(str::judoplanning::Group);
      s.QualificationStage = StageOfType(event, stageMainDraw);
      s.MainDrawType = 1;
      s.Consolation = 0;
      s.NumLinks = 2;
      s.MainDrawStage = StageOfType(event, stagePlayoff);
      s.MainDrawSize = PlayoffSize(2 * count);
      break;
    }
    case compositionRoundRobin: {
      const TGroupSizes g = groups();
      s.NumMainDraws = g.Full + g.Short;
      s.MainDrawType = 2;
      s.MainDrawSize = g.Size;
      s.Consolation = 0;
      s.MainDrawStage = StageOfType(event, stageMainDraw);
      break;
    }
    case compositionRoundRobinHomeAway:
    case compositionRoundRobin3:
      s.MainDrawType = item->DrawComposition == compositionRoundRobinHomeAway ? 4 : 8;
      s.Consolation = 0;
      s.MainDrawSize = n;
      s.MainDrawStage = StageOfType(event, stageMainDraw);
      break;
    default:
      s.MainDrawType = 0;
      s.MainDrawSize = 0;
      s.QualificationType = 0;
      s.QualificationSize = 0;
      break;
  }
  if (s.MainDrawSize == 1)
    s.MainDrawSize = 2;
}

void TJudoPlanning::MultiMakeEvent(const std::vector<TEvent*>& events, IJudoEventSelection& selection,
                                   const std::function<void(TEvent*)>& printEventDraws) {
  std::vector<TEvent*> checked;
  int32_t type = jmdNormal;
  if (!selection.Choose(events, checked, type))
    return;
  QString errors, formatErrors;
  std::vector<TEventScheduleItem*> items;
  for (TEvent* event : checked) {
    if (event->NumWeightChecked() <= 0) {
      errors += WithName(str::judoplanning::NoApprovedPlayers, event->Name) + u'\r';
      continue;
    }
    if (!MakeEventDraws(event, type, &formatErrors))
      continue;
    for (TEventPart* part : event->EventParts())
      if (TEventScheduleItem* item = part->EventScheduleItem();
          item && std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(item);
    // Only what this run drew: an event that kept its old draws prints nothing.
    if (selection.PrintDraws() && printEventDraws && !event->Draws().IsEmpty())
      printEventDraws(event);
  }
  for (TEventScheduleItem* item : items)
    if (item->EventParts().Count() > 1)
      OrderItemMatches(item);
  if (!errors.isEmpty())
    errors += LoadStr(str::judoplanning::ApproveAtWeighIn);
  if (!formatErrors.isEmpty())
    errors = formatErrors + errors;
  if (!errors.isEmpty())
    FUI.ShowMessage(TMessageKind::Error, errors.endsWith(u'\r') ? errors.chopped(1) : errors);
}

bool TJudoPlanning::MakeEventDraws(TEvent* event, int32_t type, QString* errors) {
  // Without a step for the approved players nothing would be made: the draws the event has
  // stay, and the desk is told why.
  const int32_t approved = event->NumWeightChecked();
  TDrawFormatItem* item = nullptr;
  if (type != jmdGroupByWeight && approved > 0) {
    TDrawFormat* format = event->GetDrawFormat();
    item = format ? format->FindItem(approved, 1) : nullptr;
    if (!item) {
      const QString text = WithName(str::judoplanning::NoFormatStep, event->Name)
                               .replace(QLatin1String("%d"), QString::number(approved));
      if (errors)
        *errors += text + u'\r';
      else
        FUI.ShowMessage(TMessageKind::Error, text);
      return false;
    }
  }
  if (!event->Draws().IsEmpty()) {
    if (!FUI.AskYesNo(TMessageKind::Confirmation, WithName(str::judoplanning::HasDraws, event->Name)))
      return false;
    const std::vector<TDraw*> draws(event->Draws().begin(), event->Draws().end());
    for (TDraw* draw : draws)
      draw->Delete();
  }
  if (approved == 0)
    return false;
  if (type == jmdGroupByWeight)
    return MakeWeightGroups(event);
  const TEntryList entries = ApprovedEntries(event);
  TEventSettings settings;
  SetDrawSettings(settings, item, entries.Count(), event);
  if (settings.MainDrawSize != 0) {
    FDM.OnProgressUpdate = nullptr;
    MakeDraws(FDM, event, &settings, &FUI);
  }
  // One engine for this event only; nothing else reads it.
  TDrawMaker maker(FRandom);
  maker.Stage = StageOfType(event, stageMainDraw);
  maker.LinkList.Clear();
  maker.SeparateOddCouples = false;
  maker.SeparateQualifiers = false;
  maker.SeparateDoublesPartners = false;
  maker.SeparationOptimization = 2;
  maker.SeparationType = 1;
  if (type == jmdSeparateDistrict) {
    maker.SeparationType = 2;
    maker.SeparateTopX = 2;
    maker.SeparateTopXType = 0;
  }
  maker.Consolation = false;
  maker.Execute();
  SaveJudoLottery(maker);
  PlanEventMatches(event);
  return true;
}

bool TJudoPlanning::MakeWeightGroups(TEvent* event) {
  TEntryList entries = ApprovedEntries(event);
  TStage* stage = StageOfType(event, stageMainDraw);
  const int32_t groupSize =
      FSettings ? FSettings->GetSettingInteger(QStringLiteral("JudoMakeDrawGroupSize"), 5) : 5;
  const TGroupSizes g = CalculateGroupSizes(1, entries.Count(), groupSize);
  entries.SortAcceptType();
  entries.SortWeightRandom();
  const int32_t groups = g.Full + g.Short;
  int32_t next = 0;
  for (int32_t i = 1; i <= groups; ++i) {
    const int32_t size = i <= g.Full ? g.Size : g.Size - 1;
    TDraw* draw = FTournament.Draws().Add();
    draw->SetEvent(event);
    draw->SetStage(stage);
    draw->Name = LoadStr(str::judoplanning::Group) + u' ' + GroupLetters(i, groups);
    draw->SetPosition(1);
    draw->DrawType = 2;
    draw->DrawSize = size;
    draw->DrawEndSize = 0;
    draw->PlayOffSize = 0;
    draw->Consolation = 0;
    draw->ConsolationPlayOffSize = 0;
    draw->Save();
    FDM.CreateDraw(draw);
    FDM.LoadDraw(FTournament, draw);
    FTournament.ClassifyMatches(draw->Matches());
    for (int32_t k = 1; k <= size && next < entries.Count(); ++k) {
      if (TMatch* line = draw->MatchByPlanning(k * 1000)) {
        line->SetEntry(entries[next]);
        line->Save();
      }
      ++next;
    }
  }
  PlanEventMatches(event);
  return true;
}

void TJudoPlanning::SaveJudoLottery(TDrawMaker& maker) {
  TBusyCursor busy(FUI);
  if (maker.Stage)
    for (TDraw* draw : maker.Stage->Draws())
      for (TMatch* match : draw->Matches())
        if (match->Entry() || match->Link() || match->Winner() != 0)
          match->ClearScore();
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  for (TDraw* draw : maker.WriteLotteryPositions(false)) {
    PairClubMates(draw);
    if (draw->Event())
      draw->Event()->UpdateStatus();
    draw->ForwardByes();
  }
  FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
  change.Commit();
  FDM.OnProgressUpdate = nullptr;
}

void TJudoPlanning::PairClubMates(TDraw* draw) {
  if (!draw || !IsRoundRobinType(draw->DrawType))
    return;
  TMatchList firstRound;
  for (TMatch* match : draw->Matches())
    if (match->IsMatch() && match->RoundNr == 1)
      firstRound.Add(match);
  firstRound.SortMatchNrTime();
  std::vector<TMatch*> lines;
  for (int32_t p = 1; p <= draw->DrawSize; ++p)
    if (TMatch* line = draw->MatchByPlanning(p * 1000))
      lines.push_back(line);
  const auto clubOf = [](const TMatch* line) -> const TClub* {
    return line->Entry() && line->Entry()->Player1() ? line->Entry()->Player1()->Club() : nullptr;
  };
  // The clubs with two players, in the order of their first players.
  std::vector<const TClub*> clubs;
  for (const TMatch* line : lines) {
    const TClub* club = clubOf(line);
    if (!club || std::find(clubs.begin(), clubs.end(), club) != clubs.end())
      continue;
    if (std::count_if(lines.begin(), lines.end(), [&](const TMatch* l) { return clubOf(l) == club; }) >= 2)
      clubs.push_back(club);
  }
  for (size_t c = 0; c < clubs.size() && int32_t(c) < firstRound.Count(); ++c) {
    std::vector<TMatch*> pair;
    for (TMatch* line : lines)
      if (clubOf(line) == clubs[c] && pair.size() < 2)
        pair.push_back(line);
    const TMatch* match = firstRound[int32_t(c)];
    std::vector<TMatch*> sides{match->Source1(), match->Source2()};
    // Positions already where they belong stay; the others change places pairwise.
    for (auto it = pair.begin(); it != pair.end();) {
      auto same = std::find(sides.begin(), sides.end(), *it);
      if (same != sides.end()) {
        sides.erase(same);
        it = pair.erase(it);
      } else {
        ++it;
      }
    }
    for (size_t k = 0; k < pair.size() && k < sides.size(); ++k) {
      TMatch* a = pair[k];
      TMatch* b = sides[k];
      if (!b)
        continue;
      TEntry* entry = a->Entry();
      TLink* link = a->Link();
      a->SetEntry(b->Entry());
      a->SetLink(b->Link());
      b->SetEntry(entry);
      b->SetLink(link);
      a->Save();
      b->Save();
    }
  }
}

void TJudoPlanning::PlanEventMatches(TEvent* event) {
  TEventScheduleItem* item = nullptr;
  for (TEventPart* part : event->EventParts())
    if (part->EventScheduleItem()) {
      item = part->EventScheduleItem();
      break;
    }
  if (!item)
    return;
  const TDateTime start = ItemStart(item);
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  const int32_t parts = event->EventParts().Count();
  const auto partMat = [&](int32_t partNr) -> TCourt* {
    const TEventScheduleItem* partItem = PartItem(event, partNr);
    return partItem ? partItem->Court : nullptr;
  };

  // Round robins, largest first, each to the mat with the fewest matches so far.
  TDrawList roundRobins;
  for (TDraw* draw : event->Draws())
    if (IsRoundRobinType(draw->DrawType))
      roundRobins.Add(draw);
  roundRobins.SortSizeDesc();
  const int32_t mats = std::clamp(parts, 1, 4);
  std::array<TDrawList, 4> matLists;
  std::array<int32_t, 4> load{};
  for (TDraw* draw : roundRobins) {
    int32_t best = 0;
    for (int32_t j = 1; j < mats; ++j)
      if (load[j] < load[best])
        best = j;
    matLists[best].Add(draw);
    load[best] += PlayableMatches(draw);
  }
  for (int32_t j = 0; j < mats; ++j)
    for (TDraw* draw : matLists[j]) {
      TMatchList matches;
      for (TMatch* match : draw->Matches())
        if (match->IsMatch() && match->IsPlayable())
          matches.Add(match);
      matches.SortMatchNrTime();
      for (TMatch* match : matches)
        Place(match, start, parts < 2 ? item->Court : partMat(j + 1));
    }
  for (TDrawList& list : matLists)
    OrderDrawMatches(list);

  // Knock-out rounds are split over the parts' mats by planning number.
  for (TDraw* draw : event->Draws()) {
    if (IsRoundRobinType(draw->DrawType))
      continue;
    for (TMatch* match : draw->Matches()) {
      if (!match->IsMatch())
        continue;
      TCourt* mat = item->Court;
      if (parts >= 2 && parts <= 4) {
        TMatchList round;
        match->MatchesInSameRound(round, true);
        int32_t first = match->Planning(), last = match->Planning();
        for (const TMatch* other : round) {
          first = std::min(first, other->Planning());
          last = std::max(last, other->Planning());
        }
        const int32_t planning = match->Planning();
        const int32_t middle = (first + last) / 2;
        if (parts == 2) {
          mat = partMat(planning <= middle ? 1 : 2);
        } else if (parts == 4) {
          const int32_t q1 = (first + middle) / 2, q3 = (last + middle) / 2;
          mat = partMat(planning <= q1 ? 1 : planning <= middle ? 2 : planning <= q3 ? 3 : 4);
        } else {
          // Three parts: thirds of the round's planning range.
          const int32_t t1 = first + (last - first) / 3, t2 = first + 2 * (last - first) / 3;
          mat = partMat(planning <= t1 ? 1 : planning <= t2 ? 2 : 3);
        }
      }
      Place(match, start, mat);
    }
  }
  FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
  change.Commit();
}

void TJudoPlanning::OrderDrawMatches(TDrawList& draws) {
  if (draws.Count() < 2)
    return;
  TJudoMatchOrder order;
  for (TDraw* draw : draws)
    order.FDrawList.Add(draw);
  order.CalculateDraws();
}

void TJudoPlanning::OrderItemMatches(TEventScheduleItem* item) {
  if (!item)
    return;
  TJudoMatchOrder order;
  for (TEventPart* part : item->EventParts())
    if (part->Event() && !order.FEventList.Contains(part->Event()))
      order.FEventList.Add(part->Event());
  if (order.FEventList.Count() < 2)
    return;
  order.CalculateEvents(item->Court);
}
