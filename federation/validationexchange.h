#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TClub;
class TKorvelXml;
class TPlayer;
class TTournament;
class TXJXSync;
class TXMLNode;

// The switches of the organization profile that shape a validation exchange, taken once so
// that a run does not change its rules half-way.
struct TValidationRules {
  int32_t Organization = 0;
  bool SendDefinitions = false;  // the tournament definitions go with the players
  bool CheckFlags = false;       // the membership flags are read into the flag word
  bool UseAsianNames = false;
  bool UseParaClasses = false;
  bool UseZRP = false;
  int32_t ZRPDecimals = 2;
  bool UseUTR = false;

  // From the program's organization profile and the tournament's organization.
  static TValidationRules FromProfile(const TTournament& tournament);
};

// Bits of TPlayer::ValidationFlags.
enum : int32_t {
  vfSuspended = 1,
  vfNoActiveMembership = 2,
  vfNoValidMembership = 4,
  vfNoMedicalCertificate = 8,
  vfMaxTournaments = 16,
  vfDispensationDateOfBirth = 32,
  vfNoSafeSportCertificate = 64,
};

// Status of a reply group.
enum : int32_t { valFound = 1, valNotFound = 2 };

// Trimmed of blanks and control characters at both ends.
QString TrimControls(const QString& text);

// A ZRP value rounded down (towards minus infinity) to 1 to 4 decimals; other counts keep it.
double RoundDownZRP(double value, int32_t decimals);

// What a request needs of the tournament's settings.
struct TValidationRequest {
  QString UserName, Password;
  QString UniCode;              // the tournament's code on the platform
  bool WithDefinitions = true;  // false: the interactive dialog (no grading, no definitions)
};

// "VALIDATEENTRIES" with the players in the given order.
void BuildValidateEntries(TXJXSync& sync, const TTournament& tournament, const TValidationRules& rules,
                          const TValidationRequest& request, const std::vector<TPlayer*>& players);
// "VALIDATECLUBS" with the clubs that have a club number.
void BuildValidateClubs(TXJXSync& sync, const TTournament& tournament, const TValidationRequest& request,
                        const std::vector<TClub*>& clubs);

// The reply's Tournament/<list> group, or none.
TXMLNode* ReplyList(const TXJXSync& reply, const QString& listName);
// The reply group whose ID is the id, the last of several; none without one.
TXMLNode* ReplyGroupByID(const TKorvelXml& reply, TXMLNode* list, int32_t id);
// The group's Validation/Status; 0 without.
int32_t ReplyStatus(const TKorvelXml& reply, TXMLNode* group);

// Writes a reply group into a player: the identity rules when found, then the contact, ZRP
// and UTR rules whatever the status. Saves through the model (queued in a bulk save).
void ApplyPlayerReply(TTournament& tournament, const TValidationRules& rules, const TKorvelXml& reply,
                      TXMLNode* group, TPlayer& player);
// A found club gets its number and name and is marked validated.
void ApplyClubReply(const TKorvelXml& reply, TXMLNode* group, TClub& club);

// The interactive dialog's version for a found player: identity, date and gender, the reduced
// flags, the Asian-name marker, club and district (an existing club keeps its district) and
// the para class; no county, recent form, levels, ratings, rankings, ZRP or UTR. The player is
// marked validated but not saved. False when the group is missing or not found.
bool ApplyValidatedPlayer(TTournament& tournament, const TValidationRules& rules, const TKorvelXml& reply,
                          TXMLNode* group, TPlayer& player);
// Organization 42: the reply's contact details fill what the player lacks (not saved); true
// when anything was taken.
bool FillContactDetails(const TKorvelXml& reply, TXMLNode* group, TPlayer& player);
