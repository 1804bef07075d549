#pragma once

#include "finance/collectionform.h"
#include "finance/collectionservices.h"
#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"
#include "tests/support/money.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <deque>

// Answers the collection dialogs' questions from a script; a question it was not told to
// expect fails the test. Every box shown is recorded as "error: ..." or "info: ...".
class TScriptedCollectionPrompts final : public ICollectionPrompts {
 public:
  QStringList Shown;
  QStringList Asked;
  std::deque<bool> Answers;
  std::deque<QString> FileNames;
  QString LastFilter, LastExtension, LastProposedName;

  void ShowError(const QString& text) override { Shown << QStringLiteral("error: ") + text; }
  void ShowInformation(const QString& text) override { Shown << QStringLiteral("info: ") + text; }
  bool AskYesNo(const QString& text) override {
    Asked << text;
    if (Answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return false;
    }
    const bool answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  QString ChooseSaveFile(const QString& filter, const QString& extension, const QString& proposed) override {
    LastFilter = filter;
    LastExtension = extension;
    LastProposedName = proposed;
    if (FileNames.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return QString();
    }
    const QString name = FileNames.front();
    FileNames.pop_front();
    return name;
  }
};

// Settings held in memory, names without case, as the tournament file keeps them.
class TMemoryCollectionSettings final : public ICollectionSettings {
 public:
  QHash<QString, QString> Values;
  int32_t Writes = 0;

  QString GetSettingString(const QString& name, const QString& defaultValue) override {
    return Values.value(name.toLower(), defaultValue);
  }
  int32_t GetSettingInteger(const QString& name, int32_t defaultValue) override {
    bool ok = false;
    const int32_t value = Values.value(name.toLower()).toInt(&ok);
    return ok ? value : defaultValue;
  }
  void SetSettingString(const QString& name, const QString& value) override {
    ++Writes;
    Values[name.toLower()] = value;
  }
  void SetSettingInteger(const QString& name, int32_t value) override {
    SetSettingString(name, QString::number(value));
  }
};

// A tournament whose saves are recorded, with one event whose fee players owe when entered,
// and a clock at 2025-06-01 14:03:09.
struct TCollectionFixture {
  TScopedProgramContext Scope;
  TScopedLocale Locale{EnglishUS()};
  TFakeClock Clock{EncodeDate(2025, 6, 1) + EncodeTime(14, 3, 9, 0)};
  TTournament T;
  TRecordingSink Sink{T};
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TScriptedCollectionPrompts Prompts;
  TMemoryCollectionSettings Settings;

  TCollectionFixture() {
    T.TournamentInformation = T.TournamentInformations().Add();
    Event = B.Event("MS");
    Event->Fee = Money("25.00");
  }

  // A player who owes the event's fee and the extra amount (negative discounts raise it).
  TPlayer* Player(const char* first, const char* last, const char* account, const char* holder,
                  const char* extra = "0") {
    TPlayer* player = T.Players().Add();
    player->SetID(static_cast<int32_t>(T.Players().Count()) + 6);
    player->FirstName = QString::fromUtf8(first);
    player->LastName = QString::fromUtf8(last);
    player->BankAccount = QString::fromUtf8(account);
    player->BankAccountName = QString::fromUtf8(holder);
    player->Discount = -Money(extra);
    B.Entry(Event)->SetPlayer1(player);
    return player;
  }

  // Valid own data of both kinds, and a processing date in the future.
  static void FillOwnData(TCollectionForm& form) {
    form.AccountName = QStringLiteral("Tennisclub De Korf");
    form.Account = QStringLiteral("123456789");
    form.AccountIBAN = QStringLiteral(" NL91ABNA0417164300 ");
    form.AccountBIC = QStringLiteral("ABNANL2A");
    form.IncassantID = QStringLiteral("NL69ZZZ123456780000");
    form.BatchName = QStringLiteral("Zomertoernooi 2025");
  }
};
