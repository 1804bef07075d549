#pragma once

#include "foundation/compressor.h"

#include <QByteArray>

namespace str::compressor {
inline constexpr TStringEntry CannotFlushBuffer{0, "Cannot Flush Buffer"};
}  // namespace str::compressor

// Mode 2: the whole file as one LZHUF bit stream behind the header with the original size.
class TCompressorGood : public TCompressorOriginalSized {
 public:
  TCompressorGood();

  TCompressorHeaderGood Header;

 protected:
  TCompressorHeaderOriginalSized& SizedHeader() override { return Header; }
  void PackData(QIODevice& Source, QIODevice& Dest) override;
  bool UnpackData(QIODevice& Source, QIODevice& Dest, int32_t AExpectedSize) override;

 private:
  void GetBytes(void* Buffer, int32_t Count, int32_t& Got);
  void PutBytes(const void* Buffer, int32_t Count, int32_t& Written);
  void FlushWriteBuffer();
  void Run(bool pack, int64_t count);

  QByteArray WriteBuffer;  // 10240 bytes; collects the coder's single bytes
  int32_t WriteBufferPosition = 0;
  // The coder asks for single bytes; they come from a read-ahead buffer, not one device read each.
  QByteArray ReadBuffer;
  int32_t ReadBufferPosition = 0;
  int32_t ReadBufferFilled = 0;
};
