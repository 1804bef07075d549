#include "federation/clientcredentials.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>

TEST(ClientCredentials, EachFederationEditionSendsItsApplicationId) {
  struct TCase {
    int Edition;
    int ApplicationId;  // 0: left unset
  } cases[] = {{edRERUD, 1},  {edDEZURA, 2}, {edRUREDI, 3}, {edZIVOVA, 4},
               {edRURODE, 6}, {edMVJX, 0},   {edJX, 0},     {42, 0}};
  for (const TCase& c : cases) {
    TScopedProgramContext context;
    context->Edition = c.Edition;
    ClientCredentialsDataContract credentials;
    FillClientCredentials(credentials, QStringLiteral("user"), QString());
    EXPECT_EQ(credentials.ApplicationId.Specified(), c.ApplicationId != 0) << c.Edition;
    EXPECT_EQ(credentials.ApplicationId(), c.ApplicationId) << c.Edition;
    EXPECT_EQ(credentials.ApplicationVersion(), QStringLiteral("2025.3"));
    EXPECT_EQ(credentials.UserName(), QStringLiteral("user"));
    // An empty password is still assigned, so it is sent.
    EXPECT_TRUE(credentials.Password.Specified());
    EXPECT_FALSE(credentials.ApplicationLicenseId.Specified());
  }
  ClientCredentialsDataContract licensed;
  FillClientCredentials(licensed, QString(), QString(), QStringLiteral("LIC-9"));
  EXPECT_EQ(licensed.ApplicationLicenseId(), QStringLiteral("LIC-9"));
}

TEST(ClientCredentials, TheLastUserNameLivesInMemoryOnly) {
  SetLastFederationUserName(QString());
  EXPECT_TRUE(LastFederationUserName().isEmpty());
  SetLastFederationUserName(QStringLiteral("referee7"));
  EXPECT_EQ(LastFederationUserName(), QStringLiteral("referee7"));
  SetLastFederationUserName(QString());
}
