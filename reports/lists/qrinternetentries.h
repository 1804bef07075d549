#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/report.h"
#include "reports/engine/reportprintable.h"

#include <array>
#include <cstdint>

class TAvailability;
class TPlayer;
class TPlayerList;
class TQRKorvelLabel;
class TQRKorvelMemo;

namespace str::qrinternetentries {
inline constexpr TStringEntry Title{0, "Entry Card"};
inline constexpr TStringEntry ExtraItems{0, "Extra Items"};
inline constexpr TStringEntry Payments{0, "Payments"};
inline constexpr TStringEntry Availability{0, "Availability"};
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
}  // namespace str::qrinternetentries

// The grid of one availability day: the date at the top left and fifteen hour columns,
// 8 to 22, at the right end, crossed where the player is available.
class TQRAvailability : public TReportPrintable {
 public:
  enum TMark : uint8_t { mkNone, mkFullHour, mkHalfPast, mkBoth };
  static constexpr int FirstHour = 8;
  static constexpr int HourCount = 15;

  const TAvailability* Availability = nullptr;  // none: the frame only

  // Per hour from 8: which of the full-hour and half-past quarters are set. The other two
  // quarters of the hour are not shown.
  static std::array<TMark, HourCount> Marks(const TAvailability& availability);
  void Print(TReport& report, int ofsX, int ofsY) override;
};

// Entry cards: everything one player entered, a card per player that is never split over
// two pages, optionally each card on its own page.
class TqrInternetEntries : public TReport {
 public:
  TqrInternetEntries();

  bool OnePerPage = false;
  void Init(const TPlayerList* playerList);

  TReportBand* CardBand = nullptr;
  TReportBand *ItemsHeader = nullptr, *ItemsRow = nullptr, *ItemsFooter = nullptr;
  TReportBand *PaymentsHeader = nullptr, *PaymentsRow = nullptr, *PaymentsFooter = nullptr;
  TReportBand *AvailabilityHeader = nullptr, *AvailabilityRow = nullptr, *AvailabilityFooter = nullptr;
  TQRAvailability* qrAvailability = nullptr;

  // The card's texts as the labels show them.
  static QString EventsText(const TPlayer& player);
  static QString MemoText(const TPlayer& player);
  static QString GenderText(int32_t gender);
  // The height the whole card of a player needs.
  int CardHeight(const TPlayer& player) const;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void FillCard();
  void ItemsNeedData(bool& moreData);
  void PaymentsNeedData(bool& moreData);
  void AvailabilityNeedData(bool& moreData);

  const TPlayerList* PlayerList = nullptr;
  TPlayer* Player = nullptr;
  int32_t Index = 0;
  int32_t DayIndex = 0, PaymentIndex = 0, EntryFormItemIndex = 0;

  TQRKorvelLabel *lblTournament = nullptr, *lblTitle = nullptr, *lblWeb = nullptr;
  TQRKorvelLabel *lblName = nullptr, *lblFirstName = nullptr, *lblMiddleName = nullptr,
                 *lblAddress = nullptr, *lblPostalCode = nullptr, *lblCity = nullptr,
                 *lblCountry = nullptr, *lblGender = nullptr, *lblDOB = nullptr, *lblPhone = nullptr,
                 *lblPhoneOffice = nullptr, *lblMobile = nullptr, *lblEmail = nullptr,
                 *lblMemberID = nullptr, *lblClub = nullptr, *lblSingleLevel = nullptr,
                 *lblDoublesLevel = nullptr, *lblEntryDate = nullptr;
  TQRKorvelMemo *memEvents = nullptr, *memMemo = nullptr;
  TQRKorvelLabel *lblItemName = nullptr, *lblItemValue = nullptr, *lblItemFee = nullptr;
  TQRKorvelLabel *lblPayDate = nullptr, *lblPayType = nullptr, *lblPayAmount = nullptr;
};
