#include "app/session/overviewpage.h"

#include "app/session/mainsession.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/fileversion.h"
#include "foundation/programcontext.h"
#include "foundation/version.h"
#include "model/information/entryformitem.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/money/codeviolation.h"
#include "model/money/income.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "online/jxsynctools.h"
#include "online/synctransport.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TOverviewFees OverviewFees(const TTournament& tournament) {
  TOverviewFees fees;
  if (tournament.Sport() == 13) {
    // Judo clubs pay for their fighters.
    for (const TClub* club : tournament.Clubs()) {
      fees.TotalFee += club->TotalFee();
      fees.Paid += club->Payments().Total();
      fees.AmountDue += club->AmountDue();
    }
  } else {
    for (const TPlayer* player : tournament.Players()) {
      fees.TotalFee += player->TotalFee();
      fees.Paid += player->Payments().Total();
      fees.Discount += player->Discount;
      const Currency due = player->AmountDue();
      if (due >= Currency())
        fees.AmountDue += due;
      else
        fees.Refund -= due;
    }
  }
  for (const TEntryFormItem* item : tournament.EntryFormItems())
    fees.FormFields.emplace_back(item->FieldName, item->TotalCount());
  return fees;
}

QStringList OverviewBirthdays(const TTournament& tournament, TDateTime today) {
  int year = 0, month = 0, day = 0;
  DecodeDate(today, year, month, day);
  QStringList names;
  for (const TPlayer* player : tournament.Players()) {
    if (player->DateOfBirth == 0)
      continue;
    int bornYear = 0, bornMonth = 0, bornDay = 0;
    DecodeDate(player->DateOfBirth, bornYear, bornMonth, bornDay);
    if (bornMonth == month && bornDay == day)
      names << player->FormatName();
  }
  return names;
}

TOverviewPageData OverviewPageData(TMainSession& session) {
  TOverviewPageData data;
  TTournament& t = session.Tournament();
  const TConfiguration& configuration = session.Configuration();
  const TOrganizationProfile& profile = OrganizationProfile();
  data.Edition = Program().Edition;
  data.Open = session.IsOpen();
  data.Organization = t.Organization();
  data.WebHost = t.Website;
  data.HelpDeskAddress = HelpDeskAddress();
  data.OnlineLinkCode = OnlineState().OnlineLinkCode;
  data.OffersIdeal = profile.UseIdealPayments;
  data.OffersStripe = profile.UseStripePayments;
  data.PublishShown = session.Menus().Visible(QStringLiteral("InternetPublish"));
  data.EntriesShown = session.Menus().Visible(QStringLiteral("InternetEntries"));
  data.Version = QStringLiteral("%1.%2").arg(ProgramVersionMajor).arg(ProgramVersionMinor);
  TVSFixedFileInfo version;
  if (GetFileFixedVersionInfo(QCoreApplication::applicationFilePath(), version))
    data.BuildDate = FormatBuildDate(version);
  data.InstallationPath = QDir::toNativeSeparators(Program().ProgramFolder);

  if (!data.Open) {
    const std::pair<const QString&, const QString&> recent[] = {
        {configuration.Tournament1, configuration.TournamentFileName1},
        {configuration.Tournament2, configuration.TournamentFileName2},
        {configuration.Tournament3, configuration.TournamentFileName3}};
    for (size_t i = 0; i < data.RecentFiles.size(); ++i)
      data.RecentFiles[i] = {recent[i].first, recent[i].second,
                             !recent[i].second.isEmpty() && QFileInfo(recent[i].second).isFile()};
    return data;
  }
  // The name the caption shows: the file's "Tournament" setting, kept with the information's.
  data.TournamentName = session.TournamentName();
  data.FileName = configuration.TournamentFileName1;
  if (t.TournamentDays().Count() > 0) {
    data.HasDays = true;
    data.FirstDay = t.TournamentDays()[0]->Date;
    data.LastDay = t.TournamentDays()[t.TournamentDays().Count() - 1]->Date;
  }
  if (session.DM().Connected()) {
    TSettings& settings = session.DM().Settings();
    data.LastPublication = settings.GetSettingFloat(QStringLiteral("LastPublication"), 0);
    data.LastEntryPickup = settings.GetSettingFloat(QStringLiteral("LastEntryPickup"), 0);
    data.IdealAccount = settings.GetSettingString(QStringLiteral("IdealAccount"), QString());
    data.IdealAccountName = settings.GetSettingString(QStringLiteral("IdealAccountName"), QString());
  }
  if (data.Edition == edJX)
    data.Fees = OverviewFees(t);
  if (data.Organization == 17) {
    data.TotalIncome = t.Incomes().Total();
    data.TotalExpense = t.Expenses().Total();
    for (const TCodeViolation* violation : t.CodeViolations())
      ++(violation->OffenceType == 0 ? data.CodeViolations : data.Withdrawals);
  }
  data.Birthdays = OverviewBirthdays(t, Program().Clock->Today());
  return data;
}

QString OverviewPageHtml(TMainSession& session) {
  return OverviewPageLines(OverviewPageData(session)).join(u'\n');
}
