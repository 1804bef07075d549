#include "draws/qordrawnames.h"

#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/seedpositions.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"

#include <numeric>
#include <vector>

namespace str::qordrawnames {
inline constexpr TStringEntry Mens{0, "Men's"};
inline constexpr TStringEntry Womens{0, "Women's"};
inline constexpr TStringEntry Mixed{0, "Mixed"};
inline constexpr TStringEntry Quad{0, "Quad"};
inline constexpr TStringEntry Boys{0, "Boys"};
inline constexpr TStringEntry Girls{0, "Girls"};
inline constexpr TStringEntry Singles{0, "Singles"};
inline constexpr TStringEntry Doubles{0, "Doubles"};
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry Playoff{0, "Playoff"};
inline constexpr TStringEntry KnockOut{0, "Knock-Out"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry BonusDraw{0, "Bonus Draw"};
inline constexpr TStringEntry Qualifying{0, "Qualifying"};
inline constexpr TStringEntry Group{0, "Group"};
inline constexpr TStringEntry Qual{0, "Qual"};
}  // namespace str::qordrawnames

namespace {

constexpr int32_t QorElimination = 1;
constexpr int32_t QorRoundRobin = 2;
constexpr int32_t QorMonrad = 3;
constexpr int32_t QorQualifying = 6;

QString QorGenderWord(const TEvent* event) {
  using namespace str::qordrawnames;
  switch (event->MatchType()) {
    case 1:
    case 3:
      return LoadStr(Mens);
    case 2:
    case 4:
      return LoadStr(Womens);
    case 5:
      return LoadStr(Mixed);
    case 7:
    case 17:
      return LoadStr(Quad);
    case 11:
    case 13:
      return LoadStr(Boys);
    case 12:
    case 14:
      return LoadStr(Girls);
    default:
      return QString();
  }
}

std::vector<TDraw*> QorDrawsOfStageType(const TEvent* event, int32_t stageType) {
  std::vector<TDraw*> draws;
  for (TDraw* draw : event->Draws())
    if (draw->Stage() && draw->Stage()->StageType == stageType)
      draws.push_back(draw);
  return draws;
}

int32_t QorSizeSum(const std::vector<TDraw*>& draws) {
  int32_t sum = 0;
  for (const TDraw* draw : draws)
    sum += draw->DrawSize;
  return sum;
}

void QorDeleteDraws(const std::vector<TDraw*>& draws) {
  for (TDraw* draw : draws)
    draw->Delete();
}

// What one new draw is to be; the rest of its fields start at 0.
struct TQorNewDraw {
  TStage* Stage = nullptr;
  int32_t DrawType = QorElimination;
  int32_t DrawSize = 0;
  int32_t DrawEndSize = 0;
  int32_t MaxEntries = 0;
  int32_t PlayOffSize = 0;
  TQorDrawKind Kind = TQorDrawKind::Main;
  int32_t Index = 0;
  bool Links = false;
  // Main draws lose any consolation part their structure came with.
  bool RemoveConsolation = false;
};

// Creates, writes, builds and loads one draw. A draw whose rows cannot be written goes again
// with whatever rows it got, so that no draw without its structure is left behind.
TDraw* CreateQorDraw(TDM& dm, TEvent* event, const TQorNewDraw& newDraw) {
  TTournament& tournament = *event->Tournament();
  const int32_t edition = Edition();
  const int32_t organization = tournament.Organization();
  const bool main = newDraw.Kind == TQorDrawKind::Main || newDraw.Kind == TQorDrawKind::Group;
  TDraw* draw = tournament.Draws().Add();
  draw->SetEvent(event);
  draw->DrawType = newDraw.DrawType;
  draw->DrawSize = newDraw.DrawSize;
  draw->DrawEndSize = newDraw.DrawEndSize;
  draw->MaxEntries = newDraw.MaxEntries;
  draw->SetStage(newDraw.Stage);
  draw->PlayOffSize = newDraw.PlayOffSize;
  draw->Consolation = 0;
  draw->ConsolationSize = 0;
  draw->ConsolationPlayOffSize = 0;
  const bool narrow =
      edition == edRUREDI || (edition == edRURODE && newDraw.Kind == TQorDrawKind::Playoff);
  draw->SetColumns(narrow ? 264 : 280);
  if (organization == 83 || (main && (organization == 102 || organization == 126)))
    draw->Footer = 1;
  draw->Name = QorDrawName(event, newDraw.Kind, newDraw.Index);
  draw->Save();
  try {
    if (newDraw.Links)
      dm.AddLinks(draw);
    dm.CreateDraw(draw);
    if (newDraw.RemoveConsolation)
      draw->RemoveConsolation();
  } catch (...) {
    dm.LoadDraw(tournament, draw);
    draw->Delete();
    throw;
  }
  dm.LoadDraw(tournament, draw);
  return draw;
}

// Puts the link on the first-round position of the line; a missing link or position is skipped.
void PlaceQorLink(TDraw* draw, int32_t line, TLink* link) {
  if (!link || line < 1)
    return;
  if (TMatch* position = draw->EntryMatchByLineNr(line)) {
    position->SetLink(link);
    position->Save();
  }
}

// The line of a seed number, none beyond the draw's size.
int32_t QorSeedLine(int32_t size, int32_t seed) {
  return seed >= 1 && seed <= size ? SeedPositionLine(size, seed) : 0;
}

// Round-robin groups of a main draw by its number of entries.
int32_t QorGroupsByEntries(int32_t entries) {
  switch (entries) {
    case 32:
    case 24:
      return 8;
    case 16:
    case 12:
      return 4;
    case 6:
    case 7:
    case 8:
      return 2;
    case 4:
      return 1;
    default:
      return 0;
  }
}

// What the event's main structure is to be: the draw type and size of each main draw, and the
// playoff as it is created (the size the playoff gets is also the one an existing playoff is
// compared with, so an unchanged structure is always found unchanged).
struct TQorMainPlan {
  int32_t Type = 0;  // 0: no main draws
  std::vector<int32_t> Sizes;
  int32_t PlayoffType = 0;  // 0: no playoff
  int32_t PlayoffSize = 0;
  int32_t PlayoffEndSize = 0;
  bool WantsPlayoff() const { return PlayoffType != 0 && PlayoffSize > 0; }
  int32_t MainSize() const { return std::accumulate(Sizes.begin(), Sizes.end(), 0); }
};

TQorMainPlan PlanQorMainDraws(const TEvent* event) {
  TQorMainPlan plan;
  const int32_t z = event->MainDrawSize;
  const int32_t e = event->MainMaxEntries != 0 ? event->MainMaxEntries : z;
  // Groups of four, or of three where the entries are a multiple of three; with two groups
  // of seven entries, the first has three.
  auto groups = [&](int32_t count, bool threesByEntries) {
    const bool threes = threesByEntries && (e == 6 || e == 12 || e == 24 || e == 48);
    plan.Sizes.assign(size_t(count), threes ? 3 : 4);
    if (count == 2 && z == 7)
      plan.Sizes[0] = 3;
  };
  switch (event->MainDrawComposition) {
    case 0:
    case 8:
      plan.Type = QorElimination;
      plan.Sizes = {z};
      break;
    case 2:
      plan.Type = QorMonrad;
      plan.Sizes = {z};
      break;
    case 3:
      plan.Type = QorRoundRobin;
      plan.Sizes = {z};
      break;
    case 1:
    case 12: {
      const bool one = event->MainDrawComposition == 1;
      const int32_t count = QorGroupsByEntries(one ? e : z);
      plan.Type = QorRoundRobin;
      groups(count, true);
      if (count == 0)
        break;
      plan.PlayoffType = QorElimination;
      if (one) {
        plan.PlayoffSize = count;
        if (Edition() == edMVJX && z == 16)
          plan.PlayoffSize = count * 2;
        else if (Edition() == edMVJX && z == 8)
          plan.PlayoffSize = count * 4;
        if (z == 32)
          plan.PlayoffSize = 8;
        else if (z == 4 || z == 6 || z == 7 || z == 8)
          plan.PlayoffSize = 2;
      } else {
        plan.PlayoffSize = count * 2;
      }
      break;
    }
    case 4: {
      plan.Type = QorRoundRobin;
      const bool two = z == 6 || z == 7 || z == 8;
      groups(two ? 2 : 0, false);
      if (e == 6)
        for (int32_t& size : plan.Sizes)
          size = 3;
      if (z == 7 || z == 8) {
        plan.PlayoffType = QorQualifying;
        plan.PlayoffSize = 8;
        plan.PlayoffEndSize = 4;
      } else if (z == 6) {
        plan.PlayoffType = QorQualifying;
        plan.PlayoffSize = 6;
        plan.PlayoffEndSize = 3;
      }
      break;
    }
    default:
      break;
  }
  return plan;
}

// A main structure is the same as the event's when their compositions are; the groups and
// playoff of "RR + Playoff(2 per group)" read as "Round Robin + playoff", and are told apart
// by their sizes.
bool SameQorMainStructure(int32_t composition, int32_t existing) {
  return composition == existing || (composition == 12 && existing == 1);
}

void LinkQorGroupsIntoPlayoff(const TEvent* event, const std::vector<TDraw*>& groups, TDraw* playoff) {
  if (!playoff || groups.empty())
    return;
  if (event->MainDrawComposition == 1) {
    for (size_t i = 0; i < groups.size(); ++i)
      PlaceQorLink(playoff, QorSeedLine(playoff->DrawSize, int32_t(i) + 1), groups[i]->Links().FindRanking(1));
    if (groups.size() == 1)
      PlaceQorLink(playoff, QorSeedLine(playoff->DrawSize, 2), groups[0]->Links().FindRanking(2));
  } else if (event->MainDrawComposition == 4) {
    const int32_t ranks = groups.back()->DrawSize;
    for (int32_t j = 0; j < ranks; ++j)
      for (size_t i = 0; i < groups.size(); ++i)
        PlaceQorLink(playoff, 2 * j + int32_t(i) + 1, groups[i]->Links().FindRanking(j + 1));
  }
}

}  // namespace


QString QorDrawName(const TEvent* event, TQorDrawKind kind, int index) {
  using namespace str::qordrawnames;
  if (kind == TQorDrawKind::Group)
    return LoadStr(Group) + u' ' + QChar(64 + index);
  if (kind == TQorDrawKind::QualGroup)
    return LoadStr(Qual) + u' ' + QChar(64 + index);
  const int32_t edition = Edition();
  const QString type = LoadStr(event->IsDoubles() ? Doubles : Singles);
  QString part;
  switch (kind) {
    case TQorDrawKind::Playoff:
      part = LoadStr(edition == edDEZURA ? KnockOut : Playoff);
      break;
    case TQorDrawKind::Consolation:
      part = LoadStr(edition == edRUREDI || edition == edMVJX ? BonusDraw : Consolation);
      break;
    case TQorDrawKind::Qualifying:
      part = LoadStr(Qualifying);
      break;
    default:
      part = LoadStr(MainDraw);
      break;
  }
  const QString gender = QorGenderWord(event);
  switch (edition) {
    case edDEZURA:
      return gender + u' ' + type + u' ' + part;
    case edMVJX:
      return gender + u' ' + type + u' ' + QString::number(event->MaxAge) + u' ' + part;
    case edZIVOVA:
    case edRURODE:
      if (kind == TQorDrawKind::Main)
        return gender + u' ' + type + u' ' + part;
      return type + u' ' + part;
    default:
      return type + u' ' + part;
  }
}

void AssignQorDrawNames(TDM& dm, TEvent* event) {
  AssignQorMainDraws(dm, event);
  AssignQorConsolationDraw(dm, event);
  AssignQorQualifyingDraws(dm, event);
}

void AssignQorMainDraws(TDM& dm, TEvent* event) {
  TTournament& tournament = *event->Tournament();
  const std::vector<TDraw*> mains = QorDrawsOfStageType(event, stageMainDraw);
  const std::vector<TDraw*> playoffs = QorDrawsOfStageType(event, stagePlayoff);
  TDraw* m = mains.empty() ? nullptr : mains.front();
  TDraw* p = playoffs.empty() ? nullptr : playoffs.front();

  // The structure the draws have now.
  int32_t s = 0;
  if (m && m->DrawType == QorElimination && (m->PlayOffSize > 0 || (p && p->DrawType == QorQualifying)))
    s = 8;
  else if (m && m->DrawType == QorRoundRobin)
    s = p && p->DrawType == QorElimination ? 1 : p && p->DrawType == QorQualifying ? 4 : 3;
  else if (m && m->DrawType == QorMonrad)
    s = 2;
  const int32_t existingType = s == 1 || s == 3 || s == 4 ? QorRoundRobin : s == 2 ? QorMonrad : QorElimination;
  // Groups count with their summed sizes, single draws with their own.
  const int32_t existingSize = existingType == QorRoundRobin ? QorSizeSum(mains) : m ? m->DrawSize : 0;

  const int32_t composition = event->MainDrawComposition;
  const int32_t z = event->MainDrawSize;
  const int32_t e = event->MainMaxEntries != 0 ? event->MainMaxEntries : z;
  const TQorMainPlan plan = PlanQorMainDraws(event);
  const bool same = SameQorMainStructure(composition, s);

  bool deleteMains = false, createMains = false, consolationDiffers = false;
  if (mains.empty()) {
    createMains = z > 0;
  } else if (z == 0) {
    deleteMains = true;
  } else if (plan.Type != existingType || plan.MainSize() != existingSize ||
             (plan.Type == QorElimination && m->MaxEntries != e) || !same) {
    deleteMains = createMains = true;
  } else {
    consolationDiffers = m->ConsolationSize != event->ConsolationSize;
  }
  bool deletePlayoffs = false, createPlayoff = false;
  if (playoffs.empty())
    createPlayoff = plan.WantsPlayoff();
  else if (!plan.WantsPlayoff())
    deletePlayoffs = true;
  else if (p->DrawType != plan.PlayoffType || p->DrawSize != plan.PlayoffSize)
    deletePlayoffs = createPlayoff = true;
  if (!same) {
    deleteMains = !mains.empty();
    createMains = z > 0;
    deletePlayoffs = !playoffs.empty();
    createPlayoff = plan.WantsPlayoff();
  }

  // The stage the new main draws go to; an event without one gets it, so that its draws are
  // found again by the next run.
  TStage* mainStage = event->Stages().ItemByStageType(stageMainDraw);
  if (!mainStage && createMains && !plan.Sizes.empty())
    mainStage = event->AddStageType(stageMainDraw);

  if (deleteMains)
    QorDeleteDraws(mains);
  if (deletePlayoffs)
    QorDeleteDraws(playoffs);

  std::vector<TDraw*> created;
  if (createMains) {
    const bool grouped = plan.Type == QorRoundRobin && plan.Sizes.size() > 1;
    for (size_t i = 0; i < plan.Sizes.size(); ++i) {
      TQorNewDraw newDraw;
      newDraw.Stage = mainStage;
      newDraw.DrawType = plan.Type;
      newDraw.DrawSize = plan.Sizes[i];
      newDraw.PlayOffSize = composition == 8 ? 4 : 0;
      const bool elimination = !IsRoundRobinType(plan.Type);
      newDraw.MaxEntries = elimination ? e : 0;
      newDraw.Kind = grouped ? TQorDrawKind::Group : TQorDrawKind::Main;
      newDraw.Index = int32_t(i) + 1;
      newDraw.Links = plan.Type == QorRoundRobin;
      newDraw.RemoveConsolation = true;
      TDraw* draw = CreateQorDraw(dm, event, newDraw);
      created.push_back(draw);
      const int32_t lines = draw->DrawSize;
      if (elimination && ((lines == 128 && e == 96) || (lines == 64 && e == 48) || (lines == 48 && e == 32) ||
                          (lines == 32 && e == 24) || (lines == 16 && e == 12)))
        MarkQorByePositions(draw);
    }
  }

  // The main draw keeps no consolation part of its own: the consolation is a draw apart.
  TDraw* kept = !created.empty() ? created.back() : deleteMains ? nullptr : m;
  if ((consolationDiffers || createMains) && kept) {
    kept->Consolation = 0;
    kept->ConsolationSize = 0;
    kept->Save();
    kept->RemoveConsolation();
    dm.LoadDraw(tournament, kept);
  }

  TDraw* playoff = deletePlayoffs || !p ? nullptr : p;
  if (createPlayoff) {
    TQorNewDraw newDraw;
    newDraw.Stage = event->Stages().ItemByStageType(stagePlayoff);
    if (!newDraw.Stage)
      newDraw.Stage = event->InsertStageTypeAfter(stagePlayoff, mainStage);
    newDraw.DrawType = plan.PlayoffType;
    newDraw.DrawSize = plan.PlayoffSize;
    newDraw.DrawEndSize = plan.PlayoffEndSize;
    newDraw.Kind = TQorDrawKind::Playoff;
    playoff = CreateQorDraw(dm, event, newDraw);
  }

  // The groups feed the playoff in four editions. Whenever the groups or the playoff were made
  // anew, the links are laid again: a kept playoff lost the links of deleted groups, a new one
  // has none.
  const int32_t edition = Edition();
  if ((edition == edMVJX || edition == edRUREDI || edition == edZIVOVA || edition == edRURODE) &&
      (createMains || createPlayoff) && playoff)
    LinkQorGroupsIntoPlayoff(event, deleteMains || createMains ? created : mains, playoff);
}

void AssignQorConsolationDraw(TDM& dm, TEvent* event) {
  const std::vector<TDraw*> consolations = QorDrawsOfStageType(event, stageConsolation);
  const int32_t n = event->ConsolationSize;
  bool create = false;
  if (consolations.empty()) {
    create = n > 0;
  } else if (n > 0) {
    if (consolations.front()->DrawSize != n) {
      QorDeleteDraws(consolations);
      create = true;
    }
  } else {
    QorDeleteDraws(consolations);
    if (TStage* stage = event->Stages().ItemByStageType(stageConsolation))
      stage->Delete();
  }
  if (!create)
    return;
  TQorNewDraw newDraw;
  newDraw.Stage = event->Stages().ItemByStageType(stageConsolation);
  if (!newDraw.Stage) {
    newDraw.Stage =
        event->InsertStageTypeBefore(stageConsolation, event->Stages().ItemByStageType(stageMainDraw));
    newDraw.Stage->Name = LoadStr(str::qordrawnames::Consolation);
    newDraw.Stage->Save();
  }
  newDraw.DrawType = QorElimination;
  newDraw.DrawSize = n;
  newDraw.Kind = TQorDrawKind::Consolation;
  CreateQorDraw(dm, event, newDraw);
}

void AssignQorQualifyingDraws(TDM& dm, TEvent* event) {
  const std::vector<TDraw*> quals = QorDrawsOfStageType(event, stageQualifying);
  TDraw* q = quals.empty() ? nullptr : quals.front();
  // Round-robin groups are compared with the round-robin composition (1), a qualifying draw
  // in sections with the elimination one (0).
  const int32_t existing = q && q->DrawType == QorRoundRobin ? 1 : 0;
  const int32_t existingType = existing == 1 ? QorRoundRobin : QorQualifying;
  const int32_t composition = event->QualComposition;
  const int32_t size = event->QualDrawSize;
  int32_t wantedType = 0, count = 0, drawSize = size;
  if (composition == 0) {
    wantedType = QorQualifying;
    count = 1;
  } else if (composition == 1) {
    wantedType = QorRoundRobin;
    count = size == 16 ? 4 : size == 8 ? 2 : 1;
    drawSize = 4;
  }
  // Every draw as it would be created: the groups all of four lines.
  auto unchanged = [&] {
    if (int32_t(quals.size()) != count && wantedType == QorRoundRobin)
      return false;
    const std::vector<TDraw*> compared = wantedType == QorRoundRobin ? quals : std::vector<TDraw*>{q};
    for (const TDraw* draw : compared)
      if (draw->DrawSize != drawSize || draw->DrawEndSize != event->QualEndSize ||
          draw->MaxEntries != event->QualMaxEntries)
        return false;
    return true;
  };
  bool remove = false, create = false;
  if (quals.empty())
    create = wantedType == QorQualifying && size > 0;
  else if (wantedType == QorQualifying && size == 0)
    remove = true;
  else if (wantedType != existingType || !unchanged())
    remove = create = true;
  if (composition != existing) {
    remove = !quals.empty();
    create = size > 0;
  }
  if (remove)
    QorDeleteDraws(quals);
  if (!create || size <= 0 || count == 0)
    return;
  TStage* stage = event->Stages().ItemByStageType(stageQualifying);
  if (!stage)
    stage = event->AddStageType(stageQualifying);
  for (int32_t i = 1; i <= count; ++i) {
    TQorNewDraw newDraw;
    newDraw.Stage = stage;
    newDraw.DrawType = wantedType;
    newDraw.DrawSize = drawSize;
    newDraw.DrawEndSize = event->QualEndSize;
    newDraw.MaxEntries = event->QualMaxEntries;
    newDraw.Kind = count > 1 ? TQorDrawKind::QualGroup : TQorDrawKind::Qualifying;
    newDraw.Index = i;
    newDraw.Links = true;
    TDraw* draw = CreateQorDraw(dm, event, newDraw);
    const int32_t lines = draw->DrawSize, entries = event->QualMaxEntries;
    if ((lines == 128 && entries == 96) || (lines == 64 && entries == 48) || (lines == 48 && entries == 32) ||
        (lines == 32 && entries == 24))
      MarkQorByePositions(draw);
  }
}

void MarkQorByePositions(TDraw* draw) {
  const int32_t n = draw->DrawSize - draw->MaxEntries;
  if (n < 1)
    return;
  auto mark = [](TMatch* position) {
    if (!position)
      return;
    position->ShowBye = true;
    position->Save();
  };
  if (draw->DrawEndSize <= 0) {
    for (int32_t k = 1; k <= n; ++k)
      mark(draw->EntryMatchByLineNr(QorSeedLine(draw->DrawSize, draw->DrawSize + 1 - k)));
    return;
  }
  const int32_t s = draw->DrawSize / draw->DrawEndSize;
  const bool fortyEight = draw->DrawSize == 48 && draw->MaxEntries == 32;
  const int32_t b = fortyEight ? 3 : n / draw->DrawEndSize;
  if (s < 1)
    return;
  const std::vector<TMatch*> positions = draw->Matches().Data();
  for (TMatch* position : positions) {
    if (position->Source1())
      continue;
    const int32_t p = position->Planning() % 1000;
    for (int32_t k = 1; k <= b && k <= s; ++k) {
      if (fortyEight && k == 3 && p > 32)
        continue;
      if (SeedPositionLine(s, s + 1 - k) == p % s)
        mark(position);
    }
  }
}
