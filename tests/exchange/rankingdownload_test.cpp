#include "exchange/rankingdownload.h"
#include "exchange/frmimportranking.h"
#include "exchange/importrankingform.h"
#include "foundation/korvelxml.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/vocabulary/organization.h"
#include "tests/online/syncfakes.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Reply groups of the platform, written as the tests need them.
QString Item(const char* id, const char* type, const QString& value) {
  return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"%2\">%3</ITEM>")
      .arg(QLatin1String(id), QLatin1String(type), value.toHtmlEscaped());
}
QString RankedRow(const char* p1, const char* p2, int32_t rank, const char* points,
                  int32_t protectedRank = 0) {
  return QStringLiteral("<GROUP ID=\"GROUP\">") + Item("P1MemberID", "String", QString::fromLatin1(p1)) +
         Item("P2MemberID", "String", QString::fromLatin1(p2)) +
         Item("Rank", "Integer", QString::number(rank)) +
         Item("Points", "Float", QString::fromLatin1(points)) +
         Item("ProtectedRank", "Integer", QString::number(protectedRank)) + QStringLiteral("</GROUP>");
}
QString CategoryGroup(const char* name, int32_t gender, int32_t gameType, int32_t minAge, int32_t maxAge,
                      const QString& rows) {
  return QStringLiteral("<GROUP ID=\"Category\">") + Item("Name", "String", QString::fromLatin1(name)) +
         Item("GenderID", "Integer", QString::number(gender)) +
         Item("GameTypeID", "Integer", QString::number(gameType)) +
         Item("Min_Age", "Integer", QString::number(minAge)) +
         Item("Max_Age", "Integer", QString::number(maxAge)) +
         Item("LevelID", "Integer", QStringLiteral("0")) +
         Item("ParaClassID", "Integer", QStringLiteral("0")) + rows + QStringLiteral("</GROUP>");
}
QString RankingListReply() {
  const auto publication = [](const char* code, int32_t week) {
    return QStringLiteral("<GROUP ID=\"Publication\">") + Item("Code", "String", QString::fromLatin1(code)) +
           QStringLiteral(
               "<ITEM ID=\"PublicationDate\" TYPE=\"DateTime\"><DATETIME Y=\"2026\" MM=\"3\" D=\"5\" "
               "H=\"0\" M=\"0\" S=\"0\" MS=\"0\"/></ITEM>") +
           Item("YearNr", "Integer", QStringLiteral("2026")) +
           Item("WeekNr", "Integer", QString::number(week)) + QStringLiteral("</GROUP>");
  };
  const auto ranking = [&](const char* name, const char* code, bool isDefault, const QString& pubs) {
    return QStringLiteral("<GROUP ID=\"Ranking\">") + Item("Name", "String", QString::fromLatin1(name)) +
           Item("Code", "String", QString::fromLatin1(code)) +
           Item("Default", "Boolean", isDefault ? QStringLiteral("true") : QStringLiteral("false")) +
           QStringLiteral("<GROUP ID=\"Publications\">") + pubs + QStringLiteral("</GROUP></GROUP>");
  };
  return TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\">") +
                                   ranking("Seniors", "S1", false, publication("P0", 1)) +
                                   ranking("Main", "M1", true, publication("P9", 9) + publication("P8", 8)) +
                                   ranking("Old", "O1", false, QString()) + QStringLiteral("</GROUP>"));
}

class RankingDownload : public testing::Test {
 protected:
  RankingDownload() : Sink(T) { T.SetSport(2); }
  ~RankingDownload() override { OrganizationProfile() = SavedProfile; }
  TPlayer* Player(const char* memberId, int32_t ranking1 = 0) {
    TPlayer* player = T.Players().Add();
    player->MemberID = QString::fromUtf8(memberId);
    player->LastName = QString::fromUtf8(memberId);
    player->Ranking1 = ranking1;
    player->SetID(++Ids);
    return player;
  }
  TEvent* Event(int32_t type, int32_t gender, int32_t maxAge) {
    TEvent* event = T.Events().Add();
    event->EventType = type;
    event->Gender = gender;
    event->MaxAge = maxAge;
    event->SetID(++Ids);
    return event;
  }
  TEntry* Entry(TEvent* event, TPlayer* p1, TPlayer* p2 = nullptr) {
    TEntry* entry = T.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(p1);
    if (p2)
      entry->SetPlayer2(p2);
    entry->SetID(++Ids);
    return entry;
  }
  std::vector<TDownloadedCategory> Categories(const QString& groups) {
    TKorvelXml reply;
    reply.LoadFromString(TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\">") + groups +
                                                   QStringLiteral("</GROUP>")));
    return ReadDownloadedRanking(reply, reply.XmlDoc()->SelectSingleNode(u"KORVELXML/GROUP"));
  }
  TScopedProgramContext Context;
  TOrganizationProfile SavedProfile = OrganizationProfile();
  TTournament T;
  TRecordingSink Sink;
  TScriptedUserInterface UI;
  TScriptedTransport Transport;
  int32_t Ids = 0;
};

TEST_F(RankingDownload, TheListChoosesTheLastDefaultAndFailuresKeepTheSourcePage) {
  OrganizationProfile().UseOnlineRankings = true;
  TImportRankingForm form(T, UI, {}, &Transport);
  ASSERT_TRUE(form.UseDownload);
  // A refused request, then an empty list, then the organization's rankings.
  Transport.SetScript([](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(5, QStringLiteral("No")))};
  });
  form.Next();
  EXPECT_EQ(form.Page(), TImportRankingForm::pgSource);
  ASSERT_EQ(UI.Messages.size(), 1);
  Transport.SetScript({});
  form.Next();
  EXPECT_EQ(form.Page(), TImportRankingForm::pgSource);
  EXPECT_EQ(UI.Messages.last(), QStringLiteral("Information: No rankings were found for your organization."));
  Transport.SetScript([](const QString&) { return TSyncReply{0, RankingListReply()}; });
  form.Next();
  ASSERT_EQ(form.Page(), TImportRankingForm::pgDownload);
  EXPECT_TRUE(Transport.Requests().back().contains(QStringLiteral("GETRANKINGLIST")));
  EXPECT_EQ(form.Download.RankingIndex, 1);
  EXPECT_EQ(form.Download.PublicationTexts(),
            (QStringList{QStringLiteral("2026-9 (05 Mar 26)"), QStringLiteral("2026-8 (05 Mar 26)")}));
  EXPECT_TRUE(form.ShownPage().NextEnabled);
  // A ranking without publications: the download page waits.
  form.Download.SelectRanking(2);
  EXPECT_EQ(form.Download.PublicationIndex, -1);
  EXPECT_FALSE(form.Next());
  EXPECT_EQ(form.Page(), TImportRankingForm::pgDownload);
}

// The download writes at once, without a question; the log has its lines also after a
// refused request.
TEST_F(RankingDownload, TheDownloadWritesWithoutAQuestionAndLogsEitherWay) {
  TPlayer* player = Player("A1", 9);
  QStringList logged;
  T.OnSaveTournamentLog = [&logged](int32_t, int32_t, const QString& text, int32_t) { logged << text; };
  TRankingDownload download(T, UI, &Transport);
  download.Rankings = {{QStringLiteral("Main"),
                        QStringLiteral("M1"),
                        true,
                        {{QStringLiteral("P9"), QStringLiteral("2026-9")}}}};
  download.SelectRanking(0);
  T.SetOrganization(25);
  const struct {
    const char* Name;
    QString Reply;
    bool Written;
    int32_t Ranking;
  } cases[] = {
      {"refused", TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(5, QStringLiteral("No"))), false, 9},
      {"published",
       TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\">") +
                                 CategoryGroup("MS", 1, 1, 0, 0, RankedRow("a1", "", 3, "120.5")) +
                                 QStringLiteral("</GROUP>")),
       true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Sink.Lines.clear();
    UI.Messages.clear();
    logged.clear();
    Transport.SetScript([&c](const QString&) { return TSyncReply{0, c.Reply}; });
    EXPECT_EQ(download.Download(), c.Written);
    EXPECT_EQ(player->Ranking1, c.Ranking);
    EXPECT_EQ(Sink.Lines.isEmpty(), !c.Written);
    EXPECT_EQ(UI.Messages.size(), c.Written ? 0 : 1);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("Ranking downloaded")));
    EXPECT_TRUE(logged[0].contains(QStringLiteral("Publication:2026-9")));
  }
  EXPECT_TRUE(UI.Questions.isEmpty());
  const QString request = Transport.Requests().back();
  EXPECT_TRUE(request.contains(QStringLiteral("DOWNLOADRANKING")));
  EXPECT_TRUE(request.contains(QStringLiteral(">M1<")));
  EXPECT_TRUE(request.contains(QStringLiteral(">P9<")));
  EXPECT_EQ(Transport.Timeouts().back(), 120000);
}

// A downloaded rank, points or rating that no ranking can mean is refused with its category and
// row before anything is written: no player's rank becomes 0.
TEST_F(RankingDownload, AValueNoRankingCanMeanIsRefusedWithItsRow) {
  TPlayer* player = Player("A1", 9);
  T.SetOrganization(25);
  const auto row = [](const char* id, const char* type, const char* text) {
    return QStringLiteral("<GROUP ID=\"GROUP\">") + Item("P1MemberID", "String", u"A1"_qs) +
           Item(id, type, QString::fromLatin1(text)) + QStringLiteral("</GROUP>");
  };
  const QString whole = QStringLiteral("is no whole number from 0 to 2147483647");
  const QString number = QStringLiteral("is no number from 0 to 2147483647");
  const struct {
    const char* Name;
    QString Row;
    QString Refusal;
  } cases[] = {
      {"negative rank", row("Rank", "Integer", "-5"), "the rank \"-5\" " + whole},
      {"rank past 32 bits", row("Rank", "Integer", "2147483648"), "the rank \"2147483648\" " + whole},
      {"over-long rank", row("Rank", "Integer", "99999999999"), "the rank \"99999999999\" " + whole},
      {"rank in words", row("Rank", "Integer", "third"), "the rank \"third\" " + whole},
      {"negative protected rank", row("ProtectedRank", "Integer", "-1"), "the protected rank \"-1\" " + whole},
      {"points of 1e308", row("Points", "Float", "1e308"), "the points \"1e308\" " + number},
      {"points NaN", row("Points", "Float", "NAN"), "the points \"NAN\" " + number},
      {"rating of infinity", row("Rating", "Float", "INF"), "the rating \"INF\" " + number},
      {"negative rating", row("Rating", "Float", "-5"), "the rating \"-5\" " + number},
  };
  TRankingDownload download(T, UI, &Transport);
  download.Rankings = {
      {QStringLiteral("Main"), QStringLiteral("M1"), true, {{QStringLiteral("P9"), QStringLiteral("w")}}}};
  download.SelectRanking(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    UI.Messages.clear();
    Sink.Lines.clear();
    const QString reply = TScriptedTransport::Reply(
        QStringLiteral("<GROUP ID=\"Result\">") +
        CategoryGroup("MS", 1, 1, 0, 0, RankedRow("B2", "", 1, "3") + c.Row) + QStringLiteral("</GROUP>"));
    Transport.SetScript([reply](const QString&) { return TSyncReply{0, reply}; });
    EXPECT_FALSE(download.Download());
    EXPECT_EQ(UI.Messages, QStringList{"Error: The ranking cannot be imported, nothing is changed: category \"MS\", "
                                       "row 2: " + c.Refusal});
    EXPECT_EQ(player->Ranking1, 9);
    EXPECT_TRUE(Sink.Lines.filter(QStringLiteral("Player")).isEmpty());
  }
}

TEST_F(RankingDownload, AFailedWriteIsToldAndMarked) {
  Player("A1", 9);
  T.SetOrganization(25);
  TRankingDownload download(T, UI, &Transport);
  download.Rankings = {
      {QStringLiteral("Main"), QStringLiteral("M1"), true, {{QStringLiteral("P9"), QStringLiteral("w")}}}};
  download.SelectRanking(0);
  Transport.SetScript([](const QString&) {
    return TSyncReply{0,
                      TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\">") +
                                                CategoryGroup("MS", 1, 1, 0, 0, RankedRow("A1", "", 3, "1")) +
                                                QStringLiteral("</GROUP>"))};
  });
  Sink.CommitThrows = true;
  EXPECT_FALSE(download.Download());
  EXPECT_TRUE(download.WriteFailed);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("nothing was imported")));
}

TEST_F(RankingDownload, OrganizationRulesSetThePlayersOwnFields) {
  struct TCase {
    const char* Name;
    int32_t Organization;
    int32_t Gender, GameType, MinAge, MaxAge;
    int32_t ProtectedRank;
    bool CommonEntry;
    int32_t Ranking1, Ranking2, Ranking3, Ranking14;
    double Points2;
  };
  const TCase cases[] = {
      {"31 protected rank below the rank", 31, 1, 1, 0, 0, 5, false, 5, 5, 0, 0, 42.5},
      {"31 protected rank above the rank", 31, 1, 1, 0, 0, 20, false, 12, 12, 0, 0, 42.5},
      {"14 mixed counts as doubles", 14, 1, 3, 0, 0, 0, false, 0, 12, 0, 0, 42.5},
      {"14 seniors set nothing", 14, 1, 2, 35, 0, 0, false, 0, 0, 0, 0, 0},
      {"24 doubles without a common entry", 24, 1, 2, 0, 0, 0, false, 0, 0, 0, 0, 0},
      {"24 mixed with a common entry", 24, 3, 2, 0, 0, 0, true, 0, 0, 12, 0, 0},
      {"26 juniors", 26, 1, 1, 0, 14, 0, false, 0, 0, 0, 12, 0},
      {"unknown organization", 999, 1, 1, 0, 0, 0, false, 0, 0, 0, 0, 0},
  };
  for (const TCase& c : cases) {
    T.Entries().Clear();
    T.Events().Clear();
    T.Players().Clear();
    T.SetOrganization(c.Organization);
    T.UseJuniorRanking = true;
    TPlayer* p1 = Player("P1");
    TPlayer* p2 = Player("P2");
    if (c.CommonEntry)
      Entry(Event(2, 3, 0), p1, p2);
    TRankingDownload download(T, UI);
    download.Apply(
        Categories(CategoryGroup("C", c.Gender, c.GameType, c.MinAge, c.MaxAge,
                                 RankedRow("P1", c.GameType == 1 ? "" : "P2", 12, "42.5", c.ProtectedRank))),
        QStringLiteral("X"));
    EXPECT_EQ(p1->Ranking1, c.Ranking1) << c.Name;
    EXPECT_EQ(p1->Ranking2, c.Ranking2) << c.Name;
    EXPECT_EQ(p1->Ranking3, c.Ranking3) << c.Name;
    EXPECT_EQ(p1->Ranking14, c.Ranking14) << c.Name;
    EXPECT_EQ(p1->Points2, c.Points2) << c.Name;
    // The partner follows only in a pair's ranking.
    EXPECT_EQ(p2->Ranking3, c.CommonEntry ? 12 : 0) << c.Name;
  }
}

TEST_F(RankingDownload, CategoriesTakeDoublesOnlyFromPairsThatEnteredTogether) {
  OrganizationProfile().UseRankingCategories = true;
  T.SetOrganization(50);
  TRankingCategory* doubles = T.RankingCategories().Add();
  doubles->Name = QStringLiteral("MD");
  doubles->Gender = 1;
  doubles->GameType = 2;
  doubles->SetID(1);
  TRankingCategory* singles = T.RankingCategories().Add();
  singles->Name = QStringLiteral("MS");
  singles->Gender = 1;
  singles->GameType = 1;
  singles->SetID(2);
  TPlayer* a = Player("A");
  TPlayer* b = Player("B");
  TPlayer* c = Player("C");
  TPlayer* d = Player("D");
  Entry(Event(2, 1, 0), a, b);
  // An old singles entry of a player not in the download: the reset takes it.
  TRankingEntry* old = T.RankingEntries().Add();
  old->SetRankingCategory(singles);
  old->SetPlayer(d);
  TRankingDownload download(T, UI);
  download.Reset = true;
  download.Apply(
      Categories(CategoryGroup("MD", 1, 2, 0, 0, RankedRow("A", "B", 1, "10") + RankedRow("C", "D", 2, "5")) +
                 CategoryGroup("MS", 1, 1, 0, 0, RankedRow("C", "", 4, "7")) +
                 CategoryGroup("Unknown", 2, 1, 0, 0, RankedRow("A", "", 1, "1"))),
      QStringLiteral("X"));
  ASSERT_EQ(a->RankingEntries().Count(), 1);
  EXPECT_EQ(a->RankingEntries()[0]->RankingCategory(), doubles);
  EXPECT_EQ(b->RankingEntries().Count(), 1);
  ASSERT_EQ(c->RankingEntries().Count(), 1);
  EXPECT_EQ(c->RankingEntries()[0]->RankingCategory(), singles);
  EXPECT_EQ(c->RankingEntries()[0]->Rank, 4);
  EXPECT_EQ(d->RankingEntries().Count(), 0);
  EXPECT_EQ(download.Items, (QStringList{"Reset existing rankings", "MD", "MS", "Unknown"}));
  EXPECT_EQ(download.ItemStates, (std::vector<int32_t>{2, 2, 2, 2}));
  EXPECT_EQ(download.TotalPosition, 3);
}

TEST_F(RankingDownload, RecentFormResetsThenRoundsHalvesToEven) {
  TPlayer* a = Player("A");
  TPlayer* b = Player("B");
  TEntry* young = Entry(Event(1, 1, 9), a);
  TEntry* doubles = Entry(Event(2, 1, 9), a, b);
  TEntry* older = Entry(Event(1, 1, 12), b);
  for (TEntry* entry : {young, doubles, older})
    entry->RecentForm = 3;
  TRankingDownload download(T, UI);
  download.Reset = true;
  download.Apply(Categories(CategoryGroup("U9", 1, 1, 0, 9, RankedRow("A", "", 1, "12.5")) +
                            CategoryGroup("U12", 1, 1, 0, 12, RankedRow("B", "", 1, "40"))),
                 QString::fromLatin1(RecentFormRankingCode).toLower());
  EXPECT_EQ(young->RecentForm, 12);
  EXPECT_EQ(doubles->RecentForm, 0);
  EXPECT_EQ(older->RecentForm, 0);
}

TEST_F(RankingDownload, TheWizardWindowDownloads) {
  OrganizationProfile().UseOnlineRankings = true;
  T.SetOrganization(25);
  TPlayer* player = Player("A1", 9);
  Transport.SetScript([](const QString& request) {
    if (request.contains(QStringLiteral("GETRANKINGLIST")))
      return TSyncReply{0, RankingListReply()};
    return TSyncReply{0,
                      TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\">") +
                                                CategoryGroup("MS", 1, 1, 0, 0, RankedRow("A1", "", 2, "8")) +
                                                QStringLiteral("</GROUP>"))};
  });
  TImportRankingForm form(T, UI, {}, &Transport);
  TfrmImportRanking dialog(form, nullptr);
  dialog.show();
  auto* next = dialog.findChild<QPushButton*>(QStringLiteral("btnNext"));
  EXPECT_TRUE(dialog.rbDownload->isChecked());
  next->click();
  EXPECT_EQ(dialog.cbRanking->currentText(), QStringLiteral("Main"));
  dialog.cbPublication->setCurrentIndex(1);
  next->click();
  EXPECT_TRUE(Transport.Requests().back().contains(QStringLiteral(">P8<")));
  EXPECT_EQ(dialog.lvCategories->count(), 1);
  EXPECT_EQ(next->text(), QStringLiteral("Close"));
  next->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(player->Ranking1, 2);
}

}  // namespace
