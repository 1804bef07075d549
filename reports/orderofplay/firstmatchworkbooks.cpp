#include "reports/orderofplay/firstmatchworkbooks.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/firstmatch.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/vocabulary/vocabulary.h"

namespace {
constexpr int kPlayerColumns = 13;
constexpr int kGroups = 5;

// Columns 0 to 12, the same in both workbooks.
std::vector<QString> PlayerHeaders(int organization) {
  namespace t = str::firstmatchbooks;
  return {LoadStr(t::Name),       LoadStr(t::Firstname), LoadStr(t::Middlename),
          LoadStr(t::Address),    LoadStr(t::Address2),  LoadStr(t::Address3),
          LoadStr(t::Postalcode), LoadStr(t::City),      LoadStr(organization == 17 ? t::County : t::State),
          LoadStr(t::Country),    LoadStr(t::Email),     LoadStr(t::Club),
          LoadStr(t::EntryFee)};
}

void WriteHeaders(TWorkbookSheet& sheet, const std::vector<QString>& headers) {
  for (size_t c = 0; c < headers.size(); ++c)
    sheet.WriteText(0, int32_t(c), headers[c], csBold | csBottomBorder);
}

void WritePlayerColumns(TWorkbookSheet& sheet, int32_t row, const TPlayer& p) {
  const QString texts[] = {p.LastName,   p.FirstName,
                           p.MiddleName, p.Address,
                           p.Address2,   p.Address3,
                           p.PostalCode, p.City,
                           p.State,      p.Country ? p.Country->Name : QString(),
                           p.Email,      p.Club() ? p.Club()->Name : QString()};
  for (int32_t c = 0; c < 12; ++c)
    sheet.WriteText(row, c, texts[c]);
  sheet.WriteNumber(row, 12, p.AmountDue().ToDouble());
}

// Group k (1 to 5) of a row: event, time, court, location and status of one record.
void WriteGroup(TWorkbookSheet& sheet, int32_t row, int k, const TFirstMatch& record) {
  const int32_t c = 5 * k + 8;
  const TEvent* event = record.Entry ? record.Entry->Event() : nullptr;
  sheet.WriteText(row, c, event ? event->FullName() : QString());
  const TMatch* match = record.Match;
  const TCourt* court = match ? match->Court() : nullptr;
  const TLocation* location = court ? court->Location() : nullptr;
  sheet.WriteText(
      row, c + 1,
      match ? FormatDayDate(match->PlayTime()) + u' ' + FormatTimeDisplay(match->PlayTime()) : QString());
  sheet.WriteText(row, c + 2, court ? court->Name : QString());
  sheet.WriteText(row, c + 3, location ? location->Name : QString());
  sheet.WriteText(row, c + 4, FirstMatchStatusToText(record.Status));
}

// The "Matches" cell: a line per match still to play.
QString MatchLines(TPlayer& player) {
  TMatchList matches;
  player.MatchesToPlay(matches, false, false);
  QString lines;
  for (const TMatch* match : matches) {
    lines += (match->Draw() ? match->Draw()->DrawName() : QString()) + u' ' + match->PlayTimeAsString();
    const TLocation* location = match->Court() ? match->Court()->Location() : nullptr;
    if (location)
      lines += QStringLiteral(" (") + location->Name + u')';
    lines += u'\n';
  }
  return lines;
}
}  // namespace

std::vector<QString> FirstMatchHeaders(int organization) {
  namespace t = str::firstmatchbooks;
  std::vector<QString> headers = PlayerHeaders(organization);
  for (int k = 1; k <= kGroups; ++k) {
    const QString n = QString::number(k);
    headers.insert(headers.end(), {LoadStr(t::Event) + n, LoadStr(t::Time) + n, Program().CourtTerm + n,
                                   LoadStr(t::Location) + n, LoadStr(t::Status) + n});
  }
  return headers;
}

std::vector<QString> PlayerMatchesHeaders(int organization) {
  std::vector<QString> headers = PlayerHeaders(organization);
  headers.push_back(LoadStr(str::firstmatchbooks::Matches));
  return headers;
}

void WriteFirstMatchWorkbook(const QString& fileName, const TTournament& tournament,
                             const TFirstMatchList& records, IUserInterface& ui) {
  TWorkbookWriter workbook(fileName);
  TWorkbookSheet& sheet = workbook.AddSheet(LoadStr(str::firstmatchbooks::FirstMatchesSheet));
  WriteHeaders(sheet, FirstMatchHeaders(tournament.Organization()));
  {
    TProgressFormScope progress(ui, QString());
    const int32_t count = records.Count();
    int32_t row = 1;
    for (int32_t i = 0; i < count; ++i, ++row) {
      const TFirstMatch* record = records.Items(i);
      WritePlayerColumns(sheet, row, *record->Player);
      int k = 1;
      WriteGroup(sheet, row, k, *record);
      // The player's next records fill the row's further groups; a sixth starts a new row.
      while (k < kGroups && i + 1 < count && records.Items(i + 1)->Player == record->Player) {
        ++i;
        ++k;
        WriteGroup(sheet, row, k, *records.Items(i));
      }
      ui.SetProgressFormPosition(i * 100 / count);
    }
  }
  sheet.FitColumns(1, 100);
  workbook.Save();
}

void WritePlayerMatchesWorkbook(const QString& fileName, const TTournament& tournament,
                                const std::vector<TPlayer*>& players, IUserInterface& ui) {
  TWorkbookWriter workbook(fileName);
  TWorkbookSheet& sheet = workbook.AddSheet(LoadStr(str::firstmatchbooks::PlayerMatchesSheet));
  WriteHeaders(sheet, PlayerMatchesHeaders(tournament.Organization()));
  {
    TProgressFormScope progress(ui, QString());
    const int32_t count = int32_t(players.size());
    for (int32_t i = 0; i < count; ++i) {
      WritePlayerColumns(sheet, i + 1, *players[size_t(i)]);
      sheet.WriteText(i + 1, kPlayerColumns, MatchLines(*players[size_t(i)]), csWrap);
      ui.SetProgressFormPosition(i * 100 / count);
    }
  }
  sheet.FitColumns(1, 100);
  workbook.Save();
}
