#include "app/courts/courtdesk.h"

#include "controls/livescorecourts.h"
#include "foundation/clock.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/courtavailability.h"
#include "model/venue/location.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/settings.h"

#include <QHostAddress>

namespace {
// Whole minutes from the start to now, to the nearest (half to even).
int32_t MinutesSince(TDateTime start, TDateTime now) {
  return static_cast<int32_t>(Round((now - start) * 24.0 * 60.0));
}

void Reply(IUserInterface& ui, const TStringEntry& failure, bool sent) {
  if (!sent)
    ui.ShowMessage(TMessageKind::Error, LoadStr(failure));
}
}  // namespace

TCourtDesk::TCourtDesk(TTournament& tournament, IUserInterface& ui, const IClock& clock)
    : FTournament(tournament), FUI(ui), FClock(clock) {}

void TCourtDesk::Log(const QString& line) const {
  if (WriteLog)
    WriteLog(line);
}

void TCourtDesk::TakeOffCourts(const TMatch& match) {
  for (TCourt* court : FTournament.Courts())
    if (court->Match() == &match) {
      court->SetMatch(nullptr);
      court->Save();
    }
}

void TCourtDesk::ClearLiveCourt(int32_t courtId) {
  IUserInterface& ui = FUI;
  Live->ClearCourt(courtId, [&ui](bool sent) { Reply(ui, str::courts::ClearCourtFailed, sent); });
}

TCourtMenus TCourtDesk::ShowCourts() {
  FTournament.Courts().Sort();
  TCourtMenus menus;
  menus.FilterItems.push_back({LoadStr(str::courts::All), 0, nullptr});
  for (TCourt* court : FTournament.Courts()) {
    menus.Courts.push_back({court->Name, court->ID(), court});
    menus.FilterItems.push_back({court->Name, court->ID(), court});
    if (court == FTournament.CourtFilter())
      menus.SelectedFilter = int32_t(menus.FilterItems.size()) - 1;
  }
  menus.FilterLabel = Program().CourtTerm + u':';
  if (Strip) {
    Strip->CalcSize();
    Strip->Repaint();
  }
  return menus;
}

QString TCourtDesk::BusyPlayerLines(const TMatch& match) const {
  QString lines;
  for (const TEntry* entry : {match.Entry1(), match.Entry2()}) {
    if (!entry)
      continue;
    for (const TPlayer* player : {entry->Player1(), entry->Player2()}) {
      const TCourt* busy = player ? player->IsOnCourt() : nullptr;
      if (!busy)
        continue;
      const TMatch* other = busy->Match();
      const TEvent* event = other && other->Draw() ? other->Draw()->Event() : nullptr;
      lines += LoadStr(str::courts::PlayerBusy)
                   .arg(player->FormatName(), event ? event->FullName() : QString(), Program().CourtTerm,
                        busy->Name) +
               u'\n';
    }
  }
  return lines;
}

void TCourtDesk::AfterCourtChange() {
  if (Strip)
    Strip->Repaint();
  InitIsPlaying(FTournament);
  if (RepaintScheduledList)
    RepaintScheduledList();
  if (TV)
    TV->SendTournamentTVUpdate();
}

bool TCourtDesk::DoMatchToCourt(TMatch* match, TCourt* court, bool showWarnings) {
  if (!match || !court)
    return false;
  TBusyCursor busy(FUI);
  const QString busyLines = BusyPlayerLines(*match);
  const QString courtWord = Program().CourtTermLower;
  if (showWarnings) {
    if (match->Court() && match->Court() != court) {
      if (match->OrderOfPlayItems().Count() > 0) {
        FUI.ShowMessage(TMessageKind::Error,
                        LoadStr(str::courts::OnOrderOfPlay).arg(courtWord, match->Court()->Name));
        return false;
      }
      if (!FUI.AskYesNo(TMessageKind::Warning,
                        LoadStr(str::courts::ScheduledElsewhere)
                            .arg(courtWord, match->Court()->Name, courtWord, court->Name)))
        return false;
      Log(QStringLiteral("Set match on court ") + court->Name +
          QStringLiteral(" USER CONFIRMED OVERWRITE MATCH SCHEDULED TO COURT ") + match->Court()->Name);
    }
    if (!busyLines.isEmpty() &&
        !FUI.AskYesNo(TMessageKind::Confirmation,
                      busyLines + u'\n' + LoadStr(str::courts::StillPutOnCourt).arg(courtWord)))
      return false;
    if (court->Match()) {
      if (!FUI.AskYesNo(TMessageKind::Warning, LoadStr(str::courts::CourtBusy).arg(courtWord, courtWord)))
        return false;
      Log(QStringLiteral("Set match on court ") + court->Name +
          QStringLiteral(" USER CONFIRMED OVERWRITE BUSY COURT"));
    }
    if (Strip && Strip->Location() && court->Location() != Strip->Location()) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::courts::OtherLocation).arg(courtWord, court->Name));
      return false;
    }
  }
  TakeOffCourts(*match);
  if (Strip)
    Strip->Repaint();
  court->SetMatch(match);
  court->Save();
  Log(QStringLiteral("Set match on court ") + court->Name + u' ' + match->LogInfo());
  match->CacheUpdate();
  match->SetCourt(court);
  match->StartTime = FClock.Now();
  match->Save();
  AfterCourtChange();
  if (Live && Live->HasCourt(court->ID())) {
    ClearLiveCourt(court->ID());
    IUserInterface& ui = FUI;
    Live->SetMatchOnCourt(court->ID(), *match,
                          [&ui](bool sent) { Reply(ui, str::courts::MatchToCourtFailed, sent); });
  }
  return true;
}

void TCourtDesk::PutTimeSlotOnCourt(TMatch* match) {
  if (!match || !FUI.AskYesNo(TMessageKind::Confirmation,
                              LoadStr(str::courts::TimeSlotOnCourt).arg(match->PlayTimeAsString())))
    return;
  std::vector<TMatch*> slot;
  for (TMatch* other : FTournament.ScheduledMatches())
    if (other->PlayTime() == match->PlayTime())
      slot.push_back(other);
  std::vector<std::pair<int32_t, const TMatch*>> message;
  if (TV)
    TV->BeginLiveTVUpdate();
  try {
    for (TMatch* other : slot) {
      TCourt* court = other->Court();
      if (!court || court->Match())
        continue;
      court->SetMatch(other);
      court->Save();
      other->StartTime = FClock.Now();
      other->Save();
      if (Strip)
        Strip->Repaint();
      if (Live && Live->HasCourt(court->ID()))
        message.emplace_back(court->ID(), other);
    }
  } catch (...) {
    if (TV)
      TV->EndLiveTVUpdate();
    throw;
  }
  if (TV)
    TV->EndLiveTVUpdate();
  CourtsChanged(message);
}

// After many courts changed at once: the court controller hears of them in one message.
void TCourtDesk::CourtsChanged(const std::vector<std::pair<int32_t, const TMatch*>>& message) {
  if (Live) {
    IUserInterface& ui = FUI;
    Live->SetMatchesOnCourt(message, [&ui](bool sent) { Reply(ui, str::courts::BulkFailed, sent); });
  }
  if (TV)
    TV->SendTournamentTVUpdate();
  InitIsPlaying(FTournament);
  if (RepaintScheduledList)
    RepaintScheduledList();
}

void TCourtDesk::ClearAllCourts() {
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::courts::ClearAllCourts)))
    return;
  std::vector<std::pair<int32_t, const TMatch*>> message;
  for (TCourt* court : FTournament.Courts()) {
    if (!court->Match())
      continue;
    court->SetMatch(nullptr);
    court->Save();
    if (Strip)
      Strip->Repaint();
    if (Live && Live->HasCourt(court->ID()))
      message.emplace_back(court->ID(), nullptr);
  }
  CourtsChanged(message);
}

void TCourtDesk::FreeCourt(TCourt* court, bool confirm) {
  if (court) {
    if (confirm && !FUI.AskYesNo(TMessageKind::Confirmation,
                                 LoadStr(str::courts::ClearCourt).arg(Program().CourtTermLower, court->Name)))
      return;
    TMatch* match = court->Match();
    court->SetMatch(nullptr);
    court->Save();
    if (match && match->Duration() == 0 && match->StartTime != 0) {
      match->SetDuration(MinutesSince(match->StartTime, FClock.Now()));
      match->Save();
    }
    if (Live && Live->HasCourt(court->ID()))
      ClearLiveCourt(court->ID());
    Log(QStringLiteral("Clear court ") + court->Name + u' ' +
        (match ? match->LogInfo() : QStringLiteral(" - ")));
  }
  AfterCourtChange();
}

void TCourtDesk::MatchOffCourt(TMatch* match) {
  if (!match)
    return;
  TakeOffCourts(*match);
  if (Live)
    if (const int32_t liveCourt = Live->CourtOfMatch(match->ID()))
      ClearLiveCourt(liveCourt);
  if (Strip)
    Strip->Repaint();
}

TMatch* TCourtDesk::StripClickMatch() const {
  const TCourt* court = Strip ? Strip->MouseCourt() : nullptr;
  return court ? court->Match() : nullptr;
}

bool TCourtDesk::ShowFinishedMatchesAction() const {
  return FTournament.Sport() == sportTableTennis && Live && Live->FinishedMatchCount() > 0;
}

void TCourtDesk::LivescoreTVServerStateChange(int32_t state, const QString& address) {
  if (state == 0) {
    if (Settings)
      Settings->SetSettingBool(QStringLiteral("LiveTVEnabled"), false);
    return;
  }
  if (state != 1 && state != 99)
    return;
  // The address comes from the network: it is taken only as an IP address.
  if (QHostAddress(address).isNull()) {
    Log(QStringLiteral("Livescore TV server address ignored: not an IP address"));
    return;
  }
  if (Settings) {
    Settings->SetSettingBool(QStringLiteral("LiveTVEnabled"), true);
    Settings->SetSettingString(QStringLiteral("LiveTVIP"), address);
  }
  if (state == 99 && TV) {
    TV->ApplyLiveTVServerSetting();
    TV->SendLiveTVTournamentInfo();
    TV->SendLiveTVPlayers();
    TV->SendLiveTVAllMatches();
  }
}
