#include "draws/drawmaker.h"

#include "draws/drawmakerrules.h"

#include "foundation/programcontext.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/availability.h"
#include "model/venue/tournamentday.h"

namespace {

// A well-mixed 31-bit number from the run seed and the try, so neighbouring tries share
// nothing.
uint32_t Mix(uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  value ^= value >> 31;
  return static_cast<uint32_t>(value & 0x7FFFFFFF);
}

QString ClubName(const TPlayer* player) {
  return player && player->Club() ? player->Club()->Name : QString();
}

QString DistrictName(const TPlayer* player) {
  return player && player->Club() && player->Club()->District() ? player->Club()->District()->Name
                                                                : QString();
}

QString CountryName(const TCountry* country) {
  return country ? country->Name : QString();
}

// The blocked quarter hours of the players on the first three days (fewer when the
// tournament has fewer), plus 1000.
QString AvailabilityValue(TTournament* tournament, TPlayer* player1, TPlayer* player2) {
  int32_t total = 0;
  if (tournament) {
    const int32_t days = std::min(3, tournament->TournamentDays().Count());
    for (int32_t d = 0; d < days; ++d) {
      const TDateTime date = tournament->TournamentDays().Items(d)->Date;
      TAvailabilityBits bits{};
      for (TPlayer* player : {player1, player2}) {
        if (!player)
          continue;
        player->Availability().Sort();
        if (const TAvailability* availability = player->Availability().ItemByDate(date))
          UnionAvailabilityBits(bits, availability->AvailabilityBits);
      }
      total += CountAvailabilityBits(bits);
    }
  }
  return QString::number(total + 1000);
}
}  // namespace

TDrawMaker::TDrawMaker(IRandomSource& random) : FRandom(random) {}

void TDrawMaker::Execute() {
  Execute(FRandom.Below(0x7FFFFFFF));
}

void TDrawMaker::Execute(uint32_t runSeed) {
  FRunSeed = runSeed;
  FRunRandom = TRandomSource(runSeed);
  Log.clear();
  PrepareEntries();
  SetFillOrder(EntryPlaceHolders.Count());
  DoLottery();
}

uint32_t TDrawMaker::TrySeed(int32_t tryNr) const {
  return Mix((static_cast<uint64_t>(FRunSeed) << 20) ^ static_cast<uint64_t>(tryNr));
}

TDraw* TDrawMaker::FirstDraw() const {
  return Stage && Stage->Draws().Count() > 0 ? Stage->Draws()[0] : nullptr;
}

int32_t TDrawMaker::NumDraws() const {
  return Stage ? Stage->Draws().Count() : 0;
}

int32_t TDrawMaker::Sport() const {
  const TTournament* tournament = Stage ? Stage->Tournament() : nullptr;
  return tournament ? tournament->Sport() : 0;
}

int32_t TDrawMaker::Organization() const {
  const TTournament* tournament = Stage ? Stage->Tournament() : nullptr;
  return tournament ? tournament->Organization() : 0;
}

void TDrawMaker::PrepareEntries() {
  EntryPlaceHolderList.Clear();
  TEvent* event = Stage ? Stage->Event() : nullptr;
  EntryPlaceHolderList.Doubles = event && event->IsDoubles();
  if (!event)
    return;
  EntryPlaceHolders.Clear();
  TDrawList previousDraws;
  if (PreviousStage) {
    for (TDraw* draw : PreviousStage->Draws())
      previousDraws.Add(draw);
    previousDraws.Sort();
  }

  if (SeparationType == 10) {
    for (TEntry* entry : SecondStageEntries)
      EntryPlaceHolders.Add()->Entry = entry;
  } else {
    const bool judo = Sport() == drawmakerrules::SportJudo;
    for (TStageEntry* stageEntry : Stage->StageEntries()) {
      TEntry* entry = stageEntry->Entry();
      if (!entry || !entry->IsComplete() || stageEntry->Status == 109 || stageEntry->Status == 110)
        continue;
      if (judo && !(entry->Player1() && entry->Player1()->WeightChecked))
        continue;
      TEntryPlaceHolder* holder = EntryPlaceHolders.Add();
      holder->Entry = entry;
      holder->Seed1 = stageEntry->Seed1 == 0 ? 99999 : stageEntry->Seed1;
      holder->Seed2 = stageEntry->Seed2 == 0 ? holder->Seed1 : stageEntry->Seed2;
    }
  }

  for (int32_t i = 0; i < EntryPlaceHolders.Count(); ++i) {
    TEntryPlaceHolder* holder = EntryPlaceHolders.Items(i);
    holder->TopXRanking = 999999;
    holder->Level = holder->Entry->Level();
    SetSeparation(holder, SeparationType, previousDraws, holder->Separation, holder->DisplaySeparation);
    SetSeparation(holder, SeparationType2, previousDraws, holder->Separation2, holder->DisplaySeparation2);
    holder->Random = static_cast<int32_t>(FRunRandom.Below(999));
  }

  for (TLink* link : LinkList) {
    TEntryPlaceHolder* holder = EntryPlaceHolders.Add();
    holder->Link = link;
    holder->Seed1 = holder->Seed2 = 99999;
    holder->TopXRanking = 999999;
    holder->Separation = SeparateQualifiers ? LoadStr(str::drawmaker::Qualifier) : QString();
    holder->Random = static_cast<int32_t>(FRunRandom.Below(999));
  }
}

void TDrawMaker::SetSeparation(TEntryPlaceHolder* holder, int32_t type, const TDrawList& previousDraws,
                               QString& separation, QString& display) {
  QString value1, value2;
  GetSeparationValues(holder, type, previousDraws, value1, value2);
  separation = display = value1;
  if (!value2.isEmpty() && value2 != value1) {
    // A mixed pair shows both values, the one that sorts first on the left.
    separation = display = CompareTextAZ(value1, value2) <= 0 ? value1 + QLatin1Char('/') + value2
                                                              : value2 + QLatin1Char('/') + value1;
    // The random suffix makes the pair's value its own, so it clashes with nobody; kept apart,
    // pairs of the same combination clash with each other.
    if (!SeparateOddCouples)
      separation += QString::number(FRunRandom.Below(9999));
  }
}

void TDrawMaker::GetSeparationValues(TEntryPlaceHolder* holder, int32_t type, const TDrawList& previousDraws,
                                     QString& value1, QString& value2) {
  value1.clear();
  value2.clear();
  TEntry* entry = holder->Entry;
  if (!entry)
    return;
  TEvent* event = entry->Event();
  TPlayer* player1 = entry->Player1();
  TPlayer* player2 = EntryPlaceHolderList.Doubles ? entry->Player2() : nullptr;
  const auto both = [&](auto value) {
    value1 = player1 ? value(player1) : QString();
    value2 = player2 ? value(player2) : QString();
  };
  switch (type) {
    case 1:
      both([](const TPlayer* p) { return ClubName(p); });
      break;
    case 2:
      both([](const TPlayer* p) { return DistrictName(p); });
      break;
    case 3:
      both([](const TPlayer* p) { return p->State; });
      break;
    case 4:
      if (Edition() == edMVJX && !EntryPlaceHolderList.Doubles && event && event->MaxAge == 12)
        value1 = player1 ? CountryName(player1->RankingCountry) : QString();
      else
        both([](const TPlayer* p) { return CountryName(p->Country); });
      break;
    case 5:
      if (const TPlayerLevel* level = player1 ? player1->EventLevel(event) : nullptr)
        value1 = level->Name;
      break;
    case 6:
      value1 = AvailabilityValue(Stage ? Stage->Tournament() : nullptr, player1, player2);
      break;
    case 7:
      both([](const TPlayer* p) { return CountryName(p->County); });
      break;
    case 8:
      both([](const TPlayer* p) { return p->City; });
      break;
    case 9:
      both([](const TPlayer* p) { return p->PostalCode; });
      break;
    case 10:
      // The group of the previous stage; its winner is seeded by group number.
      for (const TMatch* match : entry->Matches()) {
        const TEntryStats* stats = match->EntryStats();
        if (!stats || !match->Draw())
          continue;
        value1 = match->Draw()->Name;
        // A group outside the previous stage has no number: its winner stays unseeded rather
        // than taking seed 0, which would sort before seed 1.
        const int32_t group = previousDraws.IndexOf(match->Draw());
        holder->Seed1 = holder->Seed2 = stats->GetRanking() == 1 && group >= 0 ? 1 + group : 99999;
      }
      break;
    default:
      break;
  }
}

QString TDrawMaker::LotteryDrawOrderText() const {
  TMatchPlaceHolderList list = LotteryDrawOrder;
  list.SortDrawName();
  QStringList lines;
  for (const TMatchPlaceHolder* position : list.Data()) {
    QString line = position->Match
                       ? (position->Match->Draw() ? position->Match->Draw()->DrawName() : QString()) +
                             QLatin1Char(' ') + QString::number(position->Match->Planning())
                       : QStringLiteral("-");
    if (const TEntryPlaceHolder* participant = position->EntryPlaceHolder) {
      line += QStringLiteral(": ") + (participant->Entry
                                          ? participant->Entry->Caption(false)
                                          : (participant->Link ? participant->Link->Name : QString()));
      line += QStringLiteral(" [") + participant->DisplaySeparation + QStringLiteral("] ") +
              QString::number(participant->TopXRanking);
    } else {
      line += QStringLiteral(": Bye");
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}
