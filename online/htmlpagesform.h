#pragma once

#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TDraw;
class TSettings;
class TTournament;
class TTournamentDay;

// "Generate HTML": the tournament as static pages in a folder of the user's choice (an
// index, a page per draw, per order of play and per day) sharing the style sheet jx.css.
class TMaakHTMLForm {
 public:
  // One view of a draw as the draw pages need it: its scheduled-match printing and its table.
  struct TDrawView {
    std::function<void(bool printScheduled, TDateTime cutOff)> SetScheduled;
    std::function<void(QStringList& html)> AsHTML;
  };
  struct TServices {
    TTournament* Tournament = nullptr;
    TSettings* Settings = nullptr;
    IUserInterface* UI = nullptr;
    bool UseOOP = false;
    std::function<std::vector<TDrawView>(TDraw*)> DrawViews;
    // A member of the system archive; false when missing. The program's archive by default.
    std::function<bool(const QString& member, QByteArray& bytes)> ReadArchive;
  };
  enum : int32_t { dcAll = 0, dcNone = 1 };  // further items: the tournament days in order

  explicit TMaakHTMLForm(TServices services);

  // The dialog's fields.
  QString Folder, Background;
  int32_t BackgroundColor = 0xFFFFFF, TextColor = 0;  // BGR, as the colour dialog gives them
  int32_t DayChoice = dcAll;

  // The stored fields of a run.
  QString BGColor, TXTColor, BGFileName, CssLink;

  static bool FederationLayout();  // editions 1, 2, 6, 7 and 8
  bool ChoicesVisible() const { return !FederationLayout(); }
  QStringList DayItems() const;
  void Open();
  void Close();
  void BrowseFolder();
  void BrowseBackground();
  // Leaving the background box: false, with the error shown, for a file that does not exist.
  bool CheckBackground();
  void PickColor(int32_t& color);
  // OK: writes the pages and opens the index. Archive and file errors raise.
  void Generate();
  // Generate, an archive or file error shown as an error box; false then.
  bool GenerateShown();

  // "#rrggbb" of a BGR colour.
  static QString HtmlColor(int32_t color);
  // The style sheet with its text colour, background picture and background colour lines
  // rewritten.
  static QStringList RewriteCss(const QStringList& lines, const QString& textColor, const QString& picture,
                                const QString& backgroundColor);
  // The background picture's name as the pages may name it: a plain gif, jpg or jpeg file
  // name, in lower case; empty for anything else.
  static QString PlainPictureName(const QString& path);

 private:
  void WritePages(const QString& folder);
  QStringList Head() const;
  QStringList FederationHeader() const;
  void WriteDrawPage(const QString& folder, TDraw* draw, TDateTime limit);
  void WriteOrderOfPlayPages(const QString& folder, QStringList& index, TDateTime limit);
  void WriteDayPages(const QString& folder, QStringList& index, TDateTime limit);
  QString TournamentName() const;
  QString PlatformLink() const;
  const TTournamentDay* ChosenDay() const;

  TServices S;
};

// Writes the lines as UTF-8 with a byte-order mark, replacing the file only once it is
// complete. Raises on a file error.
void SaveHtmlLines(const QString& fileName, const QStringList& lines);
