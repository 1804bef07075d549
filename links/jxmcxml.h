#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "links/linkxml.h"

#include <QString>
#include <cstdint>

class TXMLNode;

// The message document of the match-control link: the shared envelope whose Action group also
// carries the link password and the tournament's code, a Client group with the sender's own
// address, and one builder per kind of record. Each record builder finds (ignoring case) or
// makes the record's collection group below the parent, appends the record group to it and
// returns the record for the caller to extend. Empty strings and zero dates are left out.
class TJXMCXml : public TLinkXml {
 public:
  TJXMCXml() = default;  // empty, to be loaded
  // Password and tournament code are left out when empty, and so is the client's address.
  TJXMCXml(const QString& action, const QString& password, const QString& tournamentCode,
           const QString& clientIP);
  // The same with the address the platform reports first.
  TJXMCXml(const QString& action, const QString& password, const QString& tournamentCode);

  TXMLNode* Client() const;  // nullptr when absent

  TXMLNode* AddDistrict(TXMLNode* parent, int32_t id, const QString& name, const QString& abbreviation);
  TXMLNode* AddClub(TXMLNode* parent, int32_t id, const QString& name, const QString& abbreviation);
  TXMLNode* AddLocation(TXMLNode* parent, int32_t id, const QString& name);
  TXMLNode* AddCourt(TXMLNode* parent, int32_t id, const QString& name);
  TXMLNode* AddLeagueScoringFormat(TXMLNode* parent, int32_t id, const QString& name, bool isDefault);
  TXMLNode* AddLeagueScoringFormatItem(TXMLNode* parent, int32_t id, int32_t leagueScoringFormatID,
                                       int32_t matchTypeID, int32_t scoringFormatID);
  TXMLNode* AddScoringFormat(TXMLNode* parent, int32_t id, const QString& name, int32_t numSets,
                             int32_t setType, int32_t lastSetType, int32_t score, bool isDefault);
  TXMLNode* AddLeague(TXMLNode* parent, int32_t id, const QString& name);
  TXMLNode* AddEvent(TXMLNode* parent, int32_t id, const QString& name);
  TXMLNode* AddStage(TXMLNode* parent, int32_t id, const QString& name, int32_t eventID, int32_t stageType,
                     int32_t displayOrder);
  TXMLNode* AddDraw(TXMLNode* parent, int32_t id, int32_t eventID, const QString& name);
  // Amount in currency units (the stored ten-thousandths divided by 10000).
  TXMLNode* AddPayment(TXMLNode* parent, int32_t id, Currency amount);
  TXMLNode* AddTeamPlayer(TXMLNode* parent, int32_t teamID, int32_t playerID);
  TXMLNode* AddTournamentDay(TXMLNode* parent, int32_t id, TDateTime date);
  TXMLNode* AddPlayer(TXMLNode* parent, int32_t id);
  TXMLNode* AddTeam(TXMLNode* parent, int32_t id, const QString& name);
  TXMLNode* AddEventMatch(TXMLNode* parent, int32_t eventID, int32_t matchTypeID, int32_t matchTypeNo,
                          int32_t displayOrder);
  TXMLNode* AddPlayerMatch(TXMLNode* parent, int32_t id, int32_t teamMatchID, int32_t matchTypeID,
                           int32_t matchTypeNo);
  TXMLNode* AddOfficial(TXMLNode* parent, int32_t id, const QString& name);
  TXMLNode* AddEntry(TXMLNode* parent, int32_t id, int32_t eventID, int32_t player1ID);
  TXMLNode* AddStageEntry(TXMLNode* parent, int32_t id, int32_t stageID, int32_t entryID);
  TXMLNode* AddMatchWarning(TXMLNode* parent, int32_t id);
  TXMLNode* AddOrderOfPlay(TXMLNode* parent, int32_t id);
  TXMLNode* AddOrderOfPlayCourt(TXMLNode* parent, int32_t oopID, int32_t courtID);
  TXMLNode* AddOrderOfPlayItem(TXMLNode* parent, int32_t id);
  // The record group is named "EventSchedules" like its collection; the peer reads it so.
  TXMLNode* AddEventSchedule(TXMLNode* parent, int32_t id);
  TXMLNode* AddEventScheduleBlock(TXMLNode* parent, int32_t id, int32_t eventScheduleID);
  TXMLNode* AddLink(TXMLNode* parent, int32_t id, int32_t drawID, int32_t position, const QString& name);
  TXMLNode* AddMatch(TXMLNode* parent, int32_t id, int32_t drawID, int32_t planningID);
  // Parent: a Match record. "TB" only when the tie-break value is 0 or more.
  TXMLNode* AddSet(TXMLNode* parent, int32_t t1, int32_t t2, int32_t tieBreak);
  // A text setting writes its Value even when empty.
  TXMLNode* AddSetting(TXMLNode* parent, int32_t id, const QString& value);
  TXMLNode* AddSetting(TXMLNode* parent, int32_t id, int32_t value);
  TXMLNode* AddSetting(TXMLNode* parent, int32_t id, bool value);
  TXMLNode* AddSetting(TXMLNode* parent, int32_t id, double value);
  TXMLNode* AddSetting(TXMLNode* parent, int32_t id, const char* value) = delete;  // would pick the Bool form

 private:
  // The collection group below parent (found ignoring case, else appended) and a new record in it.
  TXMLNode* AddRecord(TXMLNode* parent, const QString& collection, const QString& record);
};
