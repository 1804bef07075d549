#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TEvent;
class TTournament;

// Categories (action groups) of the activity log's records.
enum : int32_t {
  lcRanking = 1,
  lcInternet = 2,
  lcDownloadTournament = 3,
  lcDraw = 4,
  lcValidate = 5,
  lcUpload = 6,
  lcFile = 7,
  lcSignIn = 8,
  lcEvent = 9,
};

// Actions of the activity log's records.
enum : int32_t {
  laDownloadRanking = 1,
  laPublish = 2,
  laDownloadTournament = 3,
  laMakeDraw = 4,
  laMakeDrawButtonPushed = 5,
  laUploadMatch = 8,
  laSelectInDraw = 9,
  laDeleteFromDraw = 10,
  laUploadSubMatch = 11,
  laOpenFile = 12,
  laCloseFile = 13,
  laUploadCourt = 14,
  laUploadLocation = 15,
  laDownloadSignIn = 16,
  laDeleteEvent = 17,
  laImportEvent = 18,
  laAddEvent = 19,
  laEditEvent = 20,
};

namespace str::tournamentlog {
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry Internet{0, "Internet"};
inline constexpr TStringEntry DownloadTournament{0, "Download Tournament"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Validate{0, "Validate"};
inline constexpr TStringEntry Upload{0, "Upload"};
inline constexpr TStringEntry File{0, "File"};
inline constexpr TStringEntry SignIn{0, "SignIn"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry DownloadRanking{0, "Download Ranking"};
inline constexpr TStringEntry Publish{0, "Publish"};
inline constexpr TStringEntry MakeDraw{0, "Make Draw"};
inline constexpr TStringEntry MakeDrawButtonPushed{0, "Make Draw Button pushed"};
inline constexpr TStringEntry SelectInDraw{0, "Select player/link in draw"};
inline constexpr TStringEntry DeleteFromDraw{0, "Delete player/link from draw"};
inline constexpr TStringEntry OpenFile{0, "Open File"};
inline constexpr TStringEntry CloseFile{0, "Close File"};
inline constexpr TStringEntry DownloadSignIn{0, "Download Sign-In"};
inline constexpr TStringEntry DeleteEvent{0, "Delete Event"};
inline constexpr TStringEntry ImportEvent{0, "Import Event"};
inline constexpr TStringEntry AddEvent{0, "Add Event"};
inline constexpr TStringEntry EditEvent{0, "Edit Event"};
}  // namespace str::tournamentlog

// The detail lines of the activity-log record being prepared. One per tournament: an
// operation adds its lines, then SaveTournamentLog hands them over as one record.
class TTournamentLog {
 public:
  void Add(const QString& line) { FLines << line; }
  // "COMPUTER: " with the computer's name and "USER: " with the signed-in user's name.
  void AddComputerInfo();
  // The lines that name an event in the event records: `verb` ("ADD", "EDIT", "IMPORT")
  // with " Event", then its id, name, foreign id and property line.
  void AddEvent(const QString& verb, const TEvent& event);
  void Clear() { FLines.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FLines.size()); }
  const QStringList& Lines() const { return FLines; }
  // The lines as one text, separated by line breaks.
  QString Text() const;

 private:
  QStringList FLines;
};

// Hands the tournament's collected lines to its save-log hook as one record and empties the
// log, also when no hook is installed (the lines are then dropped).
void SaveTournamentLog(TTournament& tournament, int32_t category, int32_t action, int32_t entityId);

// The display texts of categories and actions; empty for an id without text.
QString LogCategoryToText(int32_t category);
QString LogActionToText(int32_t action);
