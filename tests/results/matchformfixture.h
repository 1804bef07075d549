#pragma once

#include "controls/livescorecourts.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"
#include "results/matchpropertiesform.h"
#include "tests/support/fakes.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <memory>

// The dialogs and services the match dialog opens, each answering as the test says and
// recording what it was given.
class TFakeMatchServices final : public IPaymentDialog,
                                 public ICodeViolationDialog,
                                 public IEntryOffenceDialog,
                                 public IMessageDialog,
                                 public IReceiptReport,
                                 public IScoreSheet,
                                 public IMatchMessenger,
                                 public IOrderOfPlayConflicts,
                                 public ILiveScoreCourts {
 public:
  bool Answer = true;  // OK of the payment, code-violation and entry-offence dialogs
  bool LiveSent = true;
  QStringList Calls;
  std::function<void(bool)> PendingReply;
  TPayment* LastPayment = nullptr;
  Currency LastPaymentAmount;

  bool EditPayment(TPayment* payment) override {
    LastPayment = payment;
    LastPaymentAmount = payment->Amount;
    Calls << QStringLiteral("payment %1").arg(payment->Amount.ToString(2));
    return Answer;
  }
  bool EditCodeViolation(TCodeViolation* v) override {
    Calls << QStringLiteral("code violation %1").arg(v->SortOrder);
    return Answer;
  }
  bool EditEntryOffence(TCodeViolation* v) override {
    Calls << QStringLiteral("entry offence %1").arg(v->SortOrder);
    return Answer;
  }
  void ShowTournamentMessage(TTournamentMessage* message, IMessageList* list) override {
    Calls << QStringLiteral("message %1%2").arg(message->MessageType == mtSMS ? "SMS" : "e-mail",
                                                list ? " with its list" : "");
  }
  void PreviewReceipt(TPlayer* player) override {
    Calls << QStringLiteral("receipt ") + player->FormatName();
  }
  void PrintScoreSheet(TMatch*) override { Calls << QStringLiteral("score sheet"); }
  bool SendMatchMessage(TPlayer* player, TMatch*, bool direct, int32_t kind, int32_t type) override {
    Calls << QStringLiteral("send %1 direct=%2 kind=%3 type=%4")
                 .arg(player->FormatName())
                 .arg(direct)
                 .arg(kind)
                 .arg(type);
    return true;
  }
  void CheckConflicts(TOrderOfPlayItem*) override { Calls << QStringLiteral("conflicts"); }
  void ClearCourtOfMatch(int32_t courtId, int32_t matchId, std::function<void(bool)> reply) override {
    Calls << QStringLiteral("clear court %1 match %2").arg(courtId).arg(matchId);
    PendingReply = std::move(reply);
  }

  // The desk's dialler, when a test gives one.
  std::function<void(const QString& name, const QString& phone)> DialPhone;

  TMatchDialogServices All() {
    TMatchDialogServices s;
    s.Payments = this;
    s.CodeViolations = this;
    s.EntryOffences = this;
    s.Messages = this;
    s.Receipts = this;
    s.ScoreSheet = this;
    s.Messenger = this;
    s.OrderOfPlay = this;
    s.LiveScores = this;
    s.CourtOverviewChanged = [this] { Calls << QStringLiteral("court overview"); };
    s.CountryCode = QStringLiteral("31");
    s.DialPhone = DialPhone;
    return s;
  }
};

// A knock-out of four singles (or doubles) players; Match is the first semi-final, between
// the entries of lines 1 and 2. The recording sink stands in for the storage.
class MatchFormTest : public testing::Test {
 protected:
  static constexpr TDateTime Noon = 45800.5;  // a day in 2025, 12:00

  void Build(int32_t sport = sportTennis, int32_t edition = edJX, int32_t organization = 0,
             bool doubles = false, int32_t drawType = 1) {
    FContext->Edition = edition;
    FContext->Clock = &FClock;
    T.InitSport(sport, ttRacquet);
    T.SetOrganization(organization);
    TTournamentBuilder b(T);
    Event = b.Event("MS");
    Event->EventType = doubles ? 2 : 1;
    Draw = drawType == 1 ? b.KnockOut(Event, 4) : b.RoundRobin(Event, 3);
    Draw->DrawType = drawType;
    const char* names[] = {"Ash", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Gum", "Hazel"};
    int32_t next = 0;
    for (TEntry* entry : T.Entries()) {
      entry->SetPlayer1(NewPlayer(names[next++ % 8]));
      if (doubles)
        entry->SetPlayer2(NewPlayer(names[next++ % 8]));
    }
    b.AssignIDs();
    Match = drawType == 1 ? Draw->MatchByPlanning(2001) : Draw->MatchByPlanning(1002);
    FSink.reset();
    FSink = std::make_unique<TRecordingSink>(T);
  }

  TPlayer* NewPlayer(const char* name) {
    TPlayer* p = T.Players().Add();
    p->SetName(QString::fromLatin1(name));
    p->SetFirstName(QStringLiteral("Kim"));
    return p;
  }

  TMatchPropertiesForm& Open(bool services = true, bool autoComplete = true) {
    FForm = std::make_unique<TMatchPropertiesForm>(
        T, UI, FClock, services ? Fakes.All() : TMatchDialogServices{}, autoComplete);
    FForm->SetMatch(Match);
    return *FForm;
  }

  QStringList SinkLines() { return FSink->TakeLines(); }

  // Sets 1, 2, ... of the score box, side 1 against side 2.
  static void Enter(TScoreEditModel& box, std::initializer_list<std::pair<int32_t, int32_t>> sets) {
    int32_t set = 1;
    for (const auto& [a, b] : sets) {
      box.Score.Set(set, 1, a);
      box.Score.Set(set++, 2, b);
    }
  }

  TScopedProgramContext FContext;
  TFakeClock FClock{Noon};
  TTournament T;
  TScriptedUserInterface UI;
  TFakeMatchServices Fakes;
  TEvent* Event = nullptr;
  TDraw* Draw = nullptr;
  TMatch* Match = nullptr;
  std::unique_ptr<TRecordingSink> FSink;
  std::unique_ptr<TMatchPropertiesForm> FForm;
};
