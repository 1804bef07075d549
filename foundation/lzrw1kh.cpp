#include "foundation/lzrw1kh.h"

#include "foundation/compressor.h"

#include <array>
#include <cstring>

namespace {
constexpr uint8_t kFlagCompressed = 64;
constexpr uint8_t kFlagStored = 128;

[[noreturn]] void CorruptLzrw() {
  throw ECompressorError(LoadStr(str::compressor::ArchiveCorrupt));
}
}  // namespace

int32_t LzrwCompressBlock(const uint8_t* In, uint8_t* Out, int32_t n) {
  std::array<int16_t, 4096> hash;
  hash.fill(-1);
  Out[0] = kFlagCompressed;
  int32_t X = 0, Y = 3, Z = 1, Bit = 0;
  uint16_t Command = 0;
  while (X < n && Y <= n) {
    if (Bit > 15) {
      Out[Z] = uint8_t(Command >> 8);
      Out[Z + 1] = uint8_t(Command);
      Z = Y;
      Y += 2;
      Bit = 0;
    }
    int32_t Size = 1;
    while (Size < 4095 && X + Size < n && In[X] == In[X + Size])
      ++Size;
    if (Size >= 16) {
      Out[Y] = 0;
      Out[Y + 1] = uint8_t((Size - 16) >> 8);
      Out[Y + 2] = uint8_t(Size - 16);
      Out[Y + 3] = In[X];
      Y += 4;
      X += Size;
      Command = uint16_t((Command << 1) + 1);
    } else {
      // The hash keeps only bits of the second and third byte; existing archives were
      // packed with exactly this one.
      const uint32_t v = ((((uint32_t(In[X]) << 4) ^ In[X + 1]) << 4 ^ In[X + 2]) << 4) & 0xFFFF;
      const uint32_t h = ((v & 4095) * 3679) & 4095;
      const int32_t T = hash[h];
      bool found = false;
      if (T != -1 && X - T < 4096) {
        Size = 0;
        while (Size < 18 && X + Size < n && In[X + Size] == In[T + Size])
          ++Size;
        found = Size >= 3;
      }
      hash[h] = int16_t(X);
      if (found) {
        const uint32_t K = uint32_t(X - T) * 16 + uint32_t(Size - 3);
        Out[Y] = uint8_t(K >> 8);
        Out[Y + 1] = uint8_t(K);
        Y += 2;
        X += Size;
        Command = uint16_t((Command << 1) + 1);
      } else {
        Out[Y] = In[X];
        ++Y;
        ++X;
        Command = uint16_t(Command << 1);
      }
    }
    ++Bit;
  }
  Command = uint16_t(uint32_t(Command) << (16 - Bit));
  Out[Z] = uint8_t(Command >> 8);
  Out[Z + 1] = uint8_t(Command);
  if (Y > n) {
    Out[0] = kFlagStored;
    if (n > 0)
      std::memmove(Out + 1, In, size_t(n));
    return n + 1;
  }
  return Y;
}

int32_t LzrwDecompressBlock(const uint8_t* In, uint8_t* Out, int32_t m, int32_t capacity) {
  if (m <= 1)
    return 0;
  if (In[0] == kFlagStored) {
    if (m - 1 > capacity)
      CorruptLzrw();
    std::memcpy(Out, In + 1, size_t(m - 1));
    return m - 1;
  }
  // Any other flag is a packed block.
  if (m < 3)
    CorruptLzrw();
  int32_t X = 3, Y = 0, Bit = 16;
  uint16_t Command = uint16_t((In[1] << 8) | In[2]);
  while (X < m) {
    if (Bit == 0) {
      if (X + 1 >= m)
        CorruptLzrw();
      Command = uint16_t((In[X] << 8) | In[X + 1]);
      X += 2;
      Bit = 16;
      if (X >= m)
        CorruptLzrw();
    }
    if ((Command & 0x8000) == 0) {
      if (Y >= capacity)
        CorruptLzrw();
      Out[Y++] = In[X++];
    } else {
      if (X + 1 >= m)
        CorruptLzrw();
      const int32_t Pos = (In[X] << 4) | (In[X + 1] >> 4);
      if (Pos == 0) {
        if (X + 3 >= m)
          CorruptLzrw();
        const int32_t count = ((In[X + 1] << 8) | In[X + 2]) + 16;
        if (count > capacity - Y)
          CorruptLzrw();
        std::memset(Out + Y, In[X + 3], size_t(count));
        Y += count;
        X += 4;
      } else {
        const int32_t length = (In[X + 1] & 15) + 3;
        if (Pos > Y || length > capacity - Y)
          CorruptLzrw();
        // Byte by byte: a copy may overlap the bytes it produces.
        for (int32_t i = 0; i < length; ++i, ++Y)
          Out[Y] = Out[Y - Pos];
        X += 2;
      }
    }
    Command = uint16_t(Command << 1);
    --Bit;
  }
  return Y;
}
