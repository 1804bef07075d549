#include "scheduling/matchnumbers.h"

#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/scheduling/openedfile.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <set>
#include <utility>

TEST(MatchNumbersFile, NumberingSurvivesReopening) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("numbers.jx"));
  WriteOpenedLargeTournamentFile(fileName, 64);
  const TDateTime date = EncodeDate(2025, 6, 2);
  std::map<int32_t, std::pair<int32_t, int32_t>> numbered;  // match id: (matchNr, FixtureMatchNr)
  {
    TOpenedFile file(fileName);
    TTournament& t = file.Tournament;
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = date;
    day->Save();
    // Eight unplayed matches of the file across the draws, two to a slot from 09:00.
    int32_t planned = 0;
    for (TMatch* match : t.Matches()) {
      if (planned == 8)
        break;
      if (!match->IsMatch() || !match->IsPlayable() || match->Winner() != 0 || match->PlayTime() != 0)
        continue;
      match->SetPlayTime(date + Hm(9 + planned / 2, 0));
      match->matchOrder = 2 - planned % 2;
      match->Save();
      ++planned;
    }
    ASSERT_EQ(planned, 8);
    TFakeClock clock(date - 3);
    TMatchNumbersForm form(t, clock);
    ASSERT_EQ(form.Day(), day);
    form.StartValue = 301;
    ASSERT_EQ(form.Apply(), 8);
    for (TMatch* match : t.Matches())
      if (match->PlayTime() != 0 && DateOf(match->PlayTime()) == date) {
        numbered[match->ID()] = {match->matchNr, match->FixtureMatchNr};
        if (TMatch* reverse = match->ReverseMatch())
          numbered[reverse->ID()] = {reverse->matchNr, reverse->FixtureMatchNr};
      }
  }
  ASSERT_GE(numbered.size(), 8u);
  TOpenedFile again(fileName);
  std::set<int32_t> numbers;
  for (const auto& [id, expected] : numbered) {
    const TMatch* match = again.Tournament.Matches().ItemByID(id);
    ASSERT_NE(match, nullptr) << id;
    EXPECT_EQ(std::make_pair(match->matchNr, match->FixtureMatchNr), expected) << "match " << id;
    numbers.insert(expected.first);
  }
  EXPECT_EQ(*numbers.begin(), 301);
  EXPECT_EQ(*numbers.rbegin(), 308);
}
