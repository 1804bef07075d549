#include "people/emailplayerdatabaseform.h"

#include "controls/listpictures.h"
#include "foundation/clock.h"
#include "foundation/emailaddress.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/bulkchange.h"
#include "model/vocabulary/formatting.h"
#include "people/playerdatabaseform.h"

TEmailPlayerDatabaseForm::TEmailPlayerDatabaseForm(TTournament& tournament, TPlayerDatabase& database,
                                                   IUserInterface& ui, const IClock& clock,
                                                   TFillMailPage fillMailPage)
    : FTournament(tournament),
      FUI(ui),
      FClock(clock),
      FFillMailPage(std::move(fillMailPage)),
      FQuery(database) {
  Subject.Text =
      tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString();
  BackButton.Caption = QStringLiteral("< Back");
  ShowPage();
  Refresh();
}

QStringList TEmailPlayerDatabaseForm::Columns() const {
  return {QStringLiteral("Name"), Program().MemberIDCaption, QStringLiteral("DOB"), QStringLiteral("Email"),
          QStringLiteral("Club"), QStringLiteral("L1"),      QStringLiteral("L2")};
}

void TEmailPlayerDatabaseForm::Refresh() {
  TPlayerDBFilter filter;
  Filters.Apply(FTournament, filter);
  filter.Club = Club.Text.trimmed();
  filter.Email = TPresence::With;
  FQuery.Open(filter);
  ++Generation;
  CountLabel.Text = LoadStr(str::emailplayerdb::Count).arg(FQuery.Count());
}

TPlayerDBListRow TEmailPlayerDatabaseForm::Row(int32_t index) {
  const TPlayerDBRow row = FQuery.Row(index);
  TPlayerDBListRow item;
  item.ID = row.ID;
  item.Picture = listpictures::PlayerPicture(row.Integer("gender"));
  item.Caption = PlayerDBCaption(row);
  item.SubItems << row.Text("memberid") << PlayerDBDateText(row.Date("dob")) << row.Text("email")
                << row.Text("club") << PlayerDBLevels(FTournament, row);
  return item;
}

void TEmailPlayerDatabaseForm::ShowPage() {
  NextButton.Caption = Page == 0 ? QStringLiteral("Next >") : QStringLiteral("Finish");
  BackButton.Enabled = Page != 0;
}

void TEmailPlayerDatabaseForm::Activated() {
  if (FNoticeShown)
    return;
  FNoticeShown = true;
  FUI.ShowMessage(TMessageKind::Information, LoadStr(str::emailplayerdb::Notice));
}

void TEmailPlayerDatabaseForm::Next() {
  if (Page == 0) {
    Page = 1;
    ShowPage();
    return;
  }
  if (Subject.Text.trimmed().isEmpty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::emailplayerdb::EnterSubject));
    return;
  }
  if (Body.Text.trimmed().isEmpty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::emailplayerdb::BlankEmail));
    return;
  }
  CreateMessages();
  Finished = true;
}

void TEmailPlayerDatabaseForm::Back() {
  Page = 0;
  ShowPage();
}

int32_t TEmailPlayerDatabaseForm::CreateMessages() {
  TBusyCursor busy(FUI);
  QStringList bodyLines = Body.Text.split(u'\n');
  for (QString& line : bodyLines) {
    if (line.endsWith(u'\r'))
      line.chop(1);
    line += QStringLiteral("<BR>");
  }
  // The same mail for everyone: no player's variables are filled in.
  const QString html = FFillMailPage ? FFillMailPage(bodyLines) : bodyLines.join(QStringLiteral("\r\n"));
  int32_t count = 0;
  {
    TBulkChange change(FTournament);
    for (int32_t row = 0; row < FQuery.Count(); ++row) {
      const TPlayerDBRow player = FQuery.Row(row);
      const QString email = player.Text("email");
      if (player.ID == 0 || email.trimmed().isEmpty() || !IsValidEmailAddress(email.trimmed()))
        continue;
      TTournamentMessage* message = FTournament.TournamentMessages().Add();
      message->MessageType = mtEmail;
      message->EmailType = emailOther;
      message->Email = email;
      message->PlainText = Body.Text;
      message->HTML = html;
      message->Subject = Subject.Text;
      message->Created = FClock.Now();
      message->Save();
      ++count;
    }
    change.Commit();
  }
  if (count > 0)
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::emailplayerdb::Created).arg(count));
  return count;
}
