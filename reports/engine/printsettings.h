#pragma once

#include <QString>
#include <cstdint>

class TSettings;

// The per-tournament settings the match-sheet prints keep (times, switches, layouts): the
// tournament file's Settings tables in the program, a plain map in tests.
class IPrintSettings {
 public:
  virtual ~IPrintSettings() = default;
  virtual bool GetBool(const QString& name, bool defaultValue) = 0;
  virtual void SetBool(const QString& name, bool value) = 0;
  virtual int32_t GetInteger(const QString& name, int32_t defaultValue) = 0;
  virtual void SetInteger(const QString& name, int32_t value) = 0;
  virtual double GetFloat(const QString& name, double defaultValue) = 0;
  virtual void SetFloat(const QString& name, double value) = 0;
  virtual QString GetString(const QString& name, const QString& defaultValue) = 0;
  virtual void SetString(const QString& name, const QString& value) = 0;
};

// The open tournament file's settings.
class TFilePrintSettings final : public IPrintSettings {
 public:
  explicit TFilePrintSettings(TSettings& settings) : FSettings(settings) {}
  bool GetBool(const QString& name, bool defaultValue) override;
  void SetBool(const QString& name, bool value) override;
  int32_t GetInteger(const QString& name, int32_t defaultValue) override;
  void SetInteger(const QString& name, int32_t value) override;
  double GetFloat(const QString& name, double defaultValue) override;
  void SetFloat(const QString& name, double value) override;
  QString GetString(const QString& name, const QString& defaultValue) override;
  void SetString(const QString& name, const QString& value) override;

 private:
  TSettings& FSettings;
};
