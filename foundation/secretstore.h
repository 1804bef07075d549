#pragma once

#include <QHash>
#include <QString>
#include <optional>

// Keeps passwords out of the settings file. Implementations never log or show a
// secret; a failure to reach the backing store loses nothing for this session.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // The secret under key, or nothing when none is stored (or the store cannot answer).
  virtual std::optional<QString> Get(const QString& key) = 0;
  virtual void Set(const QString& key, const QString& secret) = 0;
  virtual void Remove(const QString& key) = 0;
};

// Secrets held for this session only: the store where no desktop keyring answers.
class TMemorySecretStore : public SecretStore {
 public:
  std::optional<QString> Get(const QString& key) override;
  void Set(const QString& key, const QString& secret) override;
  void Remove(const QString& key) override;

 private:
  QHash<QString, QString> FSecrets;
};

// The process's store: the desktop keyring when a Secret Service answers a short
// probe, otherwise session memory. Created on first use; needs a QCoreApplication
// for the keyring.
SecretStore& DefaultSecretStore();
