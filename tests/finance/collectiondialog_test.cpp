#include "collectionfixture.h"
#include "finance/collectiontexts.h"
#include "finance/frmclieopproperties.h"
#include "finance/frmsepaproperties.h"
#include "finance/widgetcollectionprompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
namespace txt = str::collection;

template <class T>
T* Child(QWidget& dialog, const char* name) {
  T* child = dialog.findChild<T*>(QLatin1String(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// With JX_SCREENSHOTS set to a folder, the dialog is kept there as a picture for review.
void KeepPicture(QWidget& dialog, const char* name) {
  const QString folder = qEnvironmentVariable("JX_SCREENSHOTS");
  if (!folder.isEmpty())
    dialog.grab().save(QDir(folder).filePath(QLatin1String(name)));
}

TEST(CollectionDialog, SepaBindsItsControls) {
  TCollectionFixture f;
  f.Player("Jan", "Jansen", "NL20INGB0001234567", "J. Jansen");
  f.Settings.Values[QStringLiteral("bank")] = QStringLiteral("2");
  f.Settings.Values[QStringLiteral("accountbic")] = QStringLiteral("ABNANL2A");
  TfrmSEPAProperties dialog(f.T, QStringLiteral("Zomertoernooi"), f.Settings, f.Prompts, f.Clock);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SEPA Incasso"));
  EXPECT_EQ(Child<QTabWidget>(dialog, "")->tabText(0), QStringLiteral("General"));
  EXPECT_EQ(Child<QLabel>(dialog, "Info")->text(), dialog.Form().InfoText());
  EXPECT_EQ(Child<QComboBox>(dialog, "Bank")->currentText(), QStringLiteral("Van Lanschot"));
  EXPECT_EQ(Child<QComboBox>(dialog, "Status")->currentText(), QStringLiteral("Eenmalig (OOFF)"));
  EXPECT_EQ(Child<QLineEdit>(dialog, "BIC")->text(), QStringLiteral("ABNANL2A"));
  EXPECT_EQ(Child<QLineEdit>(dialog, "BatchName")->text(), QStringLiteral("Zomertoernooi"));
  EXPECT_EQ(Child<QDateEdit>(dialog, "ProcessingDate")->date(), QDate(2025, 6, 6));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("Account")), nullptr);
  KeepPicture(dialog, "sepa.png");

  // A failed check puts the focus on its control.
  Child<QLineEdit>(dialog, "AccountName")->setText(QStringLiteral("TC De Korf"));
  Child<QLineEdit>(dialog, "IBAN")->setText(QStringLiteral("NL91ABNA0417164300"));
  Child<QPushButton>(dialog, "Save")->click();
  EXPECT_EQ(f.Prompts.Shown, QStringList{QStringLiteral("error: ") + LoadStr(txt::NoIncassantID)});
  EXPECT_EQ(dialog.focusWidget(), Child<QLineEdit>(dialog, "IncassantID"));

  Child<QComboBox>(dialog, "Status")->setCurrentIndex(2);
  Child<QPushButton>(dialog, "Close")->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(f.Settings.Values.value(QStringLiteral("accountname")), QStringLiteral("TC De Korf"));
  EXPECT_EQ(f.Settings.Values.value(QStringLiteral("accountiban")), QStringLiteral("NL91ABNA0417164300"));
  EXPECT_EQ(f.Settings.Values.value(QStringLiteral("sepatype")), QStringLiteral("2"));
  EXPECT_EQ(f.Settings.Values.value(QStringLiteral("bank")), QStringLiteral("2"));
}

TEST(CollectionDialog, ClieOpBindsItsControls) {
  TCollectionFixture f;
  f.Player("Jan", "Jansen", "417164300", "J. Jansen");
  TfrmClieOpProperties dialog(f.T, QStringLiteral("Zomertoernooi"), f.Settings, f.Prompts, f.Clock);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ClieOp"));
  EXPECT_EQ(Child<QDateEdit>(dialog, "ProcessingDate")->date(), QDate(2025, 6, 2));
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("Bank")), nullptr);
  KeepPicture(dialog, "clieop.png");

  Child<QLineEdit>(dialog, "AccountName")->setText(QStringLiteral("TC De Korf"));
  Child<QLineEdit>(dialog, "Account")->setText(QStringLiteral("123456789"));
  Child<QDateEdit>(dialog, "ProcessingDate")->setDate(QDate(2025, 6, 1));  // today
  Child<QPushButton>(dialog, "Save")->click();
  EXPECT_EQ(f.Prompts.Shown, QStringList{QStringLiteral("error: ") + LoadStr(txt::DateNotInFuture)});
  EXPECT_EQ(dialog.focusWidget(), Child<QDateEdit>(dialog, "ProcessingDate"));

  dialog.reject();
  EXPECT_EQ(f.Settings.Values.value(QStringLiteral("account")), QStringLiteral("123456789"));
}
TEST(CollectionDialog, FileFiltersShowTheirDescriptions) {
  const struct {
    const char* Filter;
    const char* Shown;
  } cases[] = {
      {"SEPA bestanden (*.XML)|*.XML", "SEPA bestanden (*.XML)"},
      {"ClieOp bestanden (*.cli)|*.cli|Alle bestanden (*.*)|*.*",
       "ClieOp bestanden (*.cli);;Alle bestanden (*.*)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TWidgetCollectionPrompts::DialogFilter(QLatin1String(c.Filter)), QLatin1String(c.Shown));
}
}  // namespace
