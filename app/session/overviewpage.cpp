#include "app/session/overviewpage.h"

#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"

namespace {
bool IsQOREditionNumber(int32_t edition) {
  return edition == edRERUD || edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA ||
         edition == edRURODE;
}

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

// The header picture of `body` by edition.
QString HeaderPicture(int32_t edition) {
  switch (edition) {
    case edRERUD:
      return QStringLiteral("qor\\header_qor.bmp");
    case edDEZURA:
      return QStringLiteral("qor\\header_qor_junior.bmp");
    case edMVJX:
      return QStringLiteral("malvori\\header_malvori.bmp");
    case edRUREDI:
      return QStringLiteral("qor\\header_qor_masters.bmp");
    case edZIVOVA:
      return QStringLiteral("qor\\header_qor_wheelchair.bmp");
    case edRURODE:
      return QStringLiteral("qor\\header_qor_beach.bmp");
    default:
      return QStringLiteral("images\\header_bg.bmp");
  }
}

void AddStyleSheet(QStringList& lines, const TOverviewPageData& data) {
  const QString background =
      QStringLiteral("background: #fff url(%1) top left no-repeat;").arg(HeaderPicture(data.Edition));
  const QString fileListLink = QStringLiteral(
      ".filelist a { font: normal 12pt \"Segoe UI\", sans-serif; margin: 0 0 0 0; padding: 0 0 0 0; "
      "line-height: 16pt; text-decoration: none; }");
  const QString fileListImage = QStringLiteral(".filelist img { margin: 4px 4px 0 0; padding: 0 0 0 0; }");
  const QString columnBottom = QStringLiteral(
      "td.leftcolumn_bottom_bg { background: #fff url(images\\leftcolumn_bottom_bg.bmp) 1px 0px no-repeat; "
      "height: 20px; padding: 0; }");
  const QString listRules[] = {QStringLiteral("ul { margin: 0; padding: 6px 0 9px 20px; }"),
                               QStringLiteral("li { margin: 0; padding: 0; }"),
                               QStringLiteral("img { margin: 10px 0; }")};
  const QString linkRules[] = {
      QStringLiteral("a { color: #4c4c4c; text-decoration: underline; }"),
      QStringLiteral("a:hover { color: #cf2014; text-decoration: underline; }"),
      QStringLiteral("h1, h2, h3 { margin: 0; padding: 0; }"),
      QStringLiteral("p, table table { margin: 6px 0 9px 0; }")};
  if (data.ModernStyle) {
    lines << QStringLiteral("body { font: normal 9pt \"Segoe UI\", sans-serif; %1 margin: 0; padding: 101px 0 0 0; }")
                 .arg(background);
    lines << linkRules[0] << linkRules[1] << linkRules[2] << linkRules[3];
    lines << QStringLiteral(
        "h1 { font: bold 12pt \"Segoe UI\", sans-serif; margin: 0 0 0 14px; display: block; height: 36px; }");
    lines << QStringLiteral("h2 { font: normal 12pt \"Segoe UI\", sans-serif; margin: 0 0 0 0; }");
    lines << fileListLink << fileListImage;
    lines << QStringLiteral(
        ".filelist td { padding: 6px 4px 6px 0; color: #888; white-space: nowrap; min-width: 32px; }");
    lines << QStringLiteral("td.filethumb { width: 36px }");
    lines << QStringLiteral(
        "h3 { font: normal 12pt \"Segoe UI\", sans-serif; color: #cf2014; border-bottom: 1px solid #e5e5e5; }");
    lines << QStringLiteral(
        "table, tr, td { font: normal 9pt \"Segoe UI\", sans-serif; padding: 0; margin: 0; "
        "border-collapse: collapse; vertical-align: top; }");
    lines << QStringLiteral("td { padding: 0 6px 0 2px; }");
    lines << QStringLiteral(
        "td.leftcolumn_bg { background: transparent url(images\\leftcolumn_bg.bmp) 1px 0px repeat-y; "
        "padding: 0 22px 0 22px; width: 200px; word-wrap: break-word; }");
  } else {
    const QString tahoma = QStringLiteral("font: normal 8pt Tahoma, Arial, Helvetica, sans-serif;");
    const QString heading = QStringLiteral("font: bold 10pt Tahoma, Arial, Helvetica, sans-serif;");
    lines << QStringLiteral("body { %1 %2 margin: 0; padding: 101px 0 0 0; }").arg(tahoma, background);
    lines << linkRules[0] << linkRules[1] << linkRules[2] << linkRules[3];
    lines << QStringLiteral(
        "h1 { font: bold 14pt Tahoma, Arial, Helvetica, sans-serif; margin: 0 0 0 14px; display: block; "
        "height: 36px; }");
    lines << QStringLiteral("h2 { %1 margin: 0 0 0 0; }").arg(heading);
    lines << QStringLiteral("h3 { %1 color: #cf2014; border-bottom: 1px solid #e5e5e5; }").arg(heading);
    lines << fileListLink << fileListImage;
    lines << QStringLiteral(".filelist td { padding: 6px 4px 6px 0; color: #888; white-space: nowrap; }");
    lines << QStringLiteral(
                 "table, tr, td { %1 padding: 0; margin: 0; border-collapse: collapse; vertical-align: top; }")
                 .arg(tahoma);
    lines << QStringLiteral("td { padding: 0 6px 0 2px; }");
    lines << QStringLiteral(
        "td.leftcolumn_bg { background: transparent url(images\\leftcolumn_bg.bmp) 1px 0px repeat-y; "
        "padding: 0 22px 0 22px; }");
  }
  lines << columnBottom << listRules[0] << listRules[1] << listRules[2];
}

// A task: the string-table text around a link to the command word.
QString Task(const TStringEntry& text, const char* target) {
  return QStringLiteral("<li>") +
         FillPlaceholders(LoadStr(text), {QStringLiteral("<a href=\"%1\">").arg(QLatin1String(target)),
                                          QStringLiteral("</a>")}) +
         QStringLiteral("</li>");
}

void AddTasks(QStringList& lines, const TOverviewPageData& data) {
  lines << QStringLiteral("<h2>") + LoadStr(str::overview::PickATask) + QStringLiteral("</h2>");
  lines << QStringLiteral("<ul class=\"tasks\">");
  if (!data.Open) {
    lines << QStringLiteral("<li><a href=\"open\">") + LoadStr(str::overview::OpenTournament) +
                 QStringLiteral("</a></li>");
    lines << QStringLiteral("<li><a href=\"new\">") + LoadStr(str::overview::CreateNewTournament) +
                 QStringLiteral("</a></li>");
  } else {
    lines << Task(str::overview::SetProperties, "properties") << Task(str::overview::AddPlayers, "players");
    if (data.Edition != edJX) {
      lines << Task(str::overview::ViewRoster, "roster") << Task(str::overview::ViewDraws, "draws")
            << Task(str::overview::ViewOrderOfPlay, "oops");
      if (IsQOREditionNumber(data.Edition))
        lines << Task(str::overview::SendResults, "results");
    } else {
      lines << Task(str::overview::AddDrawsheets, "roster") << Task(str::overview::MakeDraws, "makedraw")
            << Task(str::overview::ViewDraws, "draws") << Task(str::overview::ViewAllMatches, "matches");
    }
    if (data.PublishShown) {
      lines << Task(str::overview::Publish, "publish");
      if (!data.OnlineLinkCode.isEmpty())
        lines << Task(str::overview::ViewOnTheWeb, "viewtournament");
    }
    if (data.Organization == 17)
      lines << Task(str::overview::OrderSMS, "ordersms");
  }
  lines << QStringLiteral("</ul>");
}

void AddInformation(QStringList& lines, const TOverviewPageData& data) {
  const bool general = data.Edition == edJX;
  lines << QStringLiteral("<h2>") + LoadStr(str::overview::Information) + QStringLiteral("</h2>");
  if (general)
    lines << QStringLiteral("<p><a href=\"autoupdate\">") + LoadStr(str::overview::CheckForUpdates) +
                 QStringLiteral("</a><br />") + LoadStr(str::overview::CheckAutomatically) + QStringLiteral("</p>");
  lines << QStringLiteral("<p>") + LoadStr(str::Version) + QStringLiteral(" <strong>") + data.Version +
               QStringLiteral("</strong> ") + data.BuildDate + QStringLiteral("<br />");
  if (general)
    lines << LoadStr(str::overview::InstallationPath) + QStringLiteral(":<br />") + Escaped(data.InstallationPath) +
                 QStringLiteral("<br />");
  lines << QStringLiteral("</p>");
}

// Who answers the questions of each federation edition: the product, the department, its
// mailbox at the federation's domain, its desk's telephone and hours.
struct TSupportDesk {
  int32_t Edition;
  const char* Product;
  const char* Department;
  const char* Mailbox;
  const char* Telephone;
  const char* Hours;
};
constexpr TSupportDesk SupportDesks[] = {
    {edRERUD, "QOR Palvento", "the QOR Pro Circuits department", "procircuits", "+44 (0)20 7946 0301",
     "(Monday to Friday, 09:00 to 17:30 UK time)"},
    {edDEZURA, "QOR Juniors Palvento", "the QOR Juniors department", "juniors", "+44 (0)20 7946 0302",
     "(Monday to Friday, 09:00 to 17:30 UK time)"},
    {edRUREDI, "QOR Masters Palvento", "the QOR Masters department", "masters", "+44 (0)20 7946 0303",
     "(Monday to Friday, 09:00 to 17:30 UK time)"},
    {edZIVOVA, "QOR Wheelchair Palvento", "the QOR Wheelchair department", "wheelchair", "+44 (0)20 7946 0304",
     "(Monday to Friday, 09:00 to 17:30 UK time)"},
    {edRURODE, "QOR Beach Palvento", "the QOR Beach department", "beach", "+44 (0)20 7946 0305",
     "(Monday to Friday, 09:00 to 17:30 UK time)"},
    {edMVJX, "Malvori Palvento", "Malvori", "toernooien", "+31 (0)20 555 0170",
     "(Monday to Friday, 09:00 to 17:00)"},
};

void AddSupport(QStringList& lines, const TOverviewPageData& data) {
  lines << QStringLiteral("<h2>") + LoadStr(str::overview::Support) + QStringLiteral("</h2>");
  lines << QStringLiteral("<p><a href=\"help\">") + LoadStr(str::overview::Help) + QStringLiteral("</a><br />") +
               LoadStr(str::overview::FindAnswers) + QStringLiteral("</p>");
  if (data.Edition == edJX) {
    lines << QStringLiteral("<p><a href=\"website\">") + Escaped(data.WebHost) + QStringLiteral("</a><br />") +
                 LoadStr(str::overview::CheckWebsite) + QStringLiteral("<br /><br />") +
                 LoadStr(str::overview::Suggestions) + QStringLiteral("<br />") +
                 FillPlaceholders(LoadStr(str::overview::SendEmail), {Escaped(data.HelpDeskAddress)}) +
                 QStringLiteral("</p>");
  } else {
    for (const TSupportDesk& desk : SupportDesks) {
      if (desk.Edition != data.Edition)
        continue;
      // The department's mailbox at the federation's domain (its web host without "www.");
      // without a host the department is named without an address.
      QString address;
      if (!data.WebHost.isEmpty()) {
        QString domain = data.WebHost;
        if (domain.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
          domain.remove(0, 4);
        const QString mail = Escaped(QLatin1String(desk.Mailbox) + u'@' + domain);
        address = QStringLiteral(" at <a href=\"mailto:%1\">%1</a>").arg(mail);
      }
      lines << QStringLiteral(
          "<p>If you have any questions which are not answered in the help information above, ");
      lines << QStringLiteral("or if you require any other assistance in using %1 please contact %2%3 or on "
                              "<nobr>%4</nobr> %5.</p>")
                   .arg(QLatin1String(desk.Product), QLatin1String(desk.Department), address,
                        QLatin1String(desk.Telephone), QString::fromUtf8(desk.Hours));
    }
  }
  lines << QStringLiteral(
      "<a href=\"website\"><img src=\"images\\corvanta_com.bmp\" border=\"0\" alt=\"corvanta.com\" /></a>");
}

// A row of the fees table: the label and the amount right aligned.
QString AmountRow(const TStringEntry& label, const QString& amount) {
  return QStringLiteral("<tr><td>") + LoadStr(label) + QStringLiteral("</td><td align=\"right\">") + amount +
         QStringLiteral("</td></tr>");
}

void AddOpenTournament(QStringList& lines, const TOverviewPageData& data) {
  const bool general = data.Edition == edJX;
  lines << QStringLiteral("<h3>") + LoadStr(str::overview::Tournament) + QStringLiteral("</h3>");
  lines << QStringLiteral("<p>");
  lines << LoadStr(str::overview::File) + QStringLiteral(": <a href=\"openfolder\">") + Escaped(data.FileName) +
               QStringLiteral("</a><br />");
  lines << QStringLiteral("<table>");
  if (data.HasDays)
    lines << QStringLiteral("<tr><td><strong>") + LoadStr(str::overview::Date) + QStringLiteral(":</strong></td> <td>") +
                 FormatDateRange(data.FirstDay, data.LastDay) + QStringLiteral("</td></tr>");
  else
    lines << QString();
  if (general || data.Edition == edMVJX) {
    const auto stamp = [&lines](const TStringEntry& label, TDateTime moment) {
      lines << QStringLiteral("<tr><td><strong>") + LoadStr(label) + QStringLiteral("</strong></td><td> ") +
                   FormatDateTimeDisplay(moment) + QStringLiteral("</td></tr>");
    };
    if (data.PublishShown && data.LastPublication != 0)
      stamp(str::overview::Published, data.LastPublication);
    if (data.EntriesShown && data.LastEntryPickup != 0)
      stamp(str::overview::EntryPickup, data.LastEntryPickup);
  }
  lines << QStringLiteral("</table>") << QStringLiteral("</p>");

  if (data.OffersIdeal && (!data.IdealAccount.isEmpty() || !data.IdealAccountName.isEmpty())) {
    lines << QStringLiteral("<h3>iDeal</h3>") << QStringLiteral("<table border=\"0\" width=\"360\">")
          << QStringLiteral("<tr>");
    lines << FillPlaceholders(LoadStr(str::overview::IdealAccount),
                              {Escaped(data.IdealAccount), Escaped(data.IdealAccountName)});
    lines << QStringLiteral(
        "<td><a href=\"ideal\"><img src=\"logo\\ideal-klein.bmp\" alt=\"iDEAL\" border=\"0\" "
        "style=\"margin:0\"/></a></td>");
    lines << QStringLiteral("</tr>") << QStringLiteral("</table>");
  }

  lines << QStringLiteral("<p>");
  lines << QStringLiteral("<img src=\"stat:players\" border=\"0\" />")
        << QStringLiteral("<img src=\"stat:entries\" border=\"0\" />")
        << QStringLiteral("<img src=\"stat:matches\" border=\"0\" />");
  for (const char* link : {"events", "courts", "days"})
    lines << QStringLiteral("<a href=\"%1\"><img src=\"stat:%1\" border=\"0\" /></a>").arg(QLatin1String(link));
  lines << QStringLiteral("<br/>") << QStringLiteral("<img src=\"donut:matchesscheduled\" border=\"0\" />")
        << QStringLiteral("<img src=\"donut:matchescompleted\" border=\"0\" />") << QStringLiteral("</p>");

  if (general) {
    const TOverviewFees& fees = data.Fees;
    lines << QStringLiteral("<h3>") + LoadStr(str::overview::Fees) + QStringLiteral("</h3>")
          << QStringLiteral("<table border=\"0\">");
    lines << AmountRow(str::overview::TotalFee, FormatCurrencyAmount(fees.TotalFee))
          << AmountRow(str::overview::Discount, FormatCurrencyAmount(fees.Discount))
          << AmountRow(str::overview::Paid, FormatCurrencyAmount(fees.Paid));
    lines << QStringLiteral("<tr><td>") + LoadStr(str::overview::AmountDue) +
                 QStringLiteral("</td><td align=\"right\"><strong>") + FormatCurrencyAmount(fees.AmountDue) +
                 QStringLiteral("</strong></td></tr>");
    if (fees.Refund != Currency())
      lines << AmountRow(str::overview::Refund, FormatCurrencyAmount(fees.Refund));
    lines << QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>");
    for (const auto& [field, count] : fees.FormFields)
      lines << QStringLiteral("<tr><td>") + Escaped(field) + QStringLiteral("</td><td align=\"right\">") +
                   QString::number(count) + QStringLiteral("</td></tr>");
    lines << QStringLiteral("</table>");
  }

  if (data.OffersStripe)
    lines << QStringLiteral("<h3>Online Payments</h3>")
          << QStringLiteral("<a href=\"stripe\"><img src=\"logo\\Stripe.bmp\" alt=\"Stripe\" border=\"0\" /></a>");

  if (data.Organization == 17) {
    lines << QStringLiteral("<h3>") + LoadStr(str::overview::IncomeAndExpense) + QStringLiteral("</h3>")
          << QStringLiteral("<table border=\"0\">");
    lines << AmountRow(str::overview::TotalIncome, FormatCurrencyAmount(data.TotalIncome))
          << AmountRow(str::overview::TotalExpense, FormatCurrencyAmount(data.TotalExpense));
    lines << QStringLiteral("<tr><td colspan=\"2\"><a href=\"income\">") + LoadStr(str::overview::EditIncome) +
                 QStringLiteral("</a></td></tr>");
    lines << QStringLiteral("</table>");
    if (data.CodeViolations + data.Withdrawals > 0) {
      lines << QStringLiteral("<h3>") + LoadStr(str::overview::CodeViolationsWithdrawals) + QStringLiteral("</h3>")
            << QStringLiteral("<table border=\"0\">");
      const auto countRow = [&lines](int32_t count, const TStringEntry& text) {
        lines << QStringLiteral("<tr><td colspan=\"2\"><a href=\"codeviolations\">%1 ").arg(count) + LoadStr(text) +
                     QStringLiteral("</a></td></tr>");
      };
      countRow(data.CodeViolations, str::overview::CodeViolations);
      countRow(data.Withdrawals, str::overview::Withdrawals);
      lines << QStringLiteral("</table>");
    }
  }

  if (!data.Birthdays.isEmpty()) {
    QStringList names;
    for (const QString& name : data.Birthdays)
      names << Escaped(name);
    lines << QStringLiteral("<h3>") + LoadStr(str::overview::Birthdays) + QStringLiteral("</h3>")
          << QStringLiteral("<p>") + names.join(QStringLiteral(", ")) + QStringLiteral("</p>");
  }
}

void AddRecentFiles(QStringList& lines, const TOverviewPageData& data) {
  std::vector<size_t> shown;
  for (size_t i = 0; i < data.RecentFiles.size(); ++i)
    if (!data.RecentFiles[i].TournamentName.isEmpty() && data.RecentFiles[i].Exists)
      shown.push_back(i);
  if (!shown.empty()) {
    lines << QStringLiteral("<h3>") + LoadStr(str::overview::OpenRecent) + QStringLiteral("</h3>")
          << QStringLiteral("<table border=\"0\" class=\"filelist\">");
    for (size_t i : shown) {
      const TOverviewRecentFile& recent = data.RecentFiles[i];
      lines << QStringLiteral("<tr>");
      lines << QStringLiteral("<td class=\"filethumb\"><img src=\"images\\jxfile_32.bmp\" alt=\"file\" border=\"0\" />") +
                   (i == 0 ? QStringLiteral("&nbsp;").repeated(10) : QString()) + QStringLiteral("</td>");
      lines << QStringLiteral("<td><a href=\"openlast%1\">").arg(i + 1) + Escaped(recent.TournamentName) +
                   QStringLiteral("</a><br />") + Escaped(recent.FileName) + QStringLiteral("</td>");
      lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
  }
  if (data.OffersIdeal)
    lines << QStringLiteral("<h3>Online betalen</h3>")
          << QStringLiteral("<a href=\"ideal\"><img src=\"logo\\ideal.bmp\" alt=\"iDEAL\" border=\"0\" /></a>");
  if (data.OffersStripe)
    lines << QStringLiteral("<h3>Online Payments</h3>")
          << QStringLiteral("<a href=\"stripe\"><img src=\"logo\\Stripe.bmp\" alt=\"Stripe\" border=\"0\" /></a>");
}
}  // namespace

QStringList OverviewPageLines(const TOverviewPageData& data) {
  QStringList lines{QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<style type=\"text/css\">"),
                    QStringLiteral("<!--")};
  AddStyleSheet(lines, data);
  lines << QStringLiteral("//-->") << QStringLiteral("</style>") << QStringLiteral("</head>")
        << QStringLiteral("<body>");
  lines << (data.Open ? QStringLiteral("<h1>") + Escaped(data.TournamentName) + QStringLiteral("</h1>")
                      : QStringLiteral("<h1> </h1>"));
  lines << QStringLiteral("<table width=\"100%\" border=\"0\">") << QStringLiteral("<tr>")
        << QStringLiteral("<td class=\"leftcolumn_bg\">");
  AddTasks(lines, data);
  AddInformation(lines, data);
  AddSupport(lines, data);
  lines << QStringLiteral("</td>") << QStringLiteral("<td>");
  if (data.Open)
    AddOpenTournament(lines, data);
  else
    AddRecentFiles(lines, data);
  lines << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("<tr>")
        << QStringLiteral("<td class=\"leftcolumn_bottom_bg\" width=\"250\">&nbsp;</td>")
        << QStringLiteral("<td>&nbsp;</td>") << QStringLiteral("</tr>") << QStringLiteral("</table>")
        << QStringLiteral("</body>") << QStringLiteral("</html>");
  return lines;
}
