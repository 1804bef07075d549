#include "reports/lists/qrseedinglist.h"

#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/bandlabels.h"

namespace {
QString CountryCode(const TPlayer* player) {
  return player && player->Country ? player->Country->Code : QString();
}
QString ClubName(const TPlayer* player) {
  return player && player->Club() ? player->Club()->Name : QString();
}
// The second player's value only where it differs from the first's.
QString SecondValue(const QString& first, const QString& second) {
  return second == first || second.isEmpty() ? QStringLiteral(" ") : second;
}
}  // namespace

TqrSeedingList::TqrSeedingList(const TTournament& tournament) : TReportUnit(false) {
  namespace t = str::qrseedinglist;
  for (TStage* stage : tournament.Stages())
    StageList.Add(stage);
  StageList.Sort();

  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPSEEDINGLIST"), 60, 32);
  QRGroup1->FrameTop = true;
  GroupFooterBand1 = QRGroup1->GroupFooter;
  lblStage = AddBandLabel(QRGroup1, "lblStage", {0, 5, 1800, TTextAlignment::Left, 12, true, 55});
  // Before the stage's heading: the heading, the captions and every seeded line on one page.
  QRGroup1->OnBeforePrint = [this](TReportBand& band, bool&) {
    KeepTogether(band.Height + GroupHeaderBand1->Height + StageEntryList.Count() * QRSubDetail1->Height);
  };
  GroupHeaderBand1 = AddBand(TBandKind::Detail, 46);
  GroupHeaderBand1->FrameBottom = true;
  const TBandLabelPlace seed = EndingAt(106, 100), name{127, 0, 345}, country{476, 0, 100}, club{582, 0, 900};
  AddBandCaption(GroupHeaderBand1, seed, LoadStr(t::Seed));
  AddBandCaption(GroupHeaderBand1, name, LoadStr(t::Name));
  AddBandCaption(GroupHeaderBand1, country, LoadStr(t::Cntry));
  AddBandCaption(GroupHeaderBand1, club, LoadStr(t::Club));

  QRSubDetail1 = AddSubDetail([this](bool& more) { SubDetailNeedData(more); }, OneLine);
  lblSeed = AddBandLabel(QRSubDetail1, "lblSeed", seed);
  lblPlayer1 = AddBandLabel(QRSubDetail1, "lblPlayer1", name);
  lblCountry1 = AddBandLabel(QRSubDetail1, "lblCountry1", country);
  lblClub1 = AddBandLabel(QRSubDetail1, "lblClub1", club);
  const auto below = [](TBandLabelPlace place) {
    place.Top = OneLine;
    return place;
  };
  lblPlayer2 = AddBandLabel(QRSubDetail1, "lblPlayer2", below(name));
  lblCountry2 = AddBandLabel(QRSubDetail1, "lblCountry2", below(country));
  lblClub2 = AddBandLabel(QRSubDetail1, "lblClub2", below(club));
}

void TqrSeedingList::SeededEntries(const TStage& stage, TStageEntryList& list) {
  list.Clear();
  for (TStageEntry* stageEntry : stage.StageEntries())
    if (stageEntry->Seed1 != 0)
      list.Add(stageEntry);
  list.SortSeedRanking();
}

int TqrSeedingList::RecordCount() const {
  return StageList.Count();
}

void TqrSeedingList::BeforePrint(bool&) {
  index = 0;
  SeedIndex = 0;
  Stage = nullptr;
  StageEntryList.Clear();
  StartRun(LoadStr(str::qrseedinglist::Title));
}

void TqrSeedingList::NeedData(bool& moreData) {
  moreData = index < StageList.Count();
  if (!moreData)
    return;
  Stage = StageList.Items(index++);
  const TEvent* event = Stage->Event();
  lblStage->Caption = (event ? event->FullName() : QString()) + QStringLiteral(" - ") + Stage->Name;
  const bool doubles = event && event->IsDoubles();
  QRSubDetail1->Height = doubles ? TwoLines : OneLine;
  for (TQRKorvelLabel* second : {lblPlayer2, lblCountry2, lblClub2})
    second->Enabled = doubles;
  SeededEntries(*Stage, StageEntryList);
  SeedIndex = 0;
  GroupKey = QString::number(Stage->ID());
}

void TqrSeedingList::SubDetailNeedData(bool& moreData) {
  moreData = SeedIndex < StageEntryList.Count();
  if (!moreData)
    return;
  const TStageEntry* stageEntry = StageEntryList.Items(SeedIndex++);
  const TEntry* entry = stageEntry->Entry();
  const TPlayer* first = entry ? entry->Player1() : nullptr;
  const TPlayer* second = entry ? entry->Player2() : nullptr;
  lblSeed->Caption = stageEntry->Seed();
  lblPlayer1->Caption = first ? first->FormatName() : QString();
  lblPlayer2->Caption = second ? second->FormatName() : QStringLiteral(" ");
  lblCountry1->Caption = CountryCode(first);
  lblCountry2->Caption = second ? SecondValue(CountryCode(first), CountryCode(second)) : QStringLiteral(" ");
  lblClub1->Caption = ClubName(first);
  lblClub2->Caption = second ? SecondValue(ClubName(first), ClubName(second)) : QStringLiteral(" ");
}
