// The structure document of the tournament TV feed: every event with its stages, entries and
// draws, and the day schedule, for an outside feed that reads it from a file.
#include "links/tournamenttv.h"

#include "model/kernel/alltournamentkinds.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {
void WritePlayer(QXmlStreamWriter& xml, const TPlayer* player, int nr) {
  if (!player)
    return;
  const QString n = QString::number(nr);
  xml.writeAttribute(QStringLiteral("Name") + n, player->FormatName());
  xml.writeAttribute(QStringLiteral("ShortName") + n, player->InitialName());
  xml.writeAttribute(QStringLiteral("MemberID") + n, player->MemberID);
  xml.writeAttribute(QStringLiteral("ForeignID") + n, player->ForeignID);
  if (player->Country)
    xml.writeAttribute(QStringLiteral("Country") + n, player->Country->Code);
}

void WriteNumber(QXmlStreamWriter& xml, const char* name, int32_t value) {
  xml.writeAttribute(QString::fromLatin1(name), QString::number(value));
}

void WriteDrawMatches(QXmlStreamWriter& xml, const TDraw& draw) {
  xml.writeStartElement(QStringLiteral("Matches"));
  for (const TMatch* match : draw.Matches()) {
    xml.writeStartElement(QStringLiteral("MATCH"));
    WriteNumber(xml, "ID", match->ID());
    WriteNumber(xml, "Planning", match->Planning());
    if (match->Entry())
      WriteNumber(xml, "Entry", match->Entry()->ID());
    if (match->Link())
      xml.writeAttribute(QStringLiteral("Link"), match->Link()->Name);
    if (match->Court())
      xml.writeAttribute(QStringLiteral("Court"), match->Court()->Name);
    xml.writeAttribute(QStringLiteral("Playtime"), match->PlayTimeAsString());
    WriteNumber(xml, "RoundNr", match->RoundNr);
    xml.writeAttribute(QStringLiteral("RoundName"), match->RoundName);
    WriteNumber(xml, "MatchNr", match->matchNr);
    xml.writeAttribute(QStringLiteral("IsMatch"),
                       match->IsMatch() ? QStringLiteral("true") : QStringLiteral("false"));
    if (match->Source1())
      WriteNumber(xml, "Source1", match->Source1()->ID());
    if (match->Source2())
      WriteNumber(xml, "Source2", match->Source2()->ID());
    xml.writeStartElement(QStringLiteral("SETS"));
    for (int32_t set = 1; set <= 7; ++set) {
      const int32_t t1 = match->GetScores(set, 1), t2 = match->GetScores(set, 2);
      if (t1 == 0 && t2 == 0)
        continue;
      xml.writeStartElement(QStringLiteral("SET"));
      WriteNumber(xml, "nr", set);
      WriteNumber(xml, "t1", t1);
      WriteNumber(xml, "t2", t2);
      xml.writeEndElement();
    }
    xml.writeEndElement();  // SETS
    xml.writeEndElement();  // MATCH
  }
  xml.writeEndElement();  // Matches
}

void WriteEvent(QXmlStreamWriter& xml, const TEvent& event) {
  xml.writeStartElement(QStringLiteral("EVENT"));
  WriteNumber(xml, "ID", event.ID());
  xml.writeAttribute(QStringLiteral("Name"), event.FullName());
  WriteNumber(xml, "Gender", event.Gender);
  WriteNumber(xml, "Type", event.EventType);
  xml.writeStartElement(QStringLiteral("STAGES"));
  for (const TStage* stage : event.Stages()) {
    xml.writeStartElement(QStringLiteral("STAGE"));
    WriteNumber(xml, "ID", stage->ID());
    WriteNumber(xml, "StageType", stage->StageType);
    xml.writeAttribute(QStringLiteral("Name"), stage->Name);
    WriteNumber(xml, "DisplayOrder", stage->DisplayOrder);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("ENTRIES"));
  for (const TEntry* entry : event.Entries()) {
    xml.writeStartElement(QStringLiteral("ENTRY"));
    WriteNumber(xml, "ID", entry->ID());
    WritePlayer(xml, entry->Player1(), 1);
    WritePlayer(xml, entry->Player2(), 2);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("STAGEENTRIES"));
  for (const TEntry* entry : event.Entries())
    for (const TStageEntry* stageEntry : entry->StageEntries()) {
      xml.writeStartElement(QStringLiteral("STAGEENTRY"));
      WriteNumber(xml, "ID", stageEntry->ID());
      WriteNumber(xml, "ENTRYID", entry->ID());
      WriteNumber(xml, "STAGEID", stageEntry->Stage() ? stageEntry->Stage()->ID() : 0);
      xml.writeAttribute(QStringLiteral("SEED"), stageEntry->Seed());
      xml.writeAttribute(QStringLiteral("STATUS"), stageEntry->StatusString());
      xml.writeEndElement();
    }
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("DRAWS"));
  for (const TDraw* draw : event.Draws()) {
    xml.writeStartElement(QStringLiteral("DRAW"));
    WriteNumber(xml, "ID", draw->ID());
    xml.writeAttribute(QStringLiteral("Name"), draw->Name);
    xml.writeAttribute(QStringLiteral("DrawName"), draw->DrawName());
    WriteNumber(xml, "DrawType", draw->DrawType);
    WriteNumber(xml, "DrawSize", draw->DrawSize);
    WriteNumber(xml, "DrawEndSize", draw->DrawEndSize);
    WriteNumber(xml, "Columns", draw->Columns);
    if (draw->Stage())
      WriteNumber(xml, "Stage", draw->Stage()->ID());
    WriteNumber(xml, "Playoff", draw->PlayOffSize);
    WriteNumber(xml, "Position", draw->Position);
    WriteDrawMatches(xml, *draw);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndElement();  // EVENT
}

void WriteScheduleMatch(QXmlStreamWriter& xml, const TMatch& match) {
  xml.writeStartElement(QStringLiteral("MATCH"));
  WriteNumber(xml, "ID", match.ID());
  const TDraw* draw = match.Draw();
  WriteNumber(xml, "EventID", draw && draw->Event() ? draw->Event()->ID() : 0);
  WriteNumber(xml, "DrawID", draw ? draw->ID() : 0);
  xml.writeAttribute(QStringLiteral("DrawName"), draw ? draw->DrawName() : QString());
  if (match.Court())
    xml.writeAttribute(QStringLiteral("Court"), match.Court()->Name);
  int hour = 0, minute = 0, second = 0, msec = 0;
  DecodeTime(match.PlayTime(), hour, minute, second, msec);
  WriteNumber(xml, "Hour", hour);
  WriteNumber(xml, "Minute", minute);
  const TMatch* sources[] = {match.Source1(), match.Source2()};
  for (int i = 0; i < 2; ++i)
    if (sources[i] && sources[i]->Entry()) {
      WriteNumber(xml, i == 0 ? "Source1" : "Source2", sources[i]->ID());
      WriteNumber(xml, i == 0 ? "Entry1" : "Entry2", sources[i]->Entry()->ID());
    }
  xml.writeEndElement();
}
}  // namespace

QString TTournamentTV::StructureXml() const {
  QString text;
  QXmlStreamWriter xml(&text);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("TOURNAMENT"));
  xml.writeStartElement(QStringLiteral("EVENTS"));
  for (const TEvent* event : FTournament.Events())
    WriteEvent(xml, *event);
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("SCHEDULE"));
  for (const TTournamentDay* day : FTournament.TournamentDays()) {
    TMatchList matches;
    FTournament.GetMatchesPerDay(day, matches);
    if (matches.Count() == 0)
      continue;
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(day->Date, year, month, dayOfMonth);
    xml.writeStartElement(QStringLiteral("DAY"));
    WriteNumber(xml, "Y", year);
    WriteNumber(xml, "M", month);
    WriteNumber(xml, "D", dayOfMonth);
    xml.writeStartElement(QStringLiteral("MATCHES"));
    for (const TMatch* match : matches)
      WriteScheduleMatch(xml, *match);
    xml.writeEndElement();
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return text;
}

void TTournamentTV::DumpTournamentStructureXml() {
  if (!ExternalFeed || DumpFolder.isEmpty())
    return;
  if (!QDir().mkpath(DumpFolder))
    return;
  QSaveFile file(QDir(DumpFolder).filePath(QStringLiteral("tournamentstructure.xml")));
  if (file.open(QIODevice::WriteOnly) && file.write(StructureXml().toUtf8()) >= 0)
    file.commit();
}
