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

// An accept-method grid: several label/value pairs a row, then the Total row.
struct TMethodGrid {
  QString Head;
  std::vector<std::vector<TCountRow>> Rows;  // an empty label leaves the pair blank
  int32_t Total = 0;
  int TotalBlanks = 0;     // further pairs whose blank cells the Total row carries
  bool Compact = false;    // labels 30 wide, no separator, one blank cell a pair
};

using TColumn = QStringList;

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

QStringList TableOpen(const QString& head) {
  return {QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"), head, QStringLiteral("<tbody>")};
}
QStringList TableClose() {
  return {QStringLiteral("</tbody>"), QStringLiteral("</table>")};
}

TColumn TableLines(const TCountTable& table) {
  QStringList lines = TableOpen(table.Head);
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
  return lines << TableClose();
}

TColumn GridLines(const TMethodGrid& grid) {
  QStringList lines = TableOpen(grid.Head);
  const int labelWidth = grid.Compact ? 30 : 20;
  for (const std::vector<TCountRow>& row : grid.Rows) {
    lines << QStringLiteral("<tr>");
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0 && !grid.Compact)
        lines << QStringLiteral("<td>&nbsp;</td>");
      const bool blank = row[i].Label.isEmpty();
      lines << QStringLiteral("<td width=\"%1\" class=\"alignc\">%2</td>").arg(labelWidth).arg(row[i].Label)
            << QStringLiteral("<td width=\"30\" class=\"border\">%1</td>")
                   .arg(blank ? QString() : QString::number(row[i].Count));
    }
    lines << QStringLiteral("</tr>");
  }
  lines << QStringLiteral("<tr>") << QStringLiteral("<th width=\"%1\">Total</th>").arg(labelWidth);
  for (int i = 0; i < grid.TotalBlanks; ++i)
    if (grid.Compact)
      lines << QStringLiteral("<th width=\"30\"></th>");
    else
      lines << QStringLiteral("<th width=\"30\"></th>") << QStringLiteral("<th>&nbsp;</th>")
            << QStringLiteral("<th width=\"20\"></th>");
  lines << QStringLiteral("<th width=\"30\" class=\"closingborder\">%1</th>").arg(grid.Total)
        << QStringLiteral("</tr>");
  return lines << TableClose();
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

QString Page(const TAcceptanceInput& input, const std::vector<int>& columnWidths, const std::vector<TColumn>& columns) {
  const bool narrow = input.Edition == edMVJX || input.Edition == edRUREDI;
  QStringList lines{QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<title>Untitled Page</title>"),
                    QStringLiteral("<style type=\"text/css\">"), QStringLiteral("<!--"),
                    StyleSheet(input.ModernStyle, input.Edition != edRERUD), QStringLiteral("//-->"),
                    QStringLiteral("</style>"), QStringLiteral("</head>"), QStringLiteral("<body>"),
                    QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\">").arg(narrow ? 600 : 800),
                    QStringLiteral("<tbody>"), QStringLiteral("<tr>")};
  for (size_t c = 0; c < columnWidths.size(); ++c) {
    lines << QStringLiteral("<td width=\"%1\">").arg(columnWidths[c]);
    if (c < columns.size())
      lines << columns[c];
    lines << QStringLiteral("</td>");
  }
  lines << QStringLiteral("</tr>") << QStringLiteral("</tbody>") << QStringLiteral("</table>")
        << QStringLiteral("</body>") << QStringLiteral("</html>");
  return lines.join(u'\n');
}

// The counters every edition shares; each edition reads the ones its tables show.
struct TCounts {
  int32_t DA = 0, E16 = 0, JE = 0, JR = 0, SE = 0, Q = 0, LL = 0, WC = 0, A = 0, QA = 0, QualWC = 0, MD = 0;
  int32_t EnteredQual = 0, EnteredAlt = 0, OSA = 0;
  int32_t SignIn = 0, ApplySE = 0, PresElig = 0, PresSE = 0, PresSEQ = 0, NotReq = 0, Confirmed = 0;
  int32_t Ranked = 0, RankedPro = 0, RankedQor = 0, Seeded = 0, Partnered = 0, NonPartnered = 0;
  int32_t ProPro = 0, ProQor = 0, QorQor = 0;
  std::vector<std::pair<QString, int32_t>> Methods;  // the edition's method labels, in table order

  int32_t MainTotal() const { return DA + E16 + JE + JR + SE + Q + LL + WC + A; }
  void SetMethods(std::initializer_list<const char*> labels) {
    for (const char* label : labels)
      Methods.emplace_back(QString::fromLatin1(label), 0);
  }
  // Counts a method text against the labels, without regard to case.
  void CountMethod(const QString& text) {
    for (auto& [label, count] : Methods)
      if (label.compare(text, Qt::CaseInsensitive) == 0)
        ++count;
  }
  int32_t Method(const char* label) const {
    for (const auto& [name, count] : Methods)
      if (name == QLatin1String(label))
        return count;
    return 0;
  }
  int32_t MethodTotal() const {
    int32_t total = 0;
    for (const auto& method : Methods)
      total += method.second;
    return total;
  }
};

int32_t StatusOn(const TEntry& entry, int32_t stageType) {
  const TStageEntry* stageEntry = entry.StageEntries().FindStageType(stageType);
  return stageEntry ? stageEntry->Status : 0;
}
bool SeededOn(const TEntry& entry, int32_t stageType) {
  const TStageEntry* stageEntry = entry.StageEntries().FindStageType(stageType);
  return stageEntry && stageEntry->Seed1 > 0;
}

// The statuses and origins most editions share; DEZURA counts more statuses as DA.
void CountCommon(const TEntry& entry, int32_t stageType, TCounts& n,
                 std::initializer_list<int32_t> directAcceptance = {4}) {
  if (stageType == 1) {
    const int32_t s = StatusOn(entry, 1);
    n.DA += InSet(s, directAcceptance);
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
TCountTable EntriesTable(const TCounts& n) {
  return {CaptionHead(QStringLiteral("Entries")),
          {{QStringLiteral("Partnered"), n.Partnered}, {QStringLiteral("Non-Partnered"), n.NonPartnered}}};
}
// The main draw's statuses under the two-cell head; singles tables are 50 wide throughout.
TCountTable MainStatusTable(const char* who, std::vector<TCountRow> rows, int32_t total, bool singles) {
  rows.push_back({QStringLiteral("Total"), total, TCountRow::Total});
  if (singles)
    return {TwoCellHead(who), std::move(rows), 50, 50};
  return {TwoCellHead(who), std::move(rows)};
}
TCountTable TeamsTable(const TCounts& n, int32_t total) {
  return MainStatusTable("Teams", {{QStringLiteral("DA"), n.DA}, {QStringLiteral("A"), n.A}, {QStringLiteral("WC"), n.WC}},
                         total, false);
}
TCountTable SignInTable(std::vector<TCountRow> rows, QString head = SpanHead(QStringLiteral("Sign In"))) {
  int32_t total = 0;
  for (const TCountRow& row : rows)
    total += row.Count;
  rows.push_back({QStringLiteral("Total"), total, TCountRow::Total});
  return {std::move(head), std::move(rows)};
}
// A grid of method labels, one row of pairs per line of labels.
TMethodGrid MethodGrid(const TCounts& n, const QString& head, std::vector<std::vector<const char*>> layout,
                       int totalBlanks) {
  TMethodGrid grid{head, {}, n.MethodTotal(), totalBlanks};
  for (const std::vector<const char*>& line : layout) {
    std::vector<TCountRow> row;
    for (const char* label : line)
      row.push_back({QString::fromLatin1(label), n.Method(label)});
    grid.Rows.push_back(std::move(row));
  }
  return grid;
}

bool IsSinglesType(int32_t matchType) {
  return InSet(matchType, {1, 2, 11, 12});
}
bool BothPlayers(const TEntry& entry) {
  return entry.Player1() && entry.Player2();
}

QString MethodOf(const TAcceptanceInput& input, const TEntry& entry, const std::function<QString()>& rule) {
  return input.Method ? input.Method(entry) : rule();
}

QString BuildSeniorsAcceptanceStatus(const TAcceptanceInput& input) {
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
  const TCountTable signIn = SignInTable({{QStringLiteral("Not Req."), n.NotReq}, {QStringLiteral("SIGN-IN"), n.SignIn}});
  std::vector<TColumn> columns;
  if (singles && stageType == 1)
    columns = {TableLines(MainStatusTable(
                   "Players", {{QStringLiteral("DA"), n.DA}, {QStringLiteral("Q+LL"), n.Q + n.LL}, {QStringLiteral("WC"), n.WC}},
                   n.DA + n.Q + n.LL + n.WC + n.A, true)),
               TableLines(signIn), TableLines(SeededTable(n))};
  else if (singles && stageType == 2)
    columns = {TableLines(PlayersTable(n)), TableLines(signIn), TableLines(QualStatusTable(n)),
               TableLines(SeededTable(n))};
  else if (doubles && stageType == 1)
    columns = {TableLines(TeamsTable(n, n.DA + n.Q + n.LL + n.WC + n.A)),
               TableLines(signIn), TableLines(SeededTable(n)), TableLines(EntriesTable(n))};
  return Page(input, {170, 150, 140, 140}, columns);
}

QString BuildMalvoriAcceptanceStatus(const TAcceptanceInput& input) {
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
  const TCountTable signIn = SignInTable({{QStringLiteral("SIGN-IN"), n.SignIn}});
  std::vector<TColumn> columns;
  if (singles && stageType == 1)
    columns = {TableLines(MainStatusTable("Players",
                                          {{QStringLiteral("DA"), n.DA},
                                           {QStringLiteral("SE"), n.SE},
                                           {QStringLiteral("Q+LL"), n.Q + n.LL},
                                           {QStringLiteral("WC"), n.WC}},
                                          n.MainTotal(), true)),
               TableLines(signIn), third ? TableLines(SeededTable(n)) : TColumn{}};
  else if (singles && stageType == 2)
    columns = {TableLines(PlayersTable(n)),
               TableLines(SignInTable({{QStringLiteral("SIGN-IN"), n.SignIn},
                                       {QStringLiteral("Apply SE"), n.ApplySE},
                                       {QStringLiteral("Pres Elig"), n.PresElig}})),
               third ? TableLines(QualStatusTable(n)) : TColumn{}, TableLines(SeededTable(n))};
  else if (doubles && stageType == 1)
    columns = {TableLines(TeamsTable(n, n.MainTotal())),
               TableLines(signIn), third ? TableLines(SeededTable(n)) : TColumn{}};
  return Page(input, {170, 150, 140, 140}, columns);
}

QString BuildJuniorsAcceptanceStatus(const TAcceptanceInput& input) {
  const TEvent& event = *input.Event;
  const int32_t stageType = input.Stage->StageType;
  const int32_t matchType = event.MatchType();
  const bool singles = IsSinglesType(matchType);
  const bool doubles = InSet(matchType, {3, 4, 5, 13, 14});
  TCounts n;
  if (singles)
    n.SetMethods({"A", "B", "C", "D", "E", "F"});
  else if (doubles)
    n.SetMethods({"1A", "1B", "1C", "2A", "2B", "2C", "3A", "3B", "3C"});
  if (stageType == 1 || stageType == 2)
    for (const TEntry* entry : input.Entries) {
      CountCommon(*entry, stageType, n, {4, 10, 31, 32, 35, 36});
      if (stageType == 1)
        n.E16 += StatusOn(*entry, 1) == 30;
      n.SignIn += InSet(entry->SignedIn, {1, 9, 10, 11, 12, 13, 14});
      n.ApplySE += entry->SignedIn == 3;
      const TPlayer* p1 = entry->Player1();
      const TPlayer* p2 = entry->Player2();
      if (singles) {
        n.CountMethod(MethodOf(input, *entry, [entry] { return entry->JuniorAcceptMethod(); }));
        n.Ranked += p1 && p1->SeedRankingJunior != 0;
      } else if (doubles) {
        n.CountMethod(MethodOf(input, *entry, [entry] { return entry->JuniorAcceptMethodDoubles(); }));
        n.Ranked += p1 && p2 && p1->SeedRankingJunior != 0 && p2->SeedRankingJunior != 0;
      }
      n.Seeded += SeededOn(*entry, 1);
    }
  const TColumn singlesMethods =
      GridLines(MethodGrid(n, SpanHead(QStringLiteral("Accept Method")), {{"A", "D"}, {"B", "E"}, {"C", "F"}}, 1));
  std::vector<TColumn> columns;
  if (singles && stageType == 1)
    columns = {TableLines(MainStatusTable("Players",
                                          {{QStringLiteral("DA"), n.DA},
                                           {QStringLiteral("16E"), n.E16},
                                           {QStringLiteral("SE"), n.SE},
                                           {QStringLiteral("Q+LL"), n.Q + n.LL},
                                           {QStringLiteral("WC"), n.WC}},
                                          n.MainTotal(), true)),
               TableLines(SignInTable({{QStringLiteral("SIGN-IN"), n.SignIn}},
                                      QStringLiteral("<thead>\n<th width=\"70\">Sign In</th>\n<td width=\"30\"></td>\n</thead>"))),
               singlesMethods, TableLines(SeededTable(n))};
  else if (singles && stageType == 2)
    columns = {TableLines(PlayersTable(n)),
               TableLines(SignInTable({{QStringLiteral("SIGN-IN"), n.SignIn}, {QStringLiteral("Apply SE"), n.ApplySE}})),
               singlesMethods, TableLines(QualStatusTable(n)), TableLines(SeededTable(n))};
  else if (doubles && matchType != 5 && stageType == 1)
    columns = {TableLines(TeamsTable(n, n.MainTotal())),
               TableLines(SignInTable({{QStringLiteral("SIGN-IN"), n.SignIn}})),
               GridLines(MethodGrid(n, SpanHead(QStringLiteral("Accept Method"), 8),
                                    {{"1A", "1B", "1C"}, {"2A", "2B", "2C"}, {"3A", "3B", "3C"}}, 2)),
               TableLines(SeededTable(n))};
  return Page(input, {170, 150, 200, 140, 140}, columns);
}

// ZIVOVA and RURODE: tables by the event's type, so quad and mixed events count too. The
// beach edition takes its methods from the shown stage and has a doubles grid of six.
QString BuildWheelchairOrBeach(const TAcceptanceInput& input, bool beach) {
  const TEvent& event = *input.Event;
  const int32_t stageType = input.Stage->StageType;
  const bool singles = event.EventType == 1;
  const bool doubles = event.EventType == 2;
  TCounts n;
  if (singles)
    n.SetMethods({"A"});
  else if (doubles && beach)
    n.SetMethods({"A", "B", "C", "D", "E", "F"});
  else if (doubles)
    n.SetMethods({"A1", "A2", "A3"});
  if (stageType == 1 || stageType == 2)
    for (const TEntry* entry : input.Entries) {
      CountCommon(*entry, stageType, n);
      n.SignIn += InSet(entry->SignedIn, {1, 9, 10, 11, 12});
      n.Confirmed += entry->SignedIn == 6;
      n.CountMethod(MethodOf(input, *entry, [entry, beach, singles, stageType] {
        if (beach)
          return entry->AcceptMethod(stageType);
        return singles ? entry->WheelAcceptMethod() : entry->WheelAcceptMethodDoubles();
      }));
      const TPlayer* p1 = entry->Player1();
      const TPlayer* p2 = entry->Player2();
      if (singles)
        n.Ranked += p1 && p1->Rank(&event) != 0;
      else if (doubles)
        n.Ranked += p1 && p2 && p1->Rank(&event) != 0 && p2->Rank(&event) != 0;
      n.Seeded += SeededOn(*entry, stageType);
      (p2 ? n.Partnered : n.NonPartnered) += 1;
    }
  const TCountTable signIn =
      SignInTable({{QStringLiteral("SIGN-IN"), n.SignIn}, {QStringLiteral("Confirmed"), n.Confirmed}});
  std::vector<TColumn> columns;
  if (singles && stageType == 1)
    columns = {TableLines(MainStatusTable(
                   "Players", {{QStringLiteral("DA"), n.DA}, {QStringLiteral("Q+LL"), n.Q + n.LL}, {QStringLiteral("WC"), n.WC}},
                   n.DA + n.Q + n.LL + n.WC + n.A, true)),
               TableLines(signIn), GridLines(MethodGrid(n, SpanHead(QStringLiteral("Accept Method")), {{"A"}}, 0)),
               TableLines(SeededTable(n))};
  else if (singles && stageType == 2) {
    TMethodGrid methods = MethodGrid(n, SpanHead(QStringLiteral("Accept Method")), {{"A"}}, 1);
    methods.Rows[0][0].Label = QStringLiteral("AB");
    columns = {TableLines(PlayersTable(n)), TableLines(signIn), GridLines(methods), TableLines(QualStatusTable(n)),
               TableLines(SeededTable(n))};
  } else if (doubles && (stageType == 1 || (beach && stageType == 2))) {
    const TMethodGrid methods =
        beach ? MethodGrid(n, SpanHead(QStringLiteral("Accept Method"), 8), {{"A", "D"}, {"B", "E"}, {"C", "F"}}, 1)
              : MethodGrid(n, SpanHead(QStringLiteral("Accept Method"), 8), {{"A1"}, {"A2"}, {"A3"}}, 1);
    columns = {TableLines(TeamsTable(n, n.DA + n.Q + n.LL + n.WC + n.A)),
               TableLines(SignInTable({{QStringLiteral("SIGN-IN"), n.SignIn}})), GridLines(methods),
               TableLines(SeededTable(n)), TableLines(EntriesTable(n))};
  }
  return Page(input, {170, 150, 200, 140, 140}, columns);
}

QString BuildWheelchairAcceptanceStatus(const TAcceptanceInput& input) {
  return BuildWheelchairOrBeach(input, false);
}

QString BuildBeachAcceptanceStatus(const TAcceptanceInput& input) {
  return BuildWheelchairOrBeach(input, true);
}

QString BuildProAcceptanceStatus(const TAcceptanceInput& input) {
  const TEvent& event = *input.Event;
  const int32_t stageType = input.Stage->StageType;
  const int32_t matchType = event.MatchType();
  const bool doubles = InSet(matchType, {3, 4, 5});
  TCounts n;
  if (InSet(matchType, {1, 2}))
    n.SetMethods({"A", "B", "C1", "C2", "D", "E", "F", "G1", "G2"});
  else if (doubles)
    n.SetMethods({"Aa", "Ab", "Ac", "Ad", "Ae", "Af"});
  int32_t ade = 0;
  if (stageType == 1)
    for (const TEntry* entry : input.Entries) {
      const int32_t s = StatusOn(*entry, 1);
      n.DA += InSet(s, {4, 21, 22});
      n.JE += s == 24;
      n.JR += s == 8;
      n.SE += s == 23;
      n.WC += s == 1;
      n.Q += s == 3;
      n.LL += s == 2;
      n.A += s == 26;
      n.Seeded += SeededOn(*entry, 1);
      if (!doubles)
        continue;
      n.NotReq += entry->SignedIn == 5;
      n.SignIn += InSet(entry->SignedIn, {1, 9, 10, 11, 12}) && BothPlayers(*entry);
      const QString method = MethodOf(input, *entry, [entry] { return entry->AcceptMethod(2); });
      ade += method.contains(QLatin1String(" ADE"));
      n.CountMethod(method);
      const QString priority = input.SeedPriority ? input.SeedPriority(*entry) : entry->QORProDoublesSeedPrio();
      n.ProPro += priority == u"A";
      n.ProQor += priority == u"B";
      n.QorQor += priority == u"C";
    }
  else if (stageType == 2)
    for (const TEntry* entry : input.Entries) {
      // Accept type alone decides the entered rows here, so an entry off the list can
      // count both as Entered Qual and as OSA.
      n.EnteredQual += entry->AcceptType == 2;
      n.EnteredAlt += entry->AcceptType == 3;
      n.OSA += !entry->Entered;
      n.SignIn += InSet(entry->SignedIn, {1, 9, 10, 11, 12, 14});
      n.PresElig += entry->SignedIn == 2;
      n.PresSE += entry->SignedIn == 7;
      n.PresSEQ += entry->SignedIn == 8;
      if (InSet(matchType, {1, 2}))
        n.CountMethod(MethodOf(input, *entry, [entry] { return entry->AcceptMethod(2); }));
      const int32_t s = StatusOn(*entry, 2);
      n.QA += InSet(s, {5, 21, 22});
      n.QualWC += s == 1;
      const TPlayer* p1 = entry->Player1();
      if (p1 && InSet(entry->SignedIn, {1, 5, 8, 9, 10, 11, 12, 14})) {
        if (p1->ProRanking1 != 0)
          ++n.RankedPro;
        else if (p1->Ranking1 != 0)
          ++n.RankedQor;
      }
      n.Seeded += SeededOn(*entry, 2);
    }
  std::vector<TColumn> columns;
  if (InSet(matchType, {1, 2}) && stageType == 1) {
    columns = {TableLines({CaptionHead(QStringLiteral("Accepted Players")),
                           {{QStringLiteral("DA+PR+JE+JR"), n.DA + n.JE + n.JR},
                            {QStringLiteral("SE"), n.SE},
                            {QStringLiteral("WC"), n.WC},
                            {QStringLiteral("Q+LL"), n.Q + n.LL},
                            {QStringLiteral("Total"), n.MainTotal(), TCountRow::Total}},
                           90})};
  } else if (InSet(matchType, {1, 2}) && stageType == 2) {
    TMethodGrid methods = MethodGrid(n, CaptionHead(QStringLiteral("Accept Method")),
                                     {{"A", "C2", "F"}, {"B", "D", "G1"}, {"C1", "E", "G2"}}, 4);
    methods.Compact = true;
    columns = {TableLines({CaptionHead(QStringLiteral("Players")),
                           {{QStringLiteral("Entered Qual"), n.EnteredQual},
                            {QStringLiteral("Entered Alt"), n.EnteredAlt},
                            {QStringLiteral("Entered Total"), n.EnteredQual + n.EnteredAlt, TCountRow::Total},
                            {QStringLiteral("OSA"), n.OSA}},
                           80}),
               TableLines(SignInTable({{QStringLiteral("SIGN-IN"), n.SignIn},
                                       {QStringLiteral("Pres Elig"), n.PresElig},
                                       {QStringLiteral("Pres/SE"), n.PresSE},
                                       {QStringLiteral("Pres/SE/Q"), n.PresSEQ}},
                                      CaptionHead(QStringLiteral("Sign In")))),
               GridLines(methods),
               TableLines({CaptionHead(QStringLiteral("Status")),
                           {{QStringLiteral("QA+PR"), n.QA},
                            {QStringLiteral("Qual WC"), n.QualWC},
                            {QStringLiteral("Total"), n.QA + n.QualWC, TCountRow::Total}}}),
               TableLines({CaptionHead(QStringLiteral("Seeded")),
                           {{QStringLiteral("Ranked PRO"), n.RankedPro},
                            {QStringLiteral("Ranked QOR"), n.RankedQor},
                            {QStringLiteral("Total"), n.RankedPro + n.RankedQor, TCountRow::BorderTotal},
                            {QStringLiteral("Seeded"), n.Seeded}}})};
  } else if (InSet(matchType, {3, 4}) && stageType == 1) {
    TMethodGrid methods{CaptionHead(QStringLiteral("Accept Method")),
                        {{{QStringLiteral("ADE"), ade}, {QStringLiteral("Ad"), n.Method("Ad")}},
                         {{QStringLiteral("Aa"), n.Method("Aa")}, {QStringLiteral("Ae"), n.Method("Ae")}},
                         {{QStringLiteral("Ab"), n.Method("Ab")}, {QStringLiteral("Af"), n.Method("Af")}},
                         {{QStringLiteral("Ac"), n.Method("Ac")}, {QString(), 0}}},
                        ade + n.MethodTotal(),
                        2,
                        true};
    columns = {TableLines({CaptionHead(QStringLiteral("Accepted Players")),
                           {{QStringLiteral("DA"), n.DA},
                            {QStringLiteral("WC"), n.WC},
                            {QStringLiteral("A"), n.A},
                            {QStringLiteral("Total"), n.MainTotal(), TCountRow::Total}}}),
               TableLines(SignInTable({{QStringLiteral("Not Req."), n.NotReq}, {QStringLiteral("SIGN-IN"), n.SignIn}},
                                      CaptionHead(QStringLiteral("Sign In")))),
               GridLines(methods),
               TColumn{},
               TableLines({CaptionHead(QStringLiteral("Seeded")),
                           {{QStringLiteral("Ranked PRO/PRO"), n.ProPro},
                            {QStringLiteral("Ranked PRO/QOR"), n.ProQor},
                            {QStringLiteral("Ranked QOR/QOR"), n.QorQor},
                            {QStringLiteral("Seeded"), n.Seeded}},
                           100,
                           20})};
  }
  return Page(input, {140, 150, 220, 140, 140}, columns);
}
}  // namespace

QString BuildAcceptanceStatus(const TAcceptanceInput& input) {
  if (!input.Event)
    return QString();
  std::function<QString(const TAcceptanceInput&)> builder;
  switch (input.Edition) {
    case edRERUD:
      builder = BuildProAcceptanceStatus;
      break;
    case edDEZURA:
      builder = BuildJuniorsAcceptanceStatus;
      break;
    case edMVJX:
      builder = BuildMalvoriAcceptanceStatus;
      break;
    case edRUREDI:
      builder = BuildSeniorsAcceptanceStatus;
      break;
    case edZIVOVA:
      builder = BuildWheelchairAcceptanceStatus;
      break;
    case edRURODE:
      builder = BuildBeachAcceptanceStatus;
      break;
    default:
      return QString();
  }
  if (!input.Stage)
    return QString();
  return builder(input);
}

QString AcceptanceStatusForView(QString page) {
  page.replace(QStringLiteral("<thead>\n"), QStringLiteral("<thead>\n<tr>\n"));
  page.replace(QStringLiteral("\n</thead>"), QStringLiteral("\n</tr>\n</thead>"));
  return page;
}
