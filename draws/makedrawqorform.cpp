#include "draws/makedrawqorform.h"

#include "draws/drawmaker.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/settings.h"

#include <algorithm>

namespace {

namespace QO = str::makedrawqor;
namespace DW = str::drawwizard;

constexpr int32_t qorDrawTypeRoundRobin = 2;
constexpr int32_t qorDrawTypeQualifying = 6;

bool QorRoundRobinFirst(const TStage* stage) {
  return stage && !stage->Draws().IsEmpty() && stage->Draws().First()->DrawType == qorDrawTypeRoundRobin;
}

// The editions whose consolation names drop "Main Draw".
bool QorDropsMainDrawName() {
  const int edition = Edition();
  return edition == edRERUD || edition == edDEZURA || edition == edMVJX || edition == edRUREDI ||
         edition == edZIVOVA;
}

bool QorUnranked(int32_t value) {
  return value == 0 || value == 999999;
}

// Masters seeding points: a pair's sum, or the player's own.
double QorSeniorPoints(const TEntry* entry) {
  const TEvent* event = entry->Event();
  if (event && event->IsDoubles()) {
    double sum = 0;
    for (const TPlayer* player : {entry->Player1(), entry->Player2()})
      if (player)
        sum += player->SeniorSeedPointsDoubles(event);
    return sum;
  }
  return entry->Player1() ? entry->Player1()->SeniorSeedPoints(event) : 0;
}

// A per-player integer of the entry, summed over a pair.
template <class Value>
int32_t QorSumOfPlayers(const TEntry* entry, Value value) {
  int32_t sum = 0;
  for (const TPlayer* player : {entry->Player1(), entry->Player2()})
    if (player)
      sum += value(player);
  return sum;
}

}  // namespace

TMakeDrawQORForm::TMakeDrawQORForm(TTournament& tournament, IRandomSource& random, IUserInterface& ui,
                                   TSettings* settings)
    : FTournament(tournament), FUI(ui), FSettings(settings), FMaker(std::make_unique<TDrawMaker>(random)) {
  const int edition = Edition();
  // The lottery may be made again only in the junior and beach editions.
  RemakeVisible = edition != edRERUD && edition != edMVJX && edition != edRUREDI && edition != edZIVOVA;
  PointsColumn = edition == edRUREDI;
}

TMakeDrawQORForm::~TMakeDrawQORForm() = default;

bool TMakeDrawQORForm::IsDoubles() const {
  return Event && Event->IsDoubles();
}

QString TMakeDrawQORForm::ConsolationName(const QString& name) const {
  QString text = name + QLatin1Char(' ') + LoadStr(QO::ConsolationWord);
  if (QorDropsMainDrawName())
    text.remove(LoadStr(QO::MainDrawWords));
  return text.simplified();
}

void TMakeDrawQORForm::SetStage(TStage* stage) {
  Stage = stage;
  FMaker->Stage = stage;
  Event = stage ? stage->Event() : nullptr;
  if (!stage)
    return;
  MainDraw = stage->StageType == stageMainDraw;
  Qualifying = stage->StageType == stageQualifying;
  Consolation = stage->StageType == stageConsolation;
  HasSeeding = true;
  HasModifiedSeeding = false;
  NoteText.clear();
  if (Consolation)
    IntroText = LoadStr(QO::YouWillMake) + ConsolationName(Event ? Event->Name : QString());
  else if (QorRoundRobinFirst(stage))
    IntroText = LoadStr(QO::YouWillMake) + LoadStr(QO::DrawWord);
  else
    IntroText = LoadStr(QO::YouWillMake) + stage->Name;
  const auto ready = [](const TStringEntry& regulations) {
    return LoadStr(QO::Ready).replace(QLatin1String("%s"), LoadStr(regulations));
  };
  switch (Edition()) {
    case edMVJX: {
      const int32_t maxAge = Event ? Event->MaxAge : 0;
      HasSeeding = maxAge > 12;
      if (maxAge == 12 || maxAge == 14 || maxAge == 16) {
        const int32_t category =
            FSettings ? FSettings->GetSettingInteger(QStringLiteral("Category%1").arg(maxAge), 3) : 3;
        HasModifiedSeeding = category == 1 || category == 4;
      }
      if (Consolation)
        RulesMemo = LoadStr(QO::RegionalConsolation);
      else if (maxAge == 12)
        RulesMemo = LoadStr(QO::RegionalUnder12);
      else if (maxAge == 14 || maxAge == 16)
        RulesMemo = LoadStr(QO::Regional1416);
      if (HasModifiedSeeding)
        NoteText = LoadStr(QO::RegionalNote);
      break;
    }
    case edRERUD:
      HasModifiedSeeding = false;
      RulesMemo = ready(QO::ProRegulations);
      break;
    case edRUREDI:
      HasModifiedSeeding = true;
      RulesMemo = ready(QO::SeniorRegulations);
      break;
    case edZIVOVA:
      HasModifiedSeeding = true;
      RulesMemo = ready(QO::WheelchairRegulations);
      break;
    case edRURODE:
      HasModifiedSeeding = true;
      RulesMemo = ready(QO::BeachRegulations);
      break;
    default:
      RulesMemo = LoadStr(QO::JuniorReady);
      break;
  }
}

TWizardPage TMakeDrawQORForm::PageInfo() const {
  TWizardPage page;
  page.NextCaption = LoadStr(DW::Next);
  switch (Page) {
    case 0:
      page.Title = LoadStr(QO::DrawTitle);
      page.Subtitle = LoadStr(QO::DrawSubtitle);
      page.BackEnabled = false;
      break;
    case 1:
      page.Title = LoadStr(QO::MakeTitle);
      break;
    case 2:
      page.Title = LoadStr(QO::SeedsTitle);
      page.Subtitle = LoadStr(Edition() == edRUREDI ? QO::SeedsSubtitleMasters : QO::SeedsSubtitle);
      break;
    case 3:
      page.Title = LoadStr(DW::ResultTitle);
      page.Subtitle = LoadStr(DW::ResultSubtitle);
      page.NextCaption = LoadStr(DW::Finish);
      break;
    default:
      page.Title = LoadStr(DW::SavingTitle);
      page.Subtitle = LoadStr(DW::SavingSubtitle);
      page.BackEnabled = false;
      page.NextEnabled = false;
      page.CancelVisible = false;
      break;
  }
  return page;
}

bool TMakeDrawQORForm::Next() {
  switch (Page) {
    case 0: {
      if (!Consolation && !Simulation) {
        const QString question = NonEmptyDrawsQuestion(Stage);
        if (!question.isEmpty() && !FUI.AskYesNo(TMessageKind::Warning, question))
          return false;
      }
      if (!KXADCheck())
        return false;
      Page = 1;
      UpdateByeInfo();
      return false;
    }
    case 1:
      if (HasSeeding)
        SeedEntries(FMaker->Stage && FMaker->Stage->StageType == stageQualifying);
      ShowSeeds();
      Page = HasModifiedSeeding ? 2 : 3;
      if (Page == 3 && LotteryRows.empty())
        MakeDraw();
      return false;
    case 2:
      Page = 3;
      if (LotteryRows.empty())
        MakeDraw();
      return false;
    case 3:
      if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(DW::Save)))
        return false;
      Page = 4;
      FUI.ProcessEvents();
      SaveDraw();
      return true;
    default:
      return false;
  }
}

void TMakeDrawQORForm::Back() {
  if (Page == 1 || Page == 2) {
    --Page;
  } else if (Page == 3) {
    if (!LotteryRows.empty() && !FUI.AskYesNo(TMessageKind::Warning, LoadStr(DW::GoBack)))
      return;
    LotteryRows.clear();
    Page = HasModifiedSeeding ? 2 : 1;
  }
}

void TMakeDrawQORForm::Remake() {
  if (FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(DW::Remake)))
    MakeDraw();
}

bool TMakeDrawQORForm::KXADCheck() {
  if (Edition() != edRURODE || !Event || !Event->QORBeachEvent() || !Stage)
    return true;
  QString names;
  for (const TStageEntry* stageEntry : Stage->StageEntries()) {
    const TEntry* entry = stageEntry->Entry();
    if (!entry)
      continue;
    for (const TPlayer* player : {entry->Player1(), entry->Player2()})
      if (player && player->QORFlagsHandled >= 0 && !player->MemberShipCompleted)
        names += player->FormatName() + QLatin1Char('\r');
  }
  if (names.isEmpty())
    return true;
  FUI.ShowMessage(TMessageKind::Error, LoadStr(QO::NoKXAD) + names);
  return false;
}

void TMakeDrawQORForm::SetQLLCount(int32_t count) {
  QLLCount = std::clamp(count, 0, std::max(QLLMax, 0));
  UpdateByeInfo();
}

void TMakeDrawQORForm::UpdateByeInfo() {
  Capacity = 0;
  NumEntries = Stage ? Stage->StageEntries().Count() : 0;
  if (Stage)
    for (const TDraw* draw : Stage->Draws())
      Capacity += draw->MaxEntries > 0 ? draw->MaxEntries : draw->DrawSize;
  QLLMax = Capacity - NumEntries;
  if (Qualifying || Consolation || QLLMax <= 0)
    QLLCount = 0;
  QLLCount = std::clamp(QLLCount, 0, std::max(QLLMax, 0));
  QLLVisible = MainDraw && QLLMax > 0 && !Consolation;
  NumByes = Capacity - NumEntries - QLLCount;
}

int32_t TMakeDrawQORForm::CompareSeedOrder(const TEntry* a, const TEntry* b) const {
  const bool doubles = IsDoubles();
  int32_t r = 0;
  switch (Edition()) {
    case edRERUD:
      r = doubles ? TEntryList::CompareSeedRankingPROQorDoubles(a, b) : TEntryList::CompareSeedRankingPROQor(a, b);
      break;
    case edDEZURA:
      r = doubles ? TEntryList::CompareVirtualJuniorDoublesSeedRanking(a, b)
                  : TEntryList::CompareSeedRankingJunior(a, b);
      break;
    case edMVJX:
      r = doubles ? TEntryList::CompareJuniorDoublesSeedRanking(a, b) : TEntryList::CompareSeedRankingJunior(a, b);
      break;
    case edRUREDI:
      if (doubles) {
        r = TEntryList::CompareSeedPointsSeniorDoubles(a, b);
      } else {
        r = TEntryList::CompareSeedPointsSenior(a, b);
        if (!r)
          r = CompareEntriesByRanking(a, b);
        if (!r)
          r = TEntryList::CompareAgeGroup(a, b);
        if (!r)
          r = TEntryList::CompareSeedRankingSenior(a, b);
      }
      break;
    case edZIVOVA:
      r = doubles ? TEntryList::CompareSeedRankWheelDoubles(a, b) : TEntryList::CompareSeedRankWheel(a, b);
      break;
    case edRURODE:
      r = doubles ? TEntryList::CompareSeedRankBeachDoubles(a, b) : 0;
      break;
    default:
      break;
  }
  return r;
}

int32_t TMakeDrawQORForm::SeedCount(int32_t drawSize, int32_t endSize, int32_t numSeeds) const {
  const bool qualifying = FMaker->Stage && FMaker->Stage->StageType == stageQualifying;
  const int32_t entries = QLLCount + (Stage ? Stage->StageEntries().Count() : 0);
  const auto band = [entries](std::initializer_list<std::pair<int32_t, int32_t>> upTo, int32_t from) {
    if (entries < from)
      return 0;
    for (const auto& [limit, seeds] : upTo)
      if (entries <= limit)
        return seeds;
    return 0;
  };
  switch (Edition()) {
    case edRERUD:
      if (qualifying)
        return 16;
      switch (drawSize) {
        case 4:
        case 8:
          return 2;
        case 16:
          return 4;
        case 32:
          return 8;
        case 64:
          return 16;
        default:
          return numSeeds;
      }
    case edRUREDI:
      if (QorRoundRobinFirst(FMaker->Stage))
        return entries == 6 || entries == 7 ? 2 : 0;
      return band({{10, 2}, {20, 4}, {40, 8}, {80, 16}, {128, 32}}, 1);
    case edZIVOVA:
      return band({{8, 2}, {16, 4}, {32, 8}, {64, 16}}, 4);
    case edRURODE:
      if (!qualifying)
        return band({{3, 1}, {8, 2}, {16, 4}, {32, 8}, {64, 16}}, 0);
      if (QorRoundRobinFirst(FMaker->Stage))
        return 2 * FMaker->Stage->Draws().Count();
      return 2 * endSize;
    default:
      if (qualifying) {
        switch (endSize) {
          case 2:
            return 4;
          case 4:
            return 8;
          case 6:
            return 12;
          case 8:
            return 16;
          default:
            return 0;
        }
      }
      switch (drawSize) {
        case 8:
          return 2;
        case 16:
          return 4;
        case 24:
        case 32:
          return 8;
        case 48:
        case 64:
        case 96:
        case 128:
          return 16;
        default:
          return 0;
      }
  }
}

bool TMakeDrawQORForm::SeedEligible(const TEntry* entry) const {
  const TEvent* event = entry->Event();
  const bool doubles = IsDoubles();
  const TPlayer* p1 = entry->Player1();
  const TPlayer* p2 = entry->Player2();
  switch (Edition()) {
    case edMVJX:
      return doubles ? entry->JuniorDoublesNumRanked() == 2 : p1 && p1->EventRanking(event) != 0;
    case edRERUD:
      return doubles || (p1 && (p1->ProRanking1 != 0 || p1->Ranking1 != 0));
    case edDEZURA:
      return doubles || (p1 && !QorUnranked(p1->VirtualSeedRanking(event)));
    case edRUREDI:
      return QorSeniorPoints(entry) != 0;
    case edZIVOVA:
      return doubles || (p1 && !QorUnranked(p1->Rank(event)));
    case edRURODE:
      if (doubles)
        return p1 && p2 && p1->EventRanking(event) != 0 && p2->EventRanking(event) != 0;
      return p1 && !QorUnranked(p1->EventRanking(event));
    default:
      return true;
  }
}

double TMakeDrawQORForm::TieValue(const TEntry* entry) const {
  const TEvent* event = entry->Event();
  const bool doubles = IsDoubles();
  const TPlayer* p1 = entry->Player1();
  switch (Edition()) {
    case edMVJX:
    case edDEZURA:
      if (doubles)
        return QorSumOfPlayers(entry, [event](const TPlayer* p) { return p->EventRanking(event); });
      return p1 ? p1->EventRanking(event) : 0;
    case edZIVOVA:
      if (doubles)
        return QorSumOfPlayers(entry, [event](const TPlayer* p) { return p->Rank(event); });
      return p1 ? p1->Rank(event) : 0;
    case edRERUD:
      if (doubles || !p1)
        return 0;
      return p1->ProRanking1 != 0 ? p1->ProRanking1 : p1->Ranking1;
    case edRUREDI:
      return QorSeniorPoints(entry);
    default:
      return 0;
  }
}

void TMakeDrawQORForm::ClearSeeds() {
  if (!Event)
    return;
  for (TEntry* entry : Event->Entries())
    if (TStageEntry* stageEntry = entry->StageEntries().FindStage(Stage))
      if (stageEntry->Seed1 != 0 || stageEntry->Seed2 != 0) {
        stageEntry->Seed1 = 0;
        stageEntry->Seed2 = 0;
        stageEntry->Save();
      }
}

void TMakeDrawQORForm::SeedEntries(bool qualifying) {
  if (!Stage || !Event)
    return;
  const TDraw* first = Stage->Draws().IsEmpty() ? nullptr : Stage->Draws().First();
  int32_t drawSize = 0, endSize = 0;
  if (qualifying && Event->MainDrawComposition != 1) {
    drawSize = first ? first->DrawSize : 0;
    endSize = first ? first->DrawEndSize : 0;
  } else if (Consolation) {
    drawSize = Event->ConsolationSize;
  } else {
    drawSize = Event->MainDrawSize;
    endSize = first ? first->DrawEndSize : 0;
  }
  // The exchange sort: each place against every later one, the edition's order then the
  // random tags.
  TStageEntryList& list = Stage->StageEntries();
  const auto after = [this](const TStageEntry* a, const TStageEntry* b) {
    const TEntry* ea = a->Entry();
    const TEntry* eb = b->Entry();
    if (!ea || !eb)
      return false;
    int32_t r = CompareSeedOrder(ea, eb);
    if (!r)
      r = TEntryList::CompareRandom(ea, eb);
    return r > 0;
  };
  for (int32_t i = 0; i < list.Count(); ++i)
    for (int32_t j = i + 1; j < list.Count(); ++j)
      if (after(list[i], list[j]))
        list.Exchange(i, j);
  NumSeeds = SeedCount(drawSize, endSize, NumSeeds);
  ClearSeeds();
  // A seed number is the place in the order: an ineligible entry keeps its place and its
  // number stays free.
  TStageEntry* runStart = nullptr;
  double previousTie = 0;
  int32_t runCount = 0;
  for (int32_t p = 0; p < list.Count(); ++p) {
    TStageEntry* stageEntry = list[p];
    const TEntry* entry = stageEntry->Entry();
    if (!entry || !SeedEligible(entry))
      continue;
    const double tie = TieValue(entry);
    if (p < NumSeeds) {
      stageEntry->Seed1 = p + 1;
      stageEntry->Seed2 = 0;
    }
    if (tie != 0 && tie == previousTie && runStart) {
      if (runCount == 1) {
        runStart->SeedTB = 1;
        runStart->Save();
      }
      stageEntry->SeedTB = ++runCount;
    } else {
      runStart = stageEntry;
      runCount = 1;
    }
    previousTie = tie;
    stageEntry->Save();
  }
}

int32_t TMakeDrawQORForm::CompareSeedRows(const TStageEntry* a, const TStageEntry* b) const {
  int32_t r = 0;
  if (Consolation) {
    r = CompareStageEntriesBySeed(a, b);
    if (!r)
      r = CompareStageEntriesBySeedTB(a, b);
  } else {
    r = TStageEntryList::CompareSeed(a, b);
    if (!r)
      r = TStageEntryList::CompareSeedTB(a, b);
  }
  const TEntry* ea = a->Entry();
  const TEntry* eb = b->Entry();
  if (r || !ea || !eb)
    return r;
  const bool doubles = IsDoubles();
  switch (Edition()) {
    case edMVJX:
    case edRERUD:
    case edRUREDI:
    case edZIVOVA:
      r = CompareSeedOrder(ea, eb);
      break;
    case edRURODE:
      if (doubles) {
        r = TEntryList::CompareSeedRankBeachDoubles(ea, eb);
        if (!r)
          r = TStageEntryList::CompareSeedTB(a, b);
      }
      break;
    default:
      break;
  }
  if (!r)
    r = CompareEntriesByName(ea, eb);
  return r;
}

void TMakeDrawQORForm::ShowSeeds() {
  SeedRows.clear();
  if (!Stage)
    return;
  for (TStageEntry* stageEntry : Stage->StageEntries())
    if (stageEntry->Entry() && (!IsDoubles() || stageEntry->Entry()->Player2()))
      SeedRows.push_back(stageEntry);
  std::stable_sort(SeedRows.begin(), SeedRows.end(),
                   [this](const TStageEntry* a, const TStageEntry* b) { return CompareSeedRows(a, b) < 0; });
}

QString TMakeDrawQORForm::RankingText(const TEntry* entry, int32_t player) const {
  const TPlayer* p = player == 2 ? entry->Player2() : entry->Player1();
  if (!p)
    return {};
  const TEvent* event = entry->Event();
  switch (Edition()) {
    case edMVJX:
    case edRURODE:
      return QString::number(p->EventRanking(event));
    case edRERUD:
    case edZIVOVA:
      return QString::number(p->Rank(event));
    case edRUREDI: {
      const double points = IsDoubles() ? p->SeniorSeedPointsDoubles(event) : p->SeniorSeedPoints(event);
      return points != 0 ? QString::number(points) : QString();
    }
    default:
      return {};
  }
}

void TMakeDrawQORForm::EditSeed(TStageEntry* row) {
  if (!row || Edition() == edDEZURA)
    return;
  const std::optional<QString> text = FUI.InputQuery(LoadStr(QO::SeedCaption), LoadStr(QO::SeedPrompt), row->Seed());
  if (text)
    ApplySeed(row, *text);
}

bool TMakeDrawQORForm::ApplySeed(TStageEntry* row, const QString& text) {
  bool ok = false;
  const int32_t seed = text.trimmed().toInt(&ok);
  if (!ok) {
    FUI.ShowMessage(TMessageKind::Error, text + LoadStr(QO::SeedInvalid));
    return false;
  }
  if (seed < 1 || seed > NumSeeds) {
    FUI.ShowMessage(TMessageKind::Error,
                    LoadStr(QO::SeedRange).replace(QLatin1String("%d"), QString::number(NumSeeds)));
    return false;
  }
  ShowSeeds();
  std::vector<TStageEntry*> seeded;
  for (TStageEntry* stageEntry : SeedRows)
    if (stageEntry->Seed1 > 0 && stageEntry != row)
      seeded.push_back(stageEntry);
  seeded.insert(seeded.begin() + std::min<size_t>(size_t(seed - 1), seeded.size()), row);
  for (size_t i = 0; i < seeded.size(); ++i) {
    const int32_t place = int32_t(i) + 1;
    seeded[i]->Seed1 = place <= NumSeeds ? place : 0;
    seeded[i]->Seed2 = 0;
    seeded[i]->Save();
  }
  ShowSeeds();
  return true;
}

void TMakeDrawQORForm::MakeDraw() {
  TDrawMaker& maker = *FMaker;
  maker.LinkList.Clear();
  if (MainDraw && Event && Event->QualDrawSize > 0 && QLLCount > 0 && !Stage->Draws().IsEmpty())
    ReserveQualifierLinks(FTournament, Stage->Draws().First(), QLLCount, maker.LinkList);
  maker.SeparationType = 4;
  maker.SeparateOddCouples = false;
  maker.SeparateQualifiers = false;
  maker.SeparateDoublesPartners = false;
  maker.SeparationOptimization = 2;
  maker.SeparateTopX = 32;
  maker.UseSeedGroups = true;
  maker.SeparateTopXSeedOnly = true;
  switch (Edition()) {
    case edRERUD:
      maker.SeparationType = 0;
      maker.SeparateTopX = 0;
      break;
    case edZIVOVA:
    case edRURODE:
      maker.SeparationType = 0;
      break;
    case edMVJX:
      maker.SeparateTopX = 0;
      if (!IsDoubles() && Event && Event->MaxAge == 12) {
        maker.SeparateTopX = 4;
        maker.SeparateTopXSeedOnly = false;
      }
      break;
    default:
      break;
  }
  maker.Consolation = Consolation;
  maker.Execute();
  // The simulation's thousands of lotteries leave no trace in the activity log.
  if (!Simulation)
    LogMakeDrawPressed(Stage);
  ShowLottery();
}

void TMakeDrawQORForm::ShowLottery() {
  const TStage* stage = Stage;
  LotteryRows = LotteryRowsOf(
      *FMaker,
      [this](const TDraw* draw) {
        const QString name = draw ? draw->Name : QString();
        return Consolation ? ConsolationName(name) : name;
      },
      [stage](const TMatchPlaceHolder* holder) {
        const TEntryPlaceHolder* participant = holder->EntryPlaceHolder;
        const TStageEntry* stageEntry =
            participant && participant->Entry ? participant->Entry->StageEntries().FindStage(stage) : nullptr;
        return stageEntry ? stageEntry->Seed() : QString();
      },
      [this](const TMatchPlaceHolder* holder) {
        const TEntryPlaceHolder* participant = holder->EntryPlaceHolder;
        if (!participant)
          return QString();
        QString text = participant->DisplaySeparation;
        if (ShowTopX && participant->HasTopXRanking())
          text += QStringLiteral(" (%1)").arg(participant->TopXRanking);
        return text;
      });
  const TDraw* first = Stage && !Stage->Draws().IsEmpty() ? Stage->Draws().First() : nullptr;
  const int32_t type = first ? first->DrawType : 0;
  const bool lined = type == 1 || type == 3 || type == 5 || type == 6 || type == 7 || type == 10;
  const int32_t section = first && type == qorDrawTypeQualifying && first->DrawEndSize > 0
                              ? first->DrawSize / first->DrawEndSize
                              : 0;
  for (TLotteryRow& row : LotteryRows) {
    if (row.Header)
      continue;
    const int32_t line = row.Line.toInt();
    row.SilverBelow = lined && line % 2 == 0;
    row.BlackBelow = section > 0 && line % section == 0;
  }
}

void TMakeDrawQORForm::ClearDrawResults() {
  const bool consolation = Consolation;
  ClearStageResults(Stage, [consolation](const TMatch* match) {
    return consolation ? match->Planning() >= 100000 : match->Planning() <= 100000;
  });
}

void TMakeDrawQORForm::SaveDraw() {
  TDrawMaker& maker = *FMaker;
  ProgressMax = maker.LotteryFillOrder.Count() - 1;
  ProgressPosition = 0;
  const TBusyCursor busy(FUI);
  ClearDrawResults();
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  const auto finish = [this] { FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw); };
  try {
    const std::vector<TDraw*> touched = maker.WriteLotteryPositions(true, [this] {
      ++ProgressPosition;
      if (OnProgress)
        OnProgress();
      FUI.ProcessEvents();
    });
    const bool consolation = Consolation;
    const auto inPart = [consolation](const TMatch* match) { return consolation || !match->IsConsolation(); };
    for (TDraw* draw : touched) {
      for (TMatch* match : draw->Matches())
        // A position reserved for a qualifier is no bye.
        if (inPart(match) && !match->Source1() && !match->Entry() && !match->Link()) {
          match->ShowBye = true;
          match->Save();
        }
      if (draw->Event())
        draw->Event()->UpdateStatus();
      const std::vector<TMatch*> matches(draw->Matches().begin(), draw->Matches().end());
      for (TMatch* match : matches)
        if (inPart(match) && match->IsMatch())
          match->ForwardBye();
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  change.Commit();
}
