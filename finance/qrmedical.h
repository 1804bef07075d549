#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "reports/engine/report.h"
#include "reports/engine/reportprintable.h"
#include "reports/federation/qorcontacts.h"

class TEvent;
class TFormCanvas;
class TPlayer;
class TQRKorvelHeader;

namespace str::medical {
inline constexpr TStringEntry Title{0, "On-Site\r\nMedical Certificate"};
inline constexpr TStringEntry Caption{0, "Print Medical Certificate"};
}  // namespace str::medical

// The on-site medical certificate a physician fills in by hand: the player's identity, in the
// junior and masters editions the player's standing in singles and doubles, the validity
// paragraph for an appeal of a late-withdrawal fine, and the sections to fill in.
class TQRMedicalCertificate final : public TReportPrintable {
 public:
  // Standing codes: 0 nothing, 1 late withdrawal on an on-site medical, 2 withdrawn
  // (walkover), 3 retired, 4 lost, 5 won the draw, 6 no matches, 7 still in the draw.
  TPlayer* Player = nullptr;
  TDateTime SinglesDate = 0, DoublesDate = 0;
  int32_t SinglesStatus = 0, DoublesStatus = 0;
  int32_t SinglesDraw = 0, DoublesDraw = 0;  // 0 no match, 1 qualifying only, 2 main draw
  int32_t AppealStatus = 0;                  // 1 valid for appeal, 2 not
  TQORContacts Contacts;

  void CalculateAppealStatus();
  // "Retired MD", "N/A", "Still in the draw QD".
  static QString StatusText(int32_t status, int32_t draw);
  // The form's height at its own measures in the running edition.
  static int NaturalHeight();
  void Print(TReport& report, int ofsX, int ofsY) override;

 private:
  void Draw(TFormCanvas& f) const;
};

// One page: the report header titled "ON-SITE MEDICAL CERTIFICATE" and the certificate.
class TqrMedical final : public TReport {
 public:
  TqrMedical();

  TReportBand* PageHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRMedicalCertificate* QRMedicalCertificate1 = nullptr;

  // The player, and the header's event: the last singles event of the player's gender.
  void Init(TPlayer* player);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;

 private:
  TPlayer* Player = nullptr;
  int32_t FRecords = 0;
};
