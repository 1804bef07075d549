#include "app/roster/acceptancestatus.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <QStringList>
#include <functional>
#include <initializer_list>

namespace {
bool InSet(int32_t value, std::initializer_list<int32_t> set) {
  for (int32_t v : set)
    if (v == value)
      return true;
  return false;
}

// One row of a count table. A total row is written with th cells; a "border" total keeps
// td cells, as the players' tables have it.
struct TCountRow {
  QString Label;
  int32_t Count = 0;
  enum { Plain, Total, BorderTotal } Kind = Plain;
};

struct TCountTable {
  QString Head;  // the header lines, written as they stand
  std::vector<TCountRow> Rows;
  int LabelWidth = 70;
  int ValueWidth = 30;
};

QString TwoCellHead(const char* who) {
  return QStringLiteral("<thead>\n<th width=\"50\">%1</th>\n<td width=\"50\">Status</td>\n</thead>")
      .arg(QString::fromLatin1(who));
}
QString SpanHead(const QString& title, int span = 2) {
  return QStringLiteral("<thead>\n<th colspan=\"%1\">%2</th>\n</thead>").arg(span).arg(title);
}
QString CaptionHead(const QString& title) {
  return QStringLiteral("<caption>%1</caption>").arg(title);
}

QStringList TableLines(const TCountTable& table) {
  QStringList lines{QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"), table.Head,
                    QStringLiteral("<tbody>")};
  for (size_t i = 0; i < table.Rows.size(); ++i) {
    const TCountRow& row = table.Rows[i];
    const QString cls = i + 1 == table.Rows.size() ? QStringLiteral("closingborder") : QStringLiteral("border");
    const QString cell = row.Kind == TCountRow::Total ? QStringLiteral("th") : QStringLiteral("td");
    lines << QStringLiteral("<tr>")
          << QStringLiteral("<%1 width=\"%2\">%3</%1>").arg(cell).arg(table.LabelWidth).arg(row.Label)
          << QStringLiteral("<%1 width=\"%2\" class=\"%3\">%4</%1>")
                 .arg(cell)
                 .arg(table.ValueWidth)
                 .arg(cls)
                 .arg(row.Count)
          << QStringLiteral("</tr>");
  }
  lines << QStringLiteral("</tbody>") << QStringLiteral("</table>");
  return lines;
}

QString StyleSheet(bool modern, bool withTheadRules) {
  QStringList rules{
      QStringLiteral("body, table, tr, td { %1 vertical-align: top; }")
          .arg(modern ? QStringLiteral("font: normal 9pt \"Segoe UI\", sans-serif;")
                      : QStringLiteral("font: normal 8pt Tahoma, Verdana, Arial, sans-serif;")),
      QStringLiteral("table { border-collapse: collapse; margin-bottom: 1px; }"),
      QStringLiteral("table caption { padding: 0 0 4px 0; font-weight: bold; text-align: left; }"),
      QStringLiteral("td, th { padding: 0 2px 0 2px; }"),
      QStringLiteral("th { text-align: left; background-color: #f6f6f6; }"),
      QStringLiteral("td.alignc { text-align:center;}"),
      QStringLiteral("td.border, th.border, td.closingborder, th.closingborder { border-left: 1px solid #e8e9e4; "
                     "border-right: 1px solid #e8e9e4; border-top: 1px solid #e8e9e4; text-align: center; }"),
      QStringLiteral("td.closingborder, th.closingborder { border-bottom: 1px solid #e8e9e4; }"),
      QStringLiteral("td.highlight, th.highlight { background-color: #fff; text-align: center; }"),
      QStringLiteral("th.highlight { background-color: #f6f6f6; }"),
  };
  if (withTheadRules)
    rules << QStringLiteral("thead th, thead td { padding: 2px ; font-weight: bold; background-color: #fff; }")
          << QStringLiteral("thead td { text-align: center; }");
  return rules.join(u'\n');
}

QString Page(const TAcceptanceInput& input, int width, const std::vector<int>& columnWidths,
             const std::vector<std::vector<TCountTable>>& columns) {
  QStringList lines{QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<title>Untitled Page</title>"),
                    QStringLiteral("<style type=\"text/css\">"), QStringLiteral("<!--"),
                    StyleSheet(input.ModernStyle, input.Edition != edRERUD), QStringLiteral("//-->"),
                    QStringLiteral("</style>"), QStringLiteral("</head>"), QStringLiteral("<body>"),
                    QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\">").arg(width),
                    QStringLiteral("<tbody>"), QStringLiteral("<tr>")};
  for (size_t c = 0; c < columnWidths.size(); ++c) {
    lines << QStringLiteral("<td width=\"%1\">").arg(columnWidths[c]);
    if (c < columns.size())
      for (const TCountTable& table : columns[c])
        lines << TableLines(table);
    lines << QStringLiteral("</td>");
  }
  lines << QStringLiteral("</tr>") << QStringLiteral("</tbody>") << QStringLiteral("</table>")
        << QStringLiteral("</body>") << QStringLiteral("</html>");
  return lines.join(u'\n');
}

// The counters every edition shares; each edition reads the ones its tables show.
struct TCounts {
  int32_t DA = 0, SE = 0, Q = 0, LL = 0, WC = 0, A = 0, QA = 0, QualWC = 0, MD = 0;
  int32_t EnteredQual = 0, EnteredAlt = 0, OSA = 0;
  int32_t SignIn = 0, ApplySE = 0, PresElig = 0, NotReq = 0;
  int32_t Ranked = 0, Seeded = 0, Partnered = 0, NonPartnered = 0;
  int32_t MainTotal() const { return DA + SE + Q + LL + WC + A; }
};

int32_t StatusOn(const TEntry& entry, int32_t stageType) {
  const TStageEntry* stageEntry = entry.StageEntries().FindStageType(stageType);
  return stageEntry ? stageEntry->Status : 0;
}
bool SeededOn(const TEntry& entry, int32_t stageType) {
  const TStageEntry* stageEntry = entry.StageEntries().FindStageType(stageType);
  return stageEntry && stageEntry->Seed1 > 0;
}

// Counts what MVJX and RUREDI share: main and qualifying statuses, the players' origins.
void CountCommon(const TEntry& entry, int32_t stageType, TCounts& n) {
  if (stageType == 1) {
    const int32_t s = StatusOn(entry, 1);
    n.DA += s == 4;
    n.SE += s == 23;
    n.Q += s == 3;
    n.LL += s == 2;
    n.WC += s == 1;
    n.A += s == 25;
  } else {
    const int32_t s = StatusOn(entry, 2);
    n.QA += InSet(s, {5, 21, 22});
    n.QualWC += s == 1;
    n.MD += s == 6;
  }
  n.EnteredQual += entry.Entered && entry.AcceptType == 2;
  n.EnteredAlt += entry.Entered && entry.AcceptType == 3;
  n.OSA += !entry.Entered;
}

TCountTable PlayersTable(const TCounts& n) {
  return {SpanHead(QStringLiteral("Players")),
          {{QStringLiteral("Entered Qual"), n.EnteredQual},
           {QStringLiteral("Entered Alt"), n.EnteredAlt},
           {QStringLiteral("Total"), n.EnteredQual + n.EnteredAlt, TCountRow::BorderTotal},
           {QStringLiteral("OSA"), n.OSA}}};
}
TCountTable QualStatusTable(const TCounts& n) {
  return {CaptionHead(QStringLiteral("Status")),
          {{QStringLiteral("QA"), n.QA},
           {QStringLiteral("Qual WC"), n.QualWC},
           {QStringLiteral("Total"), n.QA + n.QualWC, TCountRow::BorderTotal},
           {QStringLiteral("&gt;MD"), n.MD}}};
}
TCountTable SeededTable(const TCounts& n) {
  return {SpanHead(QStringLiteral("Seeded")), {{QStringLiteral("Ranked"), n.Ranked}, {QStringLiteral("Seeded"), n.Seeded}}};
}

bool IsSinglesType(int32_t matchType) {
  return InSet(matchType, {1, 2, 11, 12});
}

QString BuildSeniors(const TAcceptanceInput& input) {
  const TEvent& event = *input.Event;
  const int32_t stageType = input.Stage->StageType;
  const int32_t matchType = event.MatchType();
  const bool singles = IsSinglesType(matchType);
  const bool doubles = InSet(matchType, {3, 4, 5, 13, 14});
  TCounts n;
  if (stageType == 1 || stageType == 2)
    for (const TEntry* entry : input.Entries) {
      CountCommon(*entry, stageType, n);
      n.NotReq += entry->SignedIn == 5;
      n.SignIn += InSet(entry->SignedIn, {1, 9, 10, 11, 12, 14});
      const TPlayer* p1 = entry->Player1();
      const TPlayer* p2 = entry->Player2();
      if (singles)
        n.Ranked += p1 && p1->EventPoints(&event) != 0;
      else if (doubles)
        n.Ranked += p1 && p2 && p1->SeniorSeedPoints(&event) != 0 && p2->SeniorSeedPoints(&event) != 0;
      n.Seeded += SeededOn(*entry, stageType);
      (p2 ? n.Partnered : n.NonPartnered) += 1;
    }
  const TCountTable signIn{SpanHead(QStringLiteral("Sign In")),
                           {{QStringLiteral("Not Req."), n.NotReq},
                            {QStringLiteral("SIGN-IN"), n.SignIn},
                            {QStringLiteral("Total"), n.NotReq + n.SignIn, TCountRow::Total}}};
  std::vector<std::vector<TCountTable>> columns;
  if (singles && stageType == 1)
    columns = {{{TwoCellHead("Players"),
                 {{QStringLiteral("DA"), n.DA},
                  {QStringLiteral("Q+LL"), n.Q + n.LL},
                  {QStringLiteral("WC"), n.WC},
                  {QStringLiteral("Total"), n.DA + n.Q + n.LL + n.WC + n.A, TCountRow::Total}},
                 50,
                 50}},
               {signIn},
               {SeededTable(n)}};
  else if (singles && stageType == 2)
    columns = {{PlayersTable(n)}, {signIn}, {QualStatusTable(n)}, {SeededTable(n)}};
  else if (doubles && stageType == 1)
    columns = {{{TwoCellHead("Teams"),
                 {{QStringLiteral("DA"), n.DA},
                  {QStringLiteral("A"), n.A},
                  {QStringLiteral("WC"), n.WC},
                  {QStringLiteral("Total"), n.DA + n.Q + n.LL + n.WC + n.A, TCountRow::Total}}}},
               {signIn},
               {SeededTable(n)},
               {{CaptionHead(QStringLiteral("Entries")),
                 {{QStringLiteral("Partnered"), n.Partnered}, {QStringLiteral("Non-Partnered"), n.NonPartnered}}}}};
  return Page(input, 600, {170, 150, 140, 140}, columns);
}

QString BuildMalvori(const TAcceptanceInput& input) {
  const TEvent& event = *input.Event;
  const int32_t stageType = input.Stage->StageType;
  const int32_t matchType = event.MatchType();
  const bool singles = IsSinglesType(matchType);
  const bool doubles = InSet(matchType, {3, 4, 13, 14});
  TCounts n;
  if (stageType == 1 || stageType == 2)
    for (const TEntry* entry : input.Entries) {
      CountCommon(*entry, stageType, n);
      n.SignIn += InSet(entry->SignedIn, {1, 9, 10, 11, 12, 13, 14});
      n.ApplySE += entry->SignedIn == 3;
      n.PresElig += entry->SignedIn == 2;
      const TPlayer* p1 = entry->Player1();
      const TPlayer* p2 = entry->Player2();
      if (event.IsDoubles())
        n.Ranked += p1 && p2 && p1->EventRanking(&event) != 0 && p2->EventRanking(&event) != 0;
      else
        n.Ranked += p1 && p1->EventRanking(&event) != 0;
      // Seeding is that of the main draw, also while the qualifying list is shown.
      n.Seeded += SeededOn(*entry, 1);
    }
  // The third column (seeding on the main page, status on the qualifying one) is for the
  // older age groups only.
  const bool third = event.MaxAge > 12;
  std::vector<std::vector<TCountTable>> columns;
  if (singles && stageType == 1)
    columns = {{{TwoCellHead("Players"),
                 {{QStringLiteral("DA"), n.DA},
                  {QStringLiteral("SE"), n.SE},
                  {QStringLiteral("Q+LL"), n.Q + n.LL},
                  {QStringLiteral("WC"), n.WC},
                  {QStringLiteral("Total"), n.MainTotal(), TCountRow::Total}},
                 50,
                 50}},
               {{SpanHead(QStringLiteral("Sign In")),
                 {{QStringLiteral("SIGN-IN"), n.SignIn}, {QStringLiteral("Total"), n.SignIn, TCountRow::Total}}}},
               third ? std::vector<TCountTable>{SeededTable(n)} : std::vector<TCountTable>{}};
  else if (singles && stageType == 2)
    columns = {{PlayersTable(n)},
               {{SpanHead(QStringLiteral("Sign In")),
                 {{QStringLiteral("SIGN-IN"), n.SignIn},
                  {QStringLiteral("Apply SE"), n.ApplySE},
                  {QStringLiteral("Pres Elig"), n.PresElig},
                  {QStringLiteral("Total"), n.SignIn + n.ApplySE + n.PresElig, TCountRow::Total}}}},
               third ? std::vector<TCountTable>{QualStatusTable(n)} : std::vector<TCountTable>{},
               {SeededTable(n)}};
  else if (doubles && stageType == 1)
    columns = {{{TwoCellHead("Teams"),
                 {{QStringLiteral("DA"), n.DA},
                  {QStringLiteral("A"), n.A},
                  {QStringLiteral("WC"), n.WC},
                  {QStringLiteral("Total"), n.MainTotal(), TCountRow::Total}}}},
               {{SpanHead(QStringLiteral("Sign In")),
                 {{QStringLiteral("SIGN-IN"), n.SignIn}, {QStringLiteral("Total"), n.SignIn, TCountRow::Total}}}},
               third ? std::vector<TCountTable>{SeededTable(n)} : std::vector<TCountTable>{}};
  return Page(input, 600, {170, 150, 140, 140}, columns);
}
}  // namespace

QString BuildAcceptanceStatus(const TAcceptanceInput& input) {
  if (!input.Event)
    return QString();
  using TBuilder = std::function<QString(const TAcceptanceInput&)>;
  TBuilder builder;
  if (input.Edition == edRUREDI)
    builder = BuildSeniors;
  else if (input.Edition == edMVJX)
    builder = BuildMalvori;
  if (!builder || !input.Stage)
    return QString();
  return builder(input);
}
