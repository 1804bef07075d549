#pragma once

#include "foundation/currency.h"
#include "foundation/stringtable.h"
#include "model/people/playerlist.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TClub;
class TCountry;
class TPlayer;
class TQRKorvelLabel;

namespace str::grouppayments {
inline constexpr TStringEntry Title{0, "Payments"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry MemberID{0, "Member ID"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Items{0, "Items"};
inline constexpr TStringEntry Total{0, "Total"};
inline constexpr TStringEntry Discount{0, "Discount"};
inline constexpr TStringEntry Paid{0, "Paid"};
inline constexpr TStringEntry Balance{0, "Balance"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry OnePerPage{0, "One per page"};
}  // namespace str::grouppayments

// "Payments": what the chosen players owe and paid, grouped by club (GroupType 1) or by
// country (3), each group with its column headings, its players by name and its totals. A
// null club or country is the group of players without one, "<None>".
class TqrGroupPayments : public TReportUnit {
 public:
  TqrGroupPayments();

  int32_t GroupType = 1;
  bool OnePerPage = true;
  std::vector<TClub*> ClubList;
  std::vector<TCountry*> CountryList;
  TPlayerList SelectedPlayers;
  TPlayerList PlayerList;
  Currency TotalItems, TotalTotal, TotalDiscount, TotalPaid, TotalBalance;

  TReportBand* GroupBand = nullptr;
  TReportBand* RowBand = nullptr;
  TReportBand* FootBand = nullptr;
  TQRKorvelLabel* lblGroup = nullptr;
  TQRKorvelLabel *lblPlayer = nullptr, *lblMemberID = nullptr, *lblEvents = nullptr, *lblItems = nullptr,
                 *lblTotal = nullptr, *lblDiscount = nullptr, *lblPaid = nullptr, *lblBalance = nullptr;
  TQRKorvelLabel *lblFootItems = nullptr, *lblFootTotal = nullptr, *lblFootDiscount = nullptr,
                 *lblFootPaid = nullptr, *lblFootBalance = nullptr;

  void InitClub(std::vector<TClub*> clubList);
  void InitCountry(std::vector<TCountry*> countryList);

  // The groups of the players, each once, by name with case ignored (clubs then by ID), the
  // group without one first.
  static std::vector<TClub*> ClubsOf(const std::vector<TPlayer*>& players);
  static std::vector<TCountry*> CountriesOf(const std::vector<TPlayer*>& players);
  // The events a player's fee counts, each full name followed by a blank.
  static QString EventsText(const TPlayer& player);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void RowNeedData(bool& moreData);
  void ShowFoot();

  int32_t FGroupIndex = 0;
  int32_t FPlayerIndex = 0;
};
