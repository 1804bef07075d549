#include "exchange/frmimporttournament.h"
#include "exchange/importtournamentform.h"
#include "exchange/jbnsource.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/settings.h"
#include "storage/tournamentdaytables.h"
#include "tests/scheduling/openedfile.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

constexpr TDateTime FirstDay = 45820;

// Days with slots at 9, 10, ... plus `offset` minutes.
void AddDays(TOpenedFile& file, int32_t days, int32_t times, int32_t offset) {
  TTournament& t = file.Tournament;
  file.DM.Settings().SetSettingInteger(QStringLiteral("NrTimes"), times);
  t.TournamentDays().SetNrOfTimesPerDay(times);
  for (int32_t d = 0; d < days; ++d) {
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = FirstDay + d;
    for (int32_t i = 0; i < times; ++i)
      day->TournamentTimes()[i]->Time = (9.0 + i + d) / 24 + offset / 1440.0;
    day->Save();
  }
  SaveTournamentTimes(file.DM, t);
}

class ImportTournament : public testing::Test {
 protected:
  ImportTournament() { Context->Clock = &Clock; }
  void SetUp() override {
    Source = Dir.filePath(QStringLiteral("source.jx"));
    Open = Dir.filePath(QStringLiteral("open.jx"));
    WriteOpenedLargeTournamentFile(Source, 8);
    WriteOpenedLargeTournamentFile(Open, 8, 5);
    {
      TOpenedFile source(Source);
      TTournament& t = source.Tournament;
      source.DM.Settings().SetSettingString(QStringLiteral("director"), QStringLiteral("Ann Organiser"));
      for (const char* name : {"Juniors", "Mixed Doubles", "Sub"}) {
        TEvent* event = t.Events().Add();
        event->Name = QString::fromLatin1(name);
        event->MaxAge = 17;
        event->Save();
      }
      TLocation* park = t.Locations().Add();
      park->Name = QStringLiteral("Park");
      park->City = QStringLiteral("Leiden");
      park->Save();
      for (const char* name : {"1", "2"}) {
        TCourt* court = t.Courts().Add();
        court->Name = QString::fromLatin1(name);
        court->SetLocation(park);
        court->Save();
      }
      // The file's time table has rows only for locations.
      AddDays(source, 3, 4, 0);
      TScoringFormat* format = t.ScoringFormats().Add();
      format->Name = QStringLiteral("Best of three");
      format->NumSets = 3;
      format->SetType = 7;
      format->Save();
      TOfficial* official = t.Officials().Add();
      official->Name = QStringLiteral("Umpire");
      official->FirstName = QStringLiteral("Una");
      official->Save();
    }
    SQLite::Database db(Source.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("UPDATE event SET parentevent = 1 WHERE name = 'Sub'");
  }
  TScopedProgramContext Context;
  TFakeClock Clock{FirstDay - 20};
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  QString Source, Open;
};

TEST_F(ImportTournament, TickedPartsAreCopiedAndDuplicatesLogged) {
  {
    TOpenedFile open(Open);
    TTournament& t = open.Tournament;
    AddDays(open, 4, 4, 30);
    TEvent* mixed = t.Events().Add();
    mixed->Name = QStringLiteral("mixed doubles");
    mixed->Save();
    TScoringFormat* same = t.ScoringFormats().Add();
    same->Name = QStringLiteral("Three sets");
    same->NumSets = 3;
    same->SetType = 7;
    same->Save();
    const int32_t events = t.Events().Count();
    TImportTournamentForm form(t, open.DM, UI);
    ASSERT_TRUE(form.ChooseFile(Source)) << UI.Messages.join(u'\n').toStdString();
    EXPECT_EQ(form.NrOfDays, 3);
    EXPECT_EQ(form.TimesPerDay, 4);
    EXPECT_FALSE(form.ShownPage().NextEnabled);  // no box ticked
    form.All();
    form.Boxes[TImportTournamentForm::bxExtraItems] = false;
    form.Next();
    ASSERT_EQ(form.Page(), TImportTournamentForm::pgEvents);
    QStringList offered;
    for (TSourceChoice& choice : form.Lists[0]) {
      offered << choice.Caption;
      choice.Ticked = choice.Caption == u"Juniors" || choice.Caption == u"Mixed Doubles";
    }
    // Sub-events are never offered.
    EXPECT_FALSE(offered.contains(QStringLiteral("Sub")));
    form.Next();
    ASSERT_EQ(form.Page(), TImportTournamentForm::pgLocations);
    for (TSourceChoice& choice : form.Lists[1])
      choice.Ticked = true;
    form.Next();
    EXPECT_EQ(form.Page(), TImportTournamentForm::pgScoringFormats);  // extra items unticked
    form.Back();
    EXPECT_EQ(form.Page(), TImportTournamentForm::pgLocations);
    form.Next();
    for (TSourceChoice& choice : form.Lists[3])
      choice.Ticked = choice.Caption == u"Best of three";
    form.Next();
    ASSERT_EQ(form.Page(), TImportTournamentForm::pgOfficials);
    for (TSourceChoice& choice : form.Lists[4])
      choice.Ticked = choice.Caption == u"Umpire, Una";
    // No changes nothing.
    UI.ExpectYesNo(QStringLiteral("import the chosen properties"), false);
    form.Next();
    EXPECT_EQ(t.Events().Count(), events);
    UI.ExpectYesNo(QStringLiteral("import the chosen properties"), true);
    form.Next();
    ASSERT_EQ(form.Page(), TImportTournamentForm::pgImport);
    EXPECT_FALSE(form.WriteFailed);
    EXPECT_TRUE(form.Log.contains(QStringLiteral("Event mixed doubles already exists.")));
    EXPECT_TRUE(form.Log.contains(QStringLiteral("Event [Juniors] imported.")));
    EXPECT_TRUE(form.Log.contains(QStringLiteral("Scoringformat Three sets already exists.")));
    EXPECT_TRUE(form.Log.contains(QStringLiteral("Scoring format [Best of three] imported.")));
    EXPECT_TRUE(form.Log.contains(QStringLiteral("Location [Park] imported.")));
    EXPECT_TRUE(form.Log.contains(QStringLiteral("Official [Umpire, Una] imported.")));
    EXPECT_EQ(t.Events().Count(), events + 1);
    EXPECT_EQ(open.DM.Settings().GetSettingString(QStringLiteral("director"), QString()),
              QStringLiteral("Ann Organiser"));
    // Day 4 takes the last source day's times.
    t.TournamentDays().Sort();
    EXPECT_NEAR(t.TournamentDays()[3]->TournamentTimes()[0]->Time, 11.0 / 24, 1e-9);
    EXPECT_NEAR(t.TournamentDays()[0]->TournamentTimes()[0]->Time, 9.0 / 24, 1e-9);
    const TLocation* park = t.Locations().ItemByName(QStringLiteral("Park"));
    ASSERT_NE(park, nullptr);
    int32_t courts = 0;
    for (const TCourt* court : t.Courts())
      courts += court->Location() == park;
    EXPECT_EQ(courts, 2);
  }
  // Read back from the file.
  TOpenedFile again(Open);
  EXPECT_NE(again.Tournament.Events().ItemByName(QStringLiteral("Juniors")), nullptr);
  EXPECT_NE(again.Tournament.Locations().ItemByName(QStringLiteral("Park")), nullptr);
  EXPECT_EQ(again.DM.Settings().GetSettingString(QStringLiteral("director"), QString()),
            QStringLiteral("Ann Organiser"));
  again.Tournament.TournamentDays().Sort();
  EXPECT_NEAR(again.Tournament.TournamentDays()[3]->TournamentTimes()[0]->Time, 11.0 / 24, 1e-9);
}

TEST_F(ImportTournament, FilesThatCannotBeReadAreRefused) {
  TOpenedFile open(Open);
  const struct {
    const char* Name;
    QString File;
    const char* Message;
  } cases[] = {
      {"other extension", Dir.filePath(QStringLiteral("x.xlsx")), "unknown file extension"},
      {"the open file", Open, "is the tournament file that is open"},
  };
  for (const auto& c : cases) {
    TImportTournamentForm form(open.Tournament, open.DM, UI);
    form.OpenFileName = Open;
    UI.Messages.clear();
    EXPECT_FALSE(form.ChooseFile(c.File)) << c.Name;
    ASSERT_EQ(UI.Messages.size(), 1) << c.Name;
    EXPECT_TRUE(UI.Messages[0].contains(QLatin1String(c.Message))) << UI.Messages[0].toStdString();
    form.All();
    EXPECT_FALSE(form.ShownPage().NextEnabled);
  }
}

TEST_F(ImportTournament, TheWizardWindowImports) {
  {
    TOpenedFile open(Open);
    TImportTournamentForm form(open.Tournament, open.DM, UI);
    TfrmImportTournament dialog(form, nullptr);
    dialog.show();
    auto* next = dialog.findChild<QPushButton*>(QStringLiteral("btnNext"));
    // No days in the open tournament: no times.
    EXPECT_FALSE(dialog.Boxes[TImportTournamentForm::bxTimes]->isEnabled());
    UI.ExpectOpenFile(Source);
    dialog.findChild<QPushButton*>(QStringLiteral("btnBrowse"))->click();
    EXPECT_FALSE(next->isEnabled());
    dialog.Boxes[TImportTournamentForm::bxOfficials]->setChecked(true);
    ASSERT_TRUE(next->isEnabled());
    next->click();
    ASSERT_EQ(dialog.Lists[4]->topLevelItemCount(), 1);
    dialog.Lists[4]->topLevelItem(0)->setCheckState(0, Qt::Checked);
    UI.ExpectYesNo(QStringLiteral("import the chosen properties"), true);
    next->click();
    EXPECT_EQ(dialog.lvLog->count(), 1);
    EXPECT_EQ(next->text(), QStringLiteral("Close"));
    next->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  TOpenedFile again(Open);
  EXPECT_NE(again.Tournament.Officials().ItemByName(QStringLiteral("Umpire"), QStringLiteral("Una")),
            nullptr);
}

// The tables of a JBN database as CSV texts; an absent table cannot be read.
class TFakeJBN final : public IJBNRowSource {
 public:
  explicit TFakeJBN(QHash<QString, QString> tables) : FTables(std::move(tables)) {}
  TSourceTable Table(const QString& name) override {
    if (!FTables.contains(name))
      throw Exception(QStringLiteral("The table \"%1\" could not be read").arg(name));
    return ParseCsvTable(FTables.value(name));
  }

 private:
  QHash<QString, QString> FTables;
};

TEST(JBNCsv, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
  const TSourceTable rows =
      ParseCsvTable(QStringLiteral("\"Game Index\",Name\r\n93,\"Smit, \"\"Jan\"\"\njr\"\n\n94,Eva"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Integer("game index"), 93);
  EXPECT_EQ(rows[0].Text("name"), QStringLiteral("Smit, \"Jan\"\njr"));
  EXPECT_EQ(rows[1].Text("name"), QStringLiteral("Eva"));
}

TEST_F(ImportTournament, AJudoCompetitionBuildsCategoriesJudokasAndEntries) {
  const QHash<QString, QString> tables{
      {QStringLiteral("Judokas"),
       QStringLiteral(
           "indexnr,plr_lname,plr_fname,genus,Plr_Clb_Id\n100,Smit,Jan,M,7\n101,Bakker,Eva,F,99\n")},
      {QStringLiteral("tournament data"),
       QStringLiteral(
           "game index,group,minimum age,maximum age,event nr\n93,Heren -18,0,18,5\n12,Dames,0,0,6\n")},
      {QStringLiteral("weight categories"),
       QStringLiteral(
           "game index,event nr,class nr,weight category,lower limit,upper limit\n93,5,2,-60kg,55,60\n")},
      {QStringLiteral("selected judokas"),
       QStringLiteral(
           "game index,indexnr,event nr,class nr\n93,100,5,2\n93,101,5,2\n93,100,5,2\n12,101,5,2\n")},
      {QStringLiteral("clubs"), QStringLiteral("Plr_Clb_Id,club\n7,Judo Club\n")},
  };
  const QString mdb = Dir.filePath(QStringLiteral("competition.mdb"));
  {
    TOpenedFile open(Open);
    TTournament& t = open.Tournament;
    const int32_t players = t.Players().Count(), entries = t.Entries().Count();
    TImportTournamentForm form(t, open.DM, UI);
    form.JBNSource = [&tables](const QString&) { return std::make_unique<TFakeJBN>(tables); };
    ASSERT_TRUE(form.ChooseFile(mdb)) << UI.Messages.join(u'\n').toStdString();
    EXPECT_EQ(form.ImportType, TImportTournamentForm::itJBN);
    form.Boxes[TImportTournamentForm::bxEvents] = true;
    UI.ExpectYesNo(QStringLiteral("import the chosen properties"), true);
    form.Next();
    ASSERT_EQ(form.Page(), TImportTournamentForm::pgImport);
    EXPECT_FALSE(form.WriteFailed);
    const TLeague* league = t.Leagues().ItemByForeignID(QStringLiteral("5"));
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->Gender, 1);
    const TEvent* event = t.Events().ItemByForeignID(QStringLiteral("52"));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->League(), league);
    EXPECT_EQ(event->MaxAge, 18);
    EXPECT_EQ(event->MaxWeight, 60);
    EXPECT_EQ(t.Players().Count(), players + 2);
    const TPlayer* eva = t.Players().ItemByMemberID(QStringLiteral("101"));
    ASSERT_NE(eva, nullptr);
    EXPECT_EQ(eva->Gender, 2);
    EXPECT_EQ(eva->Club(), nullptr);
    ASSERT_NE(t.Players().ItemByMemberID(QStringLiteral("100"))->Club(), nullptr);
    EXPECT_EQ(t.Entries().Count(), entries + 2);
    EXPECT_EQ(form.Log.last(), QStringLiteral("Import klaar"));
    EXPECT_TRUE(form.Log.contains(QStringLiteral("1 clubs")));
  }
  TOpenedFile again(Open);
  EXPECT_NE(again.Tournament.Players().ItemByMemberID(QStringLiteral("100")), nullptr);
}

// A JBN database as the tables that mdb-export prints: a stand-in program prints the CSV
// files written beside the .mdb file.
TEST_F(ImportTournament, JudokasTakeOnlyTheirOwnGenderAndJoinThePlayerList) {
  const QString mdb = Dir.filePath(QStringLiteral("judo.mdb"));
  const auto write = [](const QString& path, const QByteArray& bytes, bool program = false) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    if (program)
      out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  };
  const QString exporter = Dir.filePath(QStringLiteral("mdb-export"));
  write(mdb, "not read by the stand-in");
  write(exporter, "#!/bin/sh\ncat \"${1%.mdb}.$2.csv\"\n", true);
  const struct {
    const char* MemberID;
    const char* Genus;
    int32_t Gender;
  } cases[] = {
      {"200", "M", 1}, {"201", "F", 2}, {"202", "", 0}, {"203", " ", 0}, {"204", "X", 0}, {"205", "V", 0},
  };
  QByteArray judokas = "indexnr,plr_lname,plr_fname,genus,Plr_Clb_Id\n";
  QByteArray selected = "game index,indexnr,event nr,class nr\n";
  for (const auto& c : cases) {
    judokas += QByteArray(c.MemberID) + ",Judoka" + c.MemberID + ",Kim,\"" + c.Genus + "\",\n";
    selected += QByteArray("93,") + c.MemberID + ",5,2\n";
  }
  const auto table = [&](const char* name) { return Dir.filePath(QStringLiteral("judo.%1.csv").arg(QLatin1String(name))); };
  write(table("Judokas"), judokas);
  write(table("selected judokas"), selected);
  write(table("tournament data"), "game index,group,minimum age,maximum age,event nr\n93,Jeugd -15,0,15,5\n");
  write(table("weight categories"),
        "game index,event nr,class nr,weight category,lower limit,upper limit\n93,5,2,-50kg,45,50\n");
  write(table("clubs"), "Plr_Clb_Id,club\n");
  {
    TOpenedFile open(Open);
    TTournament& t = open.Tournament;
    TImportTournamentForm form(t, open.DM, UI);
    form.JBNSource = [&exporter](const QString& fileName) {
      auto source = std::make_unique<TMdbExportSource>(fileName);
      source->Program = exporter;
      return source;
    };
    ASSERT_TRUE(form.ChooseFile(mdb)) << UI.Messages.join(u'\n').toStdString();
    form.Boxes[TImportTournamentForm::bxEvents] = true;
    UI.ExpectYesNo(QStringLiteral("import the chosen properties"), true);
    form.Next();
    ASSERT_EQ(form.Page(), TImportTournamentForm::pgImport);
    ASSERT_FALSE(form.WriteFailed) << UI.Messages.join(u'\n').toStdString();
    const TEvent* event = t.Events().ItemByForeignID(QStringLiteral("52"));
    ASSERT_NE(event, nullptr);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.MemberID);
      TPlayer* judoka = t.Players().ItemByMemberID(QString::fromLatin1(c.MemberID));
      ASSERT_NE(judoka, nullptr);
      EXPECT_EQ(judoka->Gender, c.Gender);
      EXPECT_TRUE(t.PlayersList().Contains(judoka));
      ASSERT_EQ(judoka->Entries().Count(), 1);
      EXPECT_EQ(judoka->Entries()[0]->Event(), event);
    }
  }
  TOpenedFile again(Open);
  for (const auto& c : cases) {
    const TPlayer* judoka = again.Tournament.Players().ItemByMemberID(QString::fromLatin1(c.MemberID));
    ASSERT_NE(judoka, nullptr) << c.MemberID;
    EXPECT_EQ(judoka->Gender, c.Gender) << c.MemberID;
  }
}

TEST(JBNExport, TheChildProcessIsBoundedInTimeAndOutput) {
  QTemporaryDir dir;
  const auto script = [&dir](const char* name, const char* body) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray("#!/bin/sh\n") + body + "\n");
    out.close();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
  };
  const struct {
    const char* Name;
    QString Program;
    const char* Message;  // none: read
  } cases[] = {
      {"reads the table", script("ok.sh", "printf 'A,B\\n1,\"%s\"\\n' \"$2\""), nullptr},
      {"no program", dir.filePath(QStringLiteral("missing")), "mdb-export"},
      {"endless output", script("yes.sh", "yes"), "too large"},
      {"hangs", script("sleep.sh", "sleep 5"), "too long"},
      {"fails", script("fail.sh", "echo 'no such table' >&2; exit 1"), "no such table"},
  };
  for (const auto& c : cases) {
    TMdbExportSource source(QStringLiteral("file.mdb"));
    source.Program = c.Program;
    source.TimeoutMs = 300;
    source.MaxBytes = 4096;
    try {
      const TSourceTable rows = source.Table(QStringLiteral("clubs; rm -rf x"));
      EXPECT_EQ(c.Message, nullptr) << c.Name;
      ASSERT_EQ(rows.size(), 1u) << c.Name;
      // The table name reaches the program as one argument, untouched by any shell.
      EXPECT_EQ(rows[0].Text("b"), QStringLiteral("clubs; rm -rf x")) << c.Name;
    } catch (const Exception& e) {
      ASSERT_NE(c.Message, nullptr) << c.Name << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.Message))) << e.Message().toStdString();
    }
  }
}

TEST_F(ImportTournament, AJudoDatabaseWithoutJudokasIsRefused) {
  TOpenedFile open(Open);
  TImportTournamentForm form(open.Tournament, open.DM, UI);
  form.JBNSource = [](const QString&) { return std::make_unique<TFakeJBN>(QHash<QString, QString>{}); };
  EXPECT_FALSE(form.ChooseFile(Dir.filePath(QStringLiteral("x.mdb"))));
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("Judokas")));
  EXPECT_FALSE(form.ValidFile);
}

}  // namespace
