#include "scriptedservice.h"

#include "federation/federationfaultreport.h"
#include "federation/soaperrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {
FatalFaultContract Fatal(const char* message) {
  FatalFaultContract2 detail;
  detail.Message_ = QString::fromUtf8(message);
  return FatalFaultContract(detail, QStringLiteral("fault string"), QStringLiteral("s:Client"));
}

NonFatalFaultContract NonFatal(const char* message) {
  NonFatalFaultContract2 detail;
  detail.Message_ = QString::fromUtf8(message);
  detail.Type_ = 2;
  return NonFatalFaultContract(detail, QStringLiteral("fault string"), QStringLiteral("s:Client"));
}

struct TSettingsScope {
  TFederationServiceSettings Saved = FederationServiceSettings();
  TSettingsScope() { SetFederationServiceSettings(TScriptedFederationService::TestSettings(QString())); }
  ~TSettingsScope() { SetFederationServiceSettings(Saved); }
};

// Each exception as the calls raise it; the report functions take them by their base.
struct TCase {
  const char* Name;
  std::function<void()> Raise;
  TFaultBoxKind DownloadKind;
  const char* DownloadText;  // "*" for the connection advice
  bool Submission;           // handled by the submission's report
  TFaultBoxKind SubmissionKind;
  const char* SubmissionText;
  bool Verification;  // handled by the verification's report, which is the submission's otherwise
};

const TCase Cases[] = {
    {"fatal fault", [] { throw Fatal("Tournament locked"); }, TFaultBoxKind::Error, "Tournament locked", true,
     TFaultBoxKind::Plain, "Tournament locked", true},
    {"non-fatal fault", [] { throw NonFatal("Nothing to download yet"); }, TFaultBoxKind::Information,
     "Nothing to download yet", true, TFaultBoxKind::Plain, "Nothing to download yet", true},
    {"fatal fault without message",
     [] { throw FatalFaultContract(FatalFaultContract2(), "Server busy", "s:Server"); }, TFaultBoxKind::Error,
     "Server busy", true, TFaultBoxKind::Plain, "Server busy", true},
    {"other SOAP fault", [] { throw ERemotableException(QStringLiteral("Object reference not set")); },
     TFaultBoxKind::Error, "ERemotableException: Object reference not set", true, TFaultBoxKind::Plain,
     "ERemotableException: Object reference not set", true},
    {"unreadable reply", [] { throw EXmlParseError(QStringLiteral("unexpected end")); }, TFaultBoxKind::Error,
     "*", true, TFaultBoxKind::Error, "*", false},
    {"HTTP error", [] { throw ESOAPHTTPException(QStringLiteral("No connection can be made with host"), 0); },
     TFaultBoxKind::Error, "No connection can be made with host", false, TFaultBoxKind::Error, nullptr,
     false},
    {"value error", [] { throw ESoapValueError(QStringLiteral("The value 300 of Seeding ...")); },
     TFaultBoxKind::Error, "The value 300 of Seeding ...", false, TFaultBoxKind::Error, nullptr, false},
    {"foreign exception", [] { throw std::runtime_error("bad_alloc somewhere"); }, TFaultBoxKind::Error,
     "bad_alloc somewhere", false, TFaultBoxKind::Error, nullptr, false},
};

QString Expected(const char* text) {
  return qstrcmp(text, "*") == 0 ? FederationConnectionMessage() : QString::fromUtf8(text);
}
}  // namespace

TEST(FederationFaultReport, EachFailureGetsItsBoxAndText) {
  TSettingsScope settings;
  for (const TCase& c : Cases) {
    try {
      c.Raise();
    } catch (const std::exception& e) {
      const TFaultReport download = FederationDownloadFaultReport(e);
      EXPECT_EQ(download.Kind, c.DownloadKind) << c.Name;
      EXPECT_EQ(download.Text, Expected(c.DownloadText)) << c.Name;
      const std::optional<TFaultReport> submission = FederationSubmissionFaultReport(e);
      ASSERT_EQ(submission.has_value(), c.Submission) << c.Name;
      if (submission) {
        EXPECT_EQ(submission->Kind, c.SubmissionKind) << c.Name;
        EXPECT_EQ(submission->Text, Expected(c.SubmissionText)) << c.Name;
      }
      const std::optional<TFaultReport> verification = FederationVerificationFaultReport(e);
      ASSERT_EQ(verification.has_value(), c.Verification) << c.Name;
      if (verification) {
        EXPECT_EQ(verification->Kind, submission->Kind) << c.Name;
        EXPECT_EQ(verification->Text, submission->Text) << c.Name;
      }
    }
  }
}

TEST(FederationFaultReport, TheConnectionAdviceNamesTheFederationsSites) {
  TSettingsScope settings;
  const QString text = FederationConnectionMessage();
  EXPECT_TRUE(text.startsWith(
      QStringLiteral("Sorry, a connection to the QOR server cannot be established.\r\n\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("(such as www.federation.test or live.federation.test)")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("firewall")));
  EXPECT_TRUE(text.contains(QStringLiteral("circuits department")));
  TFederationServiceSettings none = TScriptedFederationService::TestSettings(QString());
  none.WebSites.clear();
  SetFederationServiceSettings(none);
  EXPECT_FALSE(FederationConnectionMessage().contains(QStringLiteral("such as")));
}
