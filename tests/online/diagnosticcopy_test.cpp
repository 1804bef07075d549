// The diagnostic copies: secrets blanked, a private folder and file.
#include "online/diagnosticcopy.h"
#include "online/xjxsync.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(DiagnosticCopy, SecretsAreBlankedAndTheFileIsPrivate) {
  TXJXSync request(QStringLiteral("PUBLISHTOURNAMENT"));
  request.AddLogin(QStringLiteral("desk"), QStringLiteral("s3cret-login"));
  TXMLNode* settings = request.AddGroup(request.ActionNode(), QStringLiteral("Settings"));
  request.AddSetting(settings, 411, QStringLiteral("results-pass"));
  request.AddSetting(settings, 15005, QStringLiteral("paypal-cert"));
  request.AddSetting(settings, 15003, QStringLiteral("kept"));
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("diagnostics"));
  ASSERT_TRUE(SaveDiagnosticCopy(folder, QStringLiteral("../../publish.xml"), request.AsUnicodeString()));
  QFile file(folder + QStringLiteral("/publish.xml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  for (const char* secret : {"s3cret-login", "results-pass", "paypal-cert"})
    EXPECT_FALSE(text.contains(QString::fromLatin1(secret))) << secret;
  EXPECT_TRUE(text.contains(QStringLiteral("kept")));
  EXPECT_TRUE(text.contains(QStringLiteral("desk")));
  EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
  EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}
