#include "online/onlineresultsform.h"

#include "foundation/displayformat.h"
#include "foundation/xmlnode.h"
#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/onlineentrymerge.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {

TDateTime SystemUtcToLocal(TDateTime utc) {
  const QDateTime moment(ToQDate(utc), ToQTime(utc), QTimeZone::utc());
  return FromQDateTime(moment.toLocalTime());
}

}  // namespace

TOnlineResultsForm::TOnlineResultsForm(TServices services) : S(std::move(services)) {
  FSync = std::make_unique<TXJXSync>(QStringLiteral("GETONLINEMATCHRESULTLIST"), S.Transport);
}

TOnlineResultsForm::~TOnlineResultsForm() = default;

int32_t TOnlineResultsForm::SetCountOf(TXMLNode* line) const {
  // A match has at most seven sets; a larger count reads no further.
  return std::clamp(FSync->GetItemAsInteger(line, QStringLiteral("SetCount"), 0), 0, 7);
}

TMatch* TOnlineResultsForm::OpenMatchOf(TXMLNode* line) const {
  const int32_t winner = FSync->GetItemAsInteger(line, QStringLiteral("Winner"), 0);
  if (winner < 0 || winner > 2)
    return nullptr;
  TMatch* match = S.Tournament->Matches().ItemByID(FSync->GetItemAsInteger(line, QStringLiteral("MatchID"), 0));
  return match && match->Winner() == 0 ? match : nullptr;
}

QString TOnlineResultsForm::ScoreText(TXMLNode* line) const {
  QString text;
  for (int32_t set = 1; set <= SetCountOf(line); ++set) {
    const int32_t t1 = FSync->GetItemAsInteger(line, QStringLiteral("Set%1Team1").arg(set), 0);
    const int32_t t2 = FSync->GetItemAsInteger(line, QStringLiteral("Set%1Team2").arg(set), 0);
    if (t1 != 0 || t2 != 0)
      text += QStringLiteral("%1-%2 ").arg(t1).arg(t2);
  }
  switch (FSync->GetItemAsInteger(line, QStringLiteral("ScoreStatus"), 0)) {
    case 1:
      text += QStringLiteral("w.o.");
      break;
    case 2:
      text += QStringLiteral("Ret.");
      break;
    case 3:
      text += QStringLiteral("Dis.");
      break;
    default:
      break;
  }
  return text;
}

void TOnlineResultsForm::DownloadResults() {
  Rows.clear();
  FSync->Init(QStringLiteral("GETONLINEMATCHRESULTLIST"));
  FSync->AddActionData(QStringLiteral("Code"), S.Settings->GetSettingString(QStringLiteral("SiteCode"), QString()));
  FSync->AddActionData(QStringLiteral("ReferenceDate"), EncodeDate(2016, 1, 1));
  TXJXSync& request = *FSync;
  if (RunOffMainThread([&request] { return request.Synchronize(); }) != syncOk) {
    TMessagingNotifier notifier(*S.UI);
    request.ShowResultError(notifier, S.Tournament->Organization());
  } else {
    if (SaveFiles && S.SaveDiagnosticCopy)
      S.SaveDiagnosticCopy(QStringLiteral("onlineresults.xml"), request.AsUnicodeString());
    try {
      for (TXMLNode* line : ReplyGroups(request.ResultNode())) {
        TMatch* match = OpenMatchOf(line);
        if (!match)
          continue;
        TRow row;
        row.Match = match;
        row.Time = FormatDateTimeDisplay(match->PlayTime());
        row.Draw = match->Draw() ? match->Draw()->Name : QString();
        row.Team1 = match->Entry1() ? match->Entry1()->Caption(false) : QString();
        row.Team2 = match->Entry2() ? match->Entry2()->Caption(false) : QString();
        row.Score = ScoreText(line);
        Rows.push_back(row);
      }
    } catch (const std::exception&) {
      // A reply that cannot be read ends the list quietly.
    }
  }
  if (Rows.empty()) {
    TRow none;
    none.Time = QStringLiteral("No results found online.");
    Rows.push_back(none);
  }
}

void TOnlineResultsForm::ApplyResults() {
  TXJXSync& r = *FSync;
  const std::vector<TXMLNode*> lines = ReplyGroups(r.ResultNode());
  std::vector<TMatch*> matches;
  for (TXMLNode* line : lines)
    if (TMatch* match = OpenMatchOf(line); match && std::find(matches.begin(), matches.end(), match) == matches.end())
      matches.push_back(match);
  std::stable_sort(matches.begin(), matches.end(),
                   [](const TMatch* a, const TMatch* b) { return a->Planning() < b->Planning(); });
  const auto toLocal = S.UtcToLocal ? S.UtcToLocal : SystemUtcToLocal;
  for (TMatch* match : matches) {
    for (TXMLNode* line : lines) {
      if (r.GetItemAsInteger(line, QStringLiteral("MatchID"), 0) != match->ID())
        continue;
      const int32_t winner = r.GetItemAsInteger(line, QStringLiteral("Winner"), 0);
      if (winner < 0 || winner > 2)
        continue;
      match->SetWinner(winner);
      match->SetScoreStatus(r.GetItemAsInteger(line, QStringLiteral("ScoreStatus"), 0));
      match->SetDuration(r.GetItemAsInteger(line, QStringLiteral("Duration"), 0));
      const TDateTime entered = toLocal(r.GetItemAsDateTime(line, QStringLiteral("TimeStampUTC")));
      for (int32_t set = 1; set <= SetCountOf(line); ++set) {
        match->SetScores(set, 1, r.GetItemAsInteger(line, QStringLiteral("Set%1Team1").arg(set), 0));
        match->SetScores(set, 2, r.GetItemAsInteger(line, QStringLiteral("Set%1Team2").arg(set), 0));
        const QString tieBreak = QStringLiteral("Set%1Tiebreak").arg(set);
        if (r.NodeExists(line, tieBreak))
          match->SetScores(set, 3, r.GetItemAsInteger(line, tieBreak, 0));
      }
      if (match->Duration() == 0 && match->StartTime != 0) {
        const int32_t minutes = static_cast<int32_t>(std::lround((entered - match->StartTime) * 24 * 60));
        if (minutes > 0 && minutes <= 300)
          match->SetDuration(minutes);
      }
      match->ProcessWinner();
      TDraw* draw = match->Draw();
      if (draw && draw->Ready() && !match->IsConsolation() && draw->IsRankingUnique() && draw->DrawType != 17)
        for (TLink* link : draw->Links())
          link->AutoForward(true);
      for (TCourt* court : S.Tournament->Courts())
        if (court->Match() == match) {
          court->SetMatch(nullptr);
          court->Save();
        }
      for (TPlayer* player : {match->Player1(), match->Player2(), match->Player3(), match->Player4()})
        if (player && player->LastTimeOnCourt < entered) {
          player->LastTimeOnCourt = entered;
          player->Save();
        }
    }
  }
}
