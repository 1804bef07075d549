#include "exchange/pressresults.h"

#include "exchange/resultfilesettings.h"
#include "foundation/displayformat.h"
#include "foundation/stringtable.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/tournamentday.h"

#include <cmath>

namespace str::pressresults {
inline constexpr TStringEntry FullName{0, "Full name"};
inline constexpr TStringEntry InitialName{0, "Initial and last name"};
inline constexpr TStringEntry LastName{0, "Last name only"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry FilePrefix{0, "Matches"};
inline constexpr TStringEntry Filter{0, "TXT (*.txt)|*.txt"};
}  // namespace str::pressresults

namespace {
const QString NameSetting = QStringLiteral("PressResultsName");
const QString ExtraSetting = QStringLiteral("MatchReportExtra");
}  // namespace

TPressResultsForm::TPressResultsForm(const TTournament& tournament, IUserInterface& ui,
                                     TSettingsAccess settings, TDateTime today)
    : FTournament(tournament), FUI(ui), FSettings(std::move(settings)), FToday(today) {}

QStringList TPressResultsForm::NameItems() {
  using namespace str::pressresults;
  return {LoadStr(FullName), LoadStr(InitialName), LoadStr(LastName)};
}

QStringList TPressResultsForm::ExtraItems() {
  using namespace str::pressresults;
  return {LoadStr(Country), LoadStr(Club), LoadStr(State)};
}

int32_t TPressResultsForm::ExtraCode(int32_t index) {
  static const int32_t codes[] = {7, 15, 6};
  return index >= 0 && index < 3 ? codes[index] : 0;
}

void TPressResultsForm::Load() {
  DayCaptions.clear();
  DayIndex = -1;
  const TTournamentDays& days = FTournament.TournamentDays();
  for (int32_t i = 0; i < days.Count(); ++i) {
    DayCaptions << FormatDayDate(days[i]->Date);
    if (DayIndex < 0 && std::floor(days[i]->Date) >= std::floor(FToday))
      DayIndex = i;
  }
  // An index the lists do not hold leaves the first item selected.
  NameIndex = 0;
  ExtraIndex = 0;
  const int32_t name = FSettings.GetInteger ? FSettings.GetInteger(NameSetting, 0) : 0;
  const int32_t extra = FSettings.GetInteger ? FSettings.GetInteger(ExtraSetting, 0) : 0;
  if (name >= 0 && name < NameItems().size())
    NameIndex = name;
  if (extra >= 0 && extra < ExtraItems().size())
    ExtraIndex = extra;
}

QStringList TPressResultsForm::PressLines(const TTournamentDay& day) const {
  QStringList lines;
  lines << (FTournament.TournamentInformation ? FTournament.TournamentInformation->TournamentName
                                              : QString());
  lines << FormatLongDayDate(day.Date);
  TMatchList matches;
  FTournament.GetMatchesPerDay(&day, matches);
  matches.SortEventRound();
  const TEvent* currentEvent = nullptr;
  QString currentRound;
  for (const TMatch* match : matches) {
    if (match->Winner() == 0)
      continue;
    const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    if (event != currentEvent || !currentEvent) {
      lines << QString() << (event ? event->FullName() : QString()) << match->RoundName;
      currentEvent = event;
      currentRound = match->RoundName;
    } else if (match->RoundName != currentRound) {
      lines << match->RoundName;
      currentRound = match->RoundName;
    }
    lines << match->AsPress(NameIndex, ExtraCode(ExtraIndex));
  }
  return lines;
}

bool TPressResultsForm::WritePressResults() {
  if (DayIndex < 0 || DayIndex >= FTournament.TournamentDays().Count())
    return false;
  TFileChoice choice;
  choice.Filter = LoadStr(str::pressresults::Filter);
  choice.DefaultSuffix = QStringLiteral("TXT");
  choice.ConfirmOverwrite = true;
  const QString name =
      FTournament.TournamentInformation ? FTournament.TournamentInformation->TournamentName : QString();
  choice.FileName =
      RemoveInvalidFileNameChars(LoadStr(str::pressresults::FilePrefix) + QLatin1Char(' ') + name);
  const QString fileName = FUI.ChooseSaveFile(choice);
  if (!fileName.isEmpty())
    SaveAnsiLines(fileName, PressLines(*FTournament.TournamentDays()[DayIndex]));
  return true;
}

void TPressResultsForm::StoreChoices() {
  if (!FSettings.SetInteger)
    return;
  FSettings.SetInteger(NameSetting, NameIndex);
  FSettings.SetInteger(ExtraSetting, ExtraIndex);
}

bool TPressResultsForm::Button1Click() {
  bool closed = false;
  try {
    closed = WritePressResults();
  } catch (...) {
    // The choices are kept whatever became of the file.
    StoreChoices();
    throw;
  }
  StoreChoices();
  return closed;
}
