#include "exchange/badmintondenmark.h"

#include "foundation/formprogress.h"
#include "foundation/importtext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/venue/tournamentday.h"

#include <QXmlStreamReader>

namespace str::badmintondenmark {
inline constexpr TStringEntry NotWellFormed{0, "line %1: %2"};
inline constexpr TStringEntry DocumentType{0, "it holds a document type declaration"};
inline constexpr TStringEntry TooDeep{0, "its elements are nested deeper than %1"};
inline constexpr TStringEntry Importing{0, "Importing %1"};
inline constexpr TStringEntry TaskInformation{0, "Tournament Information"};
inline constexpr TStringEntry TaskClubs{0, "Import Clubs"};
inline constexpr TStringEntry TaskEvents{0, "Events and Entries"};
}  // namespace str::badmintondenmark

namespace {
constexpr qint64 MaxDanishFileSize = 32 * 1024 * 1024;
constexpr int32_t MaxDanishDepth = 64;

bool IsNamed(const QXmlStreamReader& xml, const char* name) {
  return xml.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// An attribute by its name without regard to case; empty when absent.
QString Attribute(const QXmlStreamReader& xml, const char* name) {
  for (const QXmlStreamAttribute& attribute : xml.attributes())
    if (attribute.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return attribute.value().toString();
  return {};
}

int32_t Integer(const QXmlStreamReader& xml, const char* name) {
  return Attribute(xml, name).toInt();
}
}  // namespace

TDateTime DanishDate(const QString& text) {
  const QStringList parts = text.trimmed().split(u'-');
  if (parts.size() != 3 || parts[2].size() != 4)
    return 0;
  bool okDay = false, okMonth = false, okYear = false;
  TDateTime date = 0;
  if (!TryEncodeDate(parts[2].toInt(&okYear), parts[1].toInt(&okMonth), parts[0].toInt(&okDay), date) ||
      !okDay || !okMonth || !okYear)
    return 0;
  return date;
}

bool ReadBadmintonDenmark(const QString& fileName, TDanishTournament& t, QString& problem) {
  using namespace str::badmintondenmark;
  t = TDanishTournament{};
  QString text;
  if (!ReadImportText(fileName, MaxDanishFileSize, text, problem, MaxDanishFileSize))
    return false;
  QXmlStreamReader xml(text);
  // The path of element names open at the moment, lower-case; the class, event and player
  // elements are whatever stands in their place.
  QStringList path;
  bool root = false, tournament = false;
  TDanishClass* currentClass = nullptr;
  TDanishEvent* currentEvent = nullptr;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::DTD) {
      problem = LoadStr(DocumentType);
      return false;
    }
    if (token == QXmlStreamReader::EndElement) {
      path.removeLast();
      continue;
    }
    if (token != QXmlStreamReader::StartElement)
      continue;
    if (path.size() >= MaxDanishDepth) {
      problem = LoadStr(TooDeep).arg(MaxDanishDepth);
      return false;
    }
    const QString name = xml.name().toString().toLower();
    const qsizetype depth = path.size();
    path << name;
    if (depth == 0) {
      root = name == u"tournamentresults";
    } else if (!root) {
      continue;
    } else if (depth == 1 && name == u"tournament" && !tournament) {
      tournament = true;
      t.Name = Attribute(xml, "tournamentname");
      t.Number = Attribute(xml, "tournamentnumber");
      t.From = DanishDate(Attribute(xml, "tournamentdaysFrom"));
      t.To = DanishDate(Attribute(xml, "tournamentdaysTo"));
    } else if (depth == 1 && name == u"clubs") {
      t.HasClubs = true;
    } else if (depth == 2 && path[1] == u"clubs") {
      t.Clubs.emplace_back(Attribute(xml, "clubid"), Attribute(xml, "clubname"));
    } else if (depth == 2 && path[1] == u"tournament" && IsNamed(xml, "tournamentClub")) {
      t.HasClub = true;
      t.Organizer = Attribute(xml, "tournamentOrganizer");
      t.OrganizerPhone = Attribute(xml, "tournamentOrganizerPhone");
      t.OrganizerMail = Attribute(xml, "tournamentOrganizerMail");
    } else if (depth == 2 && path[1] == u"tournament" && IsNamed(xml, "tournamentVenue")) {
      t.HasVenue = true;
      t.VenueName = Attribute(xml, "name");
      t.VenueAddress = Attribute(xml, "Address");
      t.VenuePostCode = Attribute(xml, "postcode");
      t.VenueCity = Attribute(xml, "city");
      t.VenueCountry = Attribute(xml, "country");
    } else if (depth == 3 && path[2] == u"tournamentclasses") {
      t.Classes.push_back({Integer(xml, "minage"), Integer(xml, "maxage"), Attribute(xml, "class"), {}});
      currentClass = &t.Classes.back();
    } else if (depth == 4 && path[2] == u"tournamentclasses" && currentClass) {
      TDanishEvent event;
      const QString gender = Attribute(xml, "Gender");
      const auto is = [&gender](const char* text) {
        return gender.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
      };
      event.Gender = is("Any Gender") ? 6 : is("Mixed") ? 3 : is("Women") ? 2 : 1;
      event.EventType =
          Attribute(xml, "Type").compare(QLatin1String("Double"), Qt::CaseInsensitive) == 0 ? 2 : 1;
      event.Name = Attribute(xml, "EventName");
      currentClass->Events.push_back(std::move(event));
      currentEvent = &currentClass->Events.back();
    } else if (depth == 5 && path[2] == u"tournamentclasses" && name == u"players" && currentEvent) {
      currentEvent->HasPlayers = true;
    } else if (depth == 6 && path[2] == u"tournamentclasses" && path[5] == u"players" && currentEvent) {
      TDanishPlayer p;
      p.MemberID = Attribute(xml, "MemberID");
      p.LastName = Attribute(xml, "Lastname");
      p.FirstName = Attribute(xml, "Firstname");
      p.Gender = Attribute(xml, "Gender");
      p.DOB = DanishDate(Attribute(xml, "DOB"));
      p.ClubID = Attribute(xml, "clubid");
      p.Email = Attribute(xml, "email");
      p.Level = Attribute(xml, "level");
      p.Partner = Integer(xml, "Partner");
      currentEvent->Players.push_back(std::move(p));
    }
  }
  if (xml.hasError()) {
    problem = LoadStr(NotWellFormed).arg(xml.lineNumber()).arg(xml.errorString());
    return false;
  }
  return root && tournament;
}

void AddTournamentDaysInRange(TTournament& tournament, TDateTime first, TDateTime last) {
  if (first == 0 || last == 0)
    return;
  for (TDateTime day = DateOf(first); day <= DateOf(last); day += 1) {
    if (tournament.TournamentDays().ItemByDate(day))
      continue;
    TTournamentDay* added = tournament.TournamentDays().Add();
    added->Date = day;
    added->Save();
  }
  tournament.TournamentDays().Sort();
}

namespace {
TPlayerLevel* LevelNamed(const TTournament& tournament, const QString& name) {
  return name.trimmed().isEmpty() ? nullptr : tournament.PlayerLevels().FindName(1, name);
}

// The last event of the tournament with these five values; a new one with its stages else.
TEvent* DanishEvent(TTournament& tournament, const TDanishClass& c, const TDanishEvent& e,
                    TPlayerLevel* level) {
  TEvent* found = nullptr;
  for (TEvent* event : tournament.Events())
    if (event->Gender == e.Gender && event->EventType == e.EventType && event->MinAge == c.MinAge &&
        event->MaxAge == c.MaxAge && event->MaxLevel == level)
      found = event;
  if (found)
    return found;
  TEvent* event = tournament.Events().Add();
  event->Gender = e.Gender;
  event->EventType = e.EventType;
  event->MinAge = c.MinAge;
  event->MaxAge = c.MaxAge;
  event->MaxLevel = level;
  event->Name = e.Name;
  event->Save();
  event->CheckStages();
  return event;
}

void AddDanishPlayer(TTournament& tournament, const TDanishPlayer& p) {
  if (tournament.Players().ItemByMemberID(p.MemberID.trimmed()))
    return;
  TPlayer* player = tournament.Players().Add();
  player->PlayerType = ptPerson;
  player->SetMemberID(p.MemberID);
  player->SetName(p.LastName);
  player->SetFirstName(p.FirstName);
  if (p.Gender.compare(u"M", Qt::CaseInsensitive) == 0)
    player->Gender = 1;
  else if (p.Gender.compare(u"F", Qt::CaseInsensitive) == 0)
    player->Gender = 2;
  if (p.DOB != 0)
    player->SetDateOfBirth(p.DOB);
  player->SetClub(tournament.Clubs().FindClubID(p.ClubID));
  player->Email = p.Email;
  player->CopyToPlayersList();
  player->Save();
  TPlayerLevelEntry* levels = player->PlayerLevelEntries().FindPlayerLevelType(1);
  if (!levels) {
    levels = tournament.PlayerLevelEntries().Add();
    levels->LevelType = 1;
    levels->SetPlayer(player);
  }
  TPlayerLevel* level = tournament.PlayerLevels().FindName(1, p.Level);
  levels->Level1 = levels->Level2 = levels->Level3 = level;
  levels->Save();
}

void EnterDanishPlayers(TTournament& tournament, TEvent* event, const TDanishEvent& e,
                        TFormProgress* progress) {
  for (size_t i = 0; i < e.Players.size(); ++i) {
    TPlayer* player = tournament.Players().ItemByMemberID(e.Players[i].MemberID.trimmed());
    if (player && progress)
      progress->StepProgress();
    if (!player || event->Entries().FindPlayer(player))
      continue;
    TPlayer* partner = nullptr;
    if (event->IsDoubles() && e.Players[i].Partner > 0) {
      // The last later element of the same partner value names the partner.
      for (size_t j = i + 1; j < e.Players.size(); ++j)
        if (e.Players[j].Partner == e.Players[i].Partner)
          partner = tournament.Players().ItemByMemberID(e.Players[j].MemberID.trimmed());
    }
    TEntry* entry = tournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player);
    if (partner && partner != player)
      entry->SetPlayer2(partner);
    entry->Save();
    entry->SetToStageType(1);
  }
}
}  // namespace

void ApplyBadmintonDenmark(TTournament& tournament, const TDanishTournament& t,
                           const std::function<void(const QString&, const QString&)>& setSetting,
                           TFormProgress* progress) {
  const auto bar = [progress](int32_t position, int32_t maximum) {
    if (progress)
      progress->UpdateProgress(position, maximum);
  };
  const auto complete = [progress] {
    if (progress)
      progress->CompleteTask(tsTaskOK);
  };
  setSetting(QStringLiteral("Tournament"), t.Name);
  setSetting(QStringLiteral("TournamentNr"), t.Number);
  AddTournamentDaysInRange(tournament, t.From, t.To);
  if (t.HasClub) {
    setSetting(QStringLiteral("director"), t.Organizer);
    setSetting(QStringLiteral("DirectorPhone"), t.OrganizerPhone);
    setSetting(QStringLiteral("DirectorEmail"), t.OrganizerMail);
  }
  if (t.HasVenue) {
    setSetting(QStringLiteral("Location"), t.VenueName);
    setSetting(QStringLiteral("LocationAddress1"), t.VenueAddress);
    setSetting(QStringLiteral("LocationPostalCode"), t.VenuePostCode);
    setSetting(QStringLiteral("LocationCity"), t.VenueCity);
    setSetting(QStringLiteral("LocationCountry"), t.VenueCountry);
  }
  bar(10, 10);
  complete();
  if (t.HasClubs)
    bar(0, int32_t(t.Clubs.size()) - 1);
  for (const auto& [code, name] : t.Clubs) {
    if (!tournament.Clubs().FindClubID(code)) {
      TClub* club = tournament.Clubs().Add();
      club->ClubID = code;
      club->Name = name;
      club->Save();
    }
    if (progress)
      progress->StepProgress();
  }
  complete();
  int32_t players = 0;
  for (const TDanishClass& c : t.Classes)
    for (const TDanishEvent& e : c.Events)
      players += int32_t(e.Players.size());
  bar(0, players);
  TBulkChange change(tournament);
  for (const TDanishClass& c : t.Classes) {
    TPlayerLevel* level = LevelNamed(tournament, c.Level);
    for (const TDanishEvent& e : c.Events) {
      TEvent* event = DanishEvent(tournament, c, e, level);
      for (const TDanishPlayer& p : e.Players)
        AddDanishPlayer(tournament, p);
      EnterDanishPlayers(tournament, event, e, progress);
    }
  }
  change.Commit();
  complete();
}

bool ImportBadmintonDenmark(const QString& fileName, TTournament& tournament, IUserInterface& ui,
                            const std::function<void(const QString&, const QString&)>& setSetting) {
  using namespace str::badmintondenmark;
  TDanishTournament read;
  QString problem;
  {
    TBusyCursor busy(ui);
    if (!ReadBadmintonDenmark(fileName, read, problem)) {
      if (!problem.isEmpty())
        ui.ShowMessage(TMessageKind::Error, LoadStr(CannotRead).arg(fileName, problem));
      return false;
    }
  }
  if (!ui.AskYesNo(TMessageKind::Confirmation, LoadStr(Confirm).arg(fileName)))
    return false;
  TBusyCursor busy(ui);
  TFormProgress progress;
  progress.SetAction(LoadStr(Importing).arg(fileName));
  for (const TStringEntry& task : {TaskInformation, TaskClubs, TaskEvents})
    progress.AddTask(LoadStr(task));
  ui.ShowTaskWindow(progress);
  // The window goes also when the write fails.
  const std::unique_ptr<TFormProgress, std::function<void(TFormProgress*)>> shown(
      &progress, [&ui](TFormProgress* p) { ui.CloseTaskWindow(*p); });
  progress.UpdateProgress(0, 100);
  progress.BeginFirstTask();
  ApplyBadmintonDenmark(tournament, read, setSetting, &progress);
  return true;
}
