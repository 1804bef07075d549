#include "draws/makeswissladderform.h"

#include "foundation/randomsource.h"
#include "foundation/userinterface.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The round of a line's record: L*1000+R; 0 is the entry record itself.
int32_t SwissRoundOf(const TMatch* match) {
  return match->Planning() % 1000;
}

int32_t SwissLineOf(const TMatch* match) {
  return match->Planning() / 1000;
}

int32_t SwissCellNumber(const QString& text) {
  bool ok = false;
  const int32_t value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

QString SwissText(const TStringEntry& entry, int32_t a, int32_t b = 0, int32_t c = 0) {
  return QString::asprintf(LoadStr(entry).toLatin1().constData(), a, b, c);
}

}  // namespace

TMakeSwissLadderForm::TMakeSwissLadderForm(TTournament& tournament, IRandomSource& random, IUserInterface& ui)
    : FTournament(tournament), FRandom(random), FUI(ui) {}

TMakeSwissLadderForm::~TMakeSwissLadderForm() = default;

void TMakeSwissLadderForm::SetDraw(TDraw* draw) {
  FDraw = draw;
  Rows.assign(draw ? size_t((draw->DrawSize + 1) / 2) : 0, TCells{});
  Entries.clear();
  if (!draw)
    return;
  TMatchList lines;
  draw->GetRoundRobinEntryMatches(lines);
  for (TMatch* line : lines)
    if (line->Entry())
      Entries.push_back({line->Entry(), line->Entry()->Checked});
}

void TMakeSwissLadderForm::ClearCells() {
  for (TCells& cells : Rows)
    cells = TCells{};
}

void TMakeSwissLadderForm::ShowSide(TCells& cells, int32_t offset, const TSwissEntry* side) {
  TMatchList lines;
  FDraw->GetRoundRobinEntryMatches(lines);
  const TMatch* record = nullptr;
  for (TMatch* line : lines)
    if (line->Entry() == side->Entry)
      record = line;  // the last one, as the bye takes the last empty line
  if (!record)
    return;
  cells[size_t(offset)] = QString::number(SwissLineOf(record));
  if (!side->Entry) {
    cells[size_t(offset + 1)] = LoadStr(str::makeswissladder::Bye);
  } else {
    QString caption = side->Entry->Caption(false);
    if (side->Seed1 != 0)
      caption += QStringLiteral(" [%1]").arg(side->Seed);
    cells[size_t(offset + 1)] = caption;
  }
  cells[size_t(offset + 2)] = QString::number(side->NumWins);
}

bool TMakeSwissLadderForm::MakeRound() {
  if (!FDraw)
    return false;
  std::set<const TEntry*> leftOut;
  for (const TEntryRow& row : Entries)
    if (!row.Checked)
      leftOut.insert(row.Entry);
  FDraw->CalculateRanking();
  // A walkover, retirement or disqualification takes the loser out of the later rounds.
  for (TMatch* match : FDraw->Matches()) {
    if (!match->IsMatch() || SwissRoundOf(match) >= RoundNR || match->Winner() == 0)
      continue;
    const int32_t status = match->ScoreStatus();
    if (status >= 1 && status <= 3)
      leftOut.insert(match->Winner() == 1 ? match->Entry2() : match->Entry1());
  }
  TSwissEntries participants;
  TMatchList lines;
  FDraw->GetRoundRobinEntryMatches(lines);
  for (TMatch* line : lines) {
    TEntry* entry = line->Entry();
    if (!entry || leftOut.count(entry) > 0)
      continue;
    TSwissEntry* p = participants.Add();
    p->Entry = entry;
    p->RandomTag = RandomBetween(FRandom, 1, 10000);
    if (const TEntryStats* stats = line->EntryStats()) {
      p->NumWins = stats->FMatchesWon;
      p->Rank = stats->GetRanking();
    }
    if (RoundNR == 1 || RoundNR == 2)
      if (const TStageEntry* stageEntry = entry->StageEntries().FindStage(FDraw->Stage())) {
        p->Seed = stageEntry->Seed();
        p->Seed1 = stageEntry->Seed1;
        p->Seed2 = stageEntry->Seed2;
      }
    for (const TMatch* match : FDraw->Matches()) {
      const int32_t round = SwissRoundOf(match);
      if (round < 1 || round >= RoundNR)
        continue;
      if ((match->Entry1() == entry && !match->Entry2()) || (match->Entry2() == entry && !match->Entry1()))
        ++p->NumByesInPreviousRounds;
      if (round == RoundNR - 1 &&
          ((match->Entry1() == entry && match->Winner() == 1) || (match->Entry2() == entry && match->Winner() == 2)))
        p->WonPreviousRound = true;
    }
  }
  participants.SortRank();
  if (participants.Count() % 2 == 1) {
    const int32_t players = participants.Count();
    int32_t mostByes = 0;
    for (int32_t i = 0; i < players; ++i)
      mostByes = std::max(mostByes, participants[i]->NumByesInPreviousRounds);
    TSwissEntry* bye = participants.Add();
    bye->RandomTag = RandomBetween(FRandom, 1, 10000);
    bye->HasByeInCurrentRound = true;
    // The lowest-standing one with the fewest byes that did not win its last round; when
    // everybody won, the lowest-standing one with the fewest byes.
    TSwissEntry* receiver = nullptr;
    for (bool needLoss : {true, false}) {
      for (int32_t k = 0; k <= mostByes && !receiver; ++k)
        for (int32_t i = players - 1; i >= 0 && !receiver; --i)
          if (participants[i]->NumByesInPreviousRounds == k && !(needLoss && participants[i]->WonPreviousRound))
            receiver = participants[i];
      if (receiver)
        break;
    }
    if (receiver)
      receiver->HasByeInCurrentRound = true;
  }
  participants.SortByeWinsSeedRandom();
  FEngine = std::make_unique<TSwissEngine>();
  for (const TMatch* match : FDraw->Matches()) {
    const int32_t round = SwissRoundOf(match);
    if (round < 1 || round >= RoundNR || !match->IsMatch())
      continue;
    TSwissEntry* a = match->Entry1() ? participants.FindEntry(match->Entry1()) : nullptr;
    TSwissEntry* b = match->Entry2() ? participants.FindEntry(match->Entry2()) : nullptr;
    FEngine->PreviousMatches.AddMatch(a, b);
  }
  FEngine->InitSwissEntries(participants);
  const bool solved = FEngine->GenerateMatches();
  if (!solved)
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::makeswissladder::NoSolution));
  ClearCells();
  for (int32_t k = 0; k < FEngine->CurrentMatches.Count() && k < int32_t(Rows.size()); ++k) {
    const TSwissMatch* pairing = FEngine->CurrentMatches[k];
    if (pairing->SwissEntry1)
      ShowSide(Rows[size_t(k)], 0, pairing->SwissEntry1);
    if (pairing->SwissEntry2)
      ShowSide(Rows[size_t(k)], 3, pairing->SwissEntry2);
  }
  FDraw->CalculateRanking();
  return solved;
}

QStringList TMakeSwissLadderForm::CheckMatches() const {
  using namespace str::makeswissladder;
  QStringList problems;
  if (!FDraw)
    return problems;
  std::map<int32_t, int32_t> counted;
  for (size_t row = 0; row < Rows.size(); ++row)
    for (size_t column : {size_t(0), size_t(3)}) {
      const int32_t line = SwissCellNumber(Rows[row][column]);
      if (line < 0 || line > FDraw->DrawSize)
        problems << SwissText(IncorrectTeam, int32_t(row) + 1);
      else if (line > 0)
        ++counted[line];
    }
  for (const auto& [line, count] : counted)
    if (count > 1)
      problems << SwissText(ListedTimes, line, count);
  for (const TMatch* match : FDraw->Matches()) {
    const int32_t round = SwissRoundOf(match);
    if (round < 1 || round >= RoundNR || !match->IsMatch() || !match->Source1() || !match->Source2())
      continue;
    const int32_t a = SwissLineOf(match->Source1());
    const int32_t b = SwissLineOf(match->Source2());
    for (const TCells& cells : Rows) {
      const int32_t one = SwissCellNumber(cells[0]);
      const int32_t two = SwissCellNumber(cells[3]);
      if ((one == a && two == b) || (one == b && two == a))
        problems << SwissText(AlreadyPlayed, one, two, round);
    }
  }
  return problems;
}

bool TMakeSwissLadderForm::SaveRound() {
  if (!FDraw)
    return false;
  const QStringList problems = CheckMatches();
  if (!problems.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, problems.join(u'\n'));
    return false;
  }
  TMatchList lines;
  FDraw->GetRoundRobinEntryMatches(lines);
  std::vector<TMatch*> unused(lines.begin(), lines.end());
  const auto use = [&unused](TMatch* line) { unused.erase(std::remove(unused.begin(), unused.end(), line), unused.end()); };
  const auto lineRecord = [this](const QString& text) -> TMatch* {
    const int32_t line = SwissCellNumber(text);
    return line > 0 ? FDraw->MatchByPlanning(line * 1000) : nullptr;
  };
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  for (const TCells& cells : Rows) {
    TMatch* a = lineRecord(cells[0]);
    TMatch* b = lineRecord(cells[3]);
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
      if (!self)
        continue;
      if (TMatch* record = FDraw->MatchByPlanning(self->Planning() + RoundNR)) {
        record->SetSource1(self);
        record->SetSource2(other);
        record->Save();
      }
      use(self);
    }
  }
  for (TMatch* line : unused)
    if (TMatch* record = FDraw->MatchByPlanning(line->Planning() + RoundNR)) {
      record->SetSource1(nullptr);
      record->SetSource2(nullptr);
      record->Save();
    }
  change.Commit();
  FDraw->CalculateRanking();
  return true;
}

bool TMakeSwissLadderForm::ClearRound() {
  if (!FDraw)
    return false;
  std::vector<TMatch*> round;
  for (TMatch* match : FDraw->Matches())
    if (match->Planning() >= 1000 && SwissRoundOf(match) == RoundNR)
      round.push_back(match);
  for (const TMatch* match : round)
    if (match->Winner() != 0) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::makeswissladder::HasResults));
      return false;
    }
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  for (TMatch* match : round) {
    match->SetSource1(nullptr);
    match->SetSource2(nullptr);
    match->Save();
  }
  change.Commit();
  ClearCells();
  return true;
}
