#include "foundation/programcontext.h"

#include "foundation/clock.h"
#include "foundation/randomsource.h"
#include "foundation/version.h"

#include <QCoreApplication>
#include <QDir>

namespace {
TProgramContext MakeDefault() {
  static TSystemClock clock;
  static TRandomSource random;
  TProgramContext c;
  c.Edition = BuiltInEdition;
  c.Clock = &clock;
  c.Random = &random;
  if (QCoreApplication::instance())
    c.ProgramFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
  return c;
}
}  // namespace

TProgramContext& Program() {
  static TProgramContext context = MakeDefault();
  return context;
}

bool IsFederationEdition() {
  switch (Edition()) {
    case edRERUD:
    case edDEZURA:
    case edMVJX:
    case edRUREDI:
    case edZIVOVA:
    case edRURODE:
      return true;
    default:
      return false;
  }
}

QString EditionCode() {
  switch (Edition()) {
    case edRERUD:
      return QStringLiteral("RERUD");
    case edDEZURA:
      return QStringLiteral("DEZURA");
    case edMVJX:
      return QStringLiteral("MVJX");
    case edRUREDI:
      return QStringLiteral("RUREDI");
    case edZIVOVA:
      return QStringLiteral("ZIVOVA");
    case edRURODE:
      return QStringLiteral("RURODE");
    default:
      return QStringLiteral("JX");
  }
}

TScopedProgramContext::TScopedProgramContext() : FSaved(std::make_unique<TProgramContext>(Program())) {}

TScopedProgramContext::~TScopedProgramContext() { Program() = *FSaved; }
