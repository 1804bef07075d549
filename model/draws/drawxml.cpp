#include "model/draws/drawxml.h"

#include "foundation/xmlescape.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/vocabulary/sportsetup.h"

#include <algorithm>
#include <vector>

namespace {

// Comma text: an item holding a blank or control character, the delimiter or the quote is
// quoted, quotes inside doubled; a single empty item is written as two quotes.
QString CommaText(const QStringList& items, QChar quote) {
  if (items.size() == 1 && items.front().isEmpty())
    return QString(2, quote);
  QString out;
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (i > 0)
      out += QLatin1Char(',');
    const QString& item = items[i];
    bool needsQuotes = false;
    for (QChar c : item)
      if (c.unicode() <= u' ' || c == u',' || c == quote) {
        needsQuotes = true;
        break;
      }
    if (!needsQuotes) {
      out += item;
      continue;
    }
    QString doubled = item;
    doubled.replace(quote, QString(2, quote));
    out += quote + doubled + quote;
  }
  return out;
}

QString Escaped(const QString& text) {
  QString out;
  XmlEscapeAttributeAppend(out, text);
  return out;
}

}  // namespace

void WriteDrawXML(TDraw& draw, QStringList& xml) {
  const TEvent* event = draw.Event();
  const TStage* stage = draw.Stage();
  // Built by appending: user texts must never pass through a later placeholder substitution.
  QString head = QStringLiteral("  <DRAW ID=\"%1\" DRAWTYPE=\"%2\" DRAWSIZE=\"%3\" DRAWENDSIZE=\"%4\"")
                     .arg(draw.ID())
                     .arg(draw.DrawType)
                     .arg(draw.DrawSize)
                     .arg(draw.DrawEndSize);
  head += QStringLiteral(" NAME=\"") + Escaped(draw.DrawName()) + QStringLiteral("\" DRAWNAME=\"") +
          Escaped(draw.Name) + QLatin1Char('"');
  head += QStringLiteral(
              " COLUMNS=\"%1\" DOUBLES=\"%2\" PLAYOFF=\"%3\" EVENT=\"%4\" STAGE=\"%5\" POSITION=\"%6\">")
              .arg(draw.Columns)
              .arg(event && event->IsDoubles() ? QStringLiteral("-1") : QStringLiteral("0"))
              .arg(draw.PlayOffSize)
              .arg(event ? event->ID() : 0)
              .arg(stage ? stage->ID() : 0)
              .arg(draw.Position);
  xml << head;

  xml << QStringLiteral("  <MATCHES>");
  for (const TMatch* match : draw.Matches())
    match->DrawXML(xml);
  xml << QStringLiteral("  </MATCHES>");

  xml << QStringLiteral("  <ENTRIES>");
  std::vector<const TEntry*> written;
  for (const TMatch* match : draw.Matches()) {
    const TEntry* entry = match->Entry();
    if (!entry || std::find(written.begin(), written.end(), entry) != written.end())
      continue;
    written.push_back(entry);
    entry->DrawXML(xml);
  }
  xml << QStringLiteral("  </ENTRIES>");

  TTournament* tournament = draw.Tournament();
  if (!draw.RankingList().IsEmpty() && tournament) {
    const TItemList<TStat>& stats =
        draw.DrawType == 17 ? tournament->SwissStatList() : tournament->StatList();
    QStringList captions;
    for (const TStat* stat : stats)
      captions << stat->Caption;
    xml << QStringLiteral("  <STANDINGS STATNAMES=\"") + Escaped(CommaText(captions, u'"')) +
               QStringLiteral("\">");
    TModelServices& services = tournament->Services();
    for (const TMatch* line : draw.RankingList()) {
      int32_t ranking = 0, played = 0, points = 0, bhz = 0;
      if (!services.LineStandings(line, ranking, played, points, bhz))
        continue;
      QStringList values;
      for (const TStat* stat : stats)
        values << services.StandingValue(line, stat->StatID);
      QString standing = QStringLiteral("    <STANDING PLANNING=\"%1\" ENTRY=\"%2\"")
                             .arg(line->Planning())
                             .arg(line->Entry() ? line->Entry()->ID() : 0);
      standing += QStringLiteral(" LINK=\"") + Escaped(line->Link() ? line->Link()->GetName() : QString()) +
                  QStringLiteral("\" STATS=\"") + Escaped(CommaText(values, u'\'')) + QLatin1Char('"');
      standing += QStringLiteral(" RANK=\"%1\" PL=\"%2\" PT=\"%3\" BHZ=\"%4\" />")
                      .arg(ranking)
                      .arg(played)
                      .arg(points)
                      .arg(bhz);
      xml << standing;
    }
    xml << QStringLiteral("  </STANDINGS>");
  }
  xml << QStringLiteral("  </DRAW>");
}

void TDraw::AsHTML(QStringList& html) const {
  html << QStringLiteral("not implemented");
}

QString TDraw::QORStatusCode() const {
  int32_t real = 0, undrawn = 0, decided = 0;
  static const QStringList decidedCodes = {QStringLiteral("WO"), QStringLiteral("RET"), QStringLiteral("DEF"),
                                           QStringLiteral("PC"), QStringLiteral("ABN"), QStringLiteral("BYE"),
                                           QStringLiteral("UNF")};
  auto empty = [](const TMatch* m) { return !m || (!m->Entry() && !m->Link()); };
  for (const TMatch* match : FMatches) {
    if (!match->IsMatch())
      continue;
    ++real;
    if (empty(match->Source1()) && empty(match->Source2()))
      ++undrawn;
    if (decidedCodes.contains(match->QORMatchStatus(), Qt::CaseInsensitive))
      ++decided;
  }
  if (real == 0 || undrawn == real)
    return QStringLiteral("TP");
  return decided == real ? QStringLiteral("C") : QStringLiteral("IP");
}

int32_t TDraw::QORJuniorStatusCode() const {
  int32_t real = 0, undrawn = 0, done = 0;
  auto empty = [](const TMatch* m) { return !m || (!m->Entry() && !m->Link()); };
  for (const TMatch* match : FMatches) {
    if (!match->IsMatch())
      continue;
    ++real;
    if (empty(match->Source1()) && empty(match->Source2()))
      ++undrawn;
    switch (match->QORJuniorMatchStatus()) {
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
      case 9:
        ++done;
        break;
      default:
        break;
    }
  }
  if (real == 0 || undrawn == real)
    return 1;
  return done == real ? 3 : 2;
}
