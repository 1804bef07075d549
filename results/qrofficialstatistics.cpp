#include "results/qrofficialstatistics.h"

#include "foundation/oneof.h"
#include "foundation/textutils.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/people/country.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportunits.h"

namespace {
namespace os = str::officialstatistics;
const int kStatisticsLine = PixelsToReportUnits(17);

// Walkovers (1) and matches not played (4) count for no one.
bool CountsForOfficials(int32_t scoreStatus) {
  return scoreStatus != 1 && scoreStatus != 4;
}

TQRKorvelLabel* StatisticsLabel(TReportBand& band, int left, int top, int width, bool bold,
                                TTextAlignment alignment) {
  return AddKorvelLabel(band, left, top, width, kStatisticsLine, 8, bold, alignment);
}
}  // namespace

TqrOfficialStatistics::TqrOfficialStatistics(int32_t sport) : TReportUnit(true), FSport(sport) {
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 2 * kStatisticsLine);
  ColumnHeaderBand1->FrameBottom = true;
  DetailBand1 = AddBand(TBandKind::Detail, kStatisticsLine);
  SummaryBand1 = AddBand(TBandKind::Summary, kStatisticsLine + 10);
  SummaryBand1->FrameTop = true;
  const TTextAlignment L = TTextAlignment::Left, R = TTextAlignment::Right;
  int x = 0;
  auto column = [&](const QString& title, int width, TTextAlignment alignment) {
    FTitles.push_back(StatisticsLabel(*ColumnHeaderBand1, x, kStatisticsLine, width, true, alignment));
    FTitles.back()->Caption = title;
    FValues.push_back(StatisticsLabel(*DetailBand1, x, 0, width, false, alignment));
    x += width;
  };
  column(QStringLiteral("Name"), 600, L);
  column(QStringLiteral("Country"), 200, L);
  for (int g = 0; g < Groups; ++g) {
    FGroupTitles.push_back(StatisticsLabel(*ColumnHeaderBand1, x, 0, 240, true, TTextAlignment::Center));
    column(QStringLiteral("U:"), 120, R);
    column(QStringLiteral("SJ:"), 120, R);
  }
  column(LoadStr(os::Umpire), 200, R);
  const int umpireLeft = x - 200;
  column(LoadStr(os::SJ), 200, R);
  column(LoadStr(os::Total), 200, R);
  auto* total = StatisticsLabel(*SummaryBand1, 0, 5, 600, true, L);
  total->Caption = LoadStr(os::Total);
  FTotalUmpire = StatisticsLabel(*SummaryBand1, umpireLeft, 5, 200, true, R);
  FTotalSJ = StatisticsLabel(*SummaryBand1, umpireLeft + 200, 5, 200, true, R);
}

void TqrOfficialStatistics::Init(const TOfficialList* officialList) {
  OfficialList = officialList;
}

bool TqrOfficialStatistics::ShowsSecondOfficial() const {
  return IsOneOf(FSport, {sportSquash, sportBadminton, sportTableTennis});
}

int TqrOfficialStatistics::GroupOf(int32_t matchType) {
  switch (matchType) {
    case matchTypeMS:
    case matchTypeBS:
    case matchTypeS:
    case matchTypeQS:
      return 0;
    case matchTypeWS:
    case matchTypeGS:
      return 1;
    case matchTypeMD:
    case matchTypeBD:
    case matchTypeD:
    case matchTypeQD:
      return 2;
    case matchTypeWD:
    case matchTypeGD:
      return 3;
    case matchTypeXD:
      return 4;
    default:
      return -1;
  }
}

TqrOfficialStatistics::TCounts TqrOfficialStatistics::CountsOf(TOfficial& official) {
  TCounts counts;
  for (const TMatch* match : official.Matches()) {
    if (!CountsForOfficials(match->ScoreStatus()))
      continue;
    const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    const int group = event ? GroupOf(event->MatchType()) : -1;
    if (match->Official1() == &official) {
      ++counts.TotalUmpire;
      if (group >= 0)
        ++counts.Umpire[size_t(group)];
    }
    if (match->Official2() == &official) {
      ++counts.TotalSecond;
      if (group >= 0)
        ++counts.Second[size_t(group)];
    }
  }
  for (const TSubMatch* rubber : official.SubMatches()) {
    if (!CountsForOfficials(rubber->ScoreStatus))
      continue;
    if (rubber->Official1() == &official)
      ++counts.TotalUmpire;
    if (rubber->Official2() == &official)
      ++counts.TotalSecond;
  }
  return counts;
}

QStringList TqrOfficialStatistics::RowTexts(const TOfficial& official, const TCounts& c) const {
  const bool second = ShowsSecondOfficial();
  QStringList texts{official.LFName(), official.Country ? official.Country->Code : QStringLiteral(" ")};
  for (int g = 0; g < Groups; ++g) {
    texts << IntToStrOrEmpty(c.Umpire[size_t(g)]);
    texts << (second ? IntToStrOrEmpty(c.Second[size_t(g)]) : QString());
  }
  texts << IntToStrOrEmpty(c.TotalUmpire);
  texts << (second ? IntToStrOrEmpty(c.TotalSecond) : QString());
  texts << (second ? IntToStrOrEmpty(c.TotalUmpire + c.TotalSecond) : QString());
  return texts;
}

void TqrOfficialStatistics::BeforePrint(bool&) {
  index = 0;
  TotalUmpire = TotalSJ = 0;
  StartRun(LoadStr(os::Title));
  const TStringEntry* groups[] = {&os::MS, &os::WS, &os::MD, &os::WD, &os::XD};
  for (int g = 0; g < Groups; ++g)
    FGroupTitles[size_t(g)]->Caption = LoadStr(*groups[g]);
  const bool squash = FSport == sportSquash;
  const bool second = ShowsSecondOfficial();
  const size_t umpire = 2 + 2 * Groups;
  FTitles[umpire]->Caption = LoadStr(squash ? os::Referee : os::Umpire);
  FTitles[umpire + 1]->Caption = second ? LoadStr(squash ? os::Marker : os::SJ) : QString();
  FTitles[umpire + 2]->Caption = second ? LoadStr(os::Total) : QString();
  for (int g = 0; g < Groups; ++g)
    FTitles[size_t(3 + 2 * g)]->Caption = second ? QStringLiteral("SJ:") : QString();
  SummaryBand1->OnBeforePrint = [this, second](TReportBand&, bool&) {
    FTotalUmpire->Caption = QString::number(TotalUmpire);
    FTotalSJ->Caption = second ? QString::number(TotalSJ) : QString();
  };
}

int TqrOfficialStatistics::RecordCount() const {
  return OfficialList ? OfficialList->Count() : 0;
}

void TqrOfficialStatistics::NeedData(bool& moreData) {
  moreData = OfficialList && index < OfficialList->Count();
  if (!moreData)
    return;
  TOfficial* official = OfficialList->Items(index++);
  const TCounts c = CountsOf(*official);
  const QStringList texts = RowTexts(*official, c);
  for (size_t i = 0; i < FValues.size(); ++i)
    FValues[i]->Caption = texts.value(qsizetype(i));
  TotalUmpire += c.TotalUmpire;
  TotalSJ += c.TotalSecond;
}
