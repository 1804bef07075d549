#pragma once

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "online/mailplayersform.h"
#include "online/messagingservices.h"
#include "tests/online/mapmessagesettings.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <QFile>
#include <QHash>
#include <QVariant>

// The page template as the program ships it.
inline QStringList ShippedMailPage() {
  QFile file(QStringLiteral(JX_SOURCE_ROOT "/resources/mail/jx_mail.htm"));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(u'\n'))
    text.chop(1);
  return text.split(u'\n');
}

// A tournament of two days with a knock-out of eight (MS) and a round robin of four (WS),
// fixed display formats and a clock at noon of the first day.
class TMessagingFixture {
 public:
  TMessagingFixture() {
    scope->Edition = edJX;
    SetDateDisplayStyle(0);
    SetTimeDisplayStyle(0);
    TTournamentInformation* information = T.TournamentInformations().Add();
    information->TournamentName = QStringLiteral("Spring Open & <Cup>");
    T.TournamentInformation = information;
    T.Website = QStringLiteral("www.example.org");
    for (int d = 0; d < 2; ++d) {
      TTournamentDay* day = T.TournamentDays().Add();
      day->Date = Day1 + d;
    }
    MS = B.Event("MS");
    KO = B.KnockOut(MS, 8);
    for (int k = 0; k < 8; ++k) {
      P[k] = T.Players().Add();
      P[k]->FirstName = QStringLiteral("First%1").arg(k);
      P[k]->LastName = QStringLiteral("Last%1").arg(k);
      P[k]->Email = QStringLiteral("p%1@example.org").arg(k);
      P[k]->Mobile = QStringLiteral("06123456%1").arg(k, 2, 10, QLatin1Char('0'));
      KO->MatchByPlanning(4001 + k)->Entry()->SetPlayer1(P[k]);
    }
    B.AssignIDs();
    for (int k = 0; k < 8; ++k)
      P[k]->SetID(100 + k);
    T.ClassifyAllMatches();
  }

  TMatch* KOMatch(int32_t planning) { return KO->MatchByPlanning(planning); }
  void Schedule(TMatch* match, TDateTime time) {
    match->SetPlayTime(time);
    T.ClassifyAllMatches();
  }
  TDateTime Now() const { return Day1 + 0.5; }
  // The composer's services over this tournament; Save As takes the proposed name.
  TMailPlayersForm::TServices ComposerServices() {
    TMailPlayersForm::TServices s;
    s.Tournament = &T;
    s.Settings = &Settings;
    s.UI = &UI;
    s.CountryCode = QStringLiteral("31");
    s.Now = [this] { return Now(); };
    s.PageTemplate = ShippedMailPage;
    s.InputQuery = [](const QString&, const QString&, const QString& proposal) -> std::optional<QString> {
      return proposal;
    };
    return s;
  }

  static constexpr TDateTime Day1 = 46204;  // 2026-07-01
  TScopedLocale locale{EnglishUS()};
  TScopedProgramContext scope;
  TTournament T;
  TTournamentBuilder B{T};
  TMapMessageSettings Settings;
  TScriptedUserInterface UI;
  TEvent* MS = nullptr;
  TDraw* KO = nullptr;
  TPlayer* P[8] = {};
};
