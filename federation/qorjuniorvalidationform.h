#pragma once

#include "federation/soapcontracts.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IUserInterface;
class TPlayer;
class TTournament;
class TournamentManagementServiceContract;

namespace str::qorjuniorvalidation {
inline constexpr TStringEntry Caption{0, "QOR Validation"};
inline constexpr TStringEntry LoginTitle{0, "Player Validation"};
inline constexpr TStringEntry LoginSubtitle{
    0, "You are about to validate the players in your tournament. Please enter the username and password."};
inline constexpr TStringEntry WaitTitle{0, "Wait"};
inline constexpr TStringEntry WaitSubtitle{0, "Please wait while the data is sent to the QOR."};
inline constexpr TStringEntry NoKXAD{
    0, "The following players have no KXAD. Please complete them before running the validation.\r\n"};
inline constexpr TStringEntry NotMatched{
    0,
    "A number of players were not matched to QOR records.\r\nFor each unmatched player please check the "
    "Player\u2019s Name, Date of Birth, Nationality and KXAD, then revalidate.\r\n\r\nAny remaining "
    "unmatched "
    "players must not be accepted into the draw and make sure you transfer them to the Exclude list in the "
    "roster."};
}  // namespace str::qorjuniorvalidation

// What the verification needs from outside: the federation's service, and in the masters
// edition the rankings of a verified player from the master list.
struct TQORJuniorValidationServices {
  std::function<std::unique_ptr<TournamentManagementServiceContract>()> Service;
  std::function<void(TPlayer*)> ImportRankings;
};

// The federation's verification of the tournament's unvalidated players by member number
// (KXAD): the players are sent with VerifyPlayers (the professional edition's women to the
// women's tournament), every one found takes the federation's data and is validated, the
// others are listed.
class TQORJuniorValidationForm {
 public:
  enum TIcon : int32_t { iconNone = 0, iconFound = 107, iconNotFound = 109 };
  struct TLine {
    TPlayer* Player = nullptr;
    int32_t Icon = iconNone;
  };
  struct TComparison {
    QString Local, Remote;
    bool Differs = false;
  };
  enum class TResult { Stay, Results, Close };

  TQORJuniorValidationForm(TTournament& tournament, IUserInterface& ui,
                           TQORJuniorValidationServices services);
  ~TQORJuniorValidationForm();

  QString UserName, Password;

  // Finish on the login page: Stay (the men's call failed), Results (page 1), Close (players
  // without KXAD).
  TResult VerifyJuniors();
  void ApplyAllMatched();
  // "Validate": the federation's status applied to a player not yet validated.
  void ValidateSelected(TPlayer* player);
  // The comparison rows of a player: family name, first name, country, gender, birth date;
  // empty when the federation has no status for him.
  std::vector<TComparison> Compare(const TPlayer* player) const;

  std::vector<TLine> Lines;
  int32_t Calls = 0;  // service calls made

 private:
  const PlayerPlayStatusDataContract* FindPlayStatus(const QString& memberID) const;
  void ApplyPlayStatus(TPlayer* player);
  bool Verify(const QStringList& memberIDs, const QString& key,
              std::optional<PlayerPlayStatusesDataContract>& response);
  QString CountryCode(const QString& isoCode) const;

  TTournament& FTournament;
  IUserInterface& FUI;
  TQORJuniorValidationServices FServices;
  std::optional<PlayerPlayStatusesDataContract> FMens, FWomens;
};
