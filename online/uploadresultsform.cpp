#include "online/uploadresultsform.h"

#include "foundation/checkdigits.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "online/jxsynctools.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"

#include <QSet>

namespace {

bool IsLinkedEvent(const TEvent* event) {
  return !event->ForeignID.isEmpty() || (event->ParentEvent() && !event->ParentEvent()->ForeignID.isEmpty());
}

}  // namespace

TResultsReport ResultsSubmissionReport(TTournament& t) {
  TResultsReport report;
  auto add = [&report](bool error, const QString& text) { report.Lines.push_back({error, text}); };
  bool allEvents = !OrganizationProfile().UseEventsLinked;
  if (t.Organization() == 104) {
    allEvents = false;
    bool any = false;
    for (TTournamentInformation* information : t.TournamentInformations()) {
      if (information->TournamentInformationType != 5)
        continue;
      any = true;
      add(false, QStringLiteral("%1: %2 - %3")
                     .arg(QStringLiteral("Tournament"), information->TournamentID, information->TournamentName));
      if (!allEvents && information->Category == 6)
        allEvents = true;
      else if (!allEvents)
        add(false, QStringLiteral("%1 Events").arg(information->Events().Count()));
    }
    if (!any) {
      add(true, QStringLiteral("Er zijn geen toernooi definities in dit bestand gevonden."));
      add(true, QStringLiteral("Zonder toernooi definitie kun je geen uitslagen versturen."));
      return report;
    }
    if (allEvents)
      add(false, QStringLiteral("%1 Events").arg(t.Events().Count()));
  } else {
    add(false, QStringLiteral("%1 Events").arg(t.Events().Count()));
  }
  QSet<const TPlayer*> withoutMemberID;
  int32_t incomplete = 0, completed = 0;
  for (TEvent* event : t.Events()) {
    if (!allEvents && !IsLinkedEvent(event)) {
      add(true, QStringLiteral("Onderdeel: %1 is niet gekoppeld aan dit toernooi en wordt niet verstuurd.")
                    .arg(event->Name));
      continue;
    }
    add(false, QStringLiteral("Event %1").arg(event->Name));
    for (TEntry* entry : event->Entries()) {
      if (entry->Matches().IsEmpty())
        continue;
      for (TPlayer* player : {entry->Player1(), entry->Player2()}) {
        if (!player || (!player->MemberID.isEmpty() && IsValidMemberID(player->MemberID)))
          continue;
        add(true, QStringLiteral("ERROR: Player %1 has no memberID.").arg(player->FormatName()));
        withoutMemberID.insert(player);
      }
    }
    for (TDraw* draw : event->Draws()) {
      if (draw->Ready()) {
        ++completed;
      } else if (draw->IsEmpty()) {
        add(false, QStringLiteral("*** Draw %1 is empty.").arg(draw->Name));
      } else {
        add(true, QStringLiteral("ERROR: Draw %1 has matches without winners.").arg(draw->Name));
        ++incomplete;
      }
    }
  }
  if (!withoutMemberID.isEmpty()) {
    add(true, QStringLiteral("This tournament has %1 player(s) without a memberID.").arg(withoutMemberID.size()));
    add(true, QStringLiteral("Before you can submit results you need to complete all memberID's."));
  }
  if (incomplete > 0) {
    add(true, QStringLiteral("This tournament has %1 draws with missing results.").arg(incomplete));
    add(true, QStringLiteral("HINT: if a match was not played due to rain, you can set the match status to [not "
                             "played]."));
  }
  if (completed == 0)
    add(true, QStringLiteral("This tournament has 0 completed draws."));
  report.UploadEnabled = withoutMemberID.isEmpty() && incomplete == 0 && completed > 0;
  return report;
}

TUploadResultsForm::TUploadResultsForm(TServices services) : S(std::move(services)) {}

void TUploadResultsForm::FormShow() {
  Report = ResultsSubmissionReport(*S.Tournament);
}

bool TUploadResultsForm::UploadResults() {
  S.UI->BeginBusy();
  TXJXSync request(QStringLiteral("PUBLISHTOURNAMENT"), S.Transport);
  AddWholeTournament(request, *S.Tournament, *S.Settings, 101);
  const int32_t result = RunOffMainThread([&request] { return request.Synchronize(); });
  S.UI->EndBusy();
  if (result != syncOk) {
    TMessagingNotifier notifier(*S.UI);
    request.ShowResultError(notifier, S.Tournament->Organization());
    return false;
  }
  if (S.UploadBackup)
    S.UploadBackup();
  S.UI->ShowMessage(TMessageKind::Information, QStringLiteral("Your tournament results have been uploaded."));
  return true;
}
