#pragma once

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/reporttournament.h"
#include "tests/support/localepin.h"
#include "tests/support/money.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

// A tournament of the general edition in an English locale, with a runner that writes each
// report to a PDF and keeps its pages.
class MoneyTest : public ::testing::Test {
 protected:
  MoneyTest() {
    Context->Edition = edJX;
    SetReportTournament(&Header);
  }
  ~MoneyTest() override { SetReportTournament(nullptr); }

  // The texts of a run's PDF, as pdftotext reads them.
  QString PdfText(size_t run = 0) const {
    return WithoutLigatures(RunTool(QStringLiteral("pdftotext"), {Runner.Runs.at(run).FileName, QStringLiteral("-")}));
  }
  // The page's texts trimmed, without the empty ones.
  static QStringList PageTexts(const TDisplayPage& page) {
    QStringList texts;
    for (const QString& text : page.Texts())
      if (!text.trimmed().isEmpty())
        texts << text.trimmed();
    return texts;
  }
  static QString Amount(const char* amount) { return FormatCurrencyAmount(Money(amount)); }

  TScopedProgramContext Context;
  TScopedLocale Locale{EnglishUS()};
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
};
