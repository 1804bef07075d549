#include "foundation/secretstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <memory>

#if defined(JX_HAVE_KEYCHAIN)
#include <qt6keychain/keychain.h>
#endif

std::optional<QString> TMemorySecretStore::Get(const QString& key) {
  auto it = FSecrets.constFind(key);
  if (it == FSecrets.constEnd())
    return std::nullopt;
  return *it;
}

void TMemorySecretStore::Set(const QString& key, const QString& secret) {
  FSecrets.insert(key, secret);
}

void TMemorySecretStore::Remove(const QString& key) {
  FSecrets.remove(key);
}

#if defined(JX_HAVE_KEYCHAIN)
namespace {

const QString KeyringService = QStringLiteral("Korvelia");

// A keyring call that does not answer within this time counts as no keyring: the
// program must never hang at start-up on a desktop without a Secret Service.
constexpr int KeyringTimeoutMs = 2000;

struct TJobOutcome {
  bool Finished = false;
  QKeychain::Error Error = QKeychain::OtherError;
  QString Text;
};

// Runs a keychain job with a bounded local event loop. A job that times out is left
// to finish and delete itself; its result is dropped.
TJobOutcome RunJob(QKeychain::Job* job) {
  auto outcome = std::make_shared<TJobOutcome>();
  QEventLoop loop;
  QPointer<QEventLoop> loopGuard(&loop);
  job->setAutoDelete(true);
  QObject::connect(job, &QKeychain::Job::finished, job, [outcome, loopGuard](QKeychain::Job* j) {
    outcome->Finished = true;
    outcome->Error = j->error();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j))
      outcome->Text = read->textData();
    if (loopGuard)
      loopGuard->quit();
  });
  QTimer::singleShot(KeyringTimeoutMs, &loop, &QEventLoop::quit);
  job->start();
  if (!outcome->Finished)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  return *outcome;
}

// The desktop keyring, with a session copy in front of it: once the keyring fails,
// the session copy carries on alone.
class TKeyringSecretStore final : public SecretStore {
 public:
  std::optional<QString> Get(const QString& key) override {
    if (auto cached = FSession.Get(key))
      return cached;
    if (!FKeyringWorks)
      return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(KeyringService);
    job->setKey(key);
    TJobOutcome outcome = RunJob(job);
    if (!outcome.Finished ||
        (outcome.Error != QKeychain::NoError && outcome.Error != QKeychain::EntryNotFound))
      FKeyringWorks = false;
    if (outcome.Finished && outcome.Error == QKeychain::NoError) {
      FSession.Set(key, outcome.Text);
      return outcome.Text;
    }
    return std::nullopt;
  }

  void Set(const QString& key, const QString& secret) override {
    FSession.Set(key, secret);
    if (!FKeyringWorks)
      return;
    auto* job = new QKeychain::WritePasswordJob(KeyringService);
    job->setKey(key);
    job->setTextData(secret);
    TJobOutcome outcome = RunJob(job);
    if (!outcome.Finished || outcome.Error != QKeychain::NoError)
      FKeyringWorks = false;
  }

  void Remove(const QString& key) override {
    FSession.Remove(key);
    if (!FKeyringWorks)
      return;
    auto* job = new QKeychain::DeletePasswordJob(KeyringService);
    job->setKey(key);
    TJobOutcome outcome = RunJob(job);
    if (!outcome.Finished ||
        (outcome.Error != QKeychain::NoError && outcome.Error != QKeychain::EntryNotFound))
      FKeyringWorks = false;
  }

 private:
  TMemorySecretStore FSession;
  bool FKeyringWorks = true;
};

// A Secret Service needs a session bus; without one, asking would only wait for a
// timeout. With one, a read of a key that does not exist must answer promptly.
bool KeyringAnswers() {
  if (!QCoreApplication::instance())
    return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    return false;
#endif
  auto* job = new QKeychain::ReadPasswordJob(KeyringService);
  job->setKey(QStringLiteral("keyring probe"));
  TJobOutcome outcome = RunJob(job);
  return outcome.Finished &&
         (outcome.Error == QKeychain::NoError || outcome.Error == QKeychain::EntryNotFound);
}

}  // namespace
#endif

SecretStore& DefaultSecretStore() {
  static std::unique_ptr<SecretStore> store = []() -> std::unique_ptr<SecretStore> {
#if defined(JX_HAVE_KEYCHAIN)
    if (KeyringAnswers())
      return std::make_unique<TKeyringSecretStore>();
#endif
    return std::make_unique<TMemorySecretStore>();
  }();
  return *store;
}
