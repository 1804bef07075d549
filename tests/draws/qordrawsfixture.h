#pragma once

#include "draws/qordrawnames.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "storage/dm.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

// A federation tournament on a real tournament file: events are made in the edition of the
// test (their defaults follow it) and their draws read back as short texts.
class QorDrawsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    const QString file = FDir.filePath(QStringLiteral("qor.jx"));
    TDM::CreateFile(file);
    DM.Open(file);
    DM.ConnectDB(Tournament);
    DM.InstallTransactionHooks(Tournament);
    UseEdition(edRERUD);
  }
  void TearDown() override {
    if (DM.Connected())
      DM.Close();
  }

  void UseEdition(int edition) { FContext->Edition = edition; }

  // An event as the properties dialogs make one: added in the edition, saved, with its stages.
  TEvent* NewEvent(const char* name, int32_t gender = 1, int32_t type = 1) {
    TEvent* event = Tournament.Events().Add();
    event->Name = QString::fromLatin1(name);
    event->Gender = gender;
    event->EventType = type;
    event->Save();
    event->CheckStages();
    return event;
  }

  void SetMain(TEvent* event, int32_t composition, int32_t size, int32_t maxEntries = 0) {
    event->MainDrawComposition = composition;
    event->MainDrawSize = size;
    event->MainMaxEntries = maxEntries ? maxEntries : size;
  }
  void NoQualifying(TEvent* event) {
    event->QualDrawSize = 0;
    event->QualEndSize = 0;
    event->QualMaxEntries = 0;
  }

  // "name type size/end max stage" per draw of the event, in list order.
  static QStringList Draws(const TEvent* event) {
    QStringList out;
    for (const TDraw* draw : event->Draws())
      out << QStringLiteral("%1 t%2 %3/%4 m%5 %6")
                 .arg(draw->Name)
                 .arg(draw->DrawType)
                 .arg(draw->DrawSize)
                 .arg(draw->DrawEndSize)
                 .arg(draw->MaxEntries)
                 .arg(draw->Stage() ? draw->Stage()->Name : QStringLiteral("-"));
    return out;
  }

  // The ids of the event's draws and of all their positions: unchanged when nothing was rebuilt.
  static std::vector<int32_t> Ids(const TEvent* event) {
    std::vector<int32_t> ids;
    for (const TDraw* draw : event->Draws()) {
      ids.push_back(draw->ID());
      for (const TMatch* match : draw->Matches())
        ids.push_back(match->ID());
    }
    return ids;
  }

  static TDraw* Named(const TEvent* event, const QString& name) {
    for (TDraw* draw : event->Draws())
      if (draw->Name == name)
        return draw;
    return nullptr;
  }

  // "line:group/rank" for every playoff position fed by a link, in line order.
  static QStringList Linked(const TDraw* draw) {
    QStringList out;
    for (int32_t line = 1; line <= draw->DrawSize; ++line)
      if (const TMatch* position = draw->EntryMatchByLineNr(line))
        if (const TLink* link = position->Link())
          out << QStringLiteral("%1:%2/%3")
                     .arg(line)
                     .arg(link->SourceDraw() ? link->SourceDraw()->Name : QString())
                     .arg(link->SourceRanking);
    return out;
  }

  // The event's stages as "name(type)" in list order.
  static QStringList Stages(const TEvent* event) {
    QStringList out;
    for (const TStage* stage : event->Stages())
      out << QStringLiteral("%1(%2)").arg(stage->Name).arg(stage->StageType);
    return out;
  }

  QTemporaryDir FDir;
  TScopedProgramContext FContext;
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament Tournament;
};
