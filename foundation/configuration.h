#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <optional>

class SecretStore;

// A colour as the options store it: 0x00BBGGRR, or a system colour (high byte 0xFF).
using TColor = std::int32_t;

// Colour text: a standard colour name ("clRed") where the colour has one, otherwise
// "$" and the eight hex digits of the value. Reading takes either form, names in any
// letter case; anything else gives nothing.
QString ColorToString(TColor color);
std::optional<TColor> StringToColor(const QString& text);

// Where the options live: a QSettings file of the given format, or, with no file name,
// the user's own store (the registry below HKEY_CURRENT_USER\Software\Korvelia on
// Windows, a file under the user's config folder elsewhere). Inside it the edition key
// is a group named after the edition code, and each sport a group below that.
struct TSettingsLocation {
  QString FileName;
  QSettings::Format Format = QSettings::NativeFormat;
};

// The program options of one user, one set per edition and sport. The fields are
// read and written directly by the rest of the program; nothing is validated here.
// Passwords go to the secret store and never into the settings file.
class TConfiguration {
 public:
  explicit TConfiguration(SecretStore& secrets, TSettingsLocation location = {});

  // Reads the options of a sport; values the store lacks keep their current values.
  void Load(const QString& sportName);
  // Writes every option to the key of the sport of the last Load.
  void Save();
  // Puts a tournament file first in the list of recent tournaments.
  void AddRecentFile(const QString& tournamentName, const QString& fileName);

  const QString& BmpDir() const { return FBmpDir; }

  TColor clWedstrijdNW = 0x00FF0000;
  TColor clWedstrijdNWS = 0x00FFFF00;
  TColor clWedstrijdWS = 0x00008000;
  TColor clWedstrijdWSS = 0x0000FF00;
  TColor clWedstrijdAW = 0x00000000;
  TColor clWedstrijdAWS = 0x00FFFFFF;
  TColor clWedstrijdBT = 0x000000FF;
  TColor clWedstrijdPL = 0x000000FF;
  TColor clWedstrijdPLS = 0x000080FF;
  bool SetScreenSize = false;
  bool WColWidths = false;
  QString MatchColWidth1;
  QString MatchColWidth3;
  QString MatchColWidth2;
  int SchemaFontGrootte = 8;
  QString SchemaFontNaam = QStringLiteral("Tahoma");
  int NaamDisplay = 1;
  int DatumDisplay = 0;
  QString PhoneComport = QStringLiteral("COM1");
  QString PhonePrefix;
  bool UseProxy = false;
  QString ProxyAddress;
  QString ProxyPort;
  QString TournamentFolder;
  QString EntryFields;
  QString PlayerFields;
  int PlayerOrder = 0;
  int EntryOrder = 0;
  QString Event6;
  QString Event4;
  QString Event8;
  QString Event16;
  QString Event32;
  QString Event64;
  bool PrintGroupDraws = false;
  bool PrintColorDraw = false;
  QString Event128;
  int LastNameFormat = 1;
  int FirstNameFormat = 1;
  QString MatchFields;
  bool MatchLine = true;
  bool Maximized = true;
  QString LTAUsername;
  bool UpdateCableNews = false;
  QString CableNewsIP;
  int PrintSections = 0;
  int PrintSectionsDoubles = 32;
  int PrintSectionsSingles = 64;
  bool MailLogin = false;
  QString MailServer;
  QString MailAccount;
  QString MailPassword;
  QString FromEmail;
  int ScoreSheetShading = 2;
  bool ShowMatchFlags = true;
  int PlayerWidth = 0;
  int PlayerHeight = 0;
  int TimeFormat = 0;
  QString Event256;
  QString Tournament1;
  QString Tournament2;
  QString Tournament3;
  QString TournamentFileName1;
  QString TournamentFileName2;
  QString TournamentFileName3;
  QString LTAPassword;
  bool LTARemember = false;
  QString CountryCode;
  bool ShowMatchSearch = true;
  int MailPort = 25;
  int CableNewsPort = 13333;
  bool MailSSL = false;
  QString BackupFolder;
  QString CableNewsEnabled;
  bool UnderlinePaymentDue = true;
  int RestTime = 120;
  bool SinglesBeforeDoubles = false;
  bool ShowMatchColors = true;
  int EmailMethod = 0;
  int FormWidth = 0;
  int FormHeight = 0;

 protected:
  QString SportName;

 private:
  struct TValue;
  static const TValue Values[];

  SecretStore& FSecrets;
  TSettingsLocation FLocation;
  QString FEditionCode;
  QString FBmpDir;
  bool FPrintShowScheduledMatches = false;
};

// The one configuration of the program, kept in the user's own store.
TConfiguration& Configuration();
