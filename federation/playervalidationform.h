#pragma once

#include "federation/playervalidation2form.h"
#include "federation/validationexchange.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class IUserInterface;
class TPlayer;
class TTournament;
class TXJXSync;
class TXMLNode;

namespace str::playervalidation {
inline constexpr TStringEntry LoginTitle{0, "Player Validation"};
inline constexpr TStringEntry LoginSubtitle{
    0, "You are about to validate the players in your tournament. Please enter the username and password."};
inline constexpr TStringEntry CompareTitle{0, "Validation"};
inline constexpr TStringEntry CompareSubtitle{
    0,
    "Please select a player and compare the information in the 2 columns. Click validate to complete the "
    "validation for this player."};
inline constexpr TStringEntry NothingToValidate{0, "No players need validation."};
inline constexpr TStringEntry MemberIDDiffers{0, "Member-ID is different."};
inline constexpr TStringEntry FamilyNameDiffers{0, "Family name is different."};
inline constexpr TStringEntry GivenNameDiffers{0, "Given name is different."};
inline constexpr TStringEntry NationalityDiffers{0, "Nationality is different."};
inline constexpr TStringEntry GenderDiffers{0, "Gender is different."};
inline constexpr TStringEntry BirthDateDiffers{0, "Date of birth is different."};
inline constexpr TStringEntry NameTypeDiffers{0, "NameType is different."};
inline constexpr TStringEntry NotFound{0, "Not Found"};
inline constexpr TStringEntry AsianName{0, "Asian Name"};
}  // namespace str::playervalidation

// The interactive validation of organization 16 without its window: the players are sent
// once; every player whose reply matches the tournament's data is validated at once, the
// others are compared field by field and validated one by one.
class TPlayerValidationForm {
 public:
  enum TIcon : int32_t { iconNone = 0, iconFound = 107, iconNotFound = 109, iconDifferent = 110 };
  struct TLine {
    TPlayer* Player = nullptr;
    int32_t Icon = iconNone;
    QString Remark;
  };
  struct TComparison {
    QString Local, Remote;
    bool Differs = false;
  };

  TPlayerValidationForm(TTournament& tournament, IUserInterface& ui, TValidationServices services);
  ~TPlayerValidationForm();

  QString UserName, Password;
  bool AllPlayers = false;  // "All Players"; otherwise only those not validated
  bool SaveFiles = false;
  QString UniCode;  // the per-tournament setting of the platform code
  TValidationRules Rules;
  bool LoginRequired() const { return FLoginRequired; }

  // Next on the login page; false: the dialog closes (the reason was shown).
  bool RunValidation();
  // "Validate" on a line of NonValidated: applied and saved at once; false without a found reply.
  bool Validate(TPlayer* player);
  std::vector<TComparison> Compare(const TPlayer* player) const;

  std::vector<TLine> NonValidated, Validated;

 private:
  TXMLNode* FoundGroup(const TPlayer* player) const;
  void CompareValidatedPlayers();
  QString Differences(const TPlayer& player, TXMLNode* group, bool& counts) const;
  QString ReplyCountryCode(const QString& korvelCode) const;

  TTournament& FTournament;
  IUserInterface& FUI;
  TValidationServices FServices;
  bool FLoginRequired = false;
  std::unique_ptr<TXJXSync> FSync;
  TXMLNode* FPlayersNode = nullptr;
};
