#pragma once

#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/information/reportcolumn.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/reporttournament.h"
#include "reports/engine/tournamentsettingsaccess.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVariant>

#include <map>

// The tournament file's settings kept in a map.
struct TMapSettings {
  std::map<QString, QVariant> Values;
  TTournamentSettingsAccess Access() {
    TTournamentSettingsAccess a;
    a.GetBool = [this](const QString& n, bool d) { return Values.count(n) ? Values[n].toBool() : d; };
    a.SetBool = [this](const QString& n, bool v) { Values[n] = v; };
    a.GetInteger = [this](const QString& n, int32_t d) { return Values.count(n) ? Values[n].toInt() : d; };
    a.SetInteger = [this](const QString& n, int32_t v) { Values[n] = v; };
    return a;
  }
};

// The small tournament the list reports print: named, with a web site, players made with a
// first and last name and an id, entries joined to events; a runner that writes PDFs and
// options in a file of their own.
class ListReportTest : public ::testing::Test {
 protected:
  ListReportTest() {
    Context->Edition = edJX;
    Context->ProductTitle = QStringLiteral("Palvento Test");
    Header.Info.TournamentName = QStringLiteral("Summer Open");
    SetReportTournament(&Header);
    T.TournamentInformation = T.TournamentInformations().Add();
    T.TournamentInformation->TournamentName = QStringLiteral("Summer Open");
    T.Website = QStringLiteral("www.example.org");
    // The columns follow the edition, which is set after the tournament was made.
    T.EntryColumns().InitEntryColumns();
  }
  ~ListReportTest() override { SetReportTournament(nullptr); }

  TPlayer* Person(const char* last, const char* first, int32_t gender = 1) {
    TPlayer* p = B.Person(last, gender);
    p->FirstName = QString::fromLatin1(first);
    p->SetID(++FNextId);
    return p;
  }
  TEntry* Join(TEvent* event, TPlayer* first, TPlayer* second = nullptr) {
    TEntry* entry = B.Entry(event);
    entry->SetPlayer1(first);
    if (second)
      entry->SetPlayer2(second);
    return entry;
  }
  // The text of a written PDF, laid out as on the page.
  static QString PdfText(const QString& file) {
    return RunTool("pdftotext", {QStringLiteral("-layout"), file, QStringLiteral("-")});
  }
  static int PdfPages(const QString& file) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool("pdfinfo", {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }
  // Every text drawn on one page (1-based), trimmed.
  static QStringList PageTexts(const TDisplayList& list, int page) {
    QStringList texts;
    for (const TDisplayItem& item : list.Pages[size_t(page - 1)].Items)
      if (item.Kind == TDisplayItem::Text)
        texts << item.TextValue.trimmed();
    return texts;
  }
  // The page images a reviewer looks at, beside the build.
  static void KeepPdf(const QString& file, const char* name) {
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
    const QString target = QStringLiteral(JX_ARTIFACTS_DIR "/") + QString::fromLatin1(name);
    QFile::remove(target);
    QFile::copy(file, target);
  }

  TScopedProgramContext Context;
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  QTemporaryDir Dir;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {Dir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat}};
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
  int32_t FNextId = 0;
};
