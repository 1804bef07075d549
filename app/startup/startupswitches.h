#pragma once

#include <QString>
#include <cstdint>

// The start-up and diagnostic switches, read once at start-up: "jx.ini" and "qor.ini" beside
// the program, "jxsettings.ini" in the company data folder. A missing file is all defaults.
struct TStartupSwitches {
  // "jx.ini"
  int32_t SplashTime = 3000;
  bool ExternalFeed = false;
  bool ShowForeignID = false;
  bool OverRuleApplicationDomain = false;
  bool KorvelDebug = false;
  bool Testversion = false;
  bool Tempserver = false;
  bool DevVersion = false;
  bool ZAVLogging = false;
  bool LiveScoresEnabled = false;
  QString LiveScoresServer = QStringLiteral("127.0.0.1");
  // Section "QOR"; read in the editions 1, 2, 6, 7 and 8 only.
  bool QORExportResults = false;
  bool QORUSTAResults = false;
  bool QORHideWarning = false;
  // The federation's officiating site for Help > Web Site; none is built in.
  QString OfficiatingWebSite;
  // "qor.ini"; federation editions only.
  bool ShowMatchID = false;
  // "jxsettings.ini"
  bool AllowCourtPlan = false;
  // The installation profile, also in "jxsettings.ini" (section "Installation"): the
  // organization, club name and sport the program starts with.
  int32_t Organization = 0;
  QString ClubName;
  int32_t Sport = 0;

  // Reads the three files for the running edition. `programFolder` and `companyFolder` end
  // with a separator.
  static TStartupSwitches Read(const QString& programFolder, const QString& companyFolder, int32_t edition);
};
