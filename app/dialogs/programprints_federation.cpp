// The federation's lists, the national ranking selection, the withdrawals overview and the
// officiating reports, installed in the print table of the dialog factory.
#include "app/dialogs/filereportsettings.h"
#include "app/dialogs/programdialogs.h"
#include "app/icons/smallimages.h"
#include "app/session/mainsession.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/money/codeviolation.h"
#include "model/people/playerlist.h"
#include "reports/engine/reportrunner.h"
#include "reports/federation/qrofficials.h"
#include "reports/gui/frmprintqorlist.h"
#include "reports/gui/frmselectnationalranking.h"
#include "reports/gui/frmwithdrawalsoverview.h"
#include "reports/lists/qroutstandingfees.h"
#include "results/frmfinesfooterproperties.h"
#include "results/qrcashfinescollection.h"
#include "results/qrcodeviolation.h"
#include "results/qrcodeviolationlist.h"
#include "results/qrfeesjuniors.h"
#include "results/qrfineslist.h"
#include "results/qrofficialstatistics.h"
#include "storage/dm.h"

namespace {
template <class TList, class T>
void FillFederationList(TList& list, const std::vector<T*>& items) {
  for (T* item : items)
    list.Add(item);
}

// The footer's boxes show the four texts of the fines footer dialog.
TFinesFooterValues FooterValues(TSettings& settings) {
  return {settings.GetSettingString(QStringLiteral("FinesPerson"), QString()),
          settings.GetSettingString(QStringLiteral("FinesTelephone"), QString()),
          settings.GetSettingString(QStringLiteral("FinesFax"), QString()),
          settings.GetSettingString(QStringLiteral("FinesEmail"), QString())};
}
// A fines or fees collection form: the header chosen in the footer dialog over the title,
// the footer's texts from the file, the players of the gender.
template <class TCollection>
void PrintCollection(const TTournament& tournament, TSettings& settings, IReportRunner& runner,
                     const TPrintRequest& request, int32_t gender) {
  TPlayerList list;
  FillFederationList(list, request.Players);
  const TQORContacts contacts = TQORContacts::Program();
  TCollection report(tournament, contacts);
  report.SubTitle = request.Title;
  report.Gender = gender;
  report.Footer = FooterValues(settings);
  report.Init(&list);
  runner.Run(report);
}
}  // namespace

std::optional<QString> TProgramDialogs::ShowFinesFooter() {
  TFileReportSettings settings(FSession->DM().Settings());
  TfrmFinesFooterProperties dialog(settings, *FUI, FOwner);
  if (Run(dialog) != QDialog::Accepted)
    return std::nullopt;
  return dialog.Form().HeaderText();
}

void TProgramDialogs::InstallFederationPrints() {
  // The dialogs of the federation lists share their services; the settings live in the file.
  auto services = [this](IReportSettings& settings) {
    return TQORListServices{FSession->Tournament(), settings, ReportRunner(), *FUI, TQORContacts::Program()};
  };
  SetPrint(TDialog::PrintQORList, [this, services](const TPrintRequest& request) {
    TFileReportSettings settings(FSession->DM().Settings());
    TfrmPrintQORList dialog(services(settings), FOwner);
    dialog.SetEventIcons([](const TEvent* event) { return smallimages::EventStatusIcon(event->Status()); });
    if (request.Event)
      dialog.SetEvent(request.Event);
    if (request.Kind != 0)
      dialog.SetReportType(request.Kind);
    Run(dialog);
  });
  SetPrint(TDialog::SelectNationalRanking, [this, services](const TPrintRequest& request) {
    TFileReportSettings settings(FSession->DM().Settings());
    TfrmSelectNationalRanking dialog(services(settings), FOwner);
    dialog.SetEvent(request.Event);
    Run(dialog);
  });
  SetPrint(TDialog::WithdrawalsOverview, [this, services](const TPrintRequest&) {
    TFileReportSettings settings(FSession->DM().Settings());
    TfrmWithdrawalsOverview dialog(
        services(settings), [this](TWithDrawal* withdrawal) { return ShowWithdrawalProperties(withdrawal); },
        FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::Officials, [this](const TPrintRequest& request) {
    TOfficialList list;
    FillFederationList(list, request.Officials);
    TqrOfficials report(FSession->Tournament());
    report.Init(&list);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::OfficialStatistics, [this](const TPrintRequest& request) {
    TOfficialList list;
    FillFederationList(list, request.Officials);
    TqrOfficialStatistics report(FSession->Tournament().Sport());
    report.Init(&list);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::CodeViolations, [this](const TPrintRequest& request) {
    TCodeViolationList list;
    FillFederationList(list, request.CodeViolations);
    TqrCodeViolation report;
    report.Referee = FSession->DM().Settings().GetSettingString(QStringLiteral("Referee"), QString());
    report.Init(&list);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::CodeViolationsList, [this](const TPrintRequest& request) {
    TCodeViolationList list;
    FillFederationList(list, request.CodeViolations);
    TqrCodeViolationList report;
    report.Init(&list);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::QOROffences, [this](const TPrintRequest& request) {
    TCodeViolationList list;
    FillFederationList(list, request.CodeViolations);
    TqrQORCodeViolationList report;
    report.Init(&list, request.Event);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::FinesList, [this](const TPrintRequest& request) {
    TPlayerList list;
    FillFederationList(list, request.Players);
    TqrFinesList report;
    report.Init(&list);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::OutstandingFees, [this](const TPrintRequest& request) {
    TPlayerList list;
    FillFederationList(list, request.Players);
    TqrOutstandingFees report;
    report.Init(&list);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::CashFinesCollection, [this](const TPrintRequest& request) {
    PrintCollection<TqrCashFinesCollection>(FSession->Tournament(), FSession->DM().Settings(), ReportRunner(),
                                            request, request.Kind);
  });
  SetPrint(TDialog::FeesJuniors, [this](const TPrintRequest& request) {
    PrintCollection<TqrFeesJuniors>(FSession->Tournament(), FSession->DM().Settings(), ReportRunner(),
                                    request, 1);
  });
}
