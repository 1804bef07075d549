#include "people/clubexport.h"

#include "foundation/numeric.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/district.h"
#include "model/vocabulary/vocabulary.h"

namespace {
// Closes the busy window however the export ends.
class TClubExportProgress {
 public:
  explicit TClubExportProgress(IUserInterface& ui) : FUI(ui) { FUI.ShowProgressForm(QString()); }
  ~TClubExportProgress() { FUI.CloseProgressForm(); }
  TClubExportProgress(const TClubExportProgress&) = delete;
  TClubExportProgress& operator=(const TClubExportProgress&) = delete;

 private:
  IUserInterface& FUI;
};
}  // namespace

void ExportClubs(const TTournament& tournament, const QString& fileName, IUserInterface& ui) {
  TBusyCursor busy(ui);
  TClubExportProgress progress(ui);
  const bool judo = tournament.Sport() == sportJudo;
  TWorkbookWriter writer(fileName);
  TWorkbookSheet& sheet = writer.AddSheet(QStringLiteral("Sheet1"));
  QStringList headers{
      QStringLiteral("Club ID"),       QStringLiteral("Club"),     QStringLiteral("Abbreviation"),
      QStringLiteral("District Code"), QStringLiteral("District"), QStringLiteral("Contact"),
      QStringLiteral("Phone"),         QStringLiteral("E-mail"),   QStringLiteral("Memo")};
  if (judo) {
    headers[8] = QStringLiteral("Players");
    headers << QStringLiteral("EntryFee") << QStringLiteral("Paid") << QStringLiteral("Balance");
  }
  for (qsizetype c = 0; c < headers.size(); ++c)
    sheet.WriteText(0, int32_t(c), headers[c], csBold | csBottomBorder);
  const int32_t count = tournament.Clubs().Count();
  for (int32_t i = 0; i < count; ++i) {
    const TClub* club = tournament.Clubs()[i];
    const int32_t row = i + 1;
    sheet.WriteText(row, 0, club->ClubID);
    sheet.WriteText(row, 1, club->Name);
    sheet.WriteText(row, 2, club->Abbreviation);
    if (const TDistrict* district = club->District()) {
      sheet.WriteText(row, 3, district->Code);
      sheet.WriteText(row, 4, district->Name);
    }
    sheet.WriteText(row, 5, club->Contact);
    sheet.WriteText(row, 6, club->Phone);
    sheet.WriteText(row, 7, club->Email);
    if (judo) {
      sheet.WriteInteger(row, 8, club->Players().Count());
      sheet.WriteNumber(row, 9, club->TotalFee().ToDouble());
      Currency paid;
      for (int32_t p = 0; p < club->Payments().Count(); ++p)
        paid += club->Payments()[p]->Amount;
      sheet.WriteNumber(row, 10, paid.ToDouble());
      sheet.WriteNumber(row, 11, club->AmountDue().ToDouble());
    } else {
      sheet.WriteText(row, 8, club->Memo);
    }
    ui.SetProgressFormPosition(int32_t(Round(double(i) * 100 / count)));
  }
  sheet.FitColumns(0, int32_t(headers.size()) - 1);
  writer.Save();
}
