// The code violation record on a recording canvas: its sections by edition and its values.
#include "foundation/displayformat.h"
#include "model/money/codeviolation.h"
#include "reports/forms/qrcodeviolation.h"
#include "tests/reports/engine/pageprobe.h"
#include "tests/reports/forms/matchsheetfixture.h"
#include "tests/support/fakes.h"

namespace {
class CodeViolationForm : public TMatchSheetFixture {
 protected:
  CodeViolationForm() {
    Context->Clock = &Clock;
    Violation = T.CodeViolations().Add();
    Violation->SetPlayer(S(3001)->Player1());
    Violation->SetMatch(S(3001));
    Violation->Date = kDay1;
    Violation->Code = 2;
    Violation->Step = 1;
    Violation->Description = QStringLiteral("Threw the racket into the stands");
  }
  TDisplayPage Print() {
    TQRCodeViolation form;
    form.CodeViolation = Violation;
    TCanvasRun run;
    run.Print(form);
    return run.Page;
  }
  TFakeClock Clock{kDay1 + 5.5};
  TCodeViolation* Violation = nullptr;
};

TEST_F(CodeViolationForm, SectionsAndTextsByEdition) {
  const struct {
    int Edition;
    int End;
    bool Fines;
    int AppealDays;
    const char* Department;
    const char* Declaration;
  } cases[] = {
      {edRERUD, 2150, true, 10, " QOR Pro Circuits", "I, the undersigned QOR Supervisor"},
      {edJX, 1820, false, 10, " QOR Pro Circuits", "I, the undersigned QOR Supervisor"},
      {edDEZURA, 1820, false, 14, "  QOR Juniors", "I, the undersigned Supervisor"},
      {edMVJX, 1820, false, 14, "  Malvori Juniors", "I, the undersigned Referee"},
      {edRUREDI, 1820, false, 10, " QOR Pro Circuits", "I, the undersigned QOR Supervisor"},
  };
  Violation->Fine = Currency::Parse(QStringLiteral("250"));
  for (const auto& c : cases) {
    Context->Edition = c.Edition;
    const TDisplayPage page = Print();
    TPageProbe probe(page);
    EXPECT_EQ(TQRCodeViolation::FormHeight(), c.End) << c.Edition;
    EXPECT_TRUE(probe.HasRect(0, c.End - 340, 1844, c.End, 8)) << "the copies end the form " << c.Edition;
    EXPECT_EQ(bool(probe.Text(QStringLiteral(" FINES"))), c.Fines) << c.Edition;
    EXPECT_EQ(bool(probe.Text(QStringLiteral(" 250.00"))), c.Fines) << c.Edition;
    EXPECT_TRUE(probe.HasRect(0, c.Fines ? 1650 : 1320, 1844, c.Fines ? 1810 : 1480, 8)) << "the appeal";
    EXPECT_TRUE(probe.Text(QString::fromLatin1(c.Department))) << c.Edition;
    EXPECT_TRUE(probe.Text(QStringLiteral(" ") +
                           FormatDateTime(QStringLiteral("dd mmm yyyy"), kDay1 + 2 + c.AppealDays)))
        << "the last day plus the appeal term " << c.Edition;
    bool declaration = false;
    for (const TDisplayItem& item : page.Items)
      declaration |= item.TextValue.startsWith(QString::fromLatin1(c.Declaration));
    EXPECT_TRUE(declaration) << c.Edition;
  }
}

TEST_F(CodeViolationForm, AViolationWithoutMatchOrFineOrDays) {
  Context->Edition = edRERUD;
  Violation->SetMatch(nullptr);
  for (int i = T.TournamentDays().Count() - 1; i >= 0; --i)
    T.TournamentDays()[i]->Delete();
  const TDisplayPage page = Print();
  TPageProbe probe(page);
  EXPECT_TRUE(probe.Text(QStringLiteral(" ") + FormatDateTime(QStringLiteral("dd mmm yyyy"), kDay1)))
      << "the violation's date is printed without a match";
  EXPECT_FALSE(probe.Text(QStringLiteral(" Singles")));
  EXPECT_TRUE(probe.Text(QStringLiteral(" ") + S(3001)->Player1()->LFName()));
  // Fine 0: the US dollar box holds only its blank; without days nothing follows the caption.
  int blanks = 0;
  for (const TDisplayItem& item : page.Items)
    blanks += item.TextValue == u" ";
  EXPECT_GE(blanks, 5);
  const auto appeal = probe.TextBox(QStringLiteral(" Last date for appeals"));
  ASSERT_TRUE(appeal);
  for (const TDisplayItem& item : page.Items)
    if (item.Kind == TDisplayItem::Text && item.Box.top() == appeal->top() + 30 && item.Box.left() == 0)
      ADD_FAILURE() << "a last date without days: " << item.TextValue.toStdString();
}

TEST_F(CodeViolationForm, MatchValues) {
  Context->Edition = edJX;
  MS->EventType = 2;
  const TDisplayPage page = Print();
  TPageProbe probe(page);
  EXPECT_TRUE(probe.Text(QStringLiteral(" Doubles")));
  EXPECT_TRUE(probe.Text(QStringLiteral(" Quarter-final")));
  EXPECT_TRUE(probe.Text(QStringLiteral(" ") + S(3001)->Team1(true, true, false) + QStringLiteral(" - ") +
                         S(3001)->Team2(true, true, false)));
  EXPECT_TRUE(probe.Text(QStringLiteral(" Threw the racket into the stands")));
  EXPECT_TRUE(probe.Text(QStringLiteral(" ") + FormatDateTime(QStringLiteral("dd mmm yyyy"), kDay1 + 5)))
      << "today in the copies";
}
}  // namespace
