#include "controls/drawviewset.h"
#include "foundation/gui/displayreplay.h"
#include "foundation/programcontext.h"
#include "tests/controls/generateddraw.h"
#include "tests/support/fakes.h"
#include "tests/support/pdftools.h"

#include <gtest/gtest.h>

#include "foundation/displayformat.h"
#include "model/vocabulary/vocabulary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString PdfText(const QString& file) {
  return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// The printed header of a draw view, in each of its designs.
class KorvelDrawHeader : public ::testing::Test {
 protected:
  KorvelDrawHeader() {
    Context->Edition = edJX;
    Context->Clock = &Clock;
    Context->ProductTitle = QStringLiteral("Tennis Palvento");
    Clock.Set(EncodeDate(2025, 6, 7) + EncodeTime(14, 5, 0, 0));
    T.InitSport(0, ttRacquet);
    TTournamentInformation* info = T.TournamentInformations().Add();
    info->TournamentName = QStringLiteral("Summer Open");
    info->Circuit = QStringLiteral("Junior Circuit");
    info->TournamentID = QStringLiteral("T-2025-7");
    info->Referee = QStringLiteral("R. Umpire");
    info->RefereeTitle = QStringLiteral("Referee");
    info->Category = 23;
    info->SetPrizeMoney(25000);
    T.TournamentInformation = T.MensInformation = T.WomensInformation = info;
    T.Website = QStringLiteral("www.summer-open.test");
    T.ClubName = QStringLiteral("Lawn Club");
    T.Location = QStringLiteral("Lakeside");
    T.Category = QStringLiteral("B");
    T.WeekOf = EncodeDate(2025, 6, 2);
    T.TournamentDays().Add()->Date = EncodeDate(2025, 6, 2);
    T.TournamentDays().Add()->Date = EncodeDate(2025, 6, 8);
    Event = G.Event("BS14");
    Event->Gender = 1;
    Draw = G.Draw(Event, {1, 8});
  }

  TKorvelDraw& View(int32_t headerType) {
    Draw->Header = headerType;
    Views.LoadKorvelDraw(Draw);
    return *Views.KorvelDraws(Draw)[0];
  }

  // A logo picture file of 40 x 20 red pixels.
  QString LogoFile() {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString name = Dir.filePath(QStringLiteral("logo.png"));
    logo.save(name);
    return name;
  }

  static std::vector<TDisplayItem> Pictures(const TDisplayPage& page) {
    std::vector<TDisplayItem> pictures;
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Picture)
        pictures.push_back(item);
    return pictures;
  }

  static int RightmostText(const TDisplayPage& page) {
    int right = 0;
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Text &&
          item.TextValue.trimmed() == QStringLiteral("www.summer-open.test"))
        right = std::max(right, item.Box.right() + 1);
    return right;
  }

  TScopedProgramContext Context;
  TFakeClock Clock;
  QTemporaryDir Dir;
  TTournament T;
  TGeneratedDraws G{T};
  TEvent* Event = nullptr;
  TDraw* Draw = nullptr;
  TDrawViewSet Views{T, nullptr, nullptr};
};

TEST_F(KorvelDrawHeader, StandardHeaderLineHeightAndLogoBox) {
  T.Logo = LogoFile();
  const std::shared_ptr<const TDisplayPage> page = View(0).PaintHeaderToMetaFile();
  ASSERT_EQ(page->Width, 690);
  ASSERT_EQ(page->Height, 100);
  // Line height (100 - 10) div 6 = 15: the closing line at 6 x 15, the logo box 90 wide.
  bool closing = false;
  for (const TDisplayItem& item : page->Items)
    closing = closing || (item.Kind == TDisplayItem::Line && item.From.y() == 90 && item.To.y() == 90);
  EXPECT_TRUE(closing);
  const std::vector<TDisplayItem> pictures = Pictures(*page);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Box, QRect(600, 22, 90, 45)) << "scaled into the box at the right edge";
  EXPECT_EQ(RightmostText(*page), 600) << "the text area narrows by the box";
  const QStringList texts = page->Texts();
  EXPECT_TRUE(texts.contains(QStringLiteral(" Summer Open")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" BS14")));
  EXPECT_TRUE(texts.contains(FormatDateTimeDisplay(Clock.Now()) + u' ')) << "printed at the program's time";
  EXPECT_TRUE(texts.contains(QStringLiteral("Tennis Palvento")));
}

TEST_F(KorvelDrawHeader, LogoRules) {
  QByteArray stored;
  {
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QBuffer buffer(&stored);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
  }
  QFile damaged(Dir.filePath(QStringLiteral("damaged.png")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("\x89PNG\r\n\x1a\n not a picture");
  damaged.close();
  struct TRow {
    const char* Name;
    int32_t HeaderType;
    QString Logo;
    bool Stored;
    size_t Pictures;
    int TextRight;
  };
  const TRow rows[] = {
      {"missing file: empty box, full width", 0, Dir.filePath(QStringLiteral("none.png")), true, 0, 690},
      {"unreadable file: skipped", 0, damaged.fileName(), false, 0, 690},
      {"no file name: the stored picture", 0, QString(), true, 1, 600},
      {"the forms draw only a file", 2, QString(), true, 0, 690},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    T.Logo = row.Logo;
    T.LogoPicture = row.Stored ? stored : QByteArray();
    const std::shared_ptr<const TDisplayPage> page = View(row.HeaderType).PaintHeaderToMetaFile();
    EXPECT_EQ(Pictures(*page).size(), row.Pictures);
    EXPECT_EQ(RightmostText(*page), row.TextRight);
  }
}

TEST_F(KorvelDrawHeader, FederationHeaderByEdition) {
  struct TRow {
    int Edition;
    QStringList Present;
    QStringList Absent;
  };
  const TRow rows[] = {
      {edRERUD,
       {"Junior Circuit", "Prize Money US$", "25000", "Tourn. Key", "T-2025-7", "02 JUN 2025", "Referee "},
       {"Grade"}},
      {edDEZURA, {"Grade", TournamentCategoryToText(23)}, {"Prize Money US$"}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Edition);
    Context->Edition = row.Edition;
    const QString texts = View(0).PaintHeaderToMetaFile()->Texts().join(u'|');
    for (const QString& text : row.Present)
      EXPECT_TRUE(texts.contains(text, Qt::CaseSensitive))
          << text.toStdString() << " in " << texts.toStdString();
    for (const QString& text : row.Absent)
      EXPECT_FALSE(texts.contains(text)) << text.toStdString();
  }
}

TEST_F(KorvelDrawHeader, AgeFormBirthYears) {
  Event->MaxAge = 14;
  EXPECT_TRUE(View(1).PaintHeaderToMetaFile()->Texts().contains(QStringLiteral("2011, 2012 en later")));
  Event->MaxAge = 0;
  for (const QString& text : View(1).PaintHeaderToMetaFile()->Texts())
    EXPECT_FALSE(text.contains(QStringLiteral("en later")));
}

// Each design replayed to a picture (kept for review) and written to a PDF whose text is read
// back.
TEST_F(KorvelDrawHeader, FourDesignsOnPictureAndPaper) {
  struct TRow {
    const char* Name;
    int Edition;
    int32_t HeaderType;
    QStringList Texts;
  };
  const TRow rows[] = {
      {"standard", edJX, 0, {"Summer Open", "BS14", "www.summer-open.test", "Lawn Club"}},
      {"federation", edRERUD, 0, {"Summer Open", "Junior Circuit", "Week of", "City,Country", "Lakeside"}},
      {"age form",
       edJX,
       1,
       {"Summer Open", "Datum Toernooi", "Toernooicategorie", "Plaats", "Leeftijdscategorie", "Geboortejaren",
        "BS14"}},
      {"ranking form",
       edJX,
       2,
       {"Summer Open", "Datum Toernooi", "Week", "Dames/Heren NRt ........ sterren",
        "Datum ranglijst acceptatie", "Datum ranglijst plaatsing", "BS14"}},
  };
  QDir artifacts(QCoreApplication::applicationDirPath());
  artifacts.mkpath(QStringLiteral("artifacts"));
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Context->Edition = row.Edition;
    const std::shared_ptr<const TDisplayPage> page = View(row.HeaderType).PaintHeaderToMetaFile();
    QImage image(2 * page->Width, 2 * page->Height, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(2 * 96 / 0.0254));
    image.setDotsPerMeterY(int(2 * 96 / 0.0254));
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      ReplayPage(painter, *page);
    }
    image.save(artifacts.filePath(
        QStringLiteral("artifacts/drawheader_%1.png").arg(row.HeaderType * 10 + row.Edition)));
    int inked = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2)
        inked += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(inked, 100);

    const QString pdf = Dir.filePath(QStringLiteral("header.pdf"));
    {
      QPdfWriter writer(pdf);
      writer.setResolution(96);
      writer.setPageSize(QPageSize(QSizeF(page->Width, page->Height), QPageSize::Point));
      writer.setPageMargins(QMarginsF());
      QPainter painter(&writer);
      ReplayPage(painter, *page);
    }
    const QString text = PdfText(pdf).simplified();
    for (const QString& expected : row.Texts)
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  }
}

}  // namespace
