#include "people/chiplistform.h"

#include "model/kernel/alltournamentkinds.h"

std::vector<QString> TChipListForm::QuestionTexts(int32_t matchType, bool qualifying) {
  const QString seeds[] = {QStringLiteral("Seed TieBreaks resolved?"),
                           QStringLiteral("Correct Seed Sort order?")};
  std::vector<QString> texts;
  auto add = [&texts](std::initializer_list<const char*> items) {
    for (const char* item : items)
      texts.push_back(QString::fromLatin1(item));
  };
  switch (matchType) {
    case 1:
    case 2:
      if (qualifying)
        add({"Player(s) moved to Main Draw?", "Player(s) moved to Alternates?", "Player(s) moved to Exclude?",
             "Status set to QA or WC?"});
      else
        add({"Player(s) moved to Exclude?", matchType == 1 ? "Status set to DA, PR, WC, SE, JE, Q or LL?"
                                                           : "Status set to DA, SR, WC, SE, JE, Q or LL?"});
      texts.insert(texts.end(), std::begin(seeds), std::end(seeds));
      add({"Correct number of players selected?"});
      break;
    case 3:
    case 4:
      add({"Team(s) moved to Alternates?", "Team(s) moved to Exclude?",
           matchType == 3 ? "Status set to DA, PR, WC?"
           : qualifying   ? "Status set to QA, SR, WC?"
                          : "Status set to DA, SR, WC?"});
      texts.insert(texts.end(), std::begin(seeds), std::end(seeds));
      add({"Correct number of teams selected?"});
      break;
    default:
      break;
  }
  return texts;
}

void TChipListForm::SetEntry(TEntry* entry) {
  FEntry = entry;
  FQuestions.clear();
  const int32_t matchType = entry && entry->Event() ? entry->Event()->MatchType() : 0;
  for (const QString& text : QuestionTexts(matchType, Stage && Stage->StageType == 2))
    FQuestions.push_back({text, false});
  FOkEnabled = false;
}

void TChipListForm::SetChecked(int32_t index, bool checked) {
  if (index < 0 || size_t(index) >= FQuestions.size())
    return;
  FQuestions[size_t(index)].Checked = checked;
  FOkEnabled = true;
  for (const TChipQuestion& question : FQuestions)
    FOkEnabled = FOkEnabled && question.Checked;
}
