// The interactive validation: what is validated at once, what waits for the user.
#include "federation/gui/frmplayervalidation.h"
#include "federation/playervalidationform.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "online/xjxsync.h"
#include "tests/federation/validationreplies.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include <string>

namespace validationreplies {

class InteractiveValidationTest : public ::testing::Test {
 protected:
  InteractiveValidationTest() {
    SetDefaultSyncTransport(&Transport);
    SetSyncServer(QStringLiteral("https://sync.platform.test"));
    Event = B.Event("MS");
    Main = B.Stage(Event, 1);
    Exclude = B.Stage(Event, 9999);
  }
  ~InteractiveValidationTest() override {
    SetDefaultSyncTransport(nullptr);
    SetSyncServer(QString());
  }
  TPlayer* Player(const char* name, const char* memberID, TStage* stage = nullptr) {
    TPlayer* player = B.Person(name, 1);
    player->FirstName = QStringLiteral("Jo");
    player->MemberID = QString::fromLatin1(memberID);
    player->SetID(NextID++);
    TEntry* entry = B.Entry(Event);
    entry->SetPlayer1(player);
    entry->AddToStage(stage ? stage : Main);
    return player;
  }
  std::unique_ptr<TPlayerValidationForm> Form() {
    TValidationServices services;
    services.Synchronize = [](TXJXSync& sync) { return sync.Synchronize(); };
    auto form = std::make_unique<TPlayerValidationForm>(T, UI, services);
    form->Rules = Rules;
    return form;
  }
  void Answer(const QString& reply) {
    Transport.SetScript([reply](const QString&) { return TSyncReply{0, reply}; });
  }
  static QString Same(const TPlayer* player, const char* memberID, const char* last,
                      const QString& more = {}) {
    return PlayerReply(player, 1,
                       Str("MemberID", QLatin1String(memberID)) + Str("Lastname", QString::fromUtf8(last)) +
                           Str("Firstname", QStringLiteral("JO")) + more);
  }
  static std::vector<std::string> Lines(const std::vector<TPlayerValidationForm::TLine>& lines) {
    std::vector<std::string> result;
    for (const auto& line : lines)
      result.push_back((line.Player->LastName + u'|' + QString::number(line.Icon) + u'|' +
                        QString(line.Remark).replace(QStringLiteral("\r\n"), QStringLiteral(";")))
                           .toStdString());
    return result;
  }

  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  TScriptedTransport Transport;
  TValidationRules Rules;
  TEvent* Event = nullptr;
  TStage* Main = nullptr;
  TStage* Exclude = nullptr;
  int32_t NextID = 21;
};

TEST_F(InteractiveValidationTest, MatchingRepliesAreValidatedAtOnceTheOthersWait) {
  TPlayer* memberOnly = Player("Adams", "A1");
  TPlayer* accents = Player("Bjorn", "B1");
  TPlayer* different = Player("Carter", "C1");
  different->Gender = 1;
  TPlayer* missing = Player("Dunn", "D1");
  TPlayer* excluded = Player("Extra", "E1", Exclude);
  Answer(Players(Same(memberOnly, "A1-NEW", "Adams") + Same(accents, "B1", "Björn") +
                 Same(different, "C1", "Carter", Int("GenderID", 2))));
  auto form = Form();
  ASSERT_TRUE(form->RunValidation());
  EXPECT_EQ(Transport.Requests().size(), 1u);
  EXPECT_FALSE(Transport.Requests()[0].contains(QStringLiteral("E1")));
  EXPECT_FALSE(Transport.Requests()[0].contains(QStringLiteral("GradingID")));
  EXPECT_EQ(Lines(form->Validated),
            (std::vector<std::string>{"Adams|107|Member-ID is different.;", "Björn|107|"}));
  EXPECT_EQ(Lines(form->NonValidated),
            (std::vector<std::string>{"Carter|110|Gender is different.;", "Dunn|109|"}));
  EXPECT_TRUE(memberOnly->Validated);
  EXPECT_EQ(memberOnly->MemberID, QStringLiteral("A1-NEW"));
  EXPECT_FALSE(different->Validated);
  EXPECT_FALSE(excluded->Validated);

  // The comparison marks the differing row; "Validate" takes the reply and moves the line.
  const auto rows = form->Compare(different);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_FALSE(rows[1].Differs);
  EXPECT_TRUE(rows[4].Differs);
  EXPECT_TRUE(form->Validate(different));
  EXPECT_EQ(different->Gender, 2);
  EXPECT_EQ(Lines(form->NonValidated), std::vector<std::string>{"Dunn|109|"});
  EXPECT_FALSE(form->Validate(missing));
  ASSERT_EQ(form->Compare(missing).size(), 1u);
  EXPECT_EQ(form->Compare(missing)[0].Remote, QStringLiteral("Not Found"));
}

TEST_F(InteractiveValidationTest, BirthDateCountsOnlyWhenBothSidesHaveOne) {
  TPlayer* noDate = Player("Adams", "A1");
  TPlayer* withDate = Player("Baker", "B1");
  withDate->DateOfBirth = 40000;
  const QString date = QStringLiteral(
      "<ITEM ID=\"DateOfBirth\" TYPE=\"DateTime\"><DATETIME Y=\"2001\" MM=\"2\" D=\"3\" H=\"0\" M=\"0\" "
      "S=\"0\" "
      "MS=\"0\"/></ITEM>");
  Answer(Players(Same(noDate, "A1", "Adams", date) + Same(withDate, "B1", "Baker", date)));
  auto form = Form();
  ASSERT_TRUE(form->RunValidation());
  EXPECT_EQ(Lines(form->Validated), std::vector<std::string>{"Adams|107|"});
  EXPECT_EQ(Lines(form->NonValidated), std::vector<std::string>{"Baker|110|Date of birth is different.;"});
}

TEST_F(InteractiveValidationTest, Organization42FillsOnlyMissingContactDetails) {
  T.SetOrganization(42);
  Rules.Organization = 42;
  TPlayer* player = Player("Adams", "A1");
  player->Email = QStringLiteral("kept@example.org");
  Answer(
      Players(Same(player, "A1", "Adams",
                   Str("Email", QStringLiteral("new@example.org")) + Str("City", QStringLiteral("Delft")))));
  auto form = Form();
  ASSERT_TRUE(form->RunValidation());
  EXPECT_EQ(player->Email, QStringLiteral("kept@example.org"));
  EXPECT_EQ(player->City, QStringLiteral("Delft"));
}

TEST_F(InteractiveValidationTest, NothingToSendOrNoMemberNumberInTheRegionalEditionEndsTheRun) {
  auto form = Form();
  EXPECT_FALSE(form->RunValidation());
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: No players need validation.")});
  EXPECT_TRUE(Transport.Requests().empty());

  UI.Messages.clear();
  Context->Edition = edMVJX;
  Player("Known", "A1");
  Player("Nameless", "");
  EXPECT_FALSE(form->RunValidation());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("Jo Nameless"))) << qPrintable(UI.Messages[0]);
  EXPECT_TRUE(Transport.Requests().empty());
}

TEST_F(InteractiveValidationTest, TheWindowListsBothSidesAndValidatesTheSelectedPlayer) {
  TPlayer* different = Player("Carter", "C1");
  Answer(Players(Same(different, "C1", "Carver")));
  auto form = Form();
  TfrmPlayerValidation dialog(*form, UI);
  dialog.show();
  dialog.btnNext->click();
  ASSERT_EQ(dialog.lvNonValidated->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.btnNext->text(), QStringLiteral("Close"));
  ASSERT_EQ(dialog.lvValidate->topLevelItemCount(), 6);
  EXPECT_EQ(dialog.lvValidate->topLevelItem(1)->foreground(1).color(), QColor(Qt::red));
  if (!qEnvironmentVariableIsEmpty("JX_GRAB"))
    dialog.grab().save(QStringLiteral("playervalidation.png"));
  dialog.Button1->click();
  EXPECT_EQ(dialog.lvNonValidated->topLevelItemCount(), 0);
  EXPECT_EQ(dialog.lvValidated->topLevelItemCount(), 1);
  EXPECT_TRUE(different->Validated);
}

}  // namespace validationreplies
