#pragma once

#include "federation/tournamentimport.h"
#include "foundation/currency.h"

#include <QString>
#include <QStringList>
#include <functional>

class TEvent;
class TKorvelXml;
class TTournament;
class TXMLNode;

// What the set-up import reads of the settings besides what it writes.
class ISetupSettings : public IFederationSettings {
 public:
  virtual TDateTime GetDate(const QString& name) = 0;  // 0 when absent
  virtual QString GetString(const QString& name) = 0;
  virtual void SetMemo(const QString& name, const QStringList& lines) = 0;
};

// A tournament's set-up from the online platform ("GETTOURNAMENTSETUP") turned into the open
// tournament: days, settings, venues and courts, leagues and events with their stages and
// sizes. Missing groups and items are no errors; every entity is saved when it is made and an
// import of the same key again only refreshes.
class TTournamentSetupImport {
 public:
  TTournamentSetupImport(TTournament& tournament, ISetupSettings& settings);

  // The wizard's fee boxes of the event mapping (organisation 104), as typed.
  bool UseEventMapping = false;
  QString Fee1, Fee2;
  bool UseCourtSurfaces = false;
  bool DefaultDayAvailability = true;
  // The standard names of a federation event's draws (none: left as they are).
  std::function<void(TEvent*)> AssignDrawNames;
  // Organisation 104's draws of an event definition (stage type, draw name, draw type ID, sizes,
  // consolation type); none: not made.
  std::function<void(TEvent*, int32_t stageType, const QString& name, int32_t drawTypeID, int32_t drawSize,
                     int32_t endSize, int32_t consolationType)>
      AddDefinitionDraw;

  void ImportTournamentSetup(const TKorvelXml& reply, TXMLNode* result);

 private:
  void Days(const TKorvelXml& reply, TXMLNode* result);
  void Settings(const TKorvelXml& reply, TXMLNode* result);
  void Venues(const TKorvelXml& reply, TXMLNode* result);
  void Leagues(const TKorvelXml& reply, TXMLNode* result);
  void Events(const TKorvelXml& reply, TXMLNode* result);
  void Draws(const TKorvelXml& reply, TXMLNode* draws, TEvent* event);
  TEvent* FindEvent(const TKorvelXml& reply, TXMLNode* definition) const;
  void SetDateTime(const QString& dateName, const QString& timeName, TDateTime value);

  TTournament& FTournament;
  ISetupSettings& FSettings;
};
