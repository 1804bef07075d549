#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <algorithm>

TScriptedUserInterface::~TScriptedUserInterface() {
  for (const TStep& step : FSteps)
    ADD_FAILURE() << "scripted " << qPrintable(StepName(step.Kind)) << " \"" << qPrintable(step.Text)
                  << "\" was never asked";
}

QString TScriptedUserInterface::KindName(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Information:
      return QStringLiteral("Information");
    case TMessageKind::Warning:
      return QStringLiteral("Warning");
    case TMessageKind::Error:
      return QStringLiteral("Error");
    case TMessageKind::Confirmation:
      return QStringLiteral("Confirmation");
  }
  return QString();
}

QString TScriptedUserInterface::StepName(TStepKind kind) {
  switch (kind) {
    case TStepKind::YesNo:
      return QStringLiteral("Yes/No question");
    case TStepKind::OkCancel:
      return QStringLiteral("OK/Cancel question");
    case TStepKind::OpenFile:
      return QStringLiteral("open-file chooser");
    case TStepKind::SaveFile:
      return QStringLiteral("save-file chooser");
    case TStepKind::Folder:
      return QStringLiteral("folder chooser");
    case TStepKind::Color:
      return QStringLiteral("colour chooser");
    case TStepKind::Input:
      return QStringLiteral("text query");
  }
  return QString();
}

TScriptedUserInterface& TScriptedUserInterface::ExpectYesNo(const QString& textPart, bool yes) {
  FSteps.push_back({TStepKind::YesNo, textPart, yes, {}});
  return *this;
}
TScriptedUserInterface& TScriptedUserInterface::ExpectOkCancel(const QString& textPart, bool ok) {
  FSteps.push_back({TStepKind::OkCancel, textPart, ok, {}});
  return *this;
}
TScriptedUserInterface& TScriptedUserInterface::ExpectOpenFile(const QString& fileName) {
  FSteps.push_back({TStepKind::OpenFile, fileName, false, {}});
  return *this;
}
TScriptedUserInterface& TScriptedUserInterface::ExpectSaveFile(const QString& fileName) {
  FSteps.push_back({TStepKind::SaveFile, fileName, false, {}});
  return *this;
}
TScriptedUserInterface& TScriptedUserInterface::ExpectFolder(const QString& folder) {
  FSteps.push_back({TStepKind::Folder, folder, false, {}});
  return *this;
}
TScriptedUserInterface& TScriptedUserInterface::ExpectColor(std::optional<int32_t> color) {
  FSteps.push_back({TStepKind::Color, QString(), false, color});
  return *this;
}

TScriptedUserInterface& TScriptedUserInterface::ExpectInput(const QString& promptPart, std::optional<QString> text) {
  FSteps.push_back({TStepKind::Input, promptPart, false, std::nullopt, std::move(text)});
  return *this;
}

std::optional<TScriptedUserInterface::TStep> TScriptedUserInterface::Take(TStepKind kind,
                                                                          const QString& question) {
  if (FSteps.empty()) {
    ADD_FAILURE() << "unexpected " << qPrintable(StepName(kind)) << ": \"" << qPrintable(question) << "\"";
    return std::nullopt;
  }
  const TStep step = FSteps.front();
  const bool isQuestion = kind == TStepKind::YesNo || kind == TStepKind::OkCancel || kind == TStepKind::Input;
  if (step.Kind != kind || (isQuestion && !question.contains(step.Text))) {
    ADD_FAILURE() << "expected " << qPrintable(StepName(step.Kind)) << " \"" << qPrintable(step.Text)
                  << "\", got " << qPrintable(StepName(kind)) << ": \"" << qPrintable(question) << "\"";
    return std::nullopt;
  }
  FSteps.pop_front();
  return step;
}

void TScriptedUserInterface::ShowMessage(TMessageKind kind, const QString& text) {
  Messages << KindName(kind) + QStringLiteral(": ") + text;
}

bool TScriptedUserInterface::AskYesNo(TMessageKind, const QString& text) {
  Questions << text;
  const auto step = Take(TStepKind::YesNo, text);
  return step && step->Answer;
}

bool TScriptedUserInterface::AskOkCancel(TMessageKind, const QString& text) {
  Questions << text;
  const auto step = Take(TStepKind::OkCancel, text);
  return step && step->Answer;
}

QString TScriptedUserInterface::ChooseOpenFile(const TFileChoice& choice) {
  FileChoices.push_back(choice);
  const auto step = Take(TStepKind::OpenFile, choice.Title);
  return step ? step->Text : QString();
}

QString TScriptedUserInterface::ChooseSaveFile(const TFileChoice& choice) {
  FileChoices.push_back(choice);
  const auto step = Take(TStepKind::SaveFile, choice.Title);
  return step ? step->Text : QString();
}

QString TScriptedUserInterface::ChooseFolder(const QString& title, const QString&) {
  const auto step = Take(TStepKind::Folder, title);
  return step ? step->Text : QString();
}

std::optional<int32_t> TScriptedUserInterface::ChooseColor(int32_t) {
  const auto step = Take(TStepKind::Color, QString());
  return step ? step->Color : std::nullopt;
}

std::optional<QString> TScriptedUserInterface::InputQuery(const QString&, const QString& prompt, const QString&) {
  Questions << prompt;
  const auto step = Take(TStepKind::Input, prompt);
  return step ? step->Input : std::nullopt;
}

bool TScriptedUserInterface::OpenUrl(const QString& url) {
  OpenedUrls << url;
  return OpenUrlResult;
}

void TScriptedUserInterface::ShowTaskWindow(TFormProgress& progress) {
  TaskWindows.push_back(&progress);
}

void TScriptedUserInterface::CloseTaskWindow(TFormProgress& progress) {
  TaskWindows.erase(std::remove(TaskWindows.begin(), TaskWindows.end(), &progress), TaskWindows.end());
}

void TScriptedUserInterface::OpenProgressForm(const QString& caption) {
  ProgressCaptions << caption;
  ProgressPosition = 0;
}
