#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>

class TMainSession;
class TTournament;
class TSettings;
class IUserInterface;
class IDialogFactory;

namespace str::newtournament {
inline constexpr TStringEntry Title{0, "New Tournament"};
inline constexpr TStringEntry Overwrite{0,
                                        "If you overwrite the file %1, all existing data in that tournament "
                                        "will be lost.\r\nDo you want to continue?"};
inline constexpr TStringEntry QORImport{0, "Do you want to import data from the QOR?"};
inline constexpr TStringEntry OfficialTournament{0,
                                                 "Do you want to start an official tournament?\r\nIn that "
                                                 "case please download the tournament definition now."};
inline constexpr TStringEntry SanctionedTournament{0, "Do you want to download a sanctioned tournament?"};
inline constexpr TStringEntry JBNTournament{0,
                                            "Heeft u een officieel toernooi aangevraagd bij de JBN?\r\nU "
                                            "dient dan nu de toernooidefinitie te downloaden."};
inline constexpr TStringEntry MainLocation{0, "Main Location"};
inline constexpr TStringEntry Court{0, "Court"};
inline constexpr TStringEntry Standard{0, "Standard"};
inline constexpr TStringEntry NormalSet{0, "Normal set (Tie-break at 6-6)"};
inline constexpr TStringEntry Points21{0, "21 points (30)"};
inline constexpr TStringEntry Par11{0, "Par 11"};
}  // namespace str::newtournament

// What the defaults of a new tournament may ask of the rest of the window.
struct TNewTournamentContext {
  TTournament& Tournament;
  TSettings& Settings;
  IUserInterface& UI;
  IDialogFactory& Dialogs;
  // Runs a command of the window by its action name when it can run; false when it cannot.
  std::function<bool(const QString& action)> ExecuteAction;
};

// The defaults written before the new file is opened as a whole: player levels, fixture
// templates, para classes, scoring formats and, for organization 17, its formats, income and
// expense categories, seeding rules, draw formats and country. Every record goes through its
// Save, so the model's hooks decide where it is written.
void InitFirstDefaults(const TNewTournamentContext& context);

// The defaults written after the new file was opened: the draw columns, the sport's and the
// organization's settings, the main location and its courts, the regulations, the questions
// and the imports they lead to. `fileName` names the tournament.
void InitLaterDefaults(const TNewTournamentContext& context);

// The command New: chooses the file, copies the empty tournament file from the system archive
// to it and writes every default of the sport, edition and organization into it.
class TNewTournament {
 public:
  explicit TNewTournament(TMainSession& session);
  void TournamentNewExecute();
  // All steps of the defaults on the new file that the data module has open.
  void InitNewTournamentDefaults(const QString& fileName);

  std::function<bool(const QString& action)> ExecuteAction;

 private:
  TNewTournamentContext Context();
  TMainSession& FSession;
};
