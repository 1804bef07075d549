#include "reports/federation/selectnationalrankingform.h"

#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"

namespace {
namespace nr = str::nationalranking;

constexpr int32_t kNRQualifyingAcceptance = 5;

QString NRNationOf(const TEntry* entry) {
  const TPlayer* player = entry ? entry->Player1() : nullptr;
  return player && player->RankingCountry ? player->RankingCountry->Code : QString();
}

bool NRMensOrWomensSingles(const TEvent* event) {
  return event && (event->MatchType() == matchTypeMS || event->MatchType() == matchTypeWS);
}

// A typed count: text that is no whole number counts 0.
int32_t NRChipCount(const QString& text) {
  bool ok = false;
  const int32_t value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}
}  // namespace

TSelectNationalRankingForm::TSelectNationalRankingForm(TQORListServices services)
    : FServices(std::move(services)) {}

void TSelectNationalRankingForm::SetEvent(TEvent* event) {
  Event = event;
  FillChipGrid();
  Checks.clear();
  if (NRMensOrWomensSingles(event))
    for (const TStringEntry* text :
         {&nr::MovedToMain, &nr::MovedToExclude, &nr::SortedOnQual, &nr::SetToQA, &nr::TiesResolved})
      Checks.push_back({LoadStr(*text), false});
  QAEnabled = PrintEnabled = false;
}

void TSelectNationalRankingForm::GetNatRankEntries(TEvent* event, TEntryList& list) {
  DrawSize = NumA = NumB = NumC1 = NumC2 = NumE = NumF = NumWC = 0;
  if (!event)
    return;
  DrawSize = event->QualDrawSize;
  const TTournament& t = FServices.Tournament;
  const TTournamentInformation* information = event->Gender == 1   ? t.MensInformation
                                              : event->Gender == 2 ? t.WomensInformation
                                                                   : nullptr;
  const int32_t prizeMoney = information ? information->PrizeMoney() : 0;
  NumWC = prizeMoney == 15000 ? 5 : 4;
  if (!NRMensOrWomensSingles(event))
    return;

  for (const TStage* stage : event->Stages()) {
    if (stage->StageType != stageQualifying)
      continue;
    for (const TStageEntry* stageEntry : stage->StageEntries()) {
      TEntry* entry = stageEntry->Entry();
      if (!entry)
        continue;
      const QString method = FServices.AcceptMethod ? FServices.AcceptMethod(*entry, stageQualifying)
                                                    : entry->AcceptMethod(stageQualifying);
      NumA += method == QLatin1String("A");
      NumB += method == QLatin1String("B");
      NumC1 += method == QLatin1String("C1");
      NumC2 += method == QLatin1String("C2");
      NumE += method == QLatin1String("E");
      NumF += method == QLatin1String("F");
      if (method == QLatin1String("G1"))
        list.Add(entry);
    }
  }
  NumPositions = DrawSize - NumA - NumB - NumC1 - NumC2 - NumE - NumF - NumWC;
  list.SortNationalRanking();

  // Each nation keeps at most NumPositions candidates, its best ranked.
  QString nation;
  int32_t j = 0;
  for (int32_t i = 0; i < list.Count();) {
    const QString code = NRNationOf(list.Items(i));
    if (i == 0 || code != nation) {
      nation = code;
      ++NumCountries;
      j = 1;
      ++i;
    } else if (NumPositions > 0 && j == NumPositions) {
      list.Delete(i);
    } else {
      ++j;
      ++i;
    }
  }
}

void TSelectNationalRankingForm::FillChipGrid() {
  EntryList.Clear();
  NumCountries = 0;
  GetNatRankEntries(Event, EntryList);
  PositionsText = LoadStr(nr::Positions) + QString::number(NumPositions);
  Grid.assign(size_t(NumCountries) + 2, TRow{});
  Grid.front() = {LoadStr(nr::Nation), LoadStr(nr::Chips), LoadStr(nr::ChipsDrawn)};
  Grid.back()[0] = LoadStr(nr::TotalChips);
  size_t row = 1;
  QString previous;
  for (int32_t i = 0; i < EntryList.Count(); ++i) {
    const QString nation = NRNationOf(EntryList.Items(i));
    if (i > 0 && nation == previous)
      continue;
    previous = nation;
    const int32_t p = i + 1;
    int32_t k = 1, q = p;
    for (int32_t later = i + 1; later < EntryList.Count(); ++later)
      if (NRNationOf(EntryList.Items(later)) == nation) {
        ++k;
        q = later + 1;
      }
    if (row + 1 >= Grid.size())
      break;
    Grid[row][0] = nation + QStringLiteral(" (%1)").arg(k);
    Grid[row][1] = k < 2 ? QString::number(p) : QStringLiteral("%1-%2").arg(p).arg(q);
    ++row;
  }
  UpdateChipTotal();
}

void TSelectNationalRankingForm::UpdateChipTotal() {
  if (Grid.size() < 2)
    return;
  int32_t total = 0;
  for (size_t row = 1; row + 1 < Grid.size(); ++row)
    total += NRChipCount(Grid[row][2]);
  Grid.back()[2] = QString::number(total);
}

void TSelectNationalRankingForm::SetChecked(int32_t index, bool checked) {
  if (index >= 0 && index < int32_t(Checks.size()))
    Checks[size_t(index)].Checked = checked;
  bool all = !Checks.empty();
  for (const TCheck& check : Checks)
    all = all && check.Checked;
  QAEnabled = PrintEnabled = all;
}

bool TSelectNationalRankingForm::CanEditCell(int32_t column, int32_t row) const {
  return column == 2 && row >= 1 && row + 1 < int32_t(Grid.size());
}

void TSelectNationalRankingForm::SetCellText(int32_t column, int32_t row, const QString& text) {
  if (!CanEditCell(column, row))
    return;
  Grid[size_t(row)][size_t(column)] = text;
  UpdateChipTotal();
}

void TSelectNationalRankingForm::SetQA() {
  TBulkChange change(FServices.Tournament);
  for (size_t row = 1; row + 1 < Grid.size(); ++row) {
    const TCountry* country = FServices.Tournament.Countries().FindCode(Grid[row][0].left(3));
    if (!country)
      continue;
    int32_t n = NRChipCount(Grid[row][2]);
    for (int32_t i = 0; i < EntryList.Count() && n > 0; ++i) {
      TEntry* entry = EntryList.Items(i);
      if (!entry->Player1() || entry->Player1()->RankingCountry != country)
        continue;
      // An entry without a qualifying place still counts as taken.
      --n;
      if (TStageEntry* stageEntry = entry->StageEntries().FindStageType(stageQualifying)) {
        stageEntry->Status = kNRQualifyingAcceptance;
        stageEntry->Save();
      }
    }
  }
  change.Commit();
}

void TSelectNationalRankingForm::Print() {
  TPrintQORListForm list(FServices);
  list.Create();
  list.PrintEntryList(true, qlNationalRanking, Event);
}
