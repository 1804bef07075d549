#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class IUserInterface;
class TTournament;
class TTournamentDay;

// What the "Press Results" dialog decides, without widgets: the day list and its selection,
// the name form and the extra item, the file and its lines. The choices are kept in the
// tournament settings "PressResultsName" and "MatchReportExtra".
class TPressResultsForm {
 public:
  struct TSettingsAccess {
    std::function<int32_t(const QString&, int32_t)> GetInteger;
    std::function<void(const QString&, int32_t)> SetInteger;
  };

  TPressResultsForm(const TTournament& tournament, IUserInterface& ui, TSettingsAccess settings,
                    TDateTime today);

  // FormCreate: the days with their captions, the first one from today on selected; both
  // lists at their stored index.
  void Load();

  QStringList DayCaptions;
  int32_t DayIndex = -1;
  static QStringList NameItems();
  static QStringList ExtraItems();
  static int32_t ExtraCode(int32_t index);  // 7 country, 15 club, 6 state
  int32_t NameIndex = 0;
  int32_t ExtraIndex = 0;

  // OK: writes the day's file, then stores both choices (also when nothing was written).
  // False when no day is selected: the dialog stays open.
  bool Button1Click();

  // The file's lines for a day.
  QStringList PressLines(const TTournamentDay& day) const;

 private:
  bool WritePressResults();
  void StoreChoices();

  const TTournament& FTournament;
  IUserInterface& FUI;
  TSettingsAccess FSettings;
  TDateTime FToday;
};
