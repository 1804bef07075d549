#include "storage/drawtables.h"

#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/drawcheck.h"
#include "storage/matchtable.h"
#include "storage/querybuilder.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storage/sectionrows.h"
#include "storage/sqlvalues.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

void ConnectDrawHooks(TDM& dm, TTournament& tournament) {
  tournament.OnSaveDraw = [&dm](TDraw* draw) { dm.SaveDraw(draw); };
  tournament.OnDeleteDraw = [&dm](TDraw* draw) { dm.DeleteDraw(draw); };
  tournament.OnSaveLink = [&dm](TLink* link) { dm.SaveLink(link); };
  tournament.OnDeleteLink = [&dm](TLink* link) { dm.DeleteLink(link); };
  tournament.OnSaveReplacement = [&dm](TReplacement* replacement) { dm.SaveReplacement(replacement); };
  tournament.OnDeleteReplacement = [&dm](TReplacement* replacement) { dm.DeleteReplacement(replacement); };
  tournament.OnSaveMatch = [&dm](TMatch* match) { dm.SaveMatch(match); };
  tournament.OnDeleteMatch = [&dm](TMatch* match) { dm.DeleteMatch(match); };
  dm.BulkCommit().SetWriter(TBulkQueue::LinkListSave,
                            [&dm](TKorvelTransaction& t) { BatchSaveLinks(dm, t); });
  dm.BulkCommit().SetWriter(TBulkQueue::MatchListSave, [&dm](TKorvelTransaction& t) {
    BatchSaveMatches(dm, t.MatchListSave, t.MatchListTypes());
  });
}

// ---- single records ------------------------------------------------------------------------

void TDM::SaveDraw(TDraw* draw) {
  TRecordWriter w(*this, Table("draw"), draw->ID());
  w.SetFieldString("name", draw->Name);
  w.SetFieldInteger("drawsize", draw->DrawSize);
  w.SetFieldInteger("drawendsize", draw->DrawEndSize);
  w.SetFieldInteger("drawrounds", draw->DrawRounds);
  w.SetFieldInteger("maxentries", draw->MaxEntries);
  w.SetFieldInteger("drawtype", draw->DrawType);
  w.SetFieldInteger("consolation", draw->Consolation);
  w.SetFieldInteger("consolationsize", draw->ConsolationSize);
  w.SetFieldInteger("consolationplayoffsize", draw->ConsolationPlayOffSize);
  w.SetFieldInteger("lastfeedinround", draw->GetLastFeedInRound());
  w.SetFieldDateTime("startdate", draw->StartDate);
  w.SetFieldDateTime("enddate", draw->EndDate);
  // The draw makers set the event before the first save; without one the column stays NULL.
  w.SetFieldReference("event", IdOf(draw->Event()));
  w.SetFieldInteger("playoffsize", draw->PlayOffSize);
  w.SetFieldReference("stage", IdOf(draw->Stage()));
  w.SetFieldInteger("position", draw->Position);
  w.SetFieldInteger("drawcolumns", draw->Columns);
  w.SetFieldInteger("header", draw->Header);
  w.SetFieldInteger("footer", draw->Footer);
  w.SetFieldBoolean("printmodified", draw->PrintModified());
  w.SetFieldString("topseed", draw->TopSeed);
  w.SetFieldString("lastseed", draw->LastSeed);
  w.SetFieldString("topacc", draw->TopAcc);
  w.SetFieldString("cutoff", draw->CutOff);
  w.SetFieldString("lastdirectacceptance", draw->LastDirectAcceptance);
  w.SetFieldDateTime("drawdate", draw->DrawDate);
  w.SetFieldReference("representative1", IdOf(draw->Representative1));
  w.SetFieldReference("representative2", IdOf(draw->Representative2));
  w.SetFieldBoolean("revised", draw->Revised);
  w.SetFieldReference("location", IdOf(draw->Location()));
  w.SetFieldReference("court", IdOf(draw->Court()));
  w.AssignFieldBoolean("showonttv", draw->ShowOnTTV);
  w.SetFieldReference("fixture", IdOf(draw->Fixture));
  w.SetFieldReference("fixturetemplate", IdOf(draw->FixtureTemplate));
  w.SetFieldInteger("grading", draw->Grading);
  draw->SetID(w.Post());
}

void TDM::DeleteDraw(TDraw* draw) {
  DeleteRecord(*this, Table("draw"), draw->ID());
}

void TDM::SaveLink(TLink* link) {
  TRecordWriter w(*this, Table("link"), link->ID());
  w.SetFieldReference("src_draw", IdOf(link->SourceDraw()));
  w.SetFieldInteger("src_pos", link->SourceRanking);
  w.SetFieldInteger("intsrc_pos", link->InternalSourceRanking);
  w.SetFieldString("name", link->Name);
  link->SetID(w.Post());
}

void TDM::DeleteLink(TLink* link) {
  DeleteRecord(*this, Table("link"), link->ID());
}

void TDM::SaveReplacement(TReplacement* replacement) {
  TRecordWriter w(*this, Table("replacement"), replacement->ID());
  w.SetFieldReference("draw", IdOf(replacement->Draw()));
  w.SetFieldReference("player1", IdOf(replacement->Player1));
  w.SetFieldReference("player2", IdOf(replacement->Player2));
  w.SetFieldReference("replacing1", IdOf(replacement->Replacing1));
  w.SetFieldReference("replacing2", IdOf(replacement->Replacing2));
  replacement->SetID(w.Post());
}

void TDM::DeleteReplacement(TReplacement* replacement) {
  DeleteRecord(*this, Table("replacement"), replacement->ID());
}

// ---- bulk writer ---------------------------------------------------------------------------

void BatchSaveLinks(TDM& dm, TKorvelTransaction& transaction) {
  TKorvelQueryBuilder builder;
  builder.SetTable(&Table("link"));
  for (const char* column : {"src_draw", "src_pos", "intsrc_pos", "name"})
    builder.AddParam(QLatin1String(column));
  builder.AddWhere(QStringLiteral("id"));
  auto bind = [](SQLite::Statement& s, const TLink* link) {
    BindValue(
        s, QStringLiteral("@src_draw"),
        link->SourceDraw() && link->SourceDraw()->ID() > 0 ? QVariant(link->SourceDraw()->ID()) : QVariant());
    s.bind("@src_pos", link->SourceRanking);
    s.bind("@intsrc_pos", link->InternalSourceRanking);
    BindValue(s, QStringLiteral("@name"), link->Name);
  };
  SQLite::Database& db = dm.Connection();
  for (TLink* link : transaction.LinkListSave) {
    if (link->ID() <= 0) {
      SQLite::Statement& insert = dm.BulkCommit().Prepared(builder.InsertCommand());
      bind(insert, link);
      insert.exec();
      link->SetID(static_cast<int32_t>(db.getLastInsertRowid()));
    } else {
      SQLite::Statement& update = dm.BulkCommit().Prepared(builder.UpdateCommand());
      bind(update, link);
      update.bind("@id", link->ID());
      update.exec();
    }
  }
}

// ---- opening sections ----------------------------------------------------------------------

void LoadLinkSection(TDM& dm, TTournament& tournament) {
  // The source draws are not read yet: the links must exist before the match rows naming them.
  TSectionRows rows(dm, QStringLiteral("select * from link"));
  while (rows.Next()) {
    TLink* link = tournament.Links().Add();
    link->SetID(rows.Integer("id"));
    link->Name = rows.Text("name");
    link->SourceRanking = rows.Integer("src_pos");
    link->InternalSourceRanking = rows.Integer("intsrc_pos");
  }
}

void LoadDrawSection(TDM& dm, TTournament& tournament) {
  TSectionRows rows(dm, QStringLiteral("select * from draw"));
  while (rows.Next()) {
    TDraw* draw = tournament.Draws().Add();
    draw->SetID(rows.Integer("id"));
    draw->Name = rows.Text("name");
    draw->DrawSize = rows.Integer("drawsize");
    draw->DrawEndSize = rows.Integer("drawendsize");
    draw->DrawRounds = rows.Integer("drawrounds");
    draw->MaxEntries = rows.Integer("maxentries");
    const int32_t drawType = rows.Integer("drawtype");
    if (drawType < 0 || drawType > 20)
      throw ERangeError(LoadStr(str::storage::DrawTypeOutOfRange).arg(drawType));
    draw->DrawType = drawType;
    draw->Consolation = rows.Integer("consolation");
    draw->ConsolationSize = rows.Integer("consolationsize");
    draw->ConsolationPlayOffSize = rows.Integer("consolationplayoffsize");
    draw->LastFeedInRound = rows.Integer("lastfeedinround");
    draw->StartDate = rows.Float("startdate");
    draw->EndDate = rows.Float("enddate");
    draw->SetEvent(tournament.Events().ItemByID(rows.Integer("event")));
    draw->PlayOffSize = rows.Integer("playoffsize");
    draw->SetStage(tournament.Stages().ItemByID(rows.Integer("stage")));
    draw->SetPosition(rows.Integer("position"));
    draw->SetColumns(rows.Integer("drawcolumns"));
    draw->Header = rows.Integer("header");
    draw->Footer = rows.Integer("footer");
    draw->InitPrintModified(rows.Boolean("printmodified"));
    draw->TopSeed = rows.Text("topseed");
    draw->LastSeed = rows.Text("lastseed");
    draw->TopAcc = rows.Text("topacc");
    draw->CutOff = rows.Text("cutoff");
    draw->LastDirectAcceptance = rows.Text("lastdirectacceptance");
    draw->DrawDate = rows.Float("drawdate");
    draw->Representative1 = tournament.Players().ItemByID(rows.Integer("representative1"));
    draw->Representative2 = tournament.Players().ItemByID(rows.Integer("representative2"));
    draw->Revised = rows.Boolean("revised");
    draw->SetLocation(tournament.Locations().ItemByID(rows.Integer("location")));
    draw->SetCourt(tournament.Courts().ItemByID(rows.Integer("court")));
    draw->ShowOnTTV = rows.Boolean("showonttv");
    draw->Fixture = tournament.Fixtures().ItemByID(rows.Integer("fixture"));
    draw->FixtureTemplate = tournament.FixtureTemplates().ItemByID(rows.Integer("fixturetemplate"));
    draw->Grading = rows.Integer("grading");
    CheckStoredDraw(*draw);
  }
  dm.LoadDraw(tournament, nullptr);
}

void LoadLinkSourceDrawSection(TDM& dm, TTournament& tournament) {
  TSectionRows rows(dm, QStringLiteral("select id,src_draw,src_pos,name from link"), false);
  while (rows.Next())
    if (TLink* link = tournament.Links().ItemByID(rows.Integer("id")))
      link->SetSourceDraw(tournament.Draws().ItemByID(rows.Integer("src_draw")));
  CheckDrawLinks(tournament);
}

void LoadReplacementSection(TDM& dm, TTournament& tournament) {
  TSectionRows rows(dm, QStringLiteral("select * from replacement"));
  while (rows.Next()) {
    TReplacement* replacement = tournament.Replacements().Add();
    replacement->SetID(rows.Integer("id"));
    replacement->SetDraw(tournament.Draws().ItemByID(rows.Integer("draw")));
    replacement->Player1 = tournament.Players().ItemByID(rows.Integer("player1"));
    replacement->Player2 = tournament.Players().ItemByID(rows.Integer("player2"));
    replacement->Replacing1 = tournament.Players().ItemByID(rows.Integer("replacing1"));
    replacement->Replacing2 = tournament.Players().ItemByID(rows.Integer("replacing2"));
  }
}
