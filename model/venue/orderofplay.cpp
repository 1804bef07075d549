#include "model/venue/orderofplay.h"

#include "foundation/programcontext.h"
#include "foundation/xmlescape.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"

TOrderOfPlay::TOrderOfPlay(TCollectionBase* collection) : TEntity(collection, 0) {
  if (IsFederationEdition()) {
    Text1 = QStringLiteral("Last match on any court may be moved");
    Text2 = QStringLiteral("Singles Alternates sign-in before:");
    Text3 = QStringLiteral("Doubles Alternates sign-in before:");
  }
}

void TOrderOfPlay::GetVisibleCourts(const TLocation* location, TCourtList& list) const {
  // Sorted before filtering, as the table does: the exchange sort leaves ties where it met them.
  TCourtList sorted;
  for (TCourt* court : FCourts)
    sorted.Add(court);
  sorted.Sort();
  list.Clear();
  for (TCourt* court : sorted)
    if (!location || court->Location() == location)
      list.Add(court);
}

void TOrderOfPlay::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveOrderOfPlay);
}

void TOrderOfPlay::Delete() {
  while (!FOrderOfPlayItems.IsEmpty())
    FOrderOfPlayItems.First()->Delete();
  FCourts.Clear();
  FPrintCourts.Clear();
  TournamentDay = nullptr;
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteOrderOfPlay);
}

void TOrderOfPlay::RemoveCourt(TCourt* court) {
  FPrintCourts.RemoveAll(court);
  if (FCourts.RemoveAll(court) > 0)
    Save();
}

void TOrderOfPlay::CheckCourtMatches() {
  for (int32_t i = FOrderOfPlayItems.Count() - 1; i >= 0; --i) {
    TOrderOfPlayItem* cell = FOrderOfPlayItems[i];
    const TCourt* court = cell->Court();
    if (!court || !FCourts.Contains(court) || cell->RoundNr() > NumRounds)
      cell->Delete();
  }
}

void TOrderOfPlay::Clear() {
  // From a copy: a match taking its time from its cells may touch the cells again.
  const std::vector<TOrderOfPlayItem*> cells = FOrderOfPlayItems.Data();
  for (TOrderOfPlayItem* cell : cells) {
    TMatch* match = cell->Match();
    if (!match && !cell->SubMatch())
      continue;
    cell->SetMatch(nullptr);
    cell->SetSubMatch(nullptr);
    cell->Save();
    if (match)
      match->SetPlayTimeFromOOP();
  }
}

bool TOrderOfPlay::IsUsed() const {
  for (const TOrderOfPlayItem* cell : FOrderOfPlayItems)
    if (cell->Match() || cell->SubMatch())
      return true;
  return false;
}

bool TOrderOfPlay::CourtIsUsed(const TCourt* court) const {
  for (const TOrderOfPlayItem* cell : FOrderOfPlayItems)
    if (cell->Match() && cell->Match()->Court() == court)
      return true;
  return false;
}

bool TOrderOfPlay::RoundHigherIsUsed(int32_t row) const {
  for (const TOrderOfPlayItem* cell : FOrderOfPlayItems)
    if (cell->Match() && cell->RoundNr() > row)
      return true;
  return false;
}

void TOrderOfPlay::GetUpcomingMatches(TMatchList& list) const {
  for (const TCourt* court : FCourts) {
    TMatchList candidates;
    for (const TOrderOfPlayItem* cell : FOrderOfPlayItems) {
      TMatch* match = cell->Match();
      if (match && match->Court() == court && match->Winner() == 0 && !match->OnCourt())
        candidates.Add(match);
    }
    if (candidates.IsEmpty())
      continue;
    candidates.SortTimeMatchOrder();
    list.Add(candidates[0]);
  }
}

TOrderOfPlayItem* TOrderOfPlay::ItemByCourtRound(const TCourt* court, int32_t row) const {
  return FOrderOfPlayItems.ItemByCourtRound(court, row);
}

// ---- documents ------------------------------------------------------------------------------------

void TOrderOfPlay::AsHTML(QStringList& lines) const {
  const auto html = [](const QString& text) { return XmlEscape(text); };
  // A side's two lines; the first only when it is not empty (side 1) or the second only when
  // it is (side 2).
  const auto side1 = [&](const TOrderOfPlayItem* cell) {
    const QString first = cell->GetString(3), second = cell->GetString(4);
    return first.isEmpty() ? html(second) : html(first) + QStringLiteral("<br>") + html(second);
  };
  const auto side2 = [&](const TOrderOfPlayItem* cell) {
    const QString first = cell->GetString(6), second = cell->GetString(7);
    return second.isEmpty() ? html(first) : html(first) + QStringLiteral("<br>") + html(second);
  };
  lines << QStringLiteral("<TABLE><TBODY>");
  for (const TCourt* court : FCourts) {
    lines << QStringLiteral("<TR><TH class=\"caption\" colspan=\"3\">") + html(court->Name) +
                 QStringLiteral("</TH></TR>");
    for (int32_t row = 1; row <= NumRounds; ++row) {
      const TOrderOfPlayItem* cell = ItemByCourtRound(court, row);
      const TMatch* match = cell ? cell->Match() : nullptr;
      if (!match)
        continue;
      const QString cells = match->Winner() == 2
                                ? QStringLiteral("<TD>%1</TD><TD>%2</TD><TD>%3</TD>")
                                      .arg(side2(cell), side1(cell), html(match->ReverseScore()))
                                : QStringLiteral("<TD>%1</TD><TD>%2</TD><TD>%3</TD>")
                                      .arg(side1(cell), side2(cell), html(match->Score()));
      lines << QStringLiteral("<TR>") << QStringLiteral("<TH>%1</TH>").arg(html(cell->GetString(1)))
            << QStringLiteral("<TH>%1</TH>").arg(html(match->ShortEventName())) << QStringLiteral("<TH></TH>")
            << QStringLiteral("</TR>") << QStringLiteral("<TR>") << cells << QStringLiteral("</TR>");
    }
  }
  lines << QStringLiteral("</TBODY></TABLE>");
}

void TOrderOfPlay::AsXML(QStringList& lines) const {
  const auto attribute = [](const QString& text) {
    QString out;
    XmlEscapeAttributeAppend(out, text);
    return out;
  };
  lines << QStringLiteral("  <OOP ID=\"%1\" >").arg(ID()) << QStringLiteral("  <COURTS>");
  for (const TCourt* court : FCourts) {
    lines << QStringLiteral("    <COURT ID=\"%1\" NAME=\"%2\">").arg(court->ID()).arg(attribute(court->Name));
    for (int32_t row = 1; row <= NumRounds; ++row) {
      const TOrderOfPlayItem* cell = ItemByCourtRound(court, row);
      if (!cell)
        continue;
      lines << QStringLiteral("      <OOPITEM ORDER=\"%1\" TITLE=\"%2\" >")
                   .arg(row)
                   .arg(attribute(cell->GetString(1)));
      if (const TMatch* match = cell->Match())
        lines << match->AsXML();
      lines << QStringLiteral("      </OOPITEM>");
    }
    lines << QStringLiteral("    </COURT>");
  }
  lines << QStringLiteral("  </COURTS>") << QStringLiteral("  </OOP>");
}

// ---- TOrderOfPlays ----------------------------------------------------------------------------------

TOrderOfPlay* TOrderOfPlays::ItemByDay(const TTournamentDay* day) const {
  if (!day)
    return nullptr;
  for (TOrderOfPlay* oop : *this)
    if (oop->TournamentDay == day)
      return oop;
  return nullptr;
}

void TOrderOfPlays::Sort() {
  const auto date = [](const TOrderOfPlay* oop) {
    return oop->TournamentDay ? DateOf(oop->TournamentDay->Date) : 0.0;
  };
  ExchangeSort(
      Count(), [this](int32_t i) { return Items(i); }, [this](int32_t i, int32_t j) { Exchange(i, j); },
      [&](const TOrderOfPlay* a, const TOrderOfPlay* b) {
        return date(a) < date(b) ? -1 : (date(a) > date(b) ? 1 : 0);
      });
}
