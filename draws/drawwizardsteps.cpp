#include "draws/drawwizardsteps.h"

#include "draws/drawmaker.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/messages/tournamentlog.h"
#include "model/people/entry.h"
#include "model/vocabulary/vocabulary.h"

#include <QSaveFile>

QString NonEmptyDrawsQuestion(const TStage* stage) {
  if (!stage)
    return {};
  QStringList names;
  for (const TDraw* draw : stage->Draws())
    for (const TMatch* match : draw->Matches())
      if (match->Entry() || match->Link()) {
        names << QStringLiteral("- ") + draw->Name;
        break;
      }
  if (names.isEmpty())
    return {};
  return LoadStr(str::drawwizard::NotEmpty) + QLatin1Char('\n') + names.join(QLatin1Char('\n')) +
         QLatin1Char('\n') + LoadStr(str::drawwizard::ClearExisting);
}

QString QualifierLuckyLoserName() {
  return LoadStr(str::drawmaker::Qualifier) + QLatin1Char('/') + LoadStr(str::drawwizard::LuckyLoser);
}

void ReserveQualifierLinks(TTournament& tournament, TDraw* source, int32_t count, TLinkList& links) {
  if (!source || count <= 0)
    return;
  const QString name = QualifierLuckyLoserName();
  int32_t taken = 0;
  for (TLink* link : source->Links())
    if (taken < count && link->SourceDraw() == source && link->Name == name) {
      links.Add(link);
      ++taken;
    }
  for (; taken < count; ++taken) {
    TLink* link = tournament.Links().Add();
    link->SetSourceDraw(source);
    link->SourceRanking = 0;
    link->Name = name;
    link->Save();
    links.Add(link);
  }
}

void LogMakeDrawPressed(TStage* stage) {
  TTournament* tournament = stage ? stage->Tournament() : nullptr;
  if (!tournament)
    return;
  TEvent* event = stage->Event();
  TTournamentLog& log = tournament->TournamentLog();
  log.AddComputerInfo();
  log.Add(QStringLiteral("Makedraw button pressed"));
  log.Add(QStringLiteral("Event:") + (event ? event->FullName() : QString()));
  log.Add(QStringLiteral("Stage:") + stage->Name);
  SaveTournamentLog(*tournament, lcDraw, laMakeDraw, event ? event->ID() : 0);
}

void ClearStageResults(TStage* stage, const std::function<bool(const TMatch*)>& take) {
  if (!stage)
    return;
  for (TDraw* draw : stage->Draws()) {
    // Clearing a result also clears the match it reached through a bye: work on a copy.
    const std::vector<TMatch*> matches(draw->Matches().begin(), draw->Matches().end());
    for (TMatch* match : matches)
      if ((match->Entry() || match->Link() || match->Winner() != 0) && take(match))
        match->ClearScore();
  }
}

std::vector<TLotteryRow> LotteryRowsOf(TDrawMaker& maker, const std::function<QString(const TDraw*)>& drawName,
                                       const std::function<QString(const TMatchPlaceHolder*)>& seed,
                                       const std::function<QString(const TMatchPlaceHolder*)>& separation) {
  std::vector<TLotteryRow> rows;
  maker.LotteryDrawOrder.SortDrawName();
  const TDraw* previous = nullptr;
  int32_t line = 0;
  for (const TMatchPlaceHolder* holder : maker.LotteryDrawOrder.Data()) {
    const TDraw* draw = holder->Match ? holder->Match->Draw() : nullptr;
    if (holder->Match && draw != previous) {
      TLotteryRow header;
      header.Header = true;
      header.Team = drawName(draw);
      rows.push_back(header);
      previous = draw;
      line = 0;
    }
    ++line;
    TLotteryRow row;
    row.Line = QString::number(line);
    row.Seed = seed(holder);
    if (const TEntryPlaceHolder* participant = holder->EntryPlaceHolder)
      row.Team = participant->Entry ? participant->Entry->Caption(false)
                                    : (participant->Link ? participant->Link->Name : QString());
    else
      row.Team = LoadStr(str::drawwizard::Bye);
    row.Separation = separation(holder);
    const TDraw* first = maker.Stage && !maker.Stage->Draws().IsEmpty() ? maker.Stage->Draws().First() : nullptr;
    if (first && first->IsElimination())
      row.SilverBelow = line % 2 == 0;
    rows.push_back(row);
  }
  return rows;
}

QStringList DrawMakerLogLines(const TDrawMaker& maker, bool withLotteryLog) {
  QStringList lines = maker.Log;
  if (withLotteryLog) {
    lines << QString();
    lines << maker.LotteryLog;
  }
  return lines;
}

void SaveDrawLogFile(IUserInterface& ui, const QString& title, const QString& fileName, const QStringList& lines) {
  TFileChoice choice;
  choice.Title = title;
  choice.Filter = LoadStr(str::drawwizard::LogFilter);
  choice.FileName = fileName;
  choice.DefaultSuffix = QStringLiteral("txt");
  const QString chosen = ui.ChooseSaveFile(choice);
  if (chosen.isEmpty())
    return;
  QSaveFile file(chosen);
  const QByteArray text = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
    ui.ShowMessage(TMessageKind::Error, LoadStr(str::drawwizard::LogFailed).replace(QLatin1String("%s"), chosen));
}
