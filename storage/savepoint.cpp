#include "storage/savepoint.h"

#include "storage/dm.h"

#include <SQLiteCpp/Database.h>

TSavepoint::TSavepoint(TDM& dm, const char* name) : FDB(dm.Connection()), FName(name) {
  Exec(QStringLiteral("SAVEPOINT %1").arg(QLatin1String(FName)));
}

TSavepoint::~TSavepoint() {
  if (FOpen) {
    FDB.tryExec(QStringLiteral("ROLLBACK TO %1").arg(QLatin1String(FName)).toStdString());
    FDB.tryExec(QStringLiteral("RELEASE %1").arg(QLatin1String(FName)).toStdString());
  }
}

void TSavepoint::Release() {
  Exec(QStringLiteral("RELEASE %1").arg(QLatin1String(FName)));
  FOpen = false;
}

void TSavepoint::Exec(const QString& sql) {
  FDB.exec(sql.toStdString());
}

void RaiseDatabaseError(const std::exception& e) {
  throw EDatabaseError(QString::fromUtf8(e.what()));
}
