#pragma once

#include "federation/rankingsimport.h"
#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TEvent;
class TFormProgress;
class TTournament;
struct TournamentDataContract;
struct TournamentPackageDataContract;
struct DrawsheetDataContract;

// The per-tournament settings the federation imports write (dates as date-time values).
class IFederationSettings {
 public:
  virtual ~IFederationSettings() = default;
  virtual void SetInteger(const QString& name, int32_t value) = 0;
  virtual void SetString(const QString& name, const QString& value) = 0;
  virtual void SetBool(const QString& name, bool value) = 0;
  virtual void SetDate(const QString& name, TDateTime value) = 0;
};

// The federation's tournament package turned into the open tournament: days, settings, the
// ranking dates that decide acceptance and seeding, and the events with their stages' scoring
// formats, draw sizes and compositions. It only adds or updates.
class TTournamentImport {
 public:
  TTournamentImport(TTournament& tournament, IFederationSettings& settings, TFormProgress* progress = nullptr);

  // The draws of a federation event get their standard names (none: left as they are).
  std::function<void(TEvent* event)> AssignDrawNames;

  void ImportTournament(const TournamentPackageDataContract& package, TKeyType keyType);
  // The tournament file's text; false (nothing written) without "Tournaments",
  // "TournamentDataContractV1" or "TournamentDetails". Raises EXmlParseError (nothing written)
  // when the text is no sound XML document.
  bool ImportTournamentFromFile(const QString& text, TKeyType keyType);

  TEvent* FindFederationEvent(int32_t matchType, int32_t playerType, int32_t wheelchairDrawType,
                              int32_t ageCategory) const;
  TEvent* AddFederationEvent(int32_t matchType, int32_t playerType, int32_t wheelchairDrawType,
                             int32_t ageCategory);
  void AddTournamentDays(TDateTime last, TDateTime first);
  void SetJuniorScoringFormats(TEvent* event);

  // The event gender of a federation player type (1 and any other value: men).
  static int32_t GenderOfPlayerType(int32_t playerType);
  // The minimum age of an age category; 0 for 0, 1 and unknown ones.
  static int32_t MinAgeOfCategory(int32_t ageCategory);

 private:
  void ImportOne(const TournamentDataContract& tournament, TKeyType keyType);
  void RankingDates(const TournamentDataContract& tournament);
  void Settings(const TournamentDataContract& tournament);
  void Events(const std::vector<const DrawsheetDataContract*>& sheets);
  void DrawSizes(const std::vector<const DrawsheetDataContract*>& sheets, TKeyType keyType);
  void Progress(int32_t position);

  TTournament& FTournament;
  IFederationSettings& FSettings;
  // The file's own readings: its prize money cut at the point, its draw sheets' end dates,
  // the size check before the save, separate seeding tied to qualifying in the masters only.
  bool FFromFile = false;
  int32_t FFilePrizeMoney = 0;
  TFormProgress* FProgress;
};
