#include "foundation/configuration.h"

#include "foundation/programcontext.h"
#include "foundation/secretstore.h"

#include <QHash>
#include <QStringList>
#include <cctype>
#include <memory>

namespace {

struct TColorName {
  const char* Name;
  quint32 Value;
};

// The standard colour names with their values; a value with two names is written
// with the first.
constexpr quint32 SystemColor = 0xFF000000u;
constexpr TColorName ColorNames[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", SystemColor | 10},
    {"clActiveCaption", SystemColor | 2},
    {"clAppWorkSpace", SystemColor | 12},
    {"clBackground", SystemColor | 1},
    {"clBtnFace", SystemColor | 15},
    {"clBtnHighlight", SystemColor | 20},
    {"clBtnShadow", SystemColor | 16},
    {"clBtnText", SystemColor | 18},
    {"clCaptionText", SystemColor | 9},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", SystemColor | 27},
    {"clGradientInactiveCaption", SystemColor | 28},
    {"clGrayText", SystemColor | 17},
    {"clHighlight", SystemColor | 13},
    {"clHighlightText", SystemColor | 14},
    {"clHotLight", SystemColor | 26},
    {"clInactiveBorder", SystemColor | 11},
    {"clInactiveCaption", SystemColor | 3},
    {"clInactiveCaptionText", SystemColor | 19},
    {"clInfoBk", SystemColor | 24},
    {"clInfoText", SystemColor | 23},
    {"clMenu", SystemColor | 4},
    {"clMenuBar", SystemColor | 30},
    {"clMenuHighlight", SystemColor | 29},
    {"clMenuText", SystemColor | 7},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", SystemColor | 0},
    {"cl3DDkShadow", SystemColor | 21},
    {"cl3DLight", SystemColor | 22},
    {"clWindow", SystemColor | 5},
    {"clWindowFrame", SystemColor | 6},
    {"clWindowText", SystemColor | 8},
};

}  // namespace

QString ColorToString(TColor color) {
  const auto value = static_cast<quint32>(color);
  for (const TColorName& c : ColorNames)
    if (c.Value == value)
      return QString::fromLatin1(c.Name);
  return u'$' + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<TColor> StringToColor(const QString& text) {
  for (const TColorName& c : ColorNames)
    if (text.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0)
      return static_cast<TColor>(c.Value);
  if (text.size() < 2 || text.size() > 9 || text[0] != u'$')
    return std::nullopt;
  // Hex digits only: no sign, no blanks, which a plain number parse would let through.
  const QStringView digits = QStringView(text).mid(1);
  for (QChar ch : digits)
    if (ch.unicode() > 0x7F || !std::isxdigit(ch.toLatin1()))
      return std::nullopt;
  const uint value = digits.toUInt(nullptr, 16);
  return static_cast<TColor>(value);
}

namespace {

enum class TKind { Integer, Boolean, String, Color, Secret };

// Integer and Boolean values are 32-bit numbers. A registry DWORD comes as a number; in
// an INI file it is text and must parse.
std::optional<int> ReadNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return static_cast<int>(static_cast<quint32>(v.toULongLong()));
    case QMetaType::QString: {
      bool ok = false;
      const int n = v.toString().toInt(&ok, 10);
      if (ok)
        return n;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<QString> ReadText(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QString:
      return v.toString();
    case QMetaType::QStringList:
      // An INI line with unquoted commas reads as a list; it was comma text.
      return v.toStringList().join(u',');
    default:
      return std::nullopt;
  }
}

std::unique_ptr<QSettings> OpenStore(const TSettingsLocation& location) {
  std::unique_ptr<QSettings> s;
  if (!location.FileName.isEmpty()) {
    s = std::make_unique<QSettings>(location.FileName, location.Format);
  } else {
#if defined(Q_OS_WIN)
    s = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Korvelia"),
                                    QSettings::NativeFormat);
#else
    s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("Korvelia"));
#endif
  }
  s->setFallbacksEnabled(false);
  return s;
}

// Key names match in any letter case, as in the registry.
bool EnterExistingGroup(QSettings& s, const QString& name) {
  const QStringList groups = s.childGroups();
  for (const QString& g : groups) {
    if (g.compare(name, Qt::CaseInsensitive) == 0) {
      s.beginGroup(g);
      return true;
    }
  }
  return false;
}

void EnterGroup(QSettings& s, const QString& name) {
  if (!EnterExistingGroup(s, name))
    s.beginGroup(name);
}

bool IsLTAOrganization() {
  return Program().Organization == 17;
}

// Passwords an earlier version kept in the clear among the values of the group `s` stands in go
// to the secret store under that group, unless the store already holds one there (which is
// newer), and leave the file.
void MoveClearSecrets(QSettings& s, SecretStore& secrets, const QStringList& secretNames) {
  const QString prefix = s.group() + u'/';
  const QStringList keys = s.childKeys();
  for (const QString& name : secretNames)
    for (const QString& key : keys) {
      if (key.compare(name, Qt::CaseInsensitive) != 0)
        continue;
      const std::optional<QString> clear = ReadText(s.value(key));
      if (clear && !clear->isEmpty() && !secrets.Get(prefix + name))
        secrets.Set(prefix + name, *clear);
      s.remove(key);
    }
}

}  // namespace

struct TConfiguration::TValue {
  const char* LoadName;  // the name Load asks for
  const char* SaveName;  // the name Save writes; the same value in another letter case
  TKind Kind;
  int TConfiguration::*Number = nullptr;  // Integer and Color
  bool TConfiguration::*Flag = nullptr;
  QString TConfiguration::*Text = nullptr;  // String and Secret
  const char* EventDefault = nullptr;       // taken when the value is missing
  bool LTAOnly = false;                     // read and written for organization 17 only
};

// In the order Load reads them.
const TConfiguration::TValue TConfiguration::Values[] = {
    {"TournamentFolder", "TournamentFolder", TKind::String, nullptr, nullptr,
     &TConfiguration::TournamentFolder},
    {"BackupFolder", "BackupFolder", TKind::String, nullptr, nullptr, &TConfiguration::BackupFolder},
    {"Tournament1", "Tournament1", TKind::String, nullptr, nullptr, &TConfiguration::Tournament1},
    {"TournamentFileName1", "TournamentFileName1", TKind::String, nullptr, nullptr,
     &TConfiguration::TournamentFileName1},
    {"Tournament2", "Tournament2", TKind::String, nullptr, nullptr, &TConfiguration::Tournament2},
    {"TournamentFileName2", "TournamentFileName2", TKind::String, nullptr, nullptr,
     &TConfiguration::TournamentFileName2},
    {"Tournament3", "Tournament3", TKind::String, nullptr, nullptr, &TConfiguration::Tournament3},
    {"TournamentFileName3", "TournamentFileName3", TKind::String, nullptr, nullptr,
     &TConfiguration::TournamentFileName3},
    {"Maximized", "Maximized", TKind::Boolean, nullptr, &TConfiguration::Maximized},
    {"MatchFields", "MatchFields", TKind::String, nullptr, nullptr, &TConfiguration::MatchFields},
    {"EntryFields", "EntryFields", TKind::String, nullptr, nullptr, &TConfiguration::EntryFields},
    {"EntryOrder", "EntryOrder", TKind::Integer, &TConfiguration::EntryOrder},
    {"PlayerFields", "PlayerFields", TKind::String, nullptr, nullptr, &TConfiguration::PlayerFields},
    {"PlayerOrder", "PlayerOrder", TKind::Integer, &TConfiguration::PlayerOrder},
    {"Event4", "Event4", TKind::String, nullptr, nullptr, &TConfiguration::Event4, "2,4,0,0,0,0,0"},
    {"Event6", "Event6", TKind::String, nullptr, nullptr, &TConfiguration::Event6, "1,4,0,0,2,2,3"},
    {"Event8", "Event8", TKind::String, nullptr, nullptr, &TConfiguration::Event8, "1,8,0,0,0,0,0"},
    {"Event16", "Event16", TKind::String, nullptr, nullptr, &TConfiguration::Event16, "1,16,0,0,0,0,0"},
    {"Event32", "Event32", TKind::String, nullptr, nullptr, &TConfiguration::Event32, "1,32,0,0,0,0,0"},
    {"Event64", "Event64", TKind::String, nullptr, nullptr, &TConfiguration::Event64, "1,64,0,0,0,0,0"},
    {"Event128", "Event128", TKind::String, nullptr, nullptr, &TConfiguration::Event128, "1,128,0,0,0,0,0"},
    {"Event256", "Event256", TKind::String, nullptr, nullptr, &TConfiguration::Event256, "1,256,0,0,0,0,0"},
    {"PrintShowScheduledMatches", "PrintShowScheduledMatches", TKind::Boolean, nullptr,
     &TConfiguration::FPrintShowScheduledMatches},
    {"PrintColorDraw", "PrintColorDraw", TKind::Boolean, nullptr, &TConfiguration::PrintColorDraw},
    {"PrintGroupDraws", "PrintGroupDraws", TKind::Boolean, nullptr, &TConfiguration::PrintGroupDraws},
    {"PrintSections", "PrintSections", TKind::Integer, &TConfiguration::PrintSections},
    {"PrintSectionsSingles", "PrintSectionsSingles", TKind::Integer, &TConfiguration::PrintSectionsSingles},
    {"PrintSectionsDoubles", "PrintSectionsDoubles", TKind::Integer, &TConfiguration::PrintSectionsDoubles},
    {"BmpDir", "BmpDir", TKind::String, nullptr, nullptr, &TConfiguration::FBmpDir},
    {"FormWidth", "formWidth", TKind::Integer, &TConfiguration::FormWidth},
    {"FormHeight", "formHeight", TKind::Integer, &TConfiguration::FormHeight},
    {"ShowMatchColors", "ShowMatchColors", TKind::Boolean, nullptr, &TConfiguration::ShowMatchColors},
    {"MatchLine", "MatchLine", TKind::Boolean, nullptr, &TConfiguration::MatchLine},
    {"ShowMatchFlags", "ShowMatchFlags", TKind::Boolean, nullptr, &TConfiguration::ShowMatchFlags},
    {"ShowMatchSearch", "ShowMatchSearch", TKind::Boolean, nullptr, &TConfiguration::ShowMatchSearch},
    {"clWedstrijdNW", "clWedstrijdNW", TKind::Color, &TConfiguration::clWedstrijdNW},
    {"clWedstrijdNWS", "clWedstrijdNWS", TKind::Color, &TConfiguration::clWedstrijdNWS},
    {"clWedstrijdWS", "clWedstrijdWS", TKind::Color, &TConfiguration::clWedstrijdWS},
    {"clWedstrijdWSS", "clWedstrijdWSS", TKind::Color, &TConfiguration::clWedstrijdWSS},
    {"clWedstrijdAW", "clWedstrijdAW", TKind::Color, &TConfiguration::clWedstrijdAW},
    {"clWedstrijdAWS", "clWedstrijdAWS", TKind::Color, &TConfiguration::clWedstrijdAWS},
    {"clWedstrijdPL", "clWedstrijdPL", TKind::Color, &TConfiguration::clWedstrijdPL},
    {"clWedstrijdPLS", "clWedstrijdPLS", TKind::Color, &TConfiguration::clWedstrijdPLS},
    {"clWedstrijdBT", "clWedstrijdBT", TKind::Color, &TConfiguration::clWedstrijdBT},
    {"SetScreenSize", "SetScreenSize", TKind::Boolean, nullptr, &TConfiguration::SetScreenSize},
    {"WColWidths", "WColWidths", TKind::Boolean, nullptr, &TConfiguration::WColWidths},
    {"MatchColWidth1", "MatchColWidth1", TKind::String, nullptr, nullptr, &TConfiguration::MatchColWidth1},
    {"MatchColWidth2", "MatchColWidth2", TKind::String, nullptr, nullptr, &TConfiguration::MatchColWidth2},
    {"MatchColWidth3", "MatchColWidth3", TKind::String, nullptr, nullptr, &TConfiguration::MatchColWidth3},
    {"RestTime", "RestTime", TKind::Integer, &TConfiguration::RestTime},
    {"SinglesBeforeDoubles", "SinglesBeforeDoubles", TKind::Boolean, nullptr,
     &TConfiguration::SinglesBeforeDoubles},
    {"SchemaFontNaam", "SchemaFontNaam", TKind::String, nullptr, nullptr, &TConfiguration::SchemaFontNaam},
    {"SchemaFontGrootte", "SchemaFontGrootte", TKind::Integer, &TConfiguration::SchemaFontGrootte},
    {"NaamDisplay", "NaamDisplay", TKind::Integer, &TConfiguration::NaamDisplay},
    {"LastNameFormat", "LastNameFormat", TKind::Integer, &TConfiguration::LastNameFormat},
    {"FirstNameFormat", "FirstNameFormat", TKind::Integer, &TConfiguration::FirstNameFormat},
    {"DatumDisplay", "DatumDisplay", TKind::Integer, &TConfiguration::DatumDisplay},
    {"TimeFormat", "TimeFormat", TKind::Integer, &TConfiguration::TimeFormat},
    {"ScoresheetShading", "ScoreSheetShading", TKind::Integer, &TConfiguration::ScoreSheetShading},
    {"CountryCode", "CountryCode", TKind::String, nullptr, nullptr, &TConfiguration::CountryCode},
    {"PhonePrefix", "PhonePrefix", TKind::String, nullptr, nullptr, &TConfiguration::PhonePrefix},
    {"PhoneComport", "PhoneComport", TKind::String, nullptr, nullptr, &TConfiguration::PhoneComport},
    {"UseProxy", "UseProxy", TKind::Boolean, nullptr, &TConfiguration::UseProxy},
    {"ProxyAddress", "ProxyAddress", TKind::String, nullptr, nullptr, &TConfiguration::ProxyAddress},
    {"ProxyPort", "ProxyPort", TKind::String, nullptr, nullptr, &TConfiguration::ProxyPort},
    {"LTAUSerName", "LTAUserName", TKind::String, nullptr, nullptr, &TConfiguration::LTAUsername, nullptr,
     true},
    {"LTAPassword", "LTAPassword", TKind::Secret, nullptr, nullptr, &TConfiguration::LTAPassword, nullptr,
     true},
    {"LTARemember", "LTARemember", TKind::Boolean, nullptr, &TConfiguration::LTARemember, nullptr, nullptr,
     true},
    {"UpdateCableNews", "UpdateCableNews", TKind::Boolean, nullptr, &TConfiguration::UpdateCableNews},
    {"CableNewsIP", "CableNewsIP", TKind::String, nullptr, nullptr, &TConfiguration::CableNewsIP},
    {"CableNewsEnabled", "CableNewsEnabled", TKind::String, nullptr, nullptr,
     &TConfiguration::CableNewsEnabled},
    {"CableNewsPort", "CableNewsPort", TKind::Integer, &TConfiguration::CableNewsPort},
    {"EmailMethod", "EmailMethod", TKind::Integer, &TConfiguration::EmailMethod},
    {"FromEmail", "FromEmail", TKind::String, nullptr, nullptr, &TConfiguration::FromEmail},
    {"MailServer", "MailServer", TKind::String, nullptr, nullptr, &TConfiguration::MailServer},
    {"MailPort", "MailPort", TKind::Integer, &TConfiguration::MailPort},
    {"MailLogin", "MailLogin", TKind::Boolean, nullptr, &TConfiguration::MailLogin},
    {"MailSSL", "MailSSL", TKind::Boolean, nullptr, &TConfiguration::MailSSL},
    {"MailAccount", "MailAccount", TKind::String, nullptr, nullptr, &TConfiguration::MailAccount},
    {"MailPassword", "MailPassword", TKind::Secret, nullptr, nullptr, &TConfiguration::MailPassword},
    {"PlayerWidth", "PlayerWidth", TKind::Integer, &TConfiguration::PlayerWidth},
    {"PlayerHeight", "PlayerHeight", TKind::Integer, &TConfiguration::PlayerHeight},
};

TConfiguration::TConfiguration(SecretStore& secrets, TSettingsLocation location)
    : FSecrets(secrets), FLocation(std::move(location)), FEditionCode(EditionCode()) {}

void TConfiguration::Load(const QString& sportName) {
  SportName = sportName;

  auto s = OpenStore(FLocation);
  bool open = false;
  if (EnterExistingGroup(*s, FEditionCode)) {
    // An empty sport name names the edition key itself.
    open = sportName.isEmpty() || EnterExistingGroup(*s, sportName);
    if (!open) {
      // A sport seen for the first time starts from the values in memory; what is kept
      // directly under the edition key is read over them.
      s.reset();
      Save();
      s = OpenStore(FLocation);
      open = EnterExistingGroup(*s, FEditionCode);
    }
  }

  QHash<QString, QString> names;  // lower-case name -> the name as stored
  if (open) {
    const QStringList keys = s->childKeys();
    for (const QString& k : keys)
      names.insert(k.toLower(), k);
  }
  const QString secretPrefix = open ? s->group() + u'/' : QString();
  const bool lta = IsLTAOrganization();

  // Every value is read by itself: one that does not read as its kind keeps its
  // current value and the values after it are still read.
  for (const TValue& v : Values) {
    if (v.LTAOnly && !lta)
      continue;
    const QString name = QString::fromLatin1(v.LoadName);
    auto found = names.constFind(name.toLower());
    if (v.Kind == TKind::Secret) {
      if (!open)
        continue;
      if (std::optional<QString> secret = FSecrets.Get(secretPrefix + QString::fromLatin1(v.SaveName)))
        this->*v.Text = *secret;
      else if (found != names.constEnd())  // left in the clear by an earlier version; Save moves it
        if (std::optional<QString> clear = ReadText(s->value(*found)))
          this->*v.Text = *clear;
      continue;
    }
    if (found == names.constEnd()) {
      if (v.EventDefault)
        this->*v.Text = QString::fromLatin1(v.EventDefault);
      continue;
    }
    const QVariant value = s->value(*found);
    switch (v.Kind) {
      case TKind::Integer:
        if (std::optional<int> n = ReadNumber(value))
          this->*v.Number = *n;
        break;
      case TKind::Boolean:
        if (std::optional<int> n = ReadNumber(value))
          this->*v.Flag = *n != 0;
        break;
      case TKind::String:
        if (std::optional<QString> t = ReadText(value))
          this->*v.Text = *t;
        break;
      case TKind::Color:
        if (std::optional<QString> t = ReadText(value))
          if (std::optional<TColor> c = StringToColor(*t))
            this->*v.Number = *c;
        break;
      case TKind::Secret:
        break;
    }
  }
  UnderlinePaymentDue = false;

  ShowMatchColors = false;
  DatumDisplay = 3;
  TimeFormat = 3;
  NaamDisplay = 0;
  LastNameFormat = 2;
  FirstNameFormat = 0;
}

void TConfiguration::Save() {
  if (SportName.isEmpty())
    return;
  auto s = OpenStore(FLocation);
  if (!s->isWritable())
    return;
  EnterGroup(*s, FEditionCode);
  EnterGroup(*s, SportName);
  const QString sportGroup = s->group().section(u'/', -1);

  QStringList secretNames;
  for (const TValue& v : Values)
    if (v.Kind == TKind::Secret)
      secretNames << QString::fromLatin1(v.SaveName);
  // Also where the value itself is not kept for this organization.
  MoveClearSecrets(*s, FSecrets, secretNames);

  const QStringList existing = s->childKeys();
  const QString secretPrefix = s->group() + u'/';
  const bool lta = IsLTAOrganization();
  for (const TValue& v : Values) {
    const QString name = QString::fromLatin1(v.SaveName);
    if (v.LTAOnly && !lta)
      continue;
    if (v.Kind == TKind::Secret) {
      const QString& secret = this->*v.Text;
      if (secret.isEmpty())
        FSecrets.Remove(secretPrefix + name);
      else
        FSecrets.Set(secretPrefix + name, secret);
      continue;
    }
    // One value, whatever letter case it was stored with.
    for (const QString& k : existing)
      if (k != name && k.compare(name, Qt::CaseInsensitive) == 0)
        s->remove(k);
    switch (v.Kind) {
      case TKind::Integer:
        s->setValue(name, this->*v.Number);
        break;
      case TKind::Boolean:
        s->setValue(name, (this->*v.Flag) ? 1 : 0);
        break;
      case TKind::String:
        s->setValue(name, this->*v.Text);
        break;
      case TKind::Color:
        s->setValue(name, ColorToString(this->*v.Number));
        break;
      case TKind::Secret:
        break;
    }
  }
  // The edition key's own values and the other sports' keys are not written here, but a
  // password left in the clear in them leaves the file all the same.
  s->endGroup();
  MoveClearSecrets(*s, FSecrets, secretNames);
  for (const QString& sport : s->childGroups()) {
    if (sport == sportGroup)
      continue;
    s->beginGroup(sport);
    MoveClearSecrets(*s, FSecrets, secretNames);
    s->endGroup();
  }
  s->sync();
}

void TConfiguration::AddRecentFile(const QString& tournamentName, const QString& fileName) {
  if (fileName.compare(TournamentFileName1, Qt::CaseInsensitive) != 0) {
    if (fileName.compare(TournamentFileName2, Qt::CaseInsensitive) != 0) {
      Tournament3 = Tournament2;
      TournamentFileName3 = TournamentFileName2;
    }
    Tournament2 = Tournament1;
    TournamentFileName2 = TournamentFileName1;
  }
  Tournament1 = tournamentName;
  TournamentFileName1 = fileName;
}

TConfiguration& Configuration() {
  static TConfiguration configuration(DefaultSecretStore());
  return configuration;
}
