#include "collectionfixture.h"
#include "finance/collectionform.h"
#include "finance/collectionservices.h"
#include "finance/korvelsepa.h"
#include "foundation/secretstore.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QTemporaryDir>

namespace {
// The own account data outlive the dialog in the tournament file, shared by both dialogs.
TEST(CollectionSettings, KeptInTheTournamentFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fileName = dir.filePath(QStringLiteral("t.jx"));
  TDM::CreateFile(fileName);
  TMemorySecretStore secrets;
  TDM dm(&secrets);
  dm.Open(fileName);
  TFileCollectionSettings settings(dm.Settings());
  TCollectionFixture f;

  TCollectionForm sepa(TCollectionKind::Sepa, f.T, QStringLiteral("Zomer"), f.Prompts, settings, f.Clock);
  sepa.Open();
  sepa.AccountName = QStringLiteral("TC De Korf");
  sepa.IncassantID = QStringLiteral("NL69ZZZ123456780000");
  sepa.Bank = btLanschot;
  sepa.SepaType = seqtypeRecurring;
  sepa.Close();

  TCollectionForm clieop(TCollectionKind::ClieOp, f.T, QStringLiteral("Zomer"), f.Prompts, settings, f.Clock);
  clieop.Open();
  EXPECT_EQ(clieop.AccountName, QStringLiteral("TC De Korf"));

  TCollectionForm again(TCollectionKind::Sepa, f.T, QStringLiteral("Zomer"), f.Prompts, settings, f.Clock);
  again.Open();
  EXPECT_EQ(again.IncassantID, QStringLiteral("NL69ZZZ123456780000"));
  EXPECT_EQ(again.Bank, btLanschot);
  EXPECT_EQ(again.SepaType, seqtypeRecurring);
  EXPECT_EQ(dm.Settings().GetSettingInteger(QStringLiteral("SepaType"), 0), 2);
}
}  // namespace
