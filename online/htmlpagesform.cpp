#include "online/htmlpagesform.h"

#include "foundation/displayformat.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "foundation/systeminfo.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "model/venue/orderofplay.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace {
const QString kHtmlFolderSetting = QStringLiteral("HTMLFolder");
constexpr TDateTime kPageNoLimit = 219148;  // 1 January 2500
const QString kPageEndLine = QStringLiteral("</BODY></HTML>");
const QString kPageHeadingSeparator = QStringLiteral("</TH><TH Align=\"Left\" BgColor=\"bbddff\">");

QString PageEscaped(const QString& text) {
  return text.toHtmlEscaped();
}

QString PageLongDay(TDateTime date) {
  return FormatDateTime(QStringLiteral("dddd dd mmm yyyy"), date);
}

QString PageFolderWithSeparator(QString folder) {
  if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
    folder += QDir::separator();
  return folder;
}
}  // namespace

namespace {
// Replaces the file only once the whole content is written.
void SavePageBytes(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw Exception(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}
}  // namespace

void SaveHtmlLines(const QString& fileName, const QStringList& lines) {
  QByteArray bytes("\xEF\xBB\xBF");
  for (const QString& line : lines)
    bytes += line.toUtf8() + "\r\n";
  SavePageBytes(fileName, bytes);
}

TMaakHTMLForm::TMaakHTMLForm(TServices services) : S(std::move(services)) {
  if (!S.ReadArchive)
    S.ReadArchive = [](const QString& member, QByteArray& bytes) { return ReadSysArchiveMember(member, bytes); };
}

bool TMaakHTMLForm::FederationLayout() {
  const int edition = Edition();
  return edition == 1 || edition == 2 || edition == 6 || edition == 7 || edition == 8;
}

QStringList TMaakHTMLForm::DayItems() const {
  QStringList items{QStringLiteral("All"), QStringLiteral("None")};
  for (const TTournamentDay* day : S.Tournament->TournamentDays())
    items << QStringLiteral("Until ") + FormatDayDate(day->Date);
  return items;
}

void TMaakHTMLForm::Open() {
  DayChoice = dcAll;
  if (S.Settings)
    Folder = S.Settings->GetSettingMemoFirstLine(kHtmlFolderSetting);
}

void TMaakHTMLForm::Close() {
  if (S.Settings)
    S.Settings->SetSettingMemoText(kHtmlFolderSetting, Folder);
}

void TMaakHTMLForm::BrowseFolder() {
  const QString folder = S.UI->ChooseFolder(QStringLiteral("Caption"), Folder);
  if (!folder.isEmpty())
    Folder = folder;
}

void TMaakHTMLForm::BrowseBackground() {
  TFileChoice choice;
  choice.Title = QStringLiteral("Achtergrond");
  choice.Filter = QStringLiteral(
      "All (*.gif;*.jpg;*.jpeg)|*.gif;*.jpg;*.jpeg|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|"
      "JPEG Image File (*.jpeg)|*.jpeg");
  const QString file = S.UI->ChooseOpenFile(choice);
  if (!file.isEmpty())
    Background = file;
}

bool TMaakHTMLForm::CheckBackground() {
  if (Background.isEmpty() || QFileInfo::exists(Background))
    return true;
  S.UI->ShowMessage(TMessageKind::Error, QStringLiteral("File not found!"));
  return false;
}

void TMaakHTMLForm::PickColor(int32_t& color) {
  if (const auto chosen = S.UI->ChooseColor(color))
    color = *chosen;
}

QString TMaakHTMLForm::HtmlColor(int32_t color) {
  return QString::asprintf("#%.2x%.2x%.2x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QString TMaakHTMLForm::PlainPictureName(const QString& path) {
  static const QRegularExpression plain(QStringLiteral("^[a-z0-9_][a-z0-9_.\\- ]*\\.(gif|jpg|jpeg)$"));
  const QString name = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName().toLower();
  return plain.match(name).hasMatch() ? name : QString();
}

QStringList TMaakHTMLForm::RewriteCss(const QStringList& lines, const QString& textColor, const QString& picture,
                                      const QString& backgroundColor) {
  QStringList css;
  for (const QString& line : lines) {
    const QString start = line.left(19).toLower();
    if (start.left(8) == QStringLiteral("\tcolor :"))
      css << QStringLiteral("\tcolor : %1;").arg(textColor);
    else if (start == QStringLiteral("\tbackground-image :"))
      css << QStringLiteral("\tbackground-image : url(%1);").arg(picture);
    else if (start == QStringLiteral("\tbackground-color :") && !line.contains(QStringLiteral("transparent")))
      css << QStringLiteral("\tbackground-color : %1;").arg(backgroundColor);
    else
      css << line;
  }
  return css;
}

void TMaakHTMLForm::Generate() {
  Folder = PageFolderWithSeparator(Folder);
  const QString folder = Folder;
  if (!QDir().mkpath(folder))
    throw Exception(QStringLiteral("Cannot create folder \"%1\".").arg(folder));
  // Only a plain picture name reaches the folder and the style sheet.
  BGFileName = PlainPictureName(Background);
  const bool copyPicture = !Background.isEmpty() && !BGFileName.isEmpty() && QFileInfo::exists(Background);
  BGColor = HtmlColor(BackgroundColor);
  TXTColor = HtmlColor(TextColor);

  QByteArray css;
  if (!S.ReadArchive(QStringLiteral("jx.css"), css))
    throw Exception(QStringLiteral("jx.css is missing from the system archive."));
  QByteArray logo;
  if (FederationLayout() && !S.ReadArchive(QStringLiteral("logo\\qor_logo.gif"), logo))
    throw Exception(QStringLiteral("logo\\qor_logo.gif is missing from the system archive."));
  if (copyPicture) {
    QFile picture(Background);
    if (!picture.open(QIODevice::ReadOnly))
      throw Exception(QStringLiteral("Cannot open file \"%1\".").arg(Background));
    SavePageBytes(folder + BGFileName, picture.readAll());
  }
  if (FederationLayout())
    SavePageBytes(folder + QStringLiteral("qor_logo.gif"), logo);
  QStringList cssLines = QString::fromUtf8(css).split(QLatin1Char('\n'));
  for (QString& line : cssLines)
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
  if (!cssLines.isEmpty() && cssLines.last().isEmpty())
    cssLines.removeLast();
  SaveHtmlLines(folder + QStringLiteral("jx.css"), RewriteCss(cssLines, TXTColor, BGFileName, BGColor));

  CssLink = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"jx.css\">");
  WritePages(folder);
  S.UI->ShowMessage(TMessageKind::Information, QStringLiteral("The HTML files can be found in %1").arg(folder));
  S.UI->OpenUrl(QUrl::fromLocalFile(folder + QStringLiteral("index.html")).toString());
}

bool TMaakHTMLForm::GenerateShown() {
  try {
    Generate();
    return true;
  } catch (const Exception& e) {
    S.UI->ShowMessage(TMessageKind::Error, e.Message());
    return false;
  }
}

QString TMaakHTMLForm::TournamentName() const {
  const TTournamentInformation* info = S.Tournament->TournamentInformation;
  return info ? info->TournamentName : QString();
}

QStringList TMaakHTMLForm::Head() const {
  return {QStringLiteral("<HTML><HEAD><meta name=\"club\" content=\"") + PageEscaped(S.Tournament->ClubName) +
              QStringLiteral("\">"),
          CssLink};
}

QString TMaakHTMLForm::PlatformLink() const {
  return QStringLiteral("<a href=\"http://") + PageEscaped(S.Tournament->TournamentWebsite) +
         QStringLiteral("\" target=\"_blank\">Tournament Online - ") + PageEscaped(GetApplicationTitle()) +
         QStringLiteral("</a>");
}

QStringList TMaakHTMLForm::FederationHeader() const {
  if (!FederationLayout())
    return {};
  const TTournamentInformation* info = S.Tournament->TournamentInformation;
  return {QStringLiteral("<DIV ID=\"header\">"),
          QStringLiteral("<TABLE><TBODY>"),
          QStringLiteral("<TR><TD>"),
          QStringLiteral("<H1 align=\"\">") + PageEscaped(TournamentName()) + QStringLiteral("</H1>"),
          QStringLiteral("<p>"),
          PageEscaped(info ? info->Circuit : QString()) + QStringLiteral("<br>"),
          QStringLiteral("Week of ") + FormatDateTime(QStringLiteral("dd mmm yyyy"), S.Tournament->WeekOf) +
              QStringLiteral("<br>"),
          PageEscaped(S.Tournament->Location) + QStringLiteral("</p>"),
          QStringLiteral("</TD>"),
          QStringLiteral("<TD><img src=\"qor_logo.gif\"/></TD>"),
          QStringLiteral("</TR></table>"),
          QStringLiteral("</DIV>")};
}

const TTournamentDay* TMaakHTMLForm::ChosenDay() const {
  const int index = DayChoice - 2;
  const auto& days = S.Tournament->TournamentDays();
  return index >= 0 && index < days.Count() ? days.Items(index) : nullptr;
}

void TMaakHTMLForm::WritePages(const QString& folder) {
  QStringList index = Head();
  index << QStringLiteral("</HEAD><BODY>") << QStringLiteral("<H1>%1</H1>").arg(PageEscaped(TournamentName()))
        << QStringLiteral("<hr><H1> Draws </H1>") << QStringLiteral("<Table>")
        << QStringLiteral("<TR><TH Align=\"Left\" BgColor=\"bbddff\">Event") + kPageHeadingSeparator +
               QStringLiteral("Name") + kPageHeadingSeparator + QStringLiteral("Size") + kPageHeadingSeparator +
               QStringLiteral("Type</TH></TR>");
  const TTournamentDay* day = ChosenDay();
  const TDateTime limit = day ? DateOf(day->Date) : kPageNoLimit;
  for (TEvent* event : S.Tournament->Events())
    for (TDraw* draw : event->Draws()) {
      index << QStringLiteral("<TR><TD>%1</TD><TD><A HREF=\"draw%2.html\">%3</A></TD><TD Align=\"Center\">%4</TD>"
                              "<TD>%5</TD></TR>")
                   .arg(PageEscaped(event->FullName()))
                   .arg(draw->ID())
                   .arg(PageEscaped(draw->Name))
                   .arg(draw->DrawSize)
                   .arg(PageEscaped(DrawTypeToText(draw->DrawType)));
      WriteDrawPage(folder, draw, limit);
    }
  index << QStringLiteral("</Table>") << QStringLiteral("<HR>");
  if (DayChoice != dcNone) {
    if (S.UseOOP)
      WriteOrderOfPlayPages(folder, index, limit);
    if (!FederationLayout())
      WriteDayPages(folder, index, limit);
  }
  index << kPageEndLine;
  SaveHtmlLines(folder + QStringLiteral("index.html"), index);
}

void TMaakHTMLForm::WriteDrawPage(const QString& folder, TDraw* draw, TDateTime limit) {
  QStringList page = Head();
  page << QStringLiteral("<title>") + PageEscaped(TournamentName() + QLatin1Char(' ') + draw->DrawName()) +
              QStringLiteral("</title>")
       << QStringLiteral("</HEAD><BODY>") << FederationHeader()
       << QStringLiteral("<CENTER><H1>%1</H1><CENTER>").arg(PageEscaped(TournamentName()))
       << QStringLiteral("<CENTER><H1>") + PageEscaped(draw->DrawName()) + QStringLiteral("</H1></CENTER>");
  if (!FederationLayout())
    page << QStringLiteral("<P><CENTER>") + PlatformLink() + QStringLiteral("</CENTER></P>");
  const std::vector<TDrawView> views = S.DrawViews ? S.DrawViews(draw) : std::vector<TDrawView>{};
  for (const TDrawView& view : views) {
    if (FederationLayout())
      view.SetScheduled(false, kPageNoLimit);
    else
      view.SetScheduled(DayChoice != dcNone, DayChoice == dcAll || DayChoice == dcNone ? kPageNoLimit : limit);
    view.AsHTML(page);
    view.SetScheduled(true, kPageNoLimit);
  }
  page << kPageEndLine;
  SaveHtmlLines(folder + QStringLiteral("draw%1.html").arg(draw->ID()), page);
}

void TMaakHTMLForm::WriteOrderOfPlayPages(const QString& folder, QStringList& index, TDateTime limit) {
  index << QStringLiteral("<H1> Order of play </H1>");
  for (const TTournamentDay* day : S.Tournament->TournamentDays()) {
    if (DateOf(day->Date) > limit)
      continue;
    for (TOrderOfPlay* oop : S.Tournament->OrderOfPlays()) {
      if (oop->TournamentDay != day)
        continue;
      const QString file = QStringLiteral("oop%1.html").arg(oop->ID());
      index << QStringLiteral("<A HREF=\"") + file + QStringLiteral("\">") + PageLongDay(day->Date) +
                   QStringLiteral("</A><BR>");
      QStringList page = Head();
      page << QStringLiteral("</HEAD><BODY>") << FederationHeader() << QStringLiteral("<DIV ID=\"oop\">")
           << QStringLiteral("<H1>Order of play ") + PageLongDay(day->Date) + QStringLiteral("</H1>");
      if (!FederationLayout())
        page << QStringLiteral("<P>") + PlatformLink() + QStringLiteral("</P>");
      oop->AsHTML(page);
      page << QStringLiteral("</DIV>") << kPageEndLine;
      SaveHtmlLines(folder + file, page);
    }
  }
}

void TMaakHTMLForm::WriteDayPages(const QString& folder, QStringList& index, TDateTime limit) {
  index << QStringLiteral("<H1> Match Overview </H1>");
  for (const TTournamentDay* day : S.Tournament->TournamentDays()) {
    if (DateOf(day->Date) > limit)
      continue;
    const QString file = QStringLiteral("day%1.html").arg(day->ID());
    const QString date = FormatDateDisplay(day->Date);
    index << QStringLiteral("<A HREF=\"") + file + QStringLiteral("\">") + date + QStringLiteral("</A><BR>");
    QStringList page = Head();
    page << QStringLiteral("</HEAD><BODY>")
         << QStringLiteral("<CENTER><H1> Match Overview ") + date + QStringLiteral("</H1></CENTER>");
    TMatchList matches;
    S.Tournament->GetMatchesPerDay(day, matches);
    matches.Sort();
    matches.AsHTML(page);
    page << kPageEndLine;
    SaveHtmlLines(folder + file, page);
  }
}
