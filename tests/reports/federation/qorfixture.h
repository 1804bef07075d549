#pragma once

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/reportsettings.h"
#include "reports/engine/reporttournament.h"
#include "reports/federation/printqorlistform.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A fixed clock: the deadline defaults to its day.
class TQORFixedClock final : public IClock {
 public:
  TDateTime Now() const override { return EncodeDate(2025, 6, 2) + EncodeTime(9, 30, 0, 0); }
};

// A tournament of the edition chosen before it is made (its entry columns follow the
// edition), with players by name and country, events with stages, and the services the
// federation list dialogs work with: settings in memory, a runner that writes PDFs and a
// scripted user interface.
class TQORFixture {
 public:
  explicit TQORFixture(int edition, int32_t organization = 0) {
    Context->Edition = edition;
    Context->Clock = &Clock;
    Context->ProductTitle = QStringLiteral("Palvento Test");
    Header.Info.TournamentName = QStringLiteral("Summer Open");
    SetReportTournament(&Header);
    T = std::make_unique<TTournament>();
    if (organization)
      T->SetOrganization(organization);
    T->TournamentInformations().Init();
    T->TournamentInformation->TournamentName = QStringLiteral("Summer Open");
    B = std::make_unique<TTournamentBuilder>(*T);
  }
  // With JX_REVIEW_DIR set, the PDFs of the run are kept there for a look at their pages.
  ~TQORFixture() {
    SetReportTournament(nullptr);
    Runner.KeepForReview(
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  }

  TQORListServices Services() { return {*T, Settings, Runner, UI, Contacts, AcceptMethod}; }

  TCountry* Country(const char* code) {
    const QString text = QString::fromLatin1(code);
    if (TCountry* found = T->Countries().FindCode(text))
      return found;
    TCountry* country = T->Countries().Add();
    country->Code = text;
    return country;
  }
  TPlayer* Player(const QString& last, int32_t gender = 1, const char* country = "NED") {
    TPlayer* p = B->Person(last.toUtf8().constData(), gender);
    p->FirstName = QStringLiteral("First");
    p->Country = Country(country);
    p->RankingCountry = p->Country;
    return p;
  }
  // An event of the gender and kind, with a main draw and a qualifying stage.
  TEvent* Event(const char* name, int32_t gender, int32_t eventType, int32_t maxAge = 0, int32_t minAge = 0) {
    TEvent* event = B->Event(name);
    event->Gender = gender;
    event->EventType = eventType;
    event->MaxAge = maxAge;
    event->MinAge = minAge;
    B->Stage(event, stageMainDraw);
    B->Stage(event, stageQualifying);
    return event;
  }
  TStage* StageOf(TEvent* event, int32_t stageType) {
    if (TStage* stage = event->Stages().ItemByStageType(stageType))
      return stage;
    return B->Stage(event, stageType);
  }
  // An entry of one player (or a pair) placed in the stage of that type.
  TEntry* Entry(TEvent* event, int32_t stageType, TPlayer* first, TPlayer* second = nullptr) {
    TEntry* entry = B->Entry(event);
    entry->SetPlayer1(first);
    if (second)
      entry->SetPlayer2(second);
    entry->AddToStage(StageOf(event, stageType));
    return entry;
  }
  // `count` singles entries (or pairs) named "P001"... in the stage.
  void Fill(TEvent* event, int32_t stageType, int count) {
    for (int i = 0; i < count; ++i) {
      TPlayer* first = Player(QStringLiteral("P%1").arg(++FNext, 3, 10, QLatin1Char('0')), event->Gender);
      TPlayer* second =
          event->IsDoubles()
              ? Player(QStringLiteral("P%1").arg(++FNext, 3, 10, QLatin1Char('0')), event->Gender)
              : nullptr;
      Entry(event, stageType, first, second);
    }
  }

  TScopedProgramContext Context;
  TQORFixedClock Clock;
  TStaticReportTournament Header;
  std::unique_ptr<TTournament> T;
  std::unique_ptr<TTournamentBuilder> B;
  QTemporaryDir Dir;
  TMemoryReportSettings Settings;
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
  TQORContacts Contacts;
  std::function<QString(const TEntry&, int32_t)> AcceptMethod;

 private:
  int FNext = 0;
};
