#include "reports/lists/playerssheet.h"

#include "foundation/systeminfo.h"
#include "foundation/workbookwriter.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/rankings/playerzrp.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/yesnotext.h"
#include "reports/lists/qrplayers.h"

#include <QStringList>
#include <algorithm>

namespace {
void WriteAmount(TWorkbookSheet& sheet, int32_t row, int32_t column, Currency amount) {
  if (amount != Currency())
    sheet.WriteNumber(row, column, amount.ToDouble());
}

void WriteDate(TWorkbookSheet& sheet, int32_t row, int32_t column, TDateTime date) {
  if (date != 0)
    sheet.WriteDateTime(row, column, date, csDate);
}

// The full names of the events of the player's entries, in event order.
QString EventNames(const TPlayer& player) {
  TEntryList entries;
  for (TEntry* entry : player.Entries())
    entries.Add(entry);
  entries.SortEventOrder();
  QStringList names;
  for (const TEntry* entry : entries)
    if (entry->Event())
      names << entry->Event()->FullName();
  return names.join(QStringLiteral(", "));
}

// The entry-form answer of the player: a number, a text or a yes/no.
void WriteEntryFormAnswer(TWorkbookSheet& sheet, int32_t row, int32_t column, const TPlayer& player,
                          int32_t itemId) {
  for (const TPlayerEntryFormItem* answer : player.PlayerEntryFormItems()) {
    const TEntryFormItem* item = answer->EntryFormItem();
    if (!item || item->ID() != itemId)
      continue;
    if (item->FieldType == 1)
      sheet.WriteNumber(row, column, answer->Quantity);
    else if (item->FieldType == 2)
      sheet.WriteText(row, column, answer->Text);
    else if (item->FieldType == 3)
      sheet.WriteText(row, column, YesNoText(answer->Quantity != 0));
    return;
  }
}

void WriteCell(TWorkbookSheet& sheet, int32_t row, int32_t column, const TPlayer& p, int32_t code) {
  switch (code) {
    case 1:
      sheet.WriteNumber(row, column, p.ID());
      return;
    case 45:
      if (p.BackNr != 0)
        sheet.WriteNumber(row, column, p.BackNr);
      return;
    case 39:
      sheet.WriteText(row, column, p.LastName);
      return;
    case 40:
      sheet.WriteText(row, column, p.FirstName);
      return;
    case 41:
      sheet.WriteText(row, column, p.MiddleName);
      return;
    case 3:
      sheet.WriteText(row, column, p.Address);
      return;
    case 91:
      sheet.WriteText(row, column, p.Address2);
      return;
    case 92:
      sheet.WriteText(row, column, p.Address3);
      return;
    case 4:
      sheet.WriteText(row, column, p.PostalCode);
      return;
    case 5:
      sheet.WriteText(row, column, p.City);
      return;
    case 6:
      sheet.WriteText(row, column, p.State);
      return;
    case 8:
      sheet.WriteText(row, column, p.PhoneHome);
      return;
    case 9:
      sheet.WriteText(row, column, p.PhoneOffice);
      return;
    case 10:
      sheet.WriteText(row, column, p.Mobile);
      return;
    case 11:
      sheet.WriteText(row, column, p.Email);
      return;
    case 14:
      sheet.WriteText(row, column, p.MemberID);
      return;
    case 53:
      sheet.WriteText(row, column, p.ForeignID);
      return;
    case 7:
      if (p.Country)
        sheet.WriteText(row, column, p.Country->Name);
      return;
    case 12:
      WriteDate(sheet, row, column, p.DateOfBirth);
      return;
    case 30:
      WriteDate(sheet, row, column, p.entryDate);
      return;
    case 13:
      if (p.Gender == playerGenderMale || p.Gender == playerGenderFemale)
        sheet.WriteText(row, column, p.GetStringValue(13));
      return;
    case 15:
      if (p.Club())
        sheet.WriteText(row, column, p.Club()->Name);
      return;
    case 16:
      if (p.Club() && p.Club()->District())
        sheet.WriteText(row, column, p.Club()->District()->Code);
      return;
    case 35:
      if (p.County)
        sheet.WriteText(row, column, p.County->Code);
      return;
    case 20:
      sheet.WriteText(row, column, p.Rating1AsString());
      return;
    case 21:
      sheet.WriteText(row, column, p.Rating2AsString());
      return;
    case 22:
      sheet.WriteText(row, column, p.Rating3AsString());
      return;
    case 125:
      sheet.WriteNumber(row, column, p.PlayerZRP()->ZRPSinglesPoints);
      return;
    case 126:
      sheet.WriteNumber(row, column, p.PlayerZRP()->ZRPDoublesPoints);
      return;
    case 27:
      if (p.Entries().Count() != 0)
        sheet.WriteNumber(row, column, p.Entries().Count());
      return;
    case 99:
      sheet.WriteText(row, column, EventNames(p));
      return;
    case 43:
      sheet.WriteNumber(row, column, p.NotAvailablePercentage());
      return;
    case 47:
      sheet.WriteText(row, column, YesNoText(p.PlaysPreviousWeek));
      return;
    case 61:
      sheet.WriteText(row, column, EntryMethodToText(p.EntryMethod));
      return;
    case 28:
      WriteAmount(sheet, row, column, p.TotalFee());
      return;
    case 29:
      WriteAmount(sheet, row, column, p.AmountDue());
      return;
    case 26: {
      QString memo = p.Memo;
      sheet.WriteText(row, column, memo.replace(u'\r', u' ').replace(u'\n', u' '));
      return;
    }
    case 52:
      sheet.WriteNumber(row, column, p.CurrentWeight());
      return;
    default:
      break;
  }
  if (code > pfEntryFormItem)
    WriteEntryFormAnswer(sheet, row, column, p, code - pfEntryFormItem);
  else
    sheet.WriteText(row, column, p.GetStringValue(code));
}
}  // namespace

void WritePlayersSheet(TWorkbookWriter& workbook, const TTournament& tournament,
                       const std::vector<TPlayerField>& fields, TPlayerList& list, int sortCode) {
  TWorkbookSheet& sheet = workbook.AddSheet(LoadStr(str::qrplayers::Title));
  const QString name =
      tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString();
  sheet.WriteText(0, 0, name, csBold | CellFontSize(12));
  sheet.WriteText(1, 0, LoadStr(str::qrplayers::Title), csBold | CellFontSize(16));
  sheet.WriteText(2, 0, GetApplicationTitle() + QStringLiteral(" - ") + tournament.Website);
  for (size_t c = 0; c < fields.size(); ++c)
    sheet.WriteText(3, int32_t(c), fields[c].Heading, csBold | csBottomBorder);
  if (sortCode >= 0 && sortCode <= 4)
    SortPlayersBy(list, sortCode);
  int32_t row = 4;
  for (const TPlayer* player : list) {
    for (size_t c = 0; c < fields.size(); ++c)
      WriteCell(sheet, row, int32_t(c), *player, fields[c].Code);
    ++row;
  }
  sheet.FitColumns(0, std::max<int32_t>(0, int32_t(fields.size()) - 1));
}
