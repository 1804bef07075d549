#include "exchange/importresultsform.h"

#include "foundation/exceptions.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/money/payment.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "people/importwizard.h"
#include "storage/othertournamentfile.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>
#include <QSet>

namespace str::importresults {
inline constexpr TStringEntry PageFile{0, "File"};
inline constexpr TStringEntry PageFileSub{0, "Select the file to import from"};
inline constexpr TStringEntry PageWait{0, "Wait"};
inline constexpr TStringEntry PageWaitSub{0, "Please wait while the results are imported."};
}  // namespace str::importresults

namespace {

QString CopyText(SQLite::Statement& query, int column) {
  return QString::fromStdString(query.getColumn(column).getString());
}

}  // namespace

TTournamentCopy ReadTournamentCopy(const TOtherTournamentFile& file, bool results, bool payments) {
  TTournamentCopy copy;
  SQLite::Database& db = file.Connection();
  if (results) {
    SQLite::Statement draws(db, "SELECT id, drawtype, drawsize, drawendsize, consolation FROM draw");
    while (draws.executeStep()) {
      TCopyDrawRow& d = copy.Draws[draws.getColumn(0).getInt()];
      d.DrawType = draws.getColumn(1).getInt();
      d.DrawSize = draws.getColumn(2).getInt();
      d.DrawEndSize = draws.getColumn(3).getInt();
      d.Consolation = draws.getColumn(4).getInt();
    }
    std::string columns =
        "id, draw, planning, entry, link, winner, status, scorestatus, matchorder, duration, shuttles, "
        "starttime, endtime, highlight, note, notetimestamp, scoresheetprinted, forwardloser, showbye, "
        "official1, "
        "official2";
    for (const char* side : {"team1set", "team2set"})
      for (int s = 1; s <= 7; ++s)
        columns += std::string(", ") + side + std::to_string(s);
    for (int s = 1; s <= 7; ++s)
      columns += ", set" + std::to_string(s) + "tiebreak";
    // The rounds from the last, each round's matches from the first.
    SQLite::Statement matches(
        db, "SELECT " + columns + " FROM playermatch ORDER BY draw, planning / 1000 DESC, planning % 1000");
    while (matches.executeStep()) {
      const auto it = copy.Draws.find(matches.getColumn(1).getInt());
      if (it == copy.Draws.end())
        continue;
      TCopyMatchRow r;
      const auto integer = [&matches](int c) { return matches.getColumn(c).getInt(); };
      r.ID = integer(0);
      r.Planning = integer(2);
      r.Entry = integer(3);
      r.Link = integer(4);
      r.Winner = integer(5);
      r.Status = integer(6);
      r.ScoreStatus = integer(7);
      r.MatchOrder = integer(8);
      r.Duration = integer(9);
      r.Shuttles = integer(10);
      r.StartTime = matches.getColumn(11).getDouble();
      r.EndTime = matches.getColumn(12).getDouble();
      r.Highlight = integer(13);
      r.Note = CopyText(matches, 14);
      r.NoteTimeStamp = matches.getColumn(15).getDouble();
      r.ScoreSheetPrinted = integer(16) != 0;
      r.ForwardLoser = integer(17) != 0;
      r.ShowBye = integer(18) != 0;
      r.Official1 = integer(19);
      r.Official2 = integer(20);
      for (int s = 0; s < 7; ++s) {
        r.Team1[size_t(s)] = integer(21 + s);
        r.Team2[size_t(s)] = integer(28 + s);
        if (!matches.getColumn(35 + s).isNull())
          r.TieBreak[size_t(s)] = integer(35 + s);
      }
      it->Matches.push_back(std::move(r));
    }
  }
  if (payments) {
    SQLite::Statement rows(db,
                           "SELECT pl.id, pa.paymenttype, pa.amount, pa.code, pa.paymentdate FROM player pl "
                           "LEFT JOIN payment pa ON pa.player = pl.id ORDER BY pl.id, pa.id");
    while (rows.executeStep()) {
      std::vector<TCopyPaymentRow>& list = copy.Payments[rows.getColumn(0).getInt()];
      if (rows.getColumn(1).isNull() && rows.getColumn(2).isNull())
        continue;  // a player of the copy without payments
      TCopyPaymentRow p;
      p.PaymentType = rows.getColumn(1).getInt();
      p.Amount = Currency::FromRaw(rows.getColumn(2).getInt64());
      p.Code = CopyText(rows, 3);
      p.PaymentDate = rows.getColumn(4).getDouble();
      list.push_back(std::move(p));
    }
  }
  return copy;
}

TTournamentCopyChoice::TTournamentCopyChoice(IUserInterface& ui, QString openFileName, QString openUniCode)
    : FUI(ui), FOpenFileName(std::move(openFileName)), FOpenUniCode(std::move(openUniCode)) {}

TTournamentCopyChoice::~TTournamentCopyChoice() = default;

void TTournamentCopyChoice::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::importresults::Filter);
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (!fileName.isEmpty())
    Choose(fileName);
}

bool TTournamentCopyChoice::Choose(const QString& fileName) {
  FFile.reset();
  try {
    auto file = std::make_unique<TOtherTournamentFile>(fileName, FOpenFileName);
    SQLite::Statement code(file->Connection(),
                           "SELECT [Value] FROM [Settings] WHERE [name] = 'UniCode' COLLATE NOCASE");
    const QString copyCode = code.executeStep() ? CopyText(code, 0) : QString();
    if (copyCode.compare(FOpenUniCode, Qt::CaseInsensitive) != 0) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importresults::OtherTournament));
      FileBox.clear();
      return false;
    }
    FFile = std::move(file);
  } catch (const Exception& e) {
    FUI.ShowMessage(TMessageKind::Error, e.Message());
    FileBox.clear();
    return false;
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
    FileBox.clear();
    return false;
  }
  FileBox = fileName;
  return true;
}

TImportResultsForm::TImportResultsForm(TTournament& tournament, IUserInterface& ui, QString openFileName,
                                       QString openUniCode)
    : Copy(ui, std::move(openFileName), std::move(openUniCode)), FTournament(tournament), FUI(ui) {
  ShowPage(pgFile);
}

void TImportResultsForm::Browse() {
  Copy.Browse();
  ShowPage(FPage);
}

bool TImportResultsForm::ChooseFile(const QString& fileName) {
  const bool accepted = Copy.Choose(fileName);
  ShowPage(FPage);
  return accepted;
}

void TImportResultsForm::ShowPage(TPage page) {
  using namespace str::importresults;
  FPage = page;
  FShown = TWizardPage{};
  if (page == pgFile) {
    FShown.Title = LoadStr(PageFile);
    FShown.Subtitle = LoadStr(PageFileSub);
    FShown.NextCaption = LoadStr(str::importwizard::Finish);
    FShown.BackEnabled = false;
    FShown.NextEnabled = Copy.Accepted();
  } else {
    FShown.Title = LoadStr(PageWait);
    FShown.Subtitle = LoadStr(PageWaitSub);
    FShown.NextCaption = LoadStr(str::importwizard::Close);
    FShown.BackEnabled = false;
    FShown.CancelVisible = false;
    FShown.NextEnabled = FDone;
  }
  if (OnPageShown)
    OnPageShown();
}

bool TImportResultsForm::Next() {
  if (FPage == pgImport)
    return true;
  if (!Copy.Accepted() || (!ImportResults && !ImportPayments))
    return false;
  // Everything is read before the question; a copy that cannot be read changes nothing.
  TTournamentCopy copy;
  try {
    TBusyCursor busy(FUI);
    copy = ReadTournamentCopy(*Copy.File(), ImportResults, ImportPayments);
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Error, Copy.FileBox + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    return false;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::importresults::Confirm)))
    return false;
  FDone = false;
  ShowPage(pgImport);
  WriteFailed = !RunTournamentWrite(FUI, [&] {
    TBulkChange change(FTournament);
    if (ImportResults)
      DoImportResults(copy);
    if (ImportPayments)
      DoImportPayments(copy);
    change.Commit();
  });
  if (!WriteFailed && RememberFile && QFileInfo::exists(Copy.FileBox))
    RememberFile(Copy.FileBox);
  FDone = true;
  ShowPage(pgImport);
  return false;
}

void TImportResultsForm::DoImportResults(const TTournamentCopy& copy) {
  using namespace str::importresults;
  TBusyCursor busy(FUI);
  Problems.clear();
  ResultCount = 0;
  bool courtsChanged = false;
  const auto problem = [this](const TDraw* draw, const QString& status) {
    Problems.push_back({draw->DrawName(), status});
  };
  for (TEvent* event : FTournament.Events()) {
    event->Draws().SortPlayOrder();
    for (TDraw* draw : event->Draws()) {
      const auto found = copy.Draws.constFind(draw->ID());
      if (found == copy.Draws.constEnd()) {
        problem(draw, LoadStr(DrawNotFound));
        continue;
      }
      const TCopyDrawRow& d = *found;
      if (d.DrawType != draw->DrawType) {
        problem(draw, LoadStr(DrawTypeDifferent));
        continue;
      }
      if (d.DrawSize != draw->DrawSize || d.DrawEndSize != draw->DrawEndSize) {
        problem(draw, LoadStr(DrawSizeDifferent));
        continue;
      }
      if (d.Consolation != draw->Consolation) {
        problem(draw, LoadStr(ConsolationDifferent));
        continue;
      }
      QHash<int32_t, const TCopyMatchRow*> byPlanning, byID;
      for (const TCopyMatchRow& row : d.Matches) {
        if (!byPlanning.contains(row.Planning))
          byPlanning.insert(row.Planning, &row);
        byID.insert(row.ID, &row);
      }
      draw->Matches().SortEventRound();
      // A copy of the list: processing a winner may reorder the draw's own.
      const std::vector<TMatch*> elements(draw->Matches().begin(), draw->Matches().end());
      for (TMatch* match : elements) {
        const TCopyMatchRow* row = byPlanning.value(match->Planning(), nullptr);
        if (!row)
          continue;
        if (match->IsMatch()) {
          // A result present is never overwritten.
          if (match->Winner() != 0 || match->ScoreStatus() != 0)
            continue;
          if (row->Winner == 0 && row->ScoreStatus == 0)
            continue;
          const auto copyEntry = [&byID](const TMatch* source) {
            const TCopyMatchRow* r = source ? byID.value(source->ID(), nullptr) : nullptr;
            return r ? r->Entry : -999;
          };
          const auto openEntry = [](const TMatch* source) {
            return source && source->Entry() ? source->Entry()->ID() : 0;
          };
          if (copyEntry(match->Source1()) != openEntry(match->Source1()) ||
              copyEntry(match->Source2()) != openEntry(match->Source2())) {
            problem(draw, LoadStr(EntriesChanged) + match->MatchNrStr());
            continue;
          }
          ++ResultCount;
          CountText = LoadStr(ResultsImported).replace(QLatin1String("%d"), QString::number(ResultCount));
          for (int32_t s = 0; s < 7; ++s) {
            match->SetScores(s + 1, 1, row->Team1[size_t(s)]);
            match->SetScores(s + 1, 2, row->Team2[size_t(s)]);
            if (row->TieBreak[size_t(s)])
              match->SetScores(s + 1, 3, *row->TieBreak[size_t(s)]);
          }
          match->SetWinner(row->Winner);
          match->Status = row->Status;
          match->SetScoreStatus(row->ScoreStatus);
          match->matchOrder = row->MatchOrder;
          match->SetDuration(row->Duration);
          match->Shuttles = row->Shuttles;
          match->StartTime = row->StartTime;
          match->EndTime = row->EndTime;
          match->Highlight = row->Highlight;
          match->Note = row->Note;
          match->NoteTimeStamp = row->NoteTimeStamp;
          match->ScoreSheetPrinted = row->ScoreSheetPrinted;
          match->ForwardLoser = row->ForwardLoser;
          match->ShowBye = row->ShowBye;
          match->SetOfficial1(row->Official1 ? FTournament.Officials().ItemByID(row->Official1) : nullptr);
          match->SetOfficial2(row->Official2 ? FTournament.Officials().ItemByID(row->Official2) : nullptr);
          match->ProcessWinner();
          if (match->Winner() != 0) {
            for (TCourt* court : FTournament.Courts())
              if (court->Match() == match) {
                court->SetMatch(nullptr);
                court->Save();
                courtsChanged = true;
              }
          }
        } else if (match->Link() && !match->Entry()) {
          if (row->Link == match->Link()->ID() && row->Entry != 0) {
            if (TEntry* entry = FTournament.Entries().ItemByID(row->Entry)) {
              match->SetEntry(entry);
              match->Save();
              ++ResultCount;
            }
          }
        }
      }
    }
  }
  if (courtsChanged && CourtsChanged)
    CourtsChanged();
}

void TImportResultsForm::DoImportPayments(const TTournamentCopy& copy) {
  TBusyCursor busy(FUI);
  Problems.clear();
  for (TPlayer* player : FTournament.Players()) {
    const auto found = copy.Payments.constFind(player->ID());
    if (found == copy.Payments.constEnd())
      continue;
    for (const TCopyPaymentRow& row : *found) {
      bool twin = false;
      for (const TPayment* payment : player->Payments())
        if (payment->PaymentType == row.PaymentType && payment->Amount == row.Amount &&
            payment->Code == row.Code && payment->PaymentDate == row.PaymentDate) {
          twin = true;
          break;
        }
      if (twin)
        continue;
      TPayment* payment = FTournament.Payments().Add();
      payment->SetPlayer(player);
      payment->PaymentDate = row.PaymentDate;
      payment->Amount = row.Amount;
      payment->PaymentType = row.PaymentType;
      payment->Code = row.Code;
      payment->Save();
    }
  }
}
