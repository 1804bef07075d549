#include "people/selectplayersform.h"

#include "controls/listpictures.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"

#include <algorithm>
#include <unordered_set>

TSelectPlayersForm::TSelectPlayersForm(const TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {
  for (TPlayer* player : tournament.Players()) {
    FRowOf.emplace(player, int32_t(Players.size()));
    Players.push_back(player);
  }
  Checked.assign(Players.size(), false);
  MinAge.Text = QStringLiteral("0");
  MaxAge.Text = QStringLiteral("200");

  Clubs.push_back({LoadStr(str::formkit::None), nullptr, listpictures::Club});
  for (const TClub* club : tournament.Clubs())
    if (!club->Players().IsEmpty())
      Clubs.push_back({club->Name, club, listpictures::Club});
  std::vector<const TCountry*> seen;
  for (const TPlayer* player : Players)
    if (player->Country && std::find(seen.begin(), seen.end(), player->Country) == seen.end()) {
      seen.push_back(player->Country);
      Countries.push_back({player->Country->Name, player->Country});
    }
  for (const TEvent* event : tournament.Events())
    for (const TStage* stage : event->Stages())
      if (!stage->StageEntries().IsEmpty())
        Events.push_back({event->FullName() + QStringLiteral(" - ") + stage->Name, stage, listpictures::Draw});
  for (std::vector<TCheckRow>& levels : Levels) {
    levels.push_back({LoadStr(str::formkit::None), nullptr});
    for (const TPlayerLevel* level : tournament.PlayerLevels())
      levels.push_back({level->Name, level});
  }
  for (const TTournamentDay* day : tournament.TournamentDays())
    Days.push_back({FormatDayDate(day->Date), day});
  MixedLevelVisible = tournament.UseMixedLevel;
  UpdateCount();
}

void TSelectPlayersForm::UpdateCount() {
  CountLabel.Text = LoadStr(str::selectplayers::Count).replace(QStringLiteral("%d"), QString::number(CheckedCount()));
}

int32_t TSelectPlayersForm::CheckedCount() const {
  return int32_t(std::count(Checked.begin(), Checked.end(), true));
}

void TSelectPlayersForm::CheckPlayer(int32_t row, bool checked) {
  if (row < 0 || row >= int32_t(Checked.size()))
    return;
  Checked[size_t(row)] = checked;
  UpdateCount();
}

void TSelectPlayersForm::CheckEvery(bool checked) {
  std::fill(Checked.begin(), Checked.end(), checked);
  UpdateCount();
}

void TSelectPlayersForm::CheckRows(std::vector<TCheckRow>& rows, bool checked) {
  for (TCheckRow& row : rows)
    row.Checked = checked;
}

void TSelectPlayersForm::Check(const TPlayer* player) {
  if (!player)
    return;
  const auto it = FRowOf.find(player);
  if (it != FRowOf.end())
    Checked[size_t(it->second)] = true;
}

void TSelectPlayersForm::Select() {
  TBusyCursor busy(FUI);
  // Clubs ("<None>" stands for players without a club) and countries: one pass over the
  // players for all the ticked ones.
  std::unordered_set<const void*> clubs, countries;
  for (const TCheckRow& row : Clubs)
    if (row.Checked)
      clubs.insert(row.Object);
  for (const TCheckRow& row : Countries)
    if (row.Checked)
      countries.insert(row.Object);
  if (!clubs.empty() || !countries.empty())
    for (const TPlayer* player : Players)
      if (clubs.count(player->Club()) || countries.count(player->Country))
        Check(player);
  for (const TCheckRow& row : Events) {
    if (!row.Checked)
      continue;
    for (const TStageEntry* stageEntry : static_cast<const TStage*>(row.Object)->StageEntries()) {
      const TEntry* entry = stageEntry->Entry();
      if (!entry)
        continue;
      if (OnlyWithoutPartner.Checked) {
        if (entry->Event() && entry->Event()->IsDoubles() && !entry->Player2())
          Check(entry->Player1());
      } else {
        Check(entry->Player1());
        Check(entry->Player2());
      }
    }
  }
  const bool onlyWarned = Warned.Checked && !NotWarnedNotPlayed.Checked;
  const bool onlyNotWarned = NotWarnedNotPlayed.Checked && !Warned.Checked;
  TMatchList matches;
  for (const TCheckRow& row : Days) {
    if (!row.Checked)
      continue;
    FTournament.GetMatchesPerDay(static_cast<const TTournamentDay*>(row.Object), matches);
    for (TMatch* match : matches)
      for (TPlayer* player : {match->Player1(), match->Player2(), match->Player3(), match->Player4()}) {
        if (!player)
          continue;
        if (onlyWarned && !match->IsPlayerWarned(player))
          continue;
        if (onlyNotWarned && (match->Winner() != 0 || match->IsPlayerWarned(player)))
          continue;
        Check(player);
      }
  }
  const int32_t levelKinds = MixedLevelVisible ? 3 : 2;
  for (const TPlayer* player : Players)
    for (int32_t kind = 0; kind < levelKinds; ++kind) {
      const TPlayerLevel* level = player->FindPlayerLevel(1, kind + 1);
      for (const TCheckRow& row : Levels[kind])
        if (row.Checked && row.Object == level)
          Check(player);
    }
  bool ok = false;
  int32_t minAge = MinAge.Text.trimmed().toInt(&ok);
  if (!ok)
    minAge = 0;
  int32_t maxAge = MaxAge.Text.trimmed().toInt(&ok);
  if (!ok)
    maxAge = 200;
  for (const TPlayer* player : Players)
    if (MeetsProperties(player, minAge, maxAge))
      Check(player);
  UpdateCount();
}

// Each group of the Properties page that has a tick takes part; the player must pass them all.
bool TSelectPlayersForm::MeetsProperties(const TPlayer* player, int32_t minAge, int32_t maxAge) const {
  int32_t active = 0;
  auto group = [&active](bool first, bool second, bool failsFirst, bool failsSecond) {
    if (!first && !second)
      return true;
    ++active;
    if (first && !second)
      return !failsFirst;
    if (second && !first)
      return !failsSecond;
    return true;
  };
  bool passes = group(Men.Checked, Women.Checked, player->Gender != 1, player->Gender != 2);
  if (minAge != 0 || maxAge != 200) {
    ++active;
    const int32_t age = player->Age();
    passes = passes && age >= minAge && age <= maxAge;
  }
  const bool hasEmail = !player->Email.trimmed().isEmpty();
  const bool hasMobile = !player->Mobile.trimmed().isEmpty();
  passes = group(WithEmail.Checked, WithoutEmail.Checked, !hasEmail, hasEmail) && passes;
  passes = group(WithMobile.Checked, WithoutMobile.Checked, !hasMobile, hasMobile) && passes;
  passes = group(ManualEntries.Checked, InternetEntries.Checked, player->EntryMethod != 0, player->EntryMethod != 1) &&
           passes;
  if (Paid.Checked || NotPaid.Checked) {
    const Currency due = player->AmountDue();
    passes = group(Paid.Checked, NotPaid.Checked, due > Currency(), due <= Currency()) && passes;
  }
  return active > 0 && passes;
}

bool TSelectPlayersForm::Ok() {
  PlayerList.clear();
  for (size_t i = 0; i < Players.size(); ++i)
    if (Checked[i])
      PlayerList.push_back(Players[i]);
  if (PlayerList.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::selectplayers::NoneSelected));
    return false;
  }
  return true;
}
