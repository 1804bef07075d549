#include "foundation/lzhuf.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
constexpr int N = 4096;
constexpr int F = 60;
constexpr int THRESHOLD = 2;
constexpr int NIL = N;
constexpr int N_CHAR = 256 - THRESHOLD + F;  // 314
constexpr int T = N_CHAR * 2 - 1;            // 627
constexpr int R = T - 1;                     // 626
constexpr unsigned MAX_FREQ = 0x8000;
// More than this many bytes asked for past the end of the input means a damaged stream;
// a valid one asks for at most two.
constexpr int kMaxBytesPastEnd = 8;

// The position tables: codes for the upper 6 bits of a position, 3 to 8 bits long,
// assigned in canonical order (the published tables), and the decoding tables derived from them.
struct TPositionTables {
  std::array<uint8_t, 64> p_len{};
  std::array<uint8_t, 64> p_code{};
  std::array<uint8_t, 256> d_code{};
  std::array<uint8_t, 256> d_len{};
  TPositionTables() {
    const int counts[] = {1, 3, 8, 12, 24, 16};  // codes of length 3 .. 8
    int index = 0;
    unsigned code = 0;  // left-aligned in 8 bits
    for (int length = 3; length <= 8; ++length) {
      for (int k = 0; k < counts[length - 3]; ++k, ++index) {
        p_len[index] = uint8_t(length);
        p_code[index] = uint8_t(code);
        const unsigned span = 1u << (8 - length);
        for (unsigned b = code; b < code + span; ++b) {
          d_code[b] = uint8_t(index);
          d_len[b] = uint8_t(length);
        }
        code += span;
      }
    }
  }
};
const TPositionTables& Tables() {
  static const TPositionTables tables;
  return tables;
}

class TLzhCoder {
 public:
  TLzhCoder(const TLzhGetBytes& get, const TLzhPutBytes& put) : FGet(get), FPut(put) {
    try {
      lson.assign(N + 1, 0);
      rson.assign(N + 257, 0);
      dad.assign(N + 1, 0);
      text_buf.assign(N + F - 1, 0);
      freq.assign(T + 1, 0);
      prnt.assign(T + N_CHAR, 0);
      son.assign(T, 0);
    } catch (const std::bad_alloc&) {
      throw ElzhException(LoadStr(str::compressor::LzhNoMemory));
    }
  }

  int64_t Encode();
  void Decode(int64_t count);

 private:
  // Byte exchange.
  int GetByteFromSource() {
    uint8_t c;
    int32_t got = 0;
    FGet(&c, 1, got);
    return got == 1 ? c : -1;
  }
  void PutByte(uint8_t c) {
    int32_t written = 0;
    FPut(&c, 1, written);
  }

  // Bit output, most significant bit first.
  void PutBits(int length, uint32_t value) {
    for (int i = length - 1; i >= 0; --i) {
      putbuf = (putbuf << 1) | ((value >> i) & 1);
      if (++putlen == 8) {
        PutByte(uint8_t(putbuf));
        putbuf = 0;
        putlen = 0;
      }
    }
  }
  void PutCodeBits(int length, uint32_t value) {
    // Fast path: whole bytes at a time when possible.
    while (length > 0) {
      const int take = length < 8 ? length : 8;
      PutBits(take, (value >> (length - take)) & ((1u << take) - 1));
      length -= take;
    }
  }
  void EncodeEnd() {
    if (putlen)
      PutByte(uint8_t(putbuf << (8 - putlen)));
  }

  int GetBit() {
    if (getlen == 0) {
      int c = GetByteFromSource();
      if (c < 0) {
        if (++bytesPastEnd > kMaxBytesPastEnd)
          throw ECompressorError(LoadStr(str::compressor::ArchiveCorrupt));
        c = 0;
      }
      getbuf = unsigned(c);
      getlen = 8;
    }
    --getlen;
    return int((getbuf >> getlen) & 1);
  }
  int GetByte8() {
    int v = 0;
    for (int i = 0; i < 8; ++i)
      v = (v << 1) | GetBit();
    return v;
  }

  void InitTree();
  void InsertNode(int r);
  void DeleteNode(int p);
  void StartHuff();
  void Reconst();
  void Update(int c);
  void EncodeChar(unsigned c);
  void EncodePosition(unsigned c);
  int DecodeChar();
  int DecodePosition();

  const TLzhGetBytes& FGet;
  const TLzhPutBytes& FPut;
  std::vector<int16_t> lson, rson, dad;
  std::vector<uint8_t> text_buf;
  std::vector<uint16_t> freq;
  std::vector<int16_t> prnt, son;
  int match_position = 0;
  int match_length = 0;
  uint32_t putbuf = 0;
  int putlen = 0;
  unsigned getbuf = 0;
  int getlen = 0;
  int bytesPastEnd = 0;
};

void TLzhCoder::InitTree() {
  for (int i = N + 1; i <= N + 256; ++i)
    rson[i] = NIL;
  for (int i = 0; i < N; ++i)
    dad[i] = NIL;
}

void TLzhCoder::InsertNode(int r) {
  int cmp = 1;
  const uint8_t* key = &text_buf[r];
  int p = N + 1 + key[0];
  rson[r] = lson[r] = NIL;
  match_length = 0;
  for (;;) {
    if (cmp >= 0) {
      if (rson[p] != NIL) {
        p = rson[p];
      } else {
        rson[p] = int16_t(r);
        dad[r] = int16_t(p);
        return;
      }
    } else {
      if (lson[p] != NIL) {
        p = lson[p];
      } else {
        lson[p] = int16_t(r);
        dad[r] = int16_t(p);
        return;
      }
    }
    int i;
    for (i = 1; i < F; ++i)
      if ((cmp = key[i] - text_buf[p + i]) != 0)
        break;
    if (i > THRESHOLD) {
      if (i > match_length) {
        match_position = ((r - p) & (N - 1)) - 1;
        if ((match_length = i) >= F)
          break;
      }
      if (i == match_length) {
        // Equally long: the nearer occurrence wins.
        const int c = ((r - p) & (N - 1)) - 1;
        if (c < match_position)
          match_position = c;
      }
    }
  }
  // A full-length match: the new string takes the old node's place.
  dad[r] = dad[p];
  lson[r] = lson[p];
  rson[r] = rson[p];
  dad[lson[p]] = int16_t(r);
  dad[rson[p]] = int16_t(r);
  if (rson[dad[p]] == p)
    rson[dad[p]] = int16_t(r);
  else
    lson[dad[p]] = int16_t(r);
  dad[p] = NIL;
}

void TLzhCoder::DeleteNode(int p) {
  if (dad[p] == NIL)
    return;
  int q;
  if (rson[p] == NIL) {
    q = lson[p];
  } else if (lson[p] == NIL) {
    q = rson[p];
  } else {
    q = lson[p];
    if (rson[q] != NIL) {
      do {
        q = rson[q];
      } while (rson[q] != NIL);
      rson[dad[q]] = lson[q];
      dad[lson[q]] = dad[q];
      lson[q] = lson[p];
      dad[lson[p]] = int16_t(q);
    }
    rson[q] = rson[p];
    dad[rson[p]] = int16_t(q);
  }
  dad[q] = dad[p];
  if (rson[dad[p]] == p)
    rson[dad[p]] = int16_t(q);
  else
    lson[dad[p]] = int16_t(q);
  dad[p] = NIL;
}

void TLzhCoder::StartHuff() {
  int i, j;
  for (i = 0; i < N_CHAR; ++i) {
    freq[i] = 1;
    son[i] = int16_t(i + T);
    prnt[i + T] = int16_t(i);
  }
  i = 0;
  j = N_CHAR;
  while (j <= R) {
    freq[j] = uint16_t(freq[i] + freq[i + 1]);
    son[j] = int16_t(i);
    prnt[i] = prnt[i + 1] = int16_t(j);
    i += 2;
    ++j;
  }
  freq[T] = 0xffff;
  prnt[R] = 0;
}

void TLzhCoder::Reconst() {
  int i, j, k;
  unsigned f;
  // Collect the leaves in the first half with halved frequencies (odd values upward).
  j = 0;
  for (i = 0; i < T; ++i) {
    if (son[i] >= T) {
      freq[j] = uint16_t((freq[i] + 1) / 2);
      son[j] = son[i];
      ++j;
    }
  }
  // Join pairs, keeping the frequencies sorted.
  for (i = 0, j = N_CHAR; j < T; i += 2, ++j) {
    k = i + 1;
    f = freq[j] = uint16_t(freq[i] + freq[k]);
    for (k = j - 1; f < freq[k]; --k) {
    }
    ++k;
    const size_t moved = size_t(j - k);
    std::memmove(&freq[k + 1], &freq[k], moved * sizeof(uint16_t));
    freq[k] = uint16_t(f);
    std::memmove(&son[k + 1], &son[k], moved * sizeof(int16_t));
    son[k] = int16_t(i);
  }
  for (i = 0; i < T; ++i) {
    if ((k = son[i]) >= T)
      prnt[k] = int16_t(i);
    else
      prnt[k] = prnt[k + 1] = int16_t(i);
  }
}

void TLzhCoder::Update(int c) {
  int i, j, l;
  unsigned k;
  if (freq[R] == MAX_FREQ)
    Reconst();
  c = prnt[c + T];
  do {
    k = ++freq[c];
    if (k > freq[l = c + 1]) {
      while (k > freq[++l]) {
      }
      --l;
      freq[c] = freq[l];
      freq[l] = uint16_t(k);

      i = son[c];
      prnt[i] = int16_t(l);
      if (i < T)
        prnt[i + 1] = int16_t(l);

      j = son[l];
      son[l] = int16_t(i);

      prnt[j] = int16_t(c);
      if (j < T)
        prnt[j + 1] = int16_t(c);
      son[c] = int16_t(j);

      c = l;
    }
  } while ((c = prnt[c]) != 0);
}

void TLzhCoder::EncodeChar(unsigned c) {
  // The path from leaf to root, the root's bit written first. Kept in 32 bits: a deep
  // tree can give codes longer than 16 bits, which must not lose their top bits.
  uint32_t code = 0;
  int length = 0;
  int k = prnt[c + T];
  do {
    if (k & 1)
      code |= 1u << length;
    ++length;
  } while ((k = prnt[k]) != R);
  PutCodeBits(length, code);
  Update(int(c));
}

void TLzhCoder::EncodePosition(unsigned c) {
  const TPositionTables& t = Tables();
  const unsigned i = c >> 6;
  PutCodeBits(t.p_len[i], unsigned(t.p_code[i]) >> (8 - t.p_len[i]));
  PutCodeBits(6, c & 0x3f);
}

int TLzhCoder::DecodeChar() {
  unsigned c = unsigned(son[R]);
  while (c < unsigned(T)) {
    c += unsigned(GetBit());
    c = unsigned(son[c]);
  }
  c -= T;
  Update(int(c));
  return int(c);
}

int TLzhCoder::DecodePosition() {
  const TPositionTables& t = Tables();
  unsigned i = unsigned(GetByte8());
  const unsigned c = unsigned(t.d_code[i]) << 6;
  unsigned j = t.d_len[i];
  j -= 2;
  while (j--)
    i = (i << 1) + unsigned(GetBit());
  return int(c | (i & 0x3f));
}

int64_t TLzhCoder::Encode() {
  int64_t textsize = 0;
  StartHuff();
  InitTree();
  int s = 0;
  int r = N - F;
  for (int i = s; i < r; ++i)
    text_buf[i] = ' ';
  int len = 0;
  int c;
  for (len = 0; len < F && (c = GetByteFromSource()) >= 0; ++len)
    text_buf[r + len] = uint8_t(c);
  textsize = len;
  for (int i = 1; i <= F; ++i)
    InsertNode(r - i);
  InsertNode(r);
  do {
    if (match_length > len)
      match_length = len;
    if (match_length <= THRESHOLD) {
      match_length = 1;
      EncodeChar(text_buf[r]);
    } else {
      EncodeChar(unsigned(255 - THRESHOLD + match_length));
      EncodePosition(unsigned(match_position));
    }
    const int last_match_length = match_length;
    int i;
    for (i = 0; i < last_match_length && (c = GetByteFromSource()) >= 0; ++i) {
      DeleteNode(s);
      text_buf[s] = uint8_t(c);
      if (s < F - 1)
        text_buf[s + N] = uint8_t(c);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      InsertNode(r);
    }
    textsize += i;
    while (i++ < last_match_length) {
      DeleteNode(s);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      if (--len)
        InsertNode(r);
    }
  } while (len > 0);
  EncodeEnd();
  return textsize;
}

void TLzhCoder::Decode(int64_t count) {
  StartHuff();
  for (int i = 0; i < N - F; ++i)
    text_buf[i] = ' ';
  int r = N - F;
  for (int64_t produced = 0; produced < count;) {
    const int c = DecodeChar();
    if (c < 256) {
      PutByte(uint8_t(c));
      text_buf[r++] = uint8_t(c);
      r &= (N - 1);
      ++produced;
    } else {
      const int i = (r - DecodePosition() - 1) & (N - 1);
      const int j = c - 255 + THRESHOLD;
      for (int k = 0; k < j; ++k) {
        const uint8_t b = text_buf[(i + k) & (N - 1)];
        PutByte(b);
        text_buf[r++] = b;
        r &= (N - 1);
        ++produced;
      }
    }
  }
}
}  // namespace

int64_t LzhPack(const TLzhGetBytes& GetBytes, const TLzhPutBytes& PutBytes) {
  TLzhCoder coder(GetBytes, PutBytes);
  return coder.Encode();
}

void LzhUnpack(int64_t Count, const TLzhGetBytes& GetBytes, const TLzhPutBytes& PutBytes) {
  TLzhCoder coder(GetBytes, PutBytes);
  coder.Decode(Count);
}
