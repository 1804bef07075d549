#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/orderofplay.h"
#include "model/venue/tournamentday.h"
#include "online/gui/maakhtmldialog.h"
#include "online/htmlpagesform.h"
#include "tests/support/golden.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

namespace {
constexpr TDateTime kFirstDay = 46204;  // 1 July 2026

struct TViewCall {
  bool PrintScheduled;
  TDateTime CutOff;
};

class HtmlPages : public ::testing::Test {
 protected:
  HtmlPages() {
    Context->Edition = 0;
    TTournamentInformation* info = T.TournamentInformations().Add();
    info->TournamentName = QStringLiteral("Summer <Open> & Cup");
    info->Circuit = QStringLiteral("Junior Circuit");
    T.TournamentInformation = info;
    T.ClubName = QStringLiteral("Club \"Ace\"");
    T.TournamentWebsite = QStringLiteral("example.org/summer");
    T.Location = QStringLiteral("Riverside");
    T.WeekOf = kFirstDay;
    TEvent* event = B.Event("MS");
    B.KnockOut(event, 4);
    B.AssignIDs();
    for (int d = 0; d < 3; ++d) {
      TTournamentDay* day = T.TournamentDays().Add();
      day->Date = kFirstDay + d;
      day->SetID(11 + d);
      TOrderOfPlay* oop = T.OrderOfPlays().Add();
      oop->TournamentDay = day;
      oop->SetID(21 + d);
    }
  }
  TMaakHTMLForm::TServices Services() {
    TMaakHTMLForm::TServices s;
    s.Tournament = &T;
    s.UI = &UI;
    s.DrawViews = [this](TDraw* draw) {
      return std::vector<TMaakHTMLForm::TDrawView>{
          {[this](bool print, TDateTime cutOff) { Calls.push_back({print, cutOff}); },
           [draw](QStringList& html) { html << QStringLiteral("<TABLE><TR><TD>%1</TD></TR></TABLE>").arg(draw->ID()); }}};
    };
    s.ReadArchive = [this](const QString& member, QByteArray& bytes) {
      if (!Archive.contains(member))
        return false;
      bytes = Archive.value(member);
      return true;
    };
    return s;
  }
  QString Read(const QString& name) const {
    QFile file(QDir(Dir.path()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
      return QStringLiteral("(missing)");
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << name.toStdString() << " starts with a byte-order mark";
    return QString::fromUtf8(bytes.mid(3));
  }
  bool Exists(const QString& name) const { return QFile::exists(QDir(Dir.path()).filePath(name)); }
  int DrawID() { return T.Events().Items(0)->Draws().Items(0)->ID(); }

  TScopedProgramContext Context;
  TScopedLocale Locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  std::vector<TViewCall> Calls;
  QHash<QString, QByteArray> Archive{
      {QStringLiteral("jx.css"),
       "body {\r\n\tcolor : black;\r\n\tbackground-image : url(old.gif);\r\n\tbackground-color : white;\r\n}\r\n"
       "h1 {\r\n\tbackground-color : transparent;\r\n\tCOLOR : red;\r\n}\r\n"},
      {QStringLiteral("logo\\qor_logo.gif"), "GIF89a-logo"}};
};
}  // namespace

// The general edition's pages: every file, escaped model texts, the opened index.
TEST_F(HtmlPages, GeneralEditionPagesMatchTheirGoldenFiles) {
  TMaakHTMLForm form(Services());
  form.Folder = Dir.path();
  form.BackgroundColor = 0x332211;  // BGR
  form.TextColor = 0x0000FF;
  form.Generate();
  EXPECT_EQ(form.Folder, Dir.path() + QDir::separator());
  const QString golden = QStringLiteral(JX_TEST_DATA_DIR "/htmlpages_data/");
  ExpectGolden(golden + "index", Read(QStringLiteral("index.html")));
  ExpectGolden(golden + "draw", Read(QStringLiteral("draw%1.html").arg(DrawID())));
  ExpectGolden(golden + "day", Read(QStringLiteral("day12.html")));
  ExpectGolden(golden + "css", Read(QStringLiteral("jx.css")));
  EXPECT_FALSE(Exists(QStringLiteral("oop21.html"))) << "without orders of play";
  EXPECT_FALSE(Exists(QStringLiteral("qor_logo.gif")));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: The HTML files can be found in ") + form.Folder});
  EXPECT_EQ(UI.OpenedUrls,
            QStringList{QUrl::fromLocalFile(form.Folder + QStringLiteral("index.html")).toString()});
}

TEST_F(HtmlPages, TheDayChoiceLimitsDayPagesAndScheduledMatches) {
  const struct {
    const char* Name;
    int32_t Choice;
    QStringList DayPages, NoDayPages;
    TViewCall Draw;
  } cases[] = {
      {"All", TMaakHTMLForm::dcAll, {"day11.html", "day13.html", "oop21.html", "oop23.html"}, {}, {true, 219148}},
      {"None", TMaakHTMLForm::dcNone, {}, {"day11.html", "oop21.html"}, {false, 219148}},
      {"until the second day", 3, {"day11.html", "day12.html", "oop22.html"}, {"day13.html", "oop23.html"},
       {true, kFirstDay + 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(Dir.path()).removeRecursively();
    Calls.clear();
    TMaakHTMLForm::TServices services = Services();
    services.UseOOP = true;
    TMaakHTMLForm form(services);
    form.Folder = Dir.path();
    form.DayChoice = c.Choice;
    form.Generate();
    const QString index = Read(QStringLiteral("index.html"));
    EXPECT_TRUE(index.contains(QStringLiteral("draw%1.html").arg(DrawID())));
    EXPECT_EQ(index.contains(QStringLiteral("Match Overview")), c.Choice != TMaakHTMLForm::dcNone);
    EXPECT_EQ(index.contains(QStringLiteral("<H1> Order of play </H1>")), c.Choice != TMaakHTMLForm::dcNone);
    for (const QString& page : c.DayPages)
      EXPECT_TRUE(Exists(page) && index.contains(page)) << page.toStdString();
    for (const QString& page : c.NoDayPages)
      EXPECT_FALSE(Exists(page) || index.contains(page)) << page.toStdString();
    ASSERT_EQ(Calls.size(), 2u);
    EXPECT_EQ(Calls[0].PrintScheduled, c.Draw.PrintScheduled);
    EXPECT_EQ(Calls[0].CutOff, c.Draw.CutOff);
    EXPECT_TRUE(Calls[1].PrintScheduled) << "the view prints scheduled matches again afterwards";
    EXPECT_EQ(Calls[1].CutOff, 219148);
  }
}

TEST_F(HtmlPages, FederationEditionsWriteTheHeaderAndLogoAndNoDayPages) {
  Context->Edition = 2;
  TMaakHTMLForm form(Services());
  EXPECT_FALSE(form.ChoicesVisible());
  form.Folder = Dir.path();
  form.Generate();
  EXPECT_FALSE(Read(QStringLiteral("index.html")).contains(QStringLiteral("Match Overview")));
  EXPECT_FALSE(Exists(QStringLiteral("day11.html")));
  const QString draw = Read(QStringLiteral("draw%1.html").arg(DrawID()));
  EXPECT_TRUE(draw.contains(QStringLiteral("<DIV ID=\"header\">\r\n<TABLE><TBODY>")));
  EXPECT_TRUE(draw.contains(QStringLiteral("Junior Circuit<br>\r\nWeek of 01 Jul 2026<br>\r\nRiverside</p>")));
  EXPECT_TRUE(draw.contains(QStringLiteral("<TD><img src=\"qor_logo.gif\"/></TD>")));
  EXPECT_FALSE(draw.contains(QStringLiteral("Tournament Online"))) << "no platform line";
  QFile logo(QDir(Dir.path()).filePath(QStringLiteral("qor_logo.gif")));
  ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
  EXPECT_EQ(logo.readAll(), QByteArray("GIF89a-logo"));

  Context->Edition = 5;
  EXPECT_TRUE(TMaakHTMLForm(Services()).ChoicesVisible())
      << "the regional edition counts with the general one";
}

TEST_F(HtmlPages, AMissingArchiveMemberWritesNoPage) {
  const struct {
    const char* Name;
    int Edition;
    const char* Missing;
  } cases[] = {{"style sheet", 0, "jx.css"}, {"federation logo", 1, "logo\\qor_logo.gif"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Context->Edition = c.Edition;
    Archive.remove(QString::fromLatin1(c.Missing));
    TMaakHTMLForm form(Services());
    form.Folder = Dir.path();
    EXPECT_THROW(form.Generate(), Exception);
    EXPECT_FALSE(Exists(QStringLiteral("index.html")));
    EXPECT_FALSE(Exists(QStringLiteral("jx.css")));
  }
}

TEST(HtmlPageParts, StyleSheetLinesAndColours) {
  const QStringList css = TMaakHTMLForm::RewriteCss(
      {"\tcolor : black;", "\tColor :red", "\tbackground-color : transparent;", "\tbackground-color : white;",
       "\tbackground-image : url(x.gif);", "  color : black;", "\tfont-size : 9pt;"},
      "#0000ff", "sky.jpg", "#112233");
  EXPECT_EQ(css, (QStringList{"\tcolor : #0000ff;", "\tcolor : #0000ff;", "\tbackground-color : transparent;",
                              "\tbackground-color : #112233;", "\tbackground-image : url(sky.jpg);",
                              "  color : black;", "\tfont-size : 9pt;"}));
  EXPECT_EQ(TMaakHTMLForm::HtmlColor(0xFFFFFF), QStringLiteral("#ffffff"));
  EXPECT_EQ(TMaakHTMLForm::HtmlColor(0x0A0B0C), QStringLiteral("#0c0b0a")) << "red is the low byte";
}

TEST(HtmlPageParts, OnlyPlainPictureNamesReachTheStyleSheet) {
  const struct {
    const char* Path;
    const char* Name;
  } cases[] = {
      {"/home/u/Pictures/Sky Blue.JPG", "sky blue.jpg"},
      {"C:\\pics\\grass.gif", "grass.gif"},
      {"/tmp/wave.jpeg", "wave.jpeg"},
      {"/tmp/photo.png", ""},
      {"/tmp/a);background:url(x.gif", ""},
      {"/tmp/quote\".gif", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TMaakHTMLForm::PlainPictureName(QString::fromUtf8(c.Path)), QString::fromUtf8(c.Name)) << c.Path;
}

TEST_F(HtmlPages, BackgroundPictureIsCopiedInLowerCaseAndNamedSo) {
  QTemporaryDir source;
  const QString picture = QDir(source.path()).filePath(QStringLiteral("Sky.GIF"));
  QImage(4, 4, QImage::Format_RGB32).save(picture, "PNG");
  TMaakHTMLForm form(Services());
  form.Folder = Dir.path();
  form.Background = picture;
  EXPECT_TRUE(form.CheckBackground());
  form.Generate();
  EXPECT_TRUE(Exists(QStringLiteral("sky.gif")));
  EXPECT_TRUE(Read(QStringLiteral("jx.css")).contains(QStringLiteral("\tbackground-image : url(sky.gif);")));

  form.Background = QDir(source.path()).filePath(QStringLiteral("gone.gif"));
  EXPECT_FALSE(form.CheckBackground());
  EXPECT_EQ(UI.Messages.last(), QStringLiteral("Error: File not found!"));
}

// The program's own archive members: the style sheet has the three rewritten kinds of line
// and the logo is a picture.
TEST(HtmlPageParts, OwnStyleSheetAndLogoResources) {
  QFile css(QStringLiteral(JX_SOURCE_ROOT "/resources/jx.css"));
  ASSERT_TRUE(css.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(css.readAll());
  for (const char* line : {"\n\tcolor :", "\n\tbackground-image :", "\n\tbackground-color :"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
  QImage logo;
  EXPECT_TRUE(logo.load(QStringLiteral(JX_SOURCE_ROOT "/resources/logo/qor_logo.gif")));
  EXPECT_EQ(logo.size(), QSize(16, 16));
}

TEST_F(HtmlPages, DialogWritesThePagesAndShowsTheDays) {
  TMaakHTMLForm form(Services());
  TfrmMaakHTML dialog(form);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Generate HTML"));
  ASSERT_EQ(dialog.Days()->count(), 5);
  EXPECT_EQ(dialog.Days()->itemText(0), QStringLiteral("All"));
  EXPECT_EQ(dialog.Days()->itemText(1), QStringLiteral("None"));
  EXPECT_TRUE(dialog.Days()->itemText(2).startsWith(QStringLiteral("Until Wed")));
  dialog.FolderEdit()->setText(Dir.path());
  dialog.GenerateButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(Exists(QStringLiteral("index.html")));
  EXPECT_EQ(UI.OpenedUrls.size(), 1);
}
