#include "federation/federationservicesettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {
void Write(const QString& fileName, const QByteArray& text) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// The installation names the service in its ini file; what it leaves out stays as it was.
TEST(FederationServiceSettings, TheServiceComesFromTheIniFile) {
  const TFederationServiceSettings saved = FederationServiceSettings();
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("jx.ini"));
  Write(ini,
        "[qor]\r\nServiceHost=https://ws.federation.test/\r\nserviceauthority=ns.federation.test\r\n"
        "WebSites= www.federation.test ; ;help.federation.test\r\n");
  LoadFederationServiceSettings(ini);
  EXPECT_EQ(FederationServiceSettings().Host, QStringLiteral("https://ws.federation.test/"));
  EXPECT_EQ(FederationServiceEndpoint(),
            QStringLiteral(
                "https://ws.federation.test/TournamentManagement.Gateway/TournamentManagementServices.svc"));
  EXPECT_EQ(FederationServiceSettings().Authority, QStringLiteral("ns.federation.test"));
  EXPECT_EQ(FederationServiceSettings().WebSites,
            (QStringList{QStringLiteral("www.federation.test"), QStringLiteral("help.federation.test")}));
  EXPECT_EQ(FederationServiceSettings().SerializationAuthority, saved.SerializationAuthority);

  Write(ini, "[QOR]\r\nServiceAuthority=other.federation.test\r\n");
  LoadFederationServiceSettings(ini);
  EXPECT_EQ(FederationServiceSettings().Host, QStringLiteral("https://ws.federation.test/"));
  EXPECT_EQ(FederationServiceSettings().Authority, QStringLiteral("other.federation.test"));
  LoadFederationServiceSettings(dir.filePath(QStringLiteral("missing.ini")));
  EXPECT_EQ(FederationServiceSettings().Authority, QStringLiteral("other.federation.test"));
  SetFederationServiceSettings(saved);
}
}  // namespace
