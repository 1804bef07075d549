#include "model/formats/fixturetemplate.h"

#include "model/events/draw.h"
#include "model/formats/fixture.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/findbytext.h"
#include "model/kernel/tournament.h"

#include <map>
#include <utility>
#include <vector>

TFixtureTemplate::TFixtureTemplate(TCollectionBase* collection) : TEntity(collection, 0) {}

void TFixtureTemplate::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveFixtureTemplate);
}

void TFixtureTemplate::Delete() {
  while (!FFixtureTemplateItems.IsEmpty())
    FFixtureTemplateItems.Last()->Delete();
  // Fixtures and draws keep no list on the template: find them. A fixture must not keep
  // naming a deleted template either.
  if (TTournament* tournament = Tournament()) {
    for (TFixture* fixture : tournament->Fixtures())
      if (fixture->FixtureTemplate == this) {
        fixture->FixtureTemplate = nullptr;
        fixture->Save();
      }
    for (TDraw* draw : tournament->Draws())
      if (draw->FixtureTemplate == this) {
        draw->FixtureTemplate = nullptr;
        draw->Save();
      }
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteFixtureTemplate);
}

TFixtureTemplate* TFixtureTemplates::FindName(const QString& name) const {
  return FindByText(*this, name, &TFixtureTemplate::Name);
}

// ---- validation --------------------------------------------------------------------------------

bool TFixtureTemplate::Validate() {
  const int32_t teams = DrawSize;
  const int32_t legs = Stages;
  const int32_t matchesPerRound = teams / 2;
  const int32_t matchesPerTeam = (teams - 1) * legs;
  const int32_t rounds = legs * (teams % 2 == 0 ? teams - 1 : teams);
  const int32_t allowedHome1 = legs / 2;
  const int32_t allowedHome2 = (legs + 1) / 2;
  const QChar cr(13);

  ValidationLog.clear();
  ValidationErrors = 0;
  auto log = [&](const QString& message, bool counted) {
    ValidationLog += message + cr;
    if (counted)
      ++ValidationErrors;
  };

  std::map<int32_t, int32_t> perRound;
  std::map<int32_t, int32_t> perTeam;
  std::map<std::pair<int32_t, int32_t>, int32_t> perTeamRound;
  std::map<std::pair<int32_t, int32_t>, int32_t> home;  // (home team, away team)
  const auto validTeam = [&](int32_t team) { return team >= 1 && team <= teams; };

  int32_t k = 0;
  for (const TFixtureTemplateItem* row : FFixtureTemplateItems) {
    ++k;
    const bool validRound = row->Round >= 1 && row->Round <= rounds;
    if (validRound)
      ++perRound[row->Round];
    else
      log(QStringLiteral("Row %1 has invalid round nr. (%2)").arg(k).arg(row->Round), false);
    if (row->Stage < 1 || row->Stage > legs)
      log(QStringLiteral("Row %1 has invalid stage nr. (%2)").arg(k).arg(row->Stage), false);
    if (!validTeam(row->Team1) || !validTeam(row->Team2)) {
      log(QStringLiteral("Row %1 has invalid team1 or team2").arg(k), true);
      continue;
    }
    ++home[{row->Team1, row->Team2}];
    ++perTeam[row->Team1];
    ++perTeam[row->Team2];
    if (!validRound)
      continue;
    for (int32_t team : {row->Team1, row->Team2})
      if (++perTeamRound[{team, row->Round}] > 1)
        log(QStringLiteral("Team %1 has more than 1 match in round %2").arg(team).arg(row->Round), true);
  }

  for (int32_t round = 1; round <= rounds; ++round)
    if (perRound[round] != matchesPerRound)
      log(QStringLiteral("Round %1 has %2 matches (%3 expected).")
              .arg(round)
              .arg(perRound[round])
              .arg(matchesPerRound),
          false);
  for (int32_t team = 1; team <= teams; ++team)
    if (perTeam[team] != matchesPerTeam)
      log(QStringLiteral("Team %1 has %2 matches (%3 expected).")
              .arg(team)
              .arg(perTeam[team])
              .arg(matchesPerTeam),
          false);

  // The rows in which `first` is at home against `second` (either way round with `both`).
  const auto lines = [&](int32_t first, int32_t second, bool both) {
    QString text;
    int32_t row = 0;
    for (const TFixtureTemplateItem* item : FFixtureTemplateItems) {
      ++row;
      const bool forward = item->Team1 == first && item->Team2 == second;
      const bool backward = item->Team1 == second && item->Team2 == first;
      if (forward || (both && backward))
        text += QStringLiteral("  %1").arg(row);
    }
    return text;
  };
  const auto checkHome = [&](int32_t first, int32_t second) {
    const int32_t count = home[{first, second}];
    if (count != allowedHome1 && count != allowedHome2)
      log(QStringLiteral("Team %1 plays team %2 home %3 times. Lines: ").arg(first).arg(second).arg(count) +
              lines(first, second, false),
          true);
  };
  for (int32_t a = 1; a <= teams; ++a)
    for (int32_t b = a + 1; b <= teams; ++b) {
      const int32_t total = home[{a, b}] + home[{b, a}];
      if (total == legs) {
        checkHome(a, b);
        checkHome(b, a);
      } else {
        log(QStringLiteral("Team %1 and team %2 play each other %3 times (%4 expected) Lines: ")
                    .arg(a)
                    .arg(b)
                    .arg(total)
                    .arg(legs) +
                lines(a, b, true),
            true);
      }
    }
  return ValidationErrors == 0;
}
