#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TClub;
class TCountry;
class TMatch;
class TMatchOfficial;
class TSubMatch;

// An official of the tournament (referee, supervisor, umpire, line judge, medical staff):
// names, contact data, certifications, the function at the tournament and the working days.
// Always written through the root's hooks, never queued.
class TOfficial : public TEntity {
 public:
  explicit TOfficial(TCollectionBase* collection);

  void Save();
  void Delete();

  QString OfficialID;  // the official's number at the federation
  QString Name;        // last name
  QString FirstName;
  QString MiddleName;
  bool HasAsianName = false;  // the family name is written first
  int32_t Gender = 0;
  QString PhoneHome, PhoneOffice, Mobile, Email;
  TCountry* Country = nullptr;  // plain references
  TClub* Club = nullptr;
  QString State;
  int32_t Certification = 0;  // 1 gold, 2 silver, 3 bronze, ...
  int32_t QORfunction = 0;    // the function at the tournament (1 referee ... 14 doctor)
  QString Remarks;
  bool WorkedQualies = false;
  bool Evaluation = false;
  int32_t ChairUmpireCertification = 0;
  int32_t ChiefUmpireCertification = 0;
  int32_t RefereeCertification = 0;

  // The first and last working day; today at creation, and 0 stores today.
  TDateTime StartDate() const { return FStartDate; }
  void SetStartDate(TDateTime value);
  TDateTime EndDate() const { return FEndDate; }
  void SetEndDate(TDateTime value);

  // ---- name formats
  QString AsianName() const;
  QString FLName() const;
  QString LFName() const;
  QString FormatName() const { return FLName(); }
  QString InitialName() const;

  // Kept by the match-official assignments' Official setter.
  TItemList<TMatchOfficial>& MatchOfficials() { return FMatchOfficials; }
  // Kept by the matches' Official1 and Official2 setters.
  TItemList<TMatch>& Matches() { return FMatches; }
  // Kept by the rubbers' official setters.
  TItemList<TSubMatch>& SubMatches() { return FSubMatches; }

 private:
  TDateTime Today() const;

  TDateTime FStartDate = 0;
  TDateTime FEndDate = 0;
  TItemList<TMatchOfficial> FMatchOfficials;
  TItemList<TMatch> FMatches;
  TItemList<TSubMatch> FSubMatches;
};

class TOfficials : public TCollection<TOfficial> {
 public:
  using TCollection::TCollection;

  // None for a last name that is blank; names compared untrimmed, ASCII letters folded.
  TOfficial* ItemByName(const QString& lastName, const QString& firstName) const;
  // None for an empty text (a text of blanks is compared as it is).
  TOfficial* ItemByOfficialID(const QString& officialId) const;
};

// A list of officials that only points at them.
class TOfficialList : public TItemList<TOfficial> {
 public:
  // By last name.
  void SortName();
  // By function, certification, last name and first name.
  void SortFunction();
};
