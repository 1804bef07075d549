#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <QStringList>

class TCodeViolation;
class TCodeViolationList;
class TEvent;
class TQRKorvelLabel;
class TQRKorvelMemo;
class TTournamentInformation;

namespace str::qrcodeviolationlist {
inline constexpr TStringEntry Title{0, "OFFENCES REPORT"};
inline constexpr TStringEntry NoOffences{0, "No offences recorded"};
inline constexpr TStringEntry Appeal{0, "YES"};
inline constexpr TStringEntry SupervisorSignature{0, " QOR Supervisor Signature"};
inline constexpr TStringEntry RefereeSignature{0, " Referee Signature"};
}  // namespace str::qrcodeviolationlist

// A landscape list of code violations in columns laid out from a table, one row each and a
// memo that takes the rest of the band; a nil item prints "No offences recorded".
class TCodeViolationListBase : public TReportUnit {
 public:
  struct TColumn {
    const char* Title;
    int Width;  // report units; the memo column takes the rest
  };
  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  std::vector<TQRKorvelLabel*> Titles;
  std::vector<TQRKorvelLabel*> Values;
  TQRKorvelMemo* QRMemo1 = nullptr;

  void Init(const TCodeViolationList* list);

 protected:
  // The columns are on `titleBand` (the column header, or the group band of the sections).
  TCodeViolationListBase(const std::vector<TColumn>& columns, bool titlesOnGroup);
  void StartList(const QString& title);
  int RecordCount() const override;
  // The next item, or false at the end.
  bool NextViolation(const TCodeViolation*& violation);
  // Fills the labels and the memo: the texts of the row, the memo's last.
  void ShowRow(const QStringList& texts);

  TReportBand* TitleBand = nullptr;
  const TCodeViolationList* CodeViolationList = nullptr;
  int32_t index = 0;
};

// "OFFENCES REPORT" of the code violations list: member id, name, date, code, step and the
// description.
class TqrCodeViolationList : public TCodeViolationListBase {
 public:
  TqrCodeViolationList();
  // The row's texts, the memo last; a nil item: "No offences recorded" under the name.
  static QStringList RowTexts(const TCodeViolation* violation);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
};

// The federation's offences report of one gender: the violations by report section, each
// with its title, and code, reason, appeal, fine and method as the edition writes them.
class TqrQORCodeViolationList : public TCodeViolationListBase {
 public:
  TqrQORCodeViolationList();

  TReportBand* QRGroup1 = nullptr;
  TQRKorvelLabel* lblSection = nullptr;
  TQRKorvelLabel* lblFooter = nullptr;

  void Init(const TCodeViolationList* list, const TEvent* event);

  // The section's title in the running edition.
  static QString SectionTitle(const QString& section);
  // The code column: the full code in the juniors' and seniors' editions (the juniors' with
  // the step's prefix), else the short code.
  static QString CodeText(TCodeViolation& violation);
  static QString ReasonText(const TCodeViolation& violation, const TTournamentInformation* information);
  static QStringList RowTexts(TCodeViolation* violation);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
};
