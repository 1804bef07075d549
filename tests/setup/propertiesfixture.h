#pragma once

#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "foundation/sportedition.h"
#include "model/events/event.h"
#include "model/formats/drawformat.h"
#include "model/formats/league.h"
#include "model/formats/scoringformat.h"
#include "model/information/entryformitem.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "setup/setupdialogs.h"
#include "setup/tournamentpropertiesform.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

// The set-up dialogs of the tests: the ones named present; each records its opening and
// answers as the test says.
class TFakeSetupDialogs final : public TAbsentSetupDialogs {
 public:
  std::set<TSetupDialog> Present;
  QStringList Opened;
  // What the entity dialogs do with the entity before they answer; the answer itself.
  std::function<void(TEntity*)> OnEdit;
  bool EditAnswer = true;
  std::optional<TPickedEvents> Picked;
  TImportedParts Imported;
  std::function<void()> OnImport;
  std::optional<TStartTimesResult> StartTimesAnswer;
  TStartTimesRequest LastStartTimes;
  std::optional<TCopyDaysResult> CopyAnswer;
  TTournamentDay* LastCopySource = nullptr;
  const TDayTimesWorkingCopy* LastTimeGrid = nullptr;
  // The court dialogs: what they do, and their answers (none: EditAnswer).
  std::function<bool(TCourt*, TCourtWalk*)> OnEditCourt;
  std::function<bool(TLocation*)> OnCreateCourts;
  TCourt* SelectCourtAnswer = nullptr;
  TInsertOfficialResult InsertAnswer;
  // The event dialog's sub-dialogs: what they do before they answer (none: EditAnswer).
  std::function<bool(TStage*)> OnEditStage;
  std::function<bool(TEventPrizeMoney*)> OnEditPrizeMoney;
  TEvent* SelectEventAnswer = nullptr;
  std::function<bool(TDrawFormatItem*)> OnEditDrawFormatItem;
  // "Group Sizes": what the user leaves in it.
  std::pair<int32_t, int32_t> GroupSizesAnswer{5, 2};
  std::function<bool(TEvent*, const std::vector<TEvent*>&)> OnEditJudoEvent;

  bool Has(TSetupDialog dialog) const override { return Present.count(dialog) > 0; }
  bool EditEvent(TEvent* event, const std::vector<TEvent*>&) override { return Edit("Event", event); }
  bool EditLeague(TLeague* league) override { return Edit("League", league); }
  bool EditLocation(TLocation* location, const TDayTimesWorkingCopy* grid) override {
    LastTimeGrid = grid;
    return Edit("Location", location);
  }
  bool EditScoringFormat(TScoringFormat* format) override { return Edit("ScoringFormat", format); }
  bool EditDrawFormat(TDrawFormat* format) override { return Edit("DrawFormat", format); }
  bool EditOfficial(TOfficial* official) override { return Edit("Official", official); }
  bool EditEntryFormItem(TEntryFormItem* item) override { return Edit("EntryFormItem", item); }
  std::optional<TPickedEvents> PickEvents() override {
    Opened << QStringLiteral("PickEvents");
    return Picked;
  }
  void PickEventsByCategory() override { Opened << QStringLiteral("PickEventsByCategory"); }
  bool PickJudoEvents() override {
    Opened << QStringLiteral("PickJudoEvents");
    return EditAnswer;
  }
  void ImportOfficials() override { Opened << QStringLiteral("ImportOfficials"); }
  TImportedParts ImportTournament() override {
    Opened << QStringLiteral("ImportTournament");
    if (OnImport)
      OnImport();
    return Imported;
  }
  std::optional<TStartTimesResult> StartTimes(const TStartTimesRequest& request) override {
    Opened << QStringLiteral("StartTimes");
    LastStartTimes = request;
    return StartTimesAnswer;
  }
  std::optional<TCopyDaysResult> CopyDays(TTournamentDay* source) override {
    Opened << QStringLiteral("CopyDays");
    LastCopySource = source;
    return CopyAnswer;
  }
  bool EditCourt(TCourt* court, TCourtWalk* walk) override {
    Opened << QStringLiteral("Court");
    return OnEditCourt ? OnEditCourt(court, walk) : EditAnswer;
  }
  bool CreateCourts(TLocation* location) override {
    Opened << QStringLiteral("CreateCourts");
    return OnCreateCourts ? OnCreateCourts(location) : EditAnswer;
  }
  TCourt* SelectCourt() override {
    Opened << QStringLiteral("SelectCourt");
    return SelectCourtAnswer;
  }
  bool EditOfficialQOR(TOfficial* official) override { return Edit("OfficialQOR", official); }
  bool EditStage(TStage* stage) override {
    Opened << QStringLiteral("Stage");
    return OnEditStage ? OnEditStage(stage) : EditAnswer;
  }
  bool EditEventPrizeMoney(TEventPrizeMoney* row) override {
    Opened << QStringLiteral("PrizeMoney");
    return OnEditPrizeMoney ? OnEditPrizeMoney(row) : EditAnswer;
  }
  bool EditDrawFormatItem(TDrawFormatItem* item) override {
    Opened << QStringLiteral("DrawFormatItem");
    return OnEditDrawFormatItem ? OnEditDrawFormatItem(item) : EditAnswer;
  }
  void GroupSizes(int32_t& maxGroupSize, int32_t& groupMethod) override {
    Opened << QStringLiteral("GroupSizes %1 %2").arg(maxGroupSize).arg(groupMethod);
    std::tie(maxGroupSize, groupMethod) = GroupSizesAnswer;
  }
  bool EditJudoEvent(TEvent* event, const std::vector<TEvent*>& rows) override {
    Opened << QStringLiteral("JudoEvent");
    return OnEditJudoEvent ? OnEditJudoEvent(event, rows) : EditAnswer;
  }
  TEvent* SelectEvent(TEvent*) override {
    Opened << QStringLiteral("SelectEvent");
    return SelectEventAnswer;
  }
  TInsertOfficialResult InsertOfficial() override {
    Opened << QStringLiteral("InsertOfficial");
    return InsertAnswer;
  }

 private:
  bool Edit(const char* kind, TEntity* entity) {
    Opened << QString::fromLatin1(kind);
    if (OnEdit)
      OnEdit(entity);
    return EditAnswer;
  }
};

// The platform of the tests: records each question and answers at once, or later when the
// test holds the answer back.
class TFakeOnlineEntries final : public IOnlineEntryCounter {
 public:
  struct TRequest {
    QString Code;
    int32_t EventID = 0;
    int32_t Timeout = 0;
  };
  std::vector<TRequest> Requests;
  std::optional<int32_t> Answer;
  bool HoldAnswer = false;
  std::function<void(std::optional<int32_t>)> Pending;

  void GetOnlineEntryCount(const QString& code, int32_t eventID, int32_t timeoutMs,
                           std::function<void(std::optional<int32_t>)> done) override {
    Requests.push_back({code, eventID, timeoutMs});
    if (HoldAnswer)
      Pending = std::move(done);
    else
      done(Answer);
  }
};

// A tournament on a real tournament file, with the sport and organization of the test, and
// the dialog's context over it.
class PropertiesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FFileName = FDir.filePath(QStringLiteral("properties.jx"));
    TDM::CreateFile(FFileName);
    DM.Open(FFileName);
    DM.ConnectDB(Tournament);
    DM.InstallTransactionHooks(Tournament);
    Use(0, 0);
  }
  void TearDown() override {
    if (DM.Connected())
      DM.Close();
  }

  // The sport and organization, with the place words and profile they bring.
  void Use(int32_t sport, int32_t organization) {
    FContext->Sport = sport;
    FContext->Organization = organization;
    InitSportEdition();
    Tournament.SetSport(sport);
    Tournament.SetOrganization(organization);
    Tournament.InitOrganization();
  }
  TTournamentPropertiesContext Context() {
    TTournamentPropertiesContext context{Tournament, DM, UI, Dialogs};
    context.OnlineEntries = &Online;
    context.Today = EncodeDate(2025, 3, 1);
    context.TimeZones = {
        {QStringLiteral("W. Europe Standard Time"), QStringLiteral("W. Europe Standard Time"), QString(),
         QStringLiteral("(UTC+01:00) W. Europe Standard Time"), -60},
        {QStringLiteral("Romance Standard Time"), QStringLiteral("Romance Standard Time"), QString(),
         QStringLiteral("(UTC+01:00) Romance Standard Time"), -60},
        {QStringLiteral("GMT Standard Time"), QStringLiteral("GMT Standard Time"), QString(),
         QStringLiteral("(UTC+00:00) GMT Standard Time"), 0},
    };
    context.CurrentStandardName = QStringLiteral("GMT Standard Time");
    return context;
  }
  std::unique_ptr<TTournamentPropertiesForm> Open() {
    return std::make_unique<TTournamentPropertiesForm>(Context());
  }
  TTournamentDay* Day(int year, int month, int day, QStringList times = {}) {
    TTournamentDay* d = Tournament.TournamentDays().Add();
    d->Date = EncodeDate(year, month, day);
    d->Save();
    for (int32_t i = 0; i < times.size() && i < d->TournamentTimes().Count(); ++i)
      d->TournamentTimes()[i]->Time = TDayTimesWorkingCopy::ReadTime(times[i]).value_or(0);
    return d;
  }
  TSettings& Settings() { return DM.Settings(); }

  QTemporaryDir FDir;
  QString FFileName;
  TScopedProgramContext FContext;
  TScopedLocale FLocale{EnglishUS()};
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament Tournament;
  TScriptedUserInterface UI;
  TFakeSetupDialogs Dialogs;
  TFakeOnlineEntries Online;
};
