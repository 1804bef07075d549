#include "draws/autolootform.h"

#include "draws/drawmaker.h"
#include "foundation/userinterface.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/settings.h"

#include <algorithm>

namespace {

namespace AL = str::autoloot;
namespace ALW = str::drawwizard;

constexpr int32_t alOrgLTA = 17;
constexpr int32_t alOrgWithConsolation = 31;
constexpr int32_t alOrgQualifierPlaces = 83;

int32_t AutoLootInt(TSettings* settings, const char* name, int32_t defaultValue) {
  return settings ? settings->GetSettingInteger(QLatin1String(name), defaultValue) : defaultValue;
}

bool AutoLootBool(TSettings* settings, const char* name, bool defaultValue) {
  return settings ? settings->GetSettingBool(QLatin1String(name), defaultValue) : defaultValue;
}

}  // namespace

TAutoLootForm::TAutoLootForm(TTournament& tournament, IRandomSource& random, IUserInterface& ui, TSettings* settings)
    : FTournament(tournament), FUI(ui), FSettings(settings), FMaker(std::make_unique<TDrawMaker>(random)) {
  const int32_t organization = FTournament.Organization();
  const TOrganizationProfile& profile = OrganizationProfile();
  for (TEvent* event : FTournament.Events())
    Events.push_back(event);
  SeparationButtons = {{LoadStr(AL::None), 0},
                       {LoadStr(AL::Club), 1},
                       {LoadStr(AL::District), 2},
                       organization == alOrgLTA ? TItem{LoadStr(AL::County), 7} : TItem{LoadStr(AL::State), 3},
                       {LoadStr(AL::Country), 4},
                       {LoadStr(AL::Level), 5},
                       {LoadStr(AL::Availability), 6},
                       {LoadStr(AL::City), 8},
                       {LoadStr(AL::Postalcode), 9}};
  LevelVisible = organization != alOrgLTA;
  QLLVisible = organization == alOrgQualifierPlaces;
  SeedGroupsVisible = FTournament.Sport() == sportSquash;
  SecondStageItems = {{LoadStr(AL::NoTop), 0}, {LoadStr(AL::Country), 4}, {LoadStr(AL::State), 3}, {LoadStr(AL::Club), 1}};
  if (profile.UseRanking)
    TopXTypeItems.push_back({LoadStr(AL::Ranking), 0});
  if (profile.UsePoints)
    TopXTypeItems.push_back({LoadStr(AL::Points), 1});
  if (profile.UseRating)
    TopXTypeItems.push_back({LoadStr(AL::Rating), 2});
  if (organization == 24 || organization == 121)
    TopXTypeItems.push_back({LoadStr(AL::AcceptOrder), 3});
  if (TopXTypeItems.empty())
    TopXTypeItems.push_back({LoadStr(AL::Ranking), 0});
  FillTopX(LoadStr(AL::Group));
  LoadSettings();
  TopXVisible = profile.UseTopXSeparation;
}

TAutoLootForm::~TAutoLootForm() = default;

int32_t TAutoLootForm::IndexOfValue(const std::vector<TItem>& items, int32_t value) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Value == value)
      return int32_t(i);
  return -1;
}

int32_t TAutoLootForm::ValueAt(const std::vector<TItem>& items, int32_t index) {
  return index >= 0 && index < int32_t(items.size()) ? items[size_t(index)].Value : -1;
}

void TAutoLootForm::SetDraw(TDraw* draw) {
  Draw = draw;
  if (draw && draw->Event()) {
    SelectEvent(draw->Event());
    if (draw->Stage())
      SelectStage(draw->Stage());
  }
}

void TAutoLootForm::SetStage(TStage* stage) {
  if (!stage || !stage->Event())
    return;
  SelectEvent(stage->Event());
  SelectStage(stage);
}

void TAutoLootForm::SelectEvent(TEvent* event) {
  Event = event;
  LotteryRows.clear();
  Stages.clear();
  ConsolationVisible = event && FTournament.Organization() == alOrgWithConsolation;
  if (!event) {
    SelectStage(nullptr);
    return;
  }
  TStage* first = nullptr;
  TStage* filled = nullptr;
  for (TStage* stage : event->Stages()) {
    if (!stage->CanHaveDraws())
      continue;
    Stages.push_back({stage, stage->StageEntries().Count(), stage->Draws().Count()});
    if (!first)
      first = stage;
    if (!filled && !stage->Draws().IsEmpty() && !stage->StageEntries().IsEmpty())
      filled = stage;
  }
  SelectStage(filled ? filled : first);
}

void TAutoLootForm::SelectStage(TStage* stage) {
  Stage = stage;
  Draws.clear();
  LotteryRows.clear();
  FMaker->Stage = stage;
  if (!stage)
    return;
  stage->Draws().Sort();
  for (TDraw* draw : stage->Draws())
    Draws.push_back(draw);
}

void TAutoLootForm::FillTopX(const QString& separationCaption) {
  const int32_t kept = SelectedTopX;
  TopXItems = {{LoadStr(AL::NoTop), 0}};
  for (int32_t top : {2, 4, 8})
    TopXItems.push_back({LoadStr(AL::SeparateTop)
                             .replace(QLatin1String("%d"), QString::number(top))
                             .replace(QLatin1String("%s"), separationCaption),
                         top});
  SelectedTopX = kept >= 0 && kept < int32_t(TopXItems.size()) ? kept : 0;
}

// None and availability: no top-X separation, no doubles-pairs separation.
void TAutoLootForm::LockTopX() {
  TopXEnabled = false;
  TopXTypeEnabled = false;
  FillTopX(LoadStr(AL::Group));
  SelectedTopX = 0;
  OddCouplesChecked = false;
  OddCouplesEnabled = false;
  OddCouplesCaption = LoadStr(AL::OddCouples) + QLatin1Char(' ') + LoadStr(AL::Group);
  Optimization = 2;
}

void TAutoLootForm::ChooseSeparation(int32_t button) {
  Separation = std::clamp(button, int32_t(sbNone), int32_t(sbPostalcode));
  TopXEnabled = TopXTypeEnabled = OddCouplesEnabled = OptimalEnabled = FirstRoundEnabled = true;
  if (Separation == sbNone) {
    LockTopX();
    OptimalEnabled = FirstRoundEnabled = false;
  } else if (Separation == sbAvailability) {
    LockTopX();
    FirstRoundEnabled = false;
  } else {
    const QString caption = SeparationButtons[size_t(Separation)].Text;
    FillTopX(caption);
    OddCouplesCaption = LoadStr(AL::OddCouples) + QLatin1Char(' ') + caption.toLower();
  }
}

void TAutoLootForm::ChooseOptimization(int32_t optimization) {
  Optimization = optimization == 1 ? 1 : 2;
}

int32_t TAutoLootForm::SeparationValue() const {
  return ValueAt(SeparationButtons, Separation) < 0 ? 0 : ValueAt(SeparationButtons, Separation);
}

void TAutoLootForm::LoadSettings() {
  const int32_t stored = AutoLootInt(FSettings, "DrawSeparation", 0);
  int32_t button = sbNone;
  switch (stored) {
    case 1:
      button = sbClub;
      break;
    case 2:
      button = sbDistrict;
      break;
    case 3:
    case 7:
      button = sbState;
      break;
    case 4:
      button = sbCountry;
      break;
    case 5:
      button = sbLevel;
      break;
    case 6:
      button = sbAvailability;
      break;
    case 8:
      button = sbCity;
      break;
    case 9:
      button = sbPostalcode;
      break;
    default:
      break;
  }
  ChooseSeparation(button);
  SelectedTopX = IndexOfValue(TopXItems, AutoLootInt(FSettings, "DrawSeparateTop2", 0));
  SelectedTopXType = IndexOfValue(TopXTypeItems, AutoLootInt(FSettings, "DrawSeparateTop2Type", 0));
  OddCouplesVisible = FTournament.Sport() == sportBadminton;
  OddCouplesChecked = OddCouplesVisible && AutoLootBool(FSettings, "DrawSeparateOddCouples", false);
  Optimization = AutoLootInt(FSettings, "DrawOptimization", 2) == 1 ? 1 : 2;
  if (Separation == sbNone || Separation == sbAvailability) {
    LockTopX();
    FirstRoundEnabled = false;
  }
  SeedGroupsChecked = FTournament.Sport() == sportSquash ? AutoLootBool(FSettings, "DrawSeedGroups", true) : true;
}

void TAutoLootForm::SaveSettings() {
  if (!FSettings)
    return;
  FSettings->SetSettingInteger(QStringLiteral("DrawSeparation"), SeparationValue());
  FSettings->SetSettingInteger(QStringLiteral("DrawSeparateTop2"), ValueAt(TopXItems, SelectedTopX));
  FSettings->SetSettingInteger(QStringLiteral("DrawSeparateTop2Type"), ValueAt(TopXTypeItems, SelectedTopXType));
  FSettings->SetSettingBool(QStringLiteral("DrawSeparateOddCouples"), OddCouplesChecked);
  FSettings->SetSettingBool(QStringLiteral("SeparateDoublesPartners"), PartnersChecked);
  FSettings->SetSettingBool(QStringLiteral("DrawSeedGroups"), SeedGroupsChecked);
  FSettings->SetSettingInteger(QStringLiteral("DrawOptimization"), Optimization == 1 ? 1 : 2);
}

TWizardPage TAutoLootForm::PageInfo() const {
  TWizardPage page;
  page.NextCaption = LoadStr(ALW::Next);
  switch (Page) {
    case 0:
    case 1:
      page.Title = LoadStr(AL::EventTitle);
      page.Subtitle = LoadStr(AL::EventSubtitle);
      page.BackEnabled = Page == 1;
      page.NextEnabled = Page == 1 || (Event && Stage && !Stage->Draws().IsEmpty());
      break;
    case 2:
      page.Title = LoadStr(AL::QualifiersTitle);
      page.Subtitle = LoadStr(AL::QualifiersSubtitle);
      break;
    case 3:
      page.Title = LoadStr(AL::SeparationTitle);
      page.Subtitle = LoadStr(AL::SeparationSubtitle);
      break;
    case 4:
      page.Title = LoadStr(ALW::ResultTitle);
      page.Subtitle = LoadStr(ALW::ResultSubtitle);
      page.NextCaption = LoadStr(ALW::Finish);
      break;
    default:
      page.Title = LoadStr(ALW::SavingTitle);
      page.Subtitle = LoadStr(ALW::SavingSubtitle);
      page.BackEnabled = false;
      page.NextEnabled = false;
      page.CancelVisible = false;
      break;
  }
  return page;
}

int32_t TAutoLootForm::HelpContext(int32_t page) {
  static constexpr int32_t contexts[] = {4120, 0, 4130, 4150, 4140, 4100};
  return page >= 0 && page < 6 ? contexts[page] : 0;
}

void TAutoLootForm::CheckSecondStage() {
  ShowSecondStage = false;
  if (FTournament.Sport() != sportTableTennis || !Stage || Stage->Draws().IsEmpty() ||
      Stage->Draws().First()->DrawType != 1 || !Event)
    return;
  for (const TDraw* draw : Event->Draws())
    if (draw->Stage() != Stage && draw->IsRoundRobin())
      ShowSecondStage = true;
}

void TAutoLootForm::CollectLinks() {
  LinkList.Clear();
  if (!Event || !Stage)
    return;
  for (TDraw* draw : Event->Draws())
    if (draw->Stage() && draw->Stage()->DisplayOrder > Stage->DisplayOrder)
      for (TLink* link : draw->Links())
        LinkList.Add(link);
  LinkList.SortPosition();
}

void TAutoLootForm::ShowLinks() {
  LinkRows.clear();
  for (TLink* link : LinkList) {
    TLinkRow row;
    row.Link = link;
    row.Name = link->Name;
    const TLinkStatus status = link->Status();
    if (status == lsNotLinked) {
      row.Status = LoadStr(AL::NotLinked);
    } else if (status == lsLinked) {
      row.Status = LoadStr(AL::Linked);
    } else if (link->IsCorrect()) {
      row.Status = LoadStr(AL::Forwarded);
    } else {
      const TMatch* first = link->Matches().First();
      row.Status = LoadStr(AL::Occupied)
                       .replace(QLatin1String("%s"),
                                first && first->Entry() ? first->Entry()->Caption(false) : QString());
    }
    if (status != lsNotLinked) {
      TEntry* ranked = nullptr;
      const int32_t count = link->RankedEntry(ranked);
      if (count > 1)
        row.Team = LoadStr(AL::SharedRanking)
                       .replace(QLatin1String("%d"), QString::number(count))
                       .replace(QLatin1String("#%d"), QStringLiteral("#%1").arg(link->SourceRanking));
      else if (ranked)
        row.Team = ranked->Caption(false);
    }
    row.Target = link->Target();
    LinkRows.push_back(row);
  }
}

void TAutoLootForm::ChooseSecondStageDraw(bool secondStage) {
  SecondStageDraw = secondStage;
  if (!secondStage)
    SelectedSecondStage = 0;
}

bool TAutoLootForm::Next() {
  switch (Page) {
    case 0: {
      if (!Event || !Stage || Stage->Draws().IsEmpty())
        return false;
      if (!HideWarnings) {
        const QString question = NonEmptyDrawsQuestion(FMaker->Stage);
        if (!question.isEmpty() && !FUI.AskYesNo(TMessageKind::Warning, question))
          return false;
      }
      CheckSecondStage();
      PartnersVisible = FTournament.Sport() == sportTennis && !Event->IsDoubles();
      PartnersChecked = PartnersVisible && AutoLootBool(FSettings, "SeparateDoublesPartners", false);
      CollectLinks();
      ShowQualifiers = !LinkList.IsEmpty() && !ConsolationChecked;
      ShowLinks();
      Page = ShowSecondStage ? 1 : ShowQualifiers ? 2 : 3;
      return false;
    }
    case 1:
      if (!SecondStageDraw) {
        RunSecondStage = false;
        Page = ShowQualifiers ? 2 : 3;
      } else {
        RunSecondStage = true;
        Page = 4;
        if (LotteryRows.empty())
          MakeDraw();
      }
      return false;
    case 2:
      Page = 3;
      return false;
    case 3:
      Page = 4;
      if (LotteryRows.empty())
        MakeDraw();
      return false;
    case 4:
      if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(ALW::Save)))
        return false;
      Page = 5;
      FUI.ProcessEvents();
      ClearDrawResults();
      FMaker->SaveLottery();
      SaveSettings();
      return true;
    default:
      return false;
  }
}

void TAutoLootForm::Back() {
  switch (Page) {
    case 1:
    case 2:
      Page = 0;
      break;
    case 3:
      Page = ShowQualifiers ? 2 : 0;
      break;
    case 4:
      Page = RunSecondStage ? 1 : 3;
      break;
    default:
      break;
  }
}

void TAutoLootForm::Remake() {
  if (FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(ALW::Remake)))
    MakeDraw();
}

void TAutoLootForm::MakeDraw() {
  if (!FMaker->Stage)
    return;
  RunEngine();
  LogMakeDrawPressed(FMaker->Stage);
  ShowLottery();
}

void TAutoLootForm::RunEngine() {
  TDrawMaker& maker = *FMaker;
  if (RunSecondStage) {
    TStage* next = nullptr;
    const TStageList& stages = maker.Stage->Event()->Stages();
    for (int32_t i = 0; i + 1 < stages.Count(); ++i)
      if (stages[i] == maker.Stage)
        next = stages[i + 1];
    maker.SecondStageEntries.Clear();
    if (next)
      for (TDraw* draw : next->Draws()) {
        draw->CalculateRanking();
        TMatchList lines;
        draw->GetRoundRobinEntryMatches(lines);
        for (TMatch* line : lines) {
          const TEntryStats* stats = line->EntryStats();
          if (line->Entry() && stats && (stats->GetRanking() == 1 || stats->GetRanking() == 2) &&
              !maker.SecondStageEntries.Contains(line->Entry()))
            maker.SecondStageEntries.Add(line->Entry());
        }
      }
    maker.SeparateOddCouples = maker.SeparateQualifiers = maker.SeparateDoublesPartners = false;
    maker.SeparateTopX = 2;
    maker.SeparationType = 10;
    maker.PreviousStage = next;
    maker.SeparationType2 = std::max(ValueAt(SecondStageItems, SelectedSecondStage), 0);
    maker.SeparationOptimization = 2;
  } else {
    maker.LinkList.Clear();
    for (const TLinkRow& row : LinkRows)
      if (row.Checked)
        maker.LinkList.Add(row.Link);
    // Places held for qualifiers and lucky losers not yet known, fed from the stage's first draw.
    if (QLLVisible && QLLCount > 0 && maker.Stage->StageType != stageQualifying && !maker.Stage->Draws().IsEmpty())
      ReserveQualifierLinks(FTournament, maker.Stage->Draws().First(), QLLCount, maker.LinkList);
    maker.SeparationType = SeparationValue();
    maker.SeparationType2 = 0;
    maker.SeparateOddCouples = OddCouplesChecked;
    maker.SeparateQualifiers = SeparateQualifiers;
    maker.SeparateDoublesPartners = PartnersChecked;
    maker.SeparateTopX = std::max(ValueAt(TopXItems, SelectedTopX), 0);
    maker.SeparateTopXType = ValueAt(TopXTypeItems, SelectedTopXType);
    maker.SeparationOptimization = Optimization == 1 ? 1 : 2;
    maker.UseSeedGroups = SeedGroupsChecked;
  }
  maker.Consolation = ConsolationChecked;
  maker.Execute();
}

void TAutoLootForm::ShowLottery() {
  LotteryRows = LotteryRowsOf(
      *FMaker, [](const TDraw* draw) { return draw ? draw->Name : QString(); },
      [](const TMatchPlaceHolder* holder) {
        const TEntryPlaceHolder* participant = holder->EntryPlaceHolder;
        if (!participant || !participant->HasSeed())
          return QString();
        QString text = QString::number(participant->Seed1);
        if (participant->Seed2 > 0 && participant->Seed2 != participant->Seed1)
          text += QLatin1Char('/') + QString::number(participant->Seed2);
        return text;
      },
      [](const TMatchPlaceHolder* holder) {
        const TEntryPlaceHolder* participant = holder->EntryPlaceHolder;
        if (!participant)
          return QString();
        QString text = participant->DisplaySeparation;
        if (participant->HasTopXRanking())
          text += QStringLiteral("(%1)").arg(participant->TopXRanking);
        if (!participant->DisplaySeparation2.isEmpty())
          text += QLatin1Char('-') + participant->DisplaySeparation2;
        return text;
      });
}

void TAutoLootForm::ClearDrawResults() {
  TStage* stage = FMaker->Stage;
  if (!stage || !stage->Tournament())
    return;
  const bool filter = ConsolationVisible;
  const bool consolation = ConsolationChecked;
  TBulkChange change(*stage->Tournament(), TBulkChange::ClassifyMatches);
  ClearStageResults(stage, [filter, consolation](const TMatch* match) {
    if (!filter)
      return true;
    return consolation ? match->Planning() >= 100000 : match->Planning() <= 100000;
  });
  change.Commit();
}

std::vector<int32_t> TAutoLootForm::CountLines(int32_t runs, const QString& memberId) {
  std::vector<int32_t> counts(65, 0);
  if (!FMaker->Stage)
    return counts;
  // Counting writes nothing: no activity-log record per lottery.
  for (int32_t run = 0; run < runs; ++run) {
    RunEngine();
    for (const TMatchPlaceHolder* holder : FMaker->LotteryFillOrder.Data()) {
      const TEntryPlaceHolder* participant = holder->EntryPlaceHolder;
      const TEntry* entry = participant ? participant->Entry : nullptr;
      if (!holder->Match || !entry)
        continue;
      const bool member = (entry->Player1() && entry->Player1()->MemberID == memberId) ||
                          (entry->Player2() && entry->Player2()->MemberID == memberId);
      const int32_t line = holder->Match->Planning() % 1000;
      if (member && line >= 1 && line <= 64)
        ++counts[size_t(line)];
    }
  }
  ShowLottery();
  return counts;
}

QString TAutoLootForm::CountText(const std::vector<int32_t>& counts) {
  QString text;
  for (size_t line = 1; line < counts.size(); ++line)
    if (counts[line] > 0)
      text += QStringLiteral("[%1:%2] ").arg(line).arg(counts[line]);
  return text;
}
